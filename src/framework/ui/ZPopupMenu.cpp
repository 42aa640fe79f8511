// Pop-up menus: the label and the box of the chosen item, and the native pop-up menu opened
// under the box.
#include "ZPopupMenu.h"

#include "ZApplication.h"
#include "ZKeys.h"
#include "ZMachine.h"
#include "ZMenu.h"
#include "ZReport.h"
#include "ZWindow.h"
#include "menus.h"
#include "system_bitmaps.h"

namespace {
// White at full 16-bit strength per channel stands in while there is no machine object.
ZColor standardWhite() {
    return gMachine != nullptr ? gMachine->white : ZColor(65535, 65535, 65535);
}
}  // namespace

// The label and the item box are made and held here for the control's whole life. The menu starts
// out null, so setMenu has to come before attach, while item 1 already counts as selected.
ZPopupMenu::ZPopupMenu()
    : title("Pop-Up Menu:"),
      menu(nullptr),
      labelWidth(100),
      selected(1),
      label(ZThing::assign(new ZStaticText())),
      item(ZThing::assign(new ZStaticText())),
      focused(0) {
    label->setText("Label");
    item->setText("selected item");
}

ZPopupMenu::~ZPopupMenu() {
    item = ZThing::unassign(item);
    label = ZThing::unassign(label);
    if (menu != nullptr) menu = ZThing::unassign(menu);
}

// The two parts are tested before the whole control, since both lie inside its bounds. The 2-pixel
// gap between them falls through to the base class.
bool ZPopupMenu::hitTest(const ZPoint& point, std::int32_t& part) {
    if (label->getBounds().contains(point)) {
        part = PopupLabel;
        return true;
    }
    if (item->getBounds().contains(point)) {
        part = PopupItem;
        return true;
    }
    return ZControl::hitTest(point, part);
}

bool ZPopupMenu::tracksItself() {
    return true;
}

// Draws nothing without a window or a drawing context. The arrow keeps its fixed width at the
// box's right end and is stretched to its height: with a right edge of 200 and a side of 16 it
// starts at 184.
void ZPopupMenu::drawArrow(bool pressed) {
    ZWindow* window = getWindow();
    if (window == nullptr) return;
    window->prepareDrawing();
    platform::DrawingContext* context = window->getDeviceContext();
    if (context == nullptr) return;
    const platform::PixelView arrow = platform::systemBitmap(
        pressed ? platform::SystemBitmap::DownArrowPressed : platform::SystemBitmap::DownArrow);
    const ZRectangle& box = item->getBounds();
    const platform::PixelRect to =
        platform::makeRect(box.getRight() - platform::systemBitmapSide, box.getTop(),
                           platform::systemBitmapSide, box.getHeight());
    context->stretch(to, arrow, platform::makeRect(0, 0, arrow.width, arrow.height));
}

void ZPopupMenu::redraw() {
    ZWindow* window = getWindow();
    if (window != nullptr && isVisible()) {
        label->redraw();
        ZRectangle box = item->getBounds();
        box.outset(2, 2);
        window->fillRect(box, standardWhite());
        window->drawSunkenFrame(box, false);
        // The text stands at the top of the item and goes on into the white below it, where an
        // underscore's stroke falls: clipped to the item, it was lost.
        ZRectangle text = item->getBounds();
        text.setSize(text.getWidth(), text.getHeight() + 2);
        const ZColor back = window->getBackColor();
        // The back colour belongs to the window, which other drawing shares, so it is white for
        // this text only and then put back.
        window->setBackColor(standardWhite());
        item->getTextElement().draw(*window, text);
        window->setBackColor(back);
        // Inverting comes after the text and before the arrow, so the focus mark covers the text
        // while the arrow keeps its own colours.
        if (focused != 0) window->invertRect(text);
        drawArrow(false);
    }
    ZControl::redraw();
}

bool ZPopupMenu::wantsTarget() {
    return true;
}

bool ZPopupMenu::loseTarget() {
    focused = 0;
    redraw();
    return false;
}

bool ZPopupMenu::becomeTarget() {
    // The item box has no platform window of its own: the platform focus is cleared.
    platform::setFocus(item->getNativeWindow());
    // Set before the redraw, which reads it to decide whether to invert the text.
    focused = 1;
    redraw();
    return true;
}

bool ZPopupMenu::doProcessKey(std::int8_t character, std::int16_t modifiers) {
    if (keys::isKeyDownMessage()) {
        platform::dispatchMessage(ZApplication::getCurrentMessage());
        return true;
    }
    if (character == keys::Tab) {
        if (gApplication != nullptr) {
            if (keys::hasShift(modifiers))
                gApplication->selectPreviousTarget(true);
            else
                gApplication->selectNextTarget(true);
        }
        return true;
    }
    if (character == keys::Enter || character == keys::Escape) return false;
    // doControlTrack ignores its arguments and places the menu by the bounds, so a key press can
    // pass dummy values.
    doControlTrack(ZPoint(0, 0), 0, InsideControl);
    return true;
}

void ZPopupMenu::doControlTrack(const ZPoint&, std::int16_t, std::int32_t) {
    ZWindow* window = getWindow();
    if (window == nullptr || window->getNativeWindow() == 0)
        showErrorBox("ZPopupMenu::doControlTrack", "No ParentWindow!");
    if (menu == nullptr || menu->getNativeMenu() == 0) return;
    // The menu opens below the control, its right edge at the control's.
    const ZRectangle& b = getBounds();
    // Only the top left corner is converted, then width and height are added: a corner at (110,
    // 70) on screen with bounds of 200 by 16 puts the menu's right edge at 310 and its top at 86.
    ZPoint corner(b.getLeft(), b.getTop());
    window->localToScreen(corner);
    drawArrow(true);
    const int command =
        platform::trackPopupMenu(menu->getNativeMenu(), corner.getX() + b.getWidth(),
                                 corner.getY() + b.getHeight(), true, window->getNativeWindow());
    if (command != 0) {
        // A command is the menu's ID times 256 plus the item's number: with ID 5, command 1283
        // gives 1283 - 1280 = item 3. Command 0 means no choice, and the selection stays.
        selected = static_cast<std::int16_t>(command - menu->getMenuID() * 256);
        showItemText();
    }
    // Needed after a dismissed menu too, as the arrow is still drawn pressed.
    redraw();
}

void ZPopupMenu::showItemText() {
    ZString text;
    if (menu != nullptr && selected > 0) menu->getItemText(selected, text);
    // As the menu shows the item: a "&&" is one "&".
    item->setText(platform::shownMenuText(text.getText()).c_str());
}

void ZPopupMenu::attach(ZWindow& window) {
    if (menu == nullptr || menu->getNativeMenu() == 0)
        showErrorBox("ZPopupMenu::attach", "No Menu!");
    if (window.getNativeWindow() == 0) showErrorBox("ZPopupMenu::attach", "No Window!");
    const ZRectangle& b = getBounds();
    // The parts are laid out here from the bounds and labelWidth of this moment. With left 10,
    // width 200 and labelWidth 100, the item starts at 112 and is 98 wide.
    label->setBounds(ZRectangle(b.getLeft(), b.getTop(), labelWidth, b.getHeight()));
    item->setBounds(ZRectangle(b.getLeft() + labelWidth + 2, b.getTop(),
                               b.getWidth() - labelWidth - 2, b.getHeight()));
    // setMenu leaves the box's text alone, so the text is fetched here from the menu now held.
    if (selected > 0) showItemText();
    label->attach(window);
    item->attach(window);
    ZControl::attach(window);
    redraw();
}

void ZPopupMenu::detach() {
    item->detach();
    label->detach();
    ZControl::detach();
}

void ZPopupMenu::setMenu(ZMenu* newMenu) {
    if (newMenu != nullptr) {
        // The new menu is taken before the old one is let go, so passing the menu already held
        // never leaves it without a holder. Null just drops the old one.
        ZThing::assign(newMenu);
        newMenu->setIsPopupMenu(true);
    }
    if (menu != nullptr) ZThing::unassign(menu);
    menu = newMenu;
}

void ZPopupMenu::setLabel(const ZString& text) {
    title = text;
    label->setText(text);
    redraw();
}

void ZPopupMenu::setLabelWidth(std::int16_t width) {
    labelWidth = width;
    redraw();
}

void ZPopupMenu::setSelected(std::int16_t n) {
    selected = n;
    showItemText();
    redraw();
}

// Gives the text as the menu stores it, not as the box shows it: a "&&" stays doubled here.
ZString ZPopupMenu::getSelectedText() {
    ZString text;
    if (menu != nullptr && selected > 0) menu->getItemText(selected, text);
    return text;
}
