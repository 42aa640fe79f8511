// ZEditText: a single-line editable text field, a native child window with a selection, the
// clipboard operations and a character format for its whole text. Typed characters can be
// limited by a filter (anything else beeps) or refused altogether (a field that is not
// editable); its text is read back at most 255 characters long.
//
// The platform always has its edit field: there is no library to load first, so attaching
// never fails for want of one.
#pragma once
#include <cstdint>

#include "ZColor.h"
#include "ZControl.h"
#include "ZString.h"

class ZEditText : public ZControl {
  public:
    // The longest text getText reads back from the native field.
    static constexpr std::int16_t kMaximumLength = 255;

    ZEditText();
    ~ZEditText() override;

    void copy() override;
    void cut() override;
    void clear() override;
    void paste() override;
    bool wantsTarget() override;
    bool loseTarget() override;
    // The focus goes to the native field.
    bool becomeTarget() override;
    // Selects the whole text.
    void activate() override;
    // Character positions; end -1 is the end of the text.
    void setSelection(std::int32_t start, std::int32_t end) override;
    void getSelection(std::int32_t& start, std::int32_t& end) override;
    // The white field and its sunken frame around the native window, which is repainted.
    void redraw() override;
    // The control's font; while attached, also the character format of the whole text.
    void setFont(const ZFont& font) override;
    // -2 left, -1 right, anything else centred.
    void setJustification(std::int32_t justification) override;
    // Bits 1 bold, 2 italic, 4 underline, 0x80 strike-out.
    void setTextStyle(std::uint16_t bits) override;
    void setTextSize(std::int16_t points) override;
    void setTextColor(const ZColor& color) override;
    // The field's background.
    void setBackColor(const ZColor& color) override;
    std::int32_t getJustification() override;
    std::uint16_t getTextStyle() override;
    void getTextColor(ZColor& color) override;
    // Enter and Escape go on to the dialog; Tab moves the target; characters the field refuses
    // beep; the rest is the native field's.
    bool doProcessKey(std::int8_t character, std::int16_t modifiers) override;
    // The press goes to the native field, which places the caret.
    void doControlTrack(const ZPoint& point, std::int16_t modifiers, std::int32_t part) override;
    // Nothing when the field already has its native window; otherwise creates it
    // ("Control == NULL", an error box, when that fails), attaches the control, applies the
    // 11-point default font and the text, justification and colours set so far.
    void attach(ZWindow& window) override;
    // The text is read back first; the native window goes with the attachment.
    void detach() override;

    void setText(const ZString& newText);
    // With the native field: its text, at most 255 characters, which is also recorded.
    const ZString& getText();
    // Only these characters may be typed (empty: any).
    void setFilter(const ZString& characters) { filter = characters; }
    const ZString& getFilter() const { return filter; }
    // A field that is not editable beeps at typed characters and refuses pasting.
    void setEditable(std::uint8_t flag);
    bool isEditable() const { return editable != 0; }
    void setFramed(std::uint8_t flag) { framed = flag; }
    std::int32_t getControlID() const { return controlID; }

  private:
    bool hasLiveField() const;
    // The character format for the whole text while attached with the native field.
    void applyFontFormat();
    void applyStyleFormat(std::uint16_t bits);
    void applySizeFormat(std::int16_t points);
    void applyColorFormat();
    void applyJustification();
    void applyBackColor();
    void applyEditable();
    bool passesFilter(char character) const;

    std::int32_t controlID;
    ZString text;
    ZString filter;
    std::int16_t maximumLength;
    std::uint8_t editable;
    std::uint8_t framed;
    ZColor textColor;
    std::int32_t justification;
};
