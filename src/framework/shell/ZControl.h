// ZControl: the base of every element a window or dialog is made of. A control has a rectangle in
// its window's client coordinates, a font, a back colour, enabled and visible flags, and belongs
// to at most one window at a time. The application drives presses through the virtual operations
// below (hit test, highlight, track, click) and offers keys to its target control; the concrete
// controls (buttons, check boxes, edit fields...) override what they need.
#pragma once
#include <cstdint>

#include "ZColor.h"
#include "ZFont.h"
#include "ZPoint.h"
#include "ZRectangle.h"
#include "ZThing.h"
#include "desktop_windows.h"

class ZWindow;

class ZControl : public ZThing {
  public:
    // Part codes answered by hitTest.
    enum Part : std::int32_t {
        NoPart = 0,
        PopupLabel = 1,
        PopupItem = 2,
        ButtonBody = 10,
        CheckBoxBody = 11,
        InsideControl = 130,
        EditField = 256,
        UpArrow = 257,
        DownArrow = 258,
        // A list box's reports to its window: the user moved the selection, or chose a line
        // (a double click).
        ListSelectionChanged = 270,
        ListLineChosen = 271,
        // The parts of a list box's scroll bar.
        ScrollUpArrow = 272,
        ScrollDownArrow = 273,
        ScrollPageUp = 274,
        ScrollPageDown = 275,
        ScrollThumb = 276,
    };

    ZControl();
    ~ZControl() override;

    virtual void setBounds(const ZRectangle& rect);
    // Inside the bounds: InsideControl and true; else NoPart and false. `point` is in window
    // coordinates.
    virtual bool hitTest(const ZPoint& point, std::int32_t& part);
    virtual bool tracksItself();
    virtual bool isContinuous(std::int32_t part);
    virtual bool keepsHilite(std::int32_t part);
    virtual void trackBegin(const ZPoint& point, std::int16_t modifiers, std::int32_t part);
    virtual void trackEnd(std::int32_t part);
    virtual void hilite(std::int32_t part, const ZPoint& point);
    virtual void unhilite(std::int32_t part, const ZPoint& point);
    virtual void redraw();
    virtual void copy();
    virtual void cut();
    virtual void clear();
    virtual void paste();
    virtual bool wantsTarget();
    virtual bool isTarget();
    virtual bool loseTarget();
    virtual bool becomeTarget();
    virtual void setFont(const ZFont& font);
    virtual void setJustification(std::int32_t justification);
    virtual void setTextStyle(std::uint16_t bits);
    virtual void setTextSize(std::int16_t points);
    virtual void setTextColor(const ZColor& color);
    virtual void setBackColor(const ZColor& color);
    virtual void getFont(ZFont& font);
    virtual std::int32_t getJustification();
    virtual std::uint16_t getTextStyle();
    virtual std::int16_t getTextSize();
    virtual void getTextColor(ZColor& color);
    virtual void getBackColor(ZColor& color);
    virtual void setSelection(std::int32_t start, std::int32_t end);
    virtual void activate();
    virtual void getSelection(std::int32_t& start, std::int32_t& end);
    virtual void setEnabled(std::uint8_t flag);
    virtual void enable();
    virtual void disable();
    virtual void enableNative();
    virtual void disableNative();
    virtual void show();
    virtual void hide();
    virtual void moveTo(std::int16_t x, std::int16_t y);
    virtual void resize(std::int16_t width, std::int16_t height);
    // Called on the target control in every idle pass.
    virtual void doIdle();
    // A key offered to the target: the character (or a key-down code) and the modifiers (Shift
    // 0x200, Control 0x1000, Alt 0x800). True when the control used it.
    virtual bool doProcessKey(std::int8_t character, std::int16_t modifiers);
    virtual void afterTrack(std::int32_t part);
    // The mouse wheel turned over the control, `notches` away from the user (negative: towards).
    // True when the control used it (it scrolled); nothing here.
    virtual bool doMouseWheel(std::int32_t notches);
    // Called while the control is held down: the window's doControlMouseDown.
    virtual void doControlTrack(const ZPoint& point, std::int16_t modifiers, std::int32_t part);
    // A completed click: the window's doControl.
    virtual void clicked(std::int32_t part);
    virtual void attach(ZWindow& window);
    virtual void detach();

    const ZRectangle& getBounds() const { return bounds; }
    std::int32_t getHilitedPart() const { return hilitedPart; }
    bool isEnabled() const { return enabled != 0; }
    bool isVisible() const { return visible != 0; }
    ZWindow* getWindow() const { return window; }
    platform::WindowHandle getNativeWindow() const { return nativeWindow; }

  protected:
    // The concrete native controls create their child window and record it here.
    void setNativeWindow(platform::WindowHandle handle) { nativeWindow = handle; }
    ZFont& controlFont() { return font; }

  private:
    void changeBounds(const ZRectangle& rect);

    platform::WindowHandle nativeWindow;
    ZRectangle bounds;
    std::int32_t hilitedPart;
    std::uint8_t enabled;
    std::uint8_t visible;
    ZColor color;
    ZFont font;
    ZWindow* window;
};
