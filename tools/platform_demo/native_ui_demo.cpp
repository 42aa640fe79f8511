// The demo's menu bar, pop-up menu and dialog, over the platform's native menus and controls.
#include "native_ui_demo.h"

#include <iterator>
#include <string>

#include "clock.h"
#include "controls.h"
#include "display.h"
#include "drawing.h"
#include "fonts.h"
#include "host.h"
#include "input.h"
#include "menus.h"
#include "message_box.h"
#include "system_bitmaps.h"
#include "text.h"

using namespace platform;

namespace demo {
namespace {

// Command numbers, as the framework makes them: menu number x 256 + item number.
enum Command {
    NewPicture = 257,
    OpenDialog = 258,
    SavePicture = 259,
    RecentFirst = 513,
    RecentSecond = 514,
    ExitDemo = 262,
    // The View commands must stay consecutive and in menu order: handleMenuMessage subtracts
    // ShowGrid from the command to get the item's position, so ThickLine gives 770 - 769 = 1.
    ShowGrid = 769,
    ThickLine = 770,
    About = 1025,
};

MenuHandle bar = 0, fileMenu = 0, viewMenu = 0, recentMenu = 0, helpMenu = 0, colourMenu = 0;
bool exiting = false;
Pixel lines = makePixel(0, 0, 0x80);

// --- The dialog -------------------------------------------------------------------------------

constexpr Pixel kFace = makePixel(0xC0, 0xC0, 0xC0);
constexpr int kDialogWidth = 300, kDialogHeight = 160;

// One dialog at a time lives here. A nonzero `window` means it is open; closing clears only that
// field, so the control handles are stale until openDialog fills them again. `speed` and
// `speedMenu` carry over to the next opening, while the name and check boxes start from their
// defaults.
struct Dialog {
    WindowHandle window = 0;
    WindowHandle name = 0, sound = 0, expert = 0, ok = 0, cancel = 0;
    // In client coordinates. The drop-down box is not a window: paintDialog draws it and
    // dialogProcedure tests clicks against this rectangle.
    PixelRect speedBox{100, 96, 118, 20};
    bool speedPressed = false;
    // Index into kSpeeds from 0; the menu's commands are one higher, because 0 from trackPopupMenu
    // means no choice.
    int speed = 2;
    MenuHandle speedMenu = 0;
} dialog;

const char* const kSpeeds[] = {"Slow", "Normal", "Fast"};

FontDescription dialogFont() {
    FontDescription font = systemGuiFont();  // 8 points at 96 dots per inch
    return font;
}

void drawLabel(DrawingContext& dc, const char* text, PixelRect box) {
    TextStyle style;
    style.font = dialogFont();
    FontMetrics m = measureFont(style.font);
    drawText(dc, text, std::char_traits<char>::length(text),
             {box.left, box.top + (box.height - m.height) / 2, box.width, m.height}, style);
}

// The sunken edge of Windows 95 around a field (EDGE_SUNKEN), just outside `r`.
void sunkenFrame(DrawingContext& dc, PixelRect r) {
    // Two rings are drawn around `r`: for {100, 12, 186, 20} the outer one starts at (98, 10) and
    // measures 190 by 24. The dark top and left strips stop one pixel short so that the light
    // bottom and right strips own the shared corners.
    PixelRect o{r.left - 2, r.top - 2, r.width + 4, r.height + 4};
    dc.fillRect({o.left, o.top, o.width - 1, 1}, makePixel(0x80, 0x80, 0x80));
    dc.fillRect({o.left, o.top, 1, o.height - 1}, makePixel(0x80, 0x80, 0x80));
    dc.fillRect({o.left, o.bottom() - 1, o.width, 1}, makePixel(0xFF, 0xFF, 0xFF));
    dc.fillRect({o.right() - 1, o.top, 1, o.height}, makePixel(0xFF, 0xFF, 0xFF));
    dc.fillRect({o.left + 1, o.top + 1, o.width - 3, 1}, 0);
    dc.fillRect({o.left + 1, o.top + 1, 1, o.height - 3}, 0);
    dc.fillRect({o.left + 1, o.bottom() - 2, o.width - 2, 1}, kFace);
    dc.fillRect({o.right() - 2, o.top + 1, 1, o.height - 2}, kFace);
}

// The drop-down box as the pop-up menu control draws it: white, sunken, the choice, the arrow.
void drawSpeedBox(DrawingContext& dc) {
    PixelRect b = dialog.speedBox;
    dc.fillRect(b, makePixel(0xFF, 0xFF, 0xFF));
    sunkenFrame(dc, b);
    drawLabel(dc, kSpeeds[dialog.speed], {b.left + 3, b.top, b.width - 20, b.height});
    PixelView arrow = systemBitmap(dialog.speedPressed ? SystemBitmap::DownArrowPressed
                                                       : SystemBitmap::DownArrow);
    dc.stretch({b.right() - systemBitmapSide, b.top, systemBitmapSide, b.height}, arrow,
               {0, 0, arrow.width, arrow.height});
}

// Draws what is not a child window: the face, the labels, the edit field's frame and the speed
// box. The frame's rectangle must equal the one openDialog gives the edit field.
void paintDialog(WindowHandle w) {
    PaintSession s = beginPaint(w);
    DrawingContext dc;
    dc.attach(s.pixels);
    dc.fillRect({0, 0, s.pixels.width, s.pixels.height}, kFace);
    drawLabel(dc, "Player name:", {12, 12, 84, 20});
    sunkenFrame(dc, {100, 12, 186, 20});
    drawLabel(dc, "Speed:", {12, 96, 84, 20});
    drawSpeedBox(dc);
    s.area = {0, 0, s.pixels.width, s.pixels.height};
    endPaint(s);
}

// Draws straight into the window's pixels instead of waiting for a Paint message, so the pressed
// arrow is in place before the menu starts tracking. The marked area is 2 pixels larger on each
// side because sunkenFrame draws outside the box.
void redrawSpeedBox() {
    PixelView v = getWindowPixels(dialog.window);
    DrawingContext dc;
    dc.attach(v);
    drawSpeedBox(dc);
    PixelRect b = dialog.speedBox;
    markWindowDrawn(dialog.window, {b.left - 2, b.top - 2, b.width + 4, b.height + 4});
}

void chooseSpeed() {
    dialog.speedPressed = true;
    redrawSpeedBox();
    PixelRect b = dialog.speedBox;
    int right = b.right(), bottom = b.bottom() + 2;
    clientToScreen(dialog.window, &right, &bottom);
    int chosen = trackPopupMenu(dialog.speedMenu, right + 2, bottom, true, dialog.window);
    if (chosen != 0) dialog.speed = chosen - 1;
    dialog.speedPressed = false;
    // The dialog can be gone by the time the menu returns, so the handle is tested before drawing.
    if (isWindow(dialog.window)) redrawSpeedBox();
}

// The order matters: the summary is read while the controls still exist, and the handle is cleared
// before destroyWindow so that a nested call returns at the first test. The message box comes
// last, with the dialog already gone. Unchanged defaults give "Player Player One, sound effects
// on, expert mode off, speed Fast."
void closeDialog(bool accepted) {
    if (dialog.window == 0) return;
    std::string summary = "Player " + getControlText(dialog.name) + ", sound effects " +
                          (isButtonChecked(dialog.sound) ? "on" : "off") + ", expert mode " +
                          (isButtonChecked(dialog.expert) ? "on" : "off") + ", speed " +
                          kSpeeds[dialog.speed] + ".";
    WindowHandle w = dialog.window;
    dialog.window = 0;
    destroyWindow(w);
    if (accepted) showMessageBox(MessageBoxIcon::Information, "Settings", summary.c_str());
}

std::intptr_t dialogProcedure(WindowHandle w, std::uint32_t m, std::uintptr_t wp,
                              std::intptr_t lp) {
    switch (m) {
        case message::Paint:
            paintDialog(w);
            return 0;
        case message::EraseBackground:
            // Reports the background as erased, since paintDialog fills the whole client area
            // itself.
            return 1;
        case message::Close:
            closeDialog(false);
            return 0;
        case message::LButtonDown:
            if (dialog.speedBox.contains(pointX(lp), pointY(lp))) chooseSpeed();
            return 0;
        case message::ControlColourStatic:
            // The check boxes stand on the dialog's own face.
            if (auto* colours = reinterpret_cast<ControlColours*>(wp)) colours->transparent = true;
            return 1;
        default:
            return defaultWindowProcedure(w, m, wp, lp);
    }
}

// The dialog's controls in Tab order.
WindowHandle* tabOrder[] = {&dialog.name, &dialog.sound, &dialog.expert, &dialog.ok,
                            &dialog.cancel};

// Walks up from the window through its parents, so the dialog's controls count as well as the
// dialog itself. With no dialog open the handle is 0, which the loop never compares, and the
// answer is false.
bool inDialog(WindowHandle w) {
    for (WindowHandle h = w; h != 0; h = getParent(h))
        if (h == dialog.window) return dialog.window != 0;
    return false;
}

// Enter's answer: the button pushed in for a moment (without events, as the framework does).
void flash(WindowHandle button) {
    setButtonPressed(button, true);
    presentDisplay();
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32
    // milliseconds.
    std::uint32_t start = clockMilliseconds();
    while (clockMilliseconds() - start < 150) idlePause();
    setButtonPressed(button, false);
    presentDisplay();
}

void pushed(WindowHandle button) {
    if (button == dialog.ok) closeDialog(true);
    if (button == dialog.cancel) closeDialog(false);
}

}  // namespace

void addMenuBar(WindowHandle window) {
    bar = createMenuBar();
    fileMenu = createPopupMenu();
    recentMenu = createPopupMenu();
    viewMenu = createPopupMenu();
    helpMenu = createPopupMenu();
    appendMenuItem(fileMenu, NewPicture, "&New");
    appendMenuItem(fileMenu, OpenDialog, "&Settings...\tCtrl+O");
    appendMenuItem(fileMenu, SavePicture, "&Save");
    // Items are addressed by position from 0 here, not by command number: 2 is Save.
    enableMenuItem(fileMenu, 2, false);
    appendMenuSeparator(fileMenu);
    appendMenuItem(recentMenu, RecentFirst, "&1 Pattern");
    appendMenuItem(recentMenu, RecentSecond, "&2 Wrapped text");
    appendSubMenu(fileMenu, recentMenu, "&Recent");
    appendMenuSeparator(fileMenu);
    appendMenuItem(fileMenu, ExitDemo, "E&xit");
    appendMenuItem(viewMenu, ShowGrid, "&Grid");
    checkMenuItem(viewMenu, 0, true);
    appendMenuItem(viewMenu, ThickLine, "&Thick line");
    appendMenuItem(helpMenu, About, "&About Platform Demo");
    appendSubMenu(bar, fileMenu, "&File");
    appendSubMenu(bar, viewMenu, "&View");
    appendSubMenu(bar, helpMenu, "&Help");
    setWindowMenu(window, bar);
    // The hot key's number is OpenDialog itself, which is what preTranslate looks for in wParam.
    registerHotKey(OpenDialog, hotKeyModifier::Control, 'O');

    colourMenu = createPopupMenu();
    appendMenuItem(colourMenu, 1, "&Blue lines");
    appendMenuItem(colourMenu, 2, "&Red lines");
    appendMenuItem(colourMenu, 3, "&Green lines");
}

bool handleMenuMessage(WindowHandle window, std::uint32_t m, std::uintptr_t wp, std::intptr_t lp) {
    if (m == message::RButtonUp) {
        int x = pointX(lp), y = pointY(lp);
        clientToScreen(window, &x, &y);
        // In the order of colourMenu's commands, which count from 1: Red lines returns 2 and picks
        // colours[1].
        const Pixel colours[] = {makePixel(0, 0, 0x80), makePixel(0x80, 0, 0),
                                 makePixel(0, 0x80, 0)};
        int chosen = trackPopupMenu(colourMenu, x, y, false, window);
        if (chosen != 0) {
            lines = colours[chosen - 1];
            invalidateRect(window, nullptr, true);
        }
        return true;
    }
    if (m != message::Command) return false;
    switch (static_cast<int>(wp & 0xFFFF)) {
        case NewPicture:
            invalidateRect(window, nullptr, true);
            break;
        case OpenDialog:
            openDialog();
            break;
        case ExitDemo:
            exiting = true;
            break;
        case ShowGrid:
        case ThickLine: {
            int position = static_cast<int>(wp & 0xFFFF) - ShowGrid;
            checkMenuItem(viewMenu, position, !isMenuItemChecked(viewMenu, position));
            invalidateRect(window, nullptr, true);
            break;
        }
        case About:
            showMessageBox(MessageBoxIcon::Information, "About Platform Demo",
                           "Windows, menus and controls of the platform layer.");
            break;
        default:
            break;
    }
    return true;
}

bool exitChosen() {
    return exiting;
}
Pixel lineColour() {
    return lines;
}

void openDialog() {
    if (dialog.window != 0) {
        setActiveWindow(dialog.window);
        return;
    }
    WindowDescription d;
    d.title = "Settings";
    d.style = style::Popup | style::Caption | style::SystemMenu;
    d.extendedStyle = extended::ModalFrame;
    // On a display of 640 by 480 the client area lands at (170, 160). The outer rectangle is
    // worked out from it, so the caption and frame do not eat into the 300 by 160 the controls are
    // laid out for.
    PixelRect client{(displayWidth() - kDialogWidth) / 2, (displayHeight() - kDialogHeight) / 2,
                     kDialogWidth, kDialogHeight};
    d.outer = outerRectForClient(client, d.style, d.extendedStyle, false);
    d.procedure = dialogProcedure;
    d.background = kFace;
    dialog.window = createWindow(d);
    dialog.name = createEditField(dialog.window, {100, 12, 186, 20}, "Player One", 10);
    dialog.sound =
        createButton(dialog.window, ButtonKind::CheckBox, {12, 44, 200, 20}, "Sound &effects", 11);
    dialog.expert =
        createButton(dialog.window, ButtonKind::CheckBox, {12, 66, 200, 20}, "E&xpert mode", 12);
    dialog.ok = createButton(dialog.window, ButtonKind::DefaultPush, {130, 128, 75, 23}, "OK", 1);
    dialog.cancel = createButton(dialog.window, ButtonKind::Push, {211, 128, 75, 23}, "Cancel", 2);
    setButtonChecked(dialog.sound, true);
    CharacterFormat format;
    format.mask = charFormat::Size;
    // Twips are twentieths of a point, so this is 9 points; the mask limits the change to the
    // size.
    format.heightTwips = 9 * 20;
    setEditCharacterFormat(dialog.name, format);
    if (dialog.speedMenu == 0) {
        dialog.speedMenu = createPopupMenu();
        for (int i = 0; i < 3; ++i) appendMenuItem(dialog.speedMenu, i + 1, kSpeeds[i]);
    }
    showWindow(dialog.window, ShowCommand::Show);
    setFocus(dialog.name);
    setEditSelection(dialog.name, 0, -1);
}

bool preTranslate(const Message& m) {
    if (m.message == message::HotKey && m.wParam == OpenDialog) {
        openDialog();
        return true;
    }
    // Past the hot key, which works with or without the dialog, only key presses for the dialog or
    // its controls are used; the rest go on to the normal dispatch.
    if (m.message != message::KeyDown || !inDialog(m.window)) return false;
    int key = static_cast<int>(m.wParam);
    WindowHandle focus = getFocus();
    if (key == vk::Tab) {
        int n = static_cast<int>(std::size(tabOrder)), at = 0;
        for (int i = 0; i < n; ++i)
            if (*tabOrder[i] == focus) at = i;
        // Going back is adding n - 1 modulo n, which avoids a negative index: from the name field,
        // (0 + 4) % 5 = 4 is Cancel. Forward from Cancel, (4 + 1) % 5 = 0 is the name field.
        int step = isKeyDownAtMessage(vk::Shift) ? n - 1 : 1;
        WindowHandle next = *tabOrder[(at + step) % n];
        setFocus(next);
        if (next == dialog.name) setEditSelection(next, 0, -1);
        // The default frame follows a focused push button, as in Windows dialogs.
        setButtonDefault(dialog.ok, next != dialog.cancel);
        setButtonDefault(dialog.cancel, next == dialog.cancel);
        return true;
    }
    if (key == vk::Return) {
        // Enter means OK from every control except a focused Cancel.
        WindowHandle button = focus == dialog.cancel ? dialog.cancel : dialog.ok;
        flash(button);
        pushed(button);
        return true;
    }
    if (key == vk::Escape) {
        flash(dialog.cancel);
        closeDialog(false);
        return true;
    }
    return false;
}

bool pressedButtonUnder(const Message& m) {
    return dialog.window != 0 && isButton(m.window) && isButtonPressed(m.window);
}

void afterDispatch(const Message& m, bool buttonWasPressed) {
    // Needs the state from before the dispatch, since only a change from pressed to not pressed is
    // a click. The dispatch may have destroyed the window, so it is checked before its state is
    // read.
    if (!buttonWasPressed || !isWindow(m.window) || isButtonPressed(m.window)) return;
    // A push button that was pressed and is not any more was clicked (released over it, or
    // by the space bar), as the framework's own tracking sees it.
    bool released = m.message == message::LButtonUp || m.message == message::KeyUp;
    // A key release has no position, so only a mouse release is tested against the button; letting
    // go outside it cancels the click.
    if (released && (m.message == message::KeyUp ||
                     getClientRect(m.window).contains(pointX(m.lParam), pointY(m.lParam))))
        pushed(m.window);
}

}  // namespace demo
