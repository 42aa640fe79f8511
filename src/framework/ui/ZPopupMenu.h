// ZPopupMenu: a label and a box showing the chosen item of a menu; a press on it (or a typed
// character while it has the focus) opens the menu under the box, right-aligned with it, and a
// choice there becomes the selected item. Dismissing the menu leaves the selection as it was.
// Items are numbered from 1; 0 shows an empty box.
#pragma once
#include <cstdint>

#include "ZControl.h"
#include "ZStaticText.h"
#include "ZString.h"

class ZMenu;

class ZPopupMenu : public ZControl {
  public:
    ZPopupMenu();
    ~ZPopupMenu() override;

    // PopupLabel the label, PopupItem the item box, InsideControl elsewhere in the bounds.
    bool hitTest(const ZPoint& point, std::int32_t& part) override;
    bool tracksItself() override;
    // The label, the white item box with its sunken frame, the item's text, the focus and the
    // down arrow at the box's right end.
    void redraw() override;
    bool wantsTarget() override;
    bool loseTarget() override;
    bool becomeTarget() override;
    // Tab moves the target, Enter and Escape go on to the dialog, any other character opens the
    // menu.
    bool doProcessKey(std::int8_t character, std::int16_t modifiers) override;
    // Opens the menu ("No ParentWindow!", an error box, on a window without its platform
    // window) and takes the choice.
    void doControlTrack(const ZPoint& point, std::int16_t modifiers, std::int32_t part) override;
    // "No Menu!" without a menu that has its native menu, "No Window!" on a window without its
    // platform window (error boxes); then the label, the item and the control itself.
    void attach(ZWindow& window) override;
    // The item, the label, then itself.
    void detach() override;

    // Replaces the held menu, which becomes a pop-up menu.
    void setMenu(ZMenu* newMenu);
    ZMenu* getMenu() const { return menu; }
    void setLabel(const ZString& text);
    void setLabelWidth(std::int16_t width);
    // The item box shows that item's text (empty without a menu or for 0 and below).
    void setSelected(std::int16_t item);
    std::int16_t getSelected() const { return selected; }
    // The selected item's text from the menu.
    ZString getSelectedText();
    ZStaticText* getLabel() const { return label; }
    ZStaticText* getItem() const { return item; }
    bool isFocused() const { return focused != 0; }

  private:
    void showItemText();
    // The system's down arrow (pressed or not) stretched into the box's right 16 pixels.
    void drawArrow(bool pressed);

    ZString title;
    ZMenu* menu;
    std::int16_t labelWidth;
    std::int16_t selected;
    ZStaticText* label;
    ZStaticText* item;
    std::uint8_t focused;
};
