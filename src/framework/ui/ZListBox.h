// ZListBox: a sunken white box of text lines, one of which may be selected, with a vertical
// scroll bar when the lines do not all fit. It is windowless and draws itself on its window.
//
// A press selects the line under it (a drag moves the selection along), a second press on the
// same line within the double-click time chooses it; the scroll bar's arrows scroll by a line,
// its track by a page, its thumb follows the mouse, and the mouse wheel scrolls three lines a
// notch. As the target it takes Up, Down, Page Up, Page Down, Home and End, and a typed character
// selects the next line that starts with it (any case). The selection is drawn in the system's
// highlight colours, with a dotted focus rectangle while the list is the target.
//
// The list tells its window what happened through doControl: ListSelectionChanged whenever the
// user moved the selection (a press, a key), ListLineChosen for a double click on a line. Changes
// the program makes itself (setSelected, appendLine, removeAllLines) report nothing. hitTest
// answers InsideControl over the lines and the Scroll parts over the scroll bar.
#pragma once
#include <cstdint>

#include "ZBag.h"
#include "ZControl.h"
#include "ZFont.h"
#include "ZString.h"

class ZListBox : public ZControl {
  public:
    // A small picture drawn before a line's text.
    enum Mark : std::int32_t { NoMark = 0, FolderMark = 1 };
    // Two presses on one line at most this far apart (milliseconds) are a double click.
    static constexpr std::uint32_t kDoubleClickTime = 500;
    // Lines one notch of the mouse wheel scrolls.
    static constexpr std::int32_t kWheelLines = 3;
    static constexpr std::int16_t kScrollBarWidth = 16;

    ZListBox();
    ~ZListBox() override;

    bool hitTest(const ZPoint& point, std::int32_t& part) override;
    // Presses are followed here: the selection along a drag, the scroll bar's repeat and thumb.
    bool tracksItself() override;
    void doControlTrack(const ZPoint& point, std::int16_t modifiers, std::int32_t part) override;
    // Sends ListLineChosen when the press was the second of a double click.
    void clicked(std::int32_t part) override;
    // The frame, the lines that show, the selection and the scroll bar.
    void redraw() override;
    bool wantsTarget() override;
    bool loseTarget() override;
    bool becomeTarget() override;
    // Moving keys and typed characters; Tab moves the target; everything else is left to the
    // window (Enter and Escape reach the dialog's buttons).
    bool doProcessKey(std::int8_t character, std::int16_t modifiers) override;
    // Scrolls kWheelLines lines a notch.
    bool doMouseWheel(std::int32_t notches) override;
    // The lines' font (the framework's default 11-point font at first); the line height follows.
    void setFont(const ZFont& font) override;

    // Lines. Each replaces, adds or clears without reporting; the selection goes with clearing.
    void appendLine(const ZString& text, std::int32_t mark = NoMark);
    void removeAllLines();
    std::int32_t getLineCount() const { return lines.getCount(); }
    // "" and NoMark outside the lines.
    const ZString& getLineText(std::int32_t index) const;
    std::int32_t getLineMark(std::int32_t index) const;

    // The selected line, -1 for none. Setting it (clamped to the lines; -1 for none) scrolls it
    // into view and redraws.
    void setSelected(std::int32_t index);
    std::int32_t getSelected() const { return selected; }
    // The first line that shows; set, it is kept within what can be scrolled to.
    void setFirstShown(std::int32_t index);
    std::int32_t getFirstShown() const { return firstShown; }
    // Whole lines the box has room for.
    std::int32_t getLinesShown() const;
    std::int16_t getLineHeight() const { return lineHeight; }
    // The lines do not all fit: the scroll bar shows.
    bool hasScrollBar() const;
    // Scrolls by `count` lines (negative: up), as far as the lines go.
    void scrollBy(std::int32_t count);
    // The line under a window point, -1 for none (outside the lines, or below the last).
    std::int32_t lineAt(const ZPoint& point) const;
    // The first line after the selection (wrapping around) that starts with the character, any
    // case; -1 for none.
    std::int32_t findNextStartingWith(char character) const;
    bool isFocused() const { return focused; }

    // Where the parts are, in window coordinates: the white inside of the frame, the part of it
    // the lines use, and the scroll bar's pieces (empty without a scroll bar).
    ZRectangle insideRect() const;
    ZRectangle linesRect() const;
    ZRectangle scrollBarRect() const;
    ZRectangle thumbRect() const;

  private:
    std::int32_t lastFirstShown() const;
    void keepSelectionShown();
    // Moves the selection by the user (a key, a press): redraws and reports ListSelectionChanged.
    void selectByUser(std::int32_t index);
    void trackLines(const ZPoint& point);
    void trackScrollBar(const ZPoint& point, std::int32_t part);
    void trackThumb(const ZPoint& point);
    // One pass of a held press: idle processing, the display, a pause, the mouse's position.
    bool pressContinues(ZPoint& where);
    void drawLine(std::int32_t index, const ZRectangle& row);
    void drawScrollBar();
    void drawArrow(const ZRectangle& box, bool up, bool pressed);

    ZBag lines;
    ZBag marks;
    ZFont font;
    std::int16_t lineHeight;
    std::int32_t selected;
    std::int32_t firstShown;
    bool focused;
    // The scroll bar part held down (drawn pushed in), 0 for none.
    std::int32_t pressedPart;
    // The last press was the second of a double click: clicked reports the choice.
    bool pressChoseLine;
    // The line and time of the last press on a line, for double clicks.
    std::int32_t lastPressLine;
    std::uint32_t lastPressTime;
};
