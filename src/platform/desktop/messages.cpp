// The message queue: raw host input turned into window messages when taken, posting, sending,
// dispatch, translation into characters, painting, hot keys and the frame's own mouse handling.
#include "messages.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "clock.h"
#include "display.h"
#include "host.h"
#include "input.h"
#include "queue_internal.h"
#include "window_internal.h"

namespace platform {
namespace detail {
namespace {

// Keeps one queue in which host input waits in raw form beside finished messages, and converts a
// raw entry only when takeMessage reaches it, so its target reflects what earlier messages did to
// focus, capture and windows. Mouse entries go by the capture or the window under the pointer,
// keys by the focus, and a running frame drag swallows mouse input entirely. Paint messages are
// never queued by the taking side: takeMessage makes one up from a window's update area when no
// queued entry matches, and beginPaint clears that area. sendMessage goes round the queue and
// calls the window procedure directly. The capture, the frame drag, the hot keys and the modifiers
// of the last input taken are state shared by these paths.
enum class EntryKind { Ready, Mouse, Key, HostActivation };

// Serves raw input and finished messages alike. The default kind is Ready, so a posted message
// needs only msg; after conversion the modifiers are still used, because takeMessage copies them
// for isKeyDownAtMessage.
struct Entry {
    EntryKind kind = EntryKind::Ready;
    Message msg;
    // Raw input: what happened and the state of that moment.
    MouseAction action = MouseAction::Move;
    int button = 0;
    // The click count of a press, where 2 or more can make a double click; for the wheel it is the
    // signed number of notches.
    int clicks = 1;
    unsigned buttons = 0;  // bit 0 left, 1 right, 2 middle: down after this event
    bool shift = false, control = false, alt = false;
    bool hasInputState = false;  // the three above were recorded (input, not a posted message)
    int virtualKey = 0;
    bool down = false;
    bool repeat = false;
    int scanCode = 0;
    bool active = false;
};

// The front is the next to be taken. Input and posted messages join at the back; only
// translateMessage puts an entry in front.
std::deque<Entry> queue;

struct HotKey {
    int id;
    unsigned modifiers;
    int virtualKey;
};
std::vector<HotKey> hotKeys;

// The window that receives mouse input wherever the pointer is, or 0. It may name a window
// destroyed since, so convertMouse checks it before use.
WindowHandle capture = 0;

// The frame's own mouse handling: dragging the caption, sizing, pressing a box.
struct FrameTracking {
    WindowHandle window = 0;
    int part = 0;
    int startX = 0, startY = 0;
    // The outer rectangle when the drag began. Each move is worked out from it and the starting
    // point, not from the previous move, so clamping at the minimum size leaves no lasting error.
    PixelRect startOuter;
};
FrameTracking tracking;

// Presses of the left button that came in (see leftButtonPresses).
unsigned leftPresses = 0;

// Alt pressed and released with no key in between opens the menu bar.
bool altAlone = false;
// True while convert runs, which includes window procedures it asks for a hit test or an
// activation answer.
bool converting = false;

unsigned currentButtons() {
    return (isKeyDown(vk::LeftButton) ? 1u : 0u) | (isKeyDown(vk::RightButton) ? 2u : 0u) |
           (isKeyDown(vk::MiddleButton) ? 4u : 0u);
}

// The time and the pointer position are those of the moment of posting, not of the moment the
// message is taken.
Message stamped(WindowHandle window, std::uint32_t number, std::uintptr_t wParam,
                std::intptr_t lParam) {
    Message m;
    m.window = window;
    m.message = number;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = clockMilliseconds();
    getPointerPosition(&m.x, &m.y);
    return m;
}

// The modifiers of the input message last taken (GetKeyState's view).
struct MessageModifiers {
    // Stays false until an input message has been taken; until then isKeyDownAtMessage uses the
    // live key state.
    bool known = false;
    bool shift = false, control = false, alt = false;
};
MessageModifiers messageModifiers;

void fillInputState(Entry& e) {
    e.hasInputState = true;
    e.shift = isKeyDown(vk::Shift);
    e.control = isKeyDown(vk::Control);
    e.alt = isKeyDown(vk::Menu);
    e.msg.time = clockMilliseconds();
    getPointerPosition(&e.msg.x, &e.msg.y);
}

// While a raw entry is turned into a message, the window procedures asked (hit test, mouse
// activation) see the buttons as they were at that entry, like Win32's synchronous key state.
class ButtonsAsOf {
  public:
    // The live state is saved before the body overwrites it, and the destructor puts it back on
    // every way out of the scope, early returns included.
    explicit ButtonsAsOf(unsigned buttons) : saved(currentButtons()) { apply(buttons); }
    ~ButtonsAsOf() { apply(saved); }
    // A copy would restore the saved buttons a second time, so copying is ruled out.
    ButtonsAsOf(const ButtonsAsOf&) = delete;
    ButtonsAsOf& operator=(const ButtonsAsOf&) = delete;

  private:
    static void apply(unsigned b) {
        setKeyDown(vk::LeftButton, (b & 1u) != 0);
        setKeyDown(vk::RightButton, (b & 2u) != 0);
        setKeyDown(vk::MiddleButton, (b & 4u) != 0);
    }
    unsigned saved;
};

// Relies on the sizing hit codes being numbered in one unbroken run from Left to BottomRight.
bool isSizingPart(int part) {
    return part >= hit::Left && part <= hit::BottomRight;
}
bool isBoxPart(int part) {
    return part == hit::Close || part == hit::MinimizeButton || part == hit::MaximizeButton;
}

void trackTo(int x, int y) {
    // The window can be destroyed in the middle of a drag, so it is looked up again on each move
    // and the drag is dropped when it is gone.
    Window* w = findWindow(tracking.window);
    if (w == nullptr) {
        tracking = {};
        return;
    }
    int dx = x - tracking.startX, dy = y - tracking.startY;
    PixelRect r = tracking.startOuter;
    if (tracking.part == hit::Caption) {
        // If the drag began at x 100 with the window's left edge at 40, a pointer at 130 puts the
        // edge at 70.
        moveWindow(w->handle, r.left + dx, r.top + dy, r.width, r.height, false);
        return;
    }
    if (isSizingPart(tracking.part)) {
        int p = tracking.part;
        int left = r.left, top = r.top, right = r.right(), bottom = r.bottom();
        // A corner appears in one horizontal and one vertical test, so both of its edges move.
        if (p == hit::Left || p == hit::TopLeft || p == hit::BottomLeft) left += dx;
        if (p == hit::Right || p == hit::TopRight || p == hit::BottomRight) right += dx;
        if (p == hit::Top || p == hit::TopLeft || p == hit::TopRight) top += dy;
        if (p == hit::Bottom || p == hit::BottomLeft || p == hit::BottomRight) bottom += dy;
        // The smallest window still shows its frame, caption and boxes.
        PixelRect frame = outerRectForClient({}, w->style, w->extendedStyle, w->menuBarHeight > 0);
        // style::Caption is compared as a whole, so a window with only part of its bits does not
        // get the minimum width of 112.
        int minW = std::max(frame.width, (w->style & style::Caption) == style::Caption ? 112 : 0);
        int minH = frame.height;
        // The dragged edge gives way and the opposite one stays put. With right at 300 and a
        // minimum of 112, dragging the left edge to 250 stops it at 188; otherwise the window
        // would be pushed along.
        if (right - left < minW) {
            if (left != tracking.startOuter.left)
                left = right - minW;
            else
                right = left + minW;
        }
        if (bottom - top < minH) {
            if (top != tracking.startOuter.top)
                top = bottom - minH;
            else
                bottom = top + minH;
        }
        r = edgesRect(left, top, right, bottom);
        moveWindow(w->handle, r.left, r.top, r.width, r.height, false);
        return;
    }
    if (isBoxPart(tracking.part)) {
        // The box looks pressed only while the pointer is over the same box where the press began,
        // and the frame is repainted only when that changes.
        int over = frameHitTest(w->handle, x, y) == tracking.part ? tracking.part : 0;
        if (over != w->pressedFramePart) {
            w->pressedFramePart = over;
            paintFrame(*w);
        }
    }
}

// Ends a drag or box press. The shared state is copied and cleared first, so the calls below
// already find no drag in progress. With completed false nothing is posted, which is how a
// cancelled press stays without effect.
void endTracking(int x, int y, bool completed) {
    FrameTracking t = tracking;
    tracking = {};
    // Released only if it still belongs to the drag; another window may have taken the capture
    // meanwhile.
    if (capture == t.window) capture = 0;
    Window* w = findWindow(t.window);
    if (w == nullptr) return;
    if (isBoxPart(t.part)) {
        w->pressedFramePart = 0;
        paintFrame(*w);
        if (completed && frameHitTest(w->handle, x, y) == t.part) {
            std::uintptr_t command = t.part == hit::Close            ? sysCommand::Close
                                     : t.part == hit::MinimizeButton ? sysCommand::Minimize
                                     : w->maximized                  ? sysCommand::Restore
                                                                     : sysCommand::Maximize;
            // Posted rather than sent, so the window may close itself later from the message loop
            // and not in the middle of converting this input.
            postMessage(w->handle, message::SysCommand, command, packPoint(x, y));
        }
    }
}

void startTracking(WindowHandle window, int part, int x, int y) {
    Window* w = findWindow(window);
    if (w == nullptr) return;
    // A maximized window does not follow its caption.
    if (part == hit::Caption && w->maximized) return;
    tracking = {window, part, x, y, w->outer};
    capture = window;
    if (isBoxPart(part)) {
        w->pressedFramePart = part;
        paintFrame(*w);
    }
}

// A disabled or dead focus window passes the keys to the active window. When that is gone too the
// answer is 0, and dispatchMessage does nothing with such a message.
WindowHandle keyboardTarget() {
    WindowHandle f = getFocus();
    if (isWindow(f) && isWindowEnabled(f)) return f;
    WindowHandle a = getActiveWindow();
    return isWindow(a) ? a : 0;
}

WindowHandle topLevel(WindowHandle h) {
    while (h != 0 && (getWindowStyle(h) & style::Child) != 0 && getParent(h) != 0) h = getParent(h);
    return h;
}

// The wheel goes to the enabled window under the pointer (whatever has the focus or the capture),
// whose program scrolls what it shows there.
bool convertWheel(Entry& e) {
    const WindowHandle target = windowFromPoint(e.msg.x, e.msg.y);
    if (target == 0 || !isWindowEnabled(target)) return false;
    std::uintptr_t flags = 0;
    if (e.buttons & 1u) flags |= buttonFlag::Left;
    if (e.buttons & 2u) flags |= buttonFlag::Right;
    if (e.buttons & 4u) flags |= buttonFlag::Middle;
    if (e.shift) flags |= buttonFlag::Shift;
    if (e.control) flags |= buttonFlag::Control;
    // The distance is cut to 16 bits so that its sign does not spill over the rest of wParam. One
    // notch forward gives 120, or 0x0078; one back gives -120, or 0xFF88, in the high word.
    const auto distance = static_cast<std::uint16_t>(static_cast<std::int16_t>(e.clicks * 120));
    e.msg.window = target;
    e.msg.message = message::MouseWheel;
    e.msg.wParam = (static_cast<std::uintptr_t>(distance) << 16) | flags;
    // The wheel's point stays in screen coordinates, unlike that of the client mouse messages.
    e.msg.lParam = packPoint(e.msg.x, e.msg.y);
    return true;
}

// Turns a raw mouse entry into its message; false when it reaches no window (the desktop, a
// disabled window, a frame drag in progress).
bool convertMouse(Entry& e) {
    int x = e.msg.x, y = e.msg.y;
    // A frame drag takes precedence over everything else, so no window sees mouse input until it
    // ends.
    if (tracking.window != 0) {
        if (e.action == MouseAction::Move) trackTo(x, y);
        if (e.action == MouseAction::Up && e.button == vk::LeftButton) {
            // Applies the point of release first, since a last motion need not have come before
            // it.
            trackTo(x, y);
            endTracking(x, y, true);
        }
        return false;
    }
    if (e.action == MouseAction::Wheel) return convertWheel(e);
    // A captured mouse skips the hit test, the enabled check and the activation below, and its
    // messages always count as client ones.
    WindowHandle target = capture;
    if (target != 0 && !isWindow(target)) target = capture = 0;
    int code = hit::Client;
    if (target == 0) {
        target = windowFromPoint(x, y);
        if (target == 0) return false;
        if (!isWindowEnabled(target)) {
            if (e.action == MouseAction::Down) beep();
            return false;
        }
        // Lives to the end of this block, so both the hit test and the activation question see the
        // recorded buttons.
        ButtonsAsOf state(e.buttons);
        code = static_cast<int>(sendMessage(target, message::NcHitTest, 0, packPoint(x, y)));
        // The procedure just called can destroy its own window, hence the check here and again
        // after the activation.
        if (!isWindow(target)) return false;
        if (e.action == MouseAction::Down && code != hit::Nowhere && code != hit::Error &&
            code != hit::Transparent) {
            WindowHandle top = topLevel(target);
            if (top != getActiveWindow()) {
                auto answer = sendMessage(top, message::MouseActivate, top,
                                          packPoint(code, static_cast<int>(message::LButtonDown)));
                // Answers 1 and 2 activate the window; 2 and 4 swallow the press, so 2 activates
                // without passing the click on and 4 does neither.
                if (answer == 1 || answer == 2) setActiveWindow(top);
                if (answer == 2 || answer == 4) return false;  // ...and eat the click
            }
        }
        if (!isWindow(target)) return false;
    }
    bool client = code == hit::Client;
    std::uint32_t number = message::MouseMove;
    if (e.action != MouseAction::Move) {
        int index = e.button == vk::LeftButton ? 0 : e.button == vk::RightButton ? 1 : 2;
        bool doubleClick = e.action == MouseAction::Down && e.clicks >= 2;
        Window* w = findWindow(target);
        // In the client area a second press is a double click only for a window that asks for it;
        // others get a plain press. The frame gets double clicks regardless.
        if (client && (w == nullptr || !w->doubleClicks)) doubleClick = false;
        int step = e.action == MouseAction::Up ? 1 : doubleClick ? 2 : 0;
        // Each button has three consecutive messages: down, up, double click. The right button's
        // release is 1 * 3 + 1 = 4 past LButtonDown.
        number = message::LButtonDown + static_cast<std::uint32_t>(index * 3 + step);
    }
    // The frame's messages follow the same order as the client ones, so moving the number by the
    // distance between the two ranges is enough.
    if (!client) number = number - message::MouseMove + message::NcMouseMove;
    e.msg.window = target;
    e.msg.message = number;
    if (client) {
        int cx = x, cy = y;
        // Under capture the pointer may be outside the window, so these coordinates can be
        // negative or past the client size.
        screenToClient(target, &cx, &cy);
        std::uintptr_t flags = 0;
        if (e.buttons & 1u) flags |= buttonFlag::Left;
        if (e.buttons & 2u) flags |= buttonFlag::Right;
        if (e.buttons & 4u) flags |= buttonFlag::Middle;
        if (e.shift) flags |= buttonFlag::Shift;
        if (e.control) flags |= buttonFlag::Control;
        e.msg.wParam = flags;
        e.msg.lParam = packPoint(cx, cy);
    } else {
        e.msg.wParam = static_cast<std::uintptr_t>(static_cast<std::intptr_t>(code));
        e.msg.lParam = packPoint(x, y);
    }
    return true;
}

unsigned modifiersOf(const Entry& e) {
    return (e.alt ? hotKeyModifier::Alt : 0u) | (e.control ? hotKeyModifier::Control : 0u) |
           (e.shift ? hotKeyModifier::Shift : 0u);
}

bool isModifierKey(int key) {
    return key == vk::Shift || key == vk::Control || key == vk::Menu;
}

// The character of a key press that brought no text: the control characters Win32 makes of
// Return, Escape, Backspace, Tab and Ctrl+letter, and the letter or digit of an Alt key.
int untypedCharacter(const Entry& e, bool system) {
    // Ctrl+C gives 67 - 65 + 1 = 3. Alt+F gives 'f' and Alt+Shift+F gives 'F'. Other keys give 0,
    // which makes translateMessage produce no character.
    int key = e.virtualKey;
    if (key == vk::Return || key == vk::Escape || key == vk::Back || key == vk::Tab) return key;
    if (e.control && !e.alt && key >= 'A' && key <= 'Z') return key - 'A' + 1;
    if (system && key >= 'A' && key <= 'Z') return e.shift ? key : key - 'A' + 'a';
    if (system && key >= '0' && key <= '9') return key;
    return 0;
}

bool convertKey(Entry& e) {
    int key = e.virtualKey;
    if (e.down && !isModifierKey(key)) {
        unsigned mods = modifiersOf(e);
        for (const HotKey& h : hotKeys) {
            // The modifiers must match exactly: a hot key on Ctrl+K does not fire for
            // Ctrl+Shift+K.
            if (h.virtualKey == key && h.modifiers == mods) {
                // A hot key belongs to no window and dispatchMessage ignores window 0, so the
                // program's loop has to handle it when it takes the message.
                e.msg.window = 0;
                e.msg.message = message::HotKey;
                e.msg.wParam = static_cast<std::uintptr_t>(h.id);
                e.msg.lParam = packPoint(static_cast<int>(mods), key);
                e.msg.character = 0;
                // The Alt that was part of the hot key must not open the menu bar when it is
                // released.
                altAlone = false;
                return true;
            }
        }
    }
    // Alt combinations and F10 are system keys, as are Alt's own press and release.
    bool system = (e.alt && !e.control) || key == vk::F10 || (key == vk::Menu && !e.control);
    if (e.down) {
        // Any press other than Alt clears the flag, so Alt+F followed by releasing Alt does not
        // count as Alt on its own.
        altAlone = key == vk::Menu;
        // Text that the host delivered for this press wins over the character worked out from the
        // key.
        e.msg.character = e.msg.character != 0 ? e.msg.character : untypedCharacter(e, system);
    }
    e.msg.window = keyboardTarget();
    e.msg.message = e.down ? (system ? message::SysKeyDown : message::KeyDown)
                           : (system ? message::SysKeyUp : message::KeyUp);
    e.msg.wParam = static_cast<std::uintptr_t>(key);
    // Win32's key flags: repeat count 1, scan code, Alt context, previous state, transition.
    std::uint32_t flags = 1u | (static_cast<std::uint32_t>(e.scanCode & 0xFF) << 16);
    if (e.alt) flags |= 1u << 29;
    if (e.repeat || !e.down) flags |= 1u << 30;
    if (!e.down) flags |= 1u << 31;
    // Going through a signed 32-bit value makes a release, which has bit 31 set, negative as in
    // Win32; the lower flag bits can still be read by shifting.
    e.msg.lParam = static_cast<std::intptr_t>(static_cast<std::int32_t>(flags));
    if (!e.down && key == vk::Menu && altAlone) {
        // Tells the default procedure that Alt went down and up on its own.
        e.msg.lParam |= static_cast<std::intptr_t>(1) << 28;
        altAlone = false;
    }
    return true;
}

// Brings a queue entry into message form; false when it turned into nothing (the entry is
// then removed).
bool convert(Entry& e) {
    if (e.kind == EntryKind::Ready) return true;
    // The old value is kept because a window procedure called during conversion may take messages
    // itself, and the inner conversion must not clear the flag of the outer one.
    bool wasConverting = converting;
    converting = true;
    bool ok = false;
    switch (e.kind) {
        case EntryKind::Mouse:
            ok = convertMouse(e);
            break;
        case EntryKind::Key:
            ok = convertKey(e);
            break;
        case EntryKind::HostActivation: {
            WindowHandle a = getActiveWindow();
            if (Window* w = findWindow(a)) paintFrame(*w);
            e.msg.window = a;
            e.msg.message = message::ActivateApp;
            e.msg.wParam = e.active ? 1 : 0;
            e.msg.lParam = 0;
            ok = true;
            break;
        }
        case EntryKind::Ready:
            break;
    }
    converting = wasConverting;
    // Marked even when the message is only peeked at, so the entry is not converted, nor its
    // window asked, a second time.
    e.kind = EntryKind::Ready;
    return ok;
}

// True for the filter window itself and for its descendants. A message for window 0 never matches
// a window filter.
bool isWithin(WindowHandle window, WindowHandle filter) {
    for (WindowHandle h = window; h != 0; h = getParent(h))
        if (h == filter) return true;
    return false;
}

bool matches(const Message& m, WindowHandle window, std::uint32_t first, std::uint32_t last) {
    if (window != 0 && !isWithin(m.window, window)) return false;
    if (first == 0 && last == 0) return true;
    return m.message >= first && m.message <= last;
}

// A window (matching the filter) that needs painting: shown, with an update area.
WindowHandle windowToPaint(WindowHandle filter) {
    // Goes by handle number, not by stacking order, so the lowest handle that needs painting comes
    // first.
    for (WindowHandle h = 1; h <= lastHandle(); ++h) {
        Window* w = findWindow(h);
        if (w == nullptr || w->update.empty() || !isShownOnDisplay(*w)) continue;
        if (filter != 0 && !isWithin(h, filter)) continue;
        return h;
    }
    return 0;
}

std::uint32_t lastPresentTime = 0;

// The host's input and display reach the queue and the windows from the program's start.
[[maybe_unused]] const bool connectedToHost = (connectDesktopToHost(), true);

}  // namespace

void queueMouseInput(MouseAction action, int button, int x, int y, int clicks) {
    if (action == MouseAction::Down && button == vk::LeftButton) ++leftPresses;
    // Motion is folded into a motion still waiting at the end of the queue, as Win32 does.
    if (action == MouseAction::Move && !queue.empty() && queue.back().kind == EntryKind::Mouse &&
        queue.back().action == MouseAction::Move) {
        // Only the place and time move on; the buttons and modifiers stay as recorded with the
        // first of the folded motions.
        queue.back().msg.x = x;
        queue.back().msg.y = y;
        queue.back().msg.time = clockMilliseconds();
        return;
    }
    Entry e;
    e.kind = EntryKind::Mouse;
    e.action = action;
    e.button = button;
    e.clicks = clicks;
    fillInputState(e);
    // Reads the live state, so the host must have updated the button's key state before it calls
    // this.
    e.buttons = currentButtons();
    e.msg.x = x;
    e.msg.y = y;
    queue.push_back(e);
}

void queueKeyInput(int virtualKey, bool down, bool repeat, int scanCode) {
    Entry e;
    e.kind = EntryKind::Key;
    e.virtualKey = virtualKey;
    e.down = down;
    e.repeat = repeat;
    e.scanCode = scanCode;
    fillInputState(e);
    queue.push_back(e);
}

void queueTypedText(const std::string& utf8) {
    // Decode to code points; the framework's text is Latin-1, so others are dropped.
    std::vector<int> characters;
    for (std::size_t i = 0; i < utf8.size();) {
        // The lead byte gives the top bits and the number of bytes to follow. For "é", 0xC3 leaves
        // 3 and 0xA9 adds 0x29, so 3 * 64 + 41 = 233, which is kept. The euro sign comes to 8364
        // and is dropped.
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        int cp = -1, extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        }
        ++i;
        for (int k = 0; k < extra && i < utf8.size(); ++k, ++i) cp = (cp << 6) | (utf8[i] & 0x3F);
        // This also drops zero and the -1 left by a stray continuation byte.
        if (cp > 0 && cp < 256) characters.push_back(cp);
    }
    for (int ch : characters) {
        // The first character rides on the key press that typed it, when that is still waiting.
        for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
            if (it->kind == EntryKind::Key && it->down) {
                // Only the newest key entry is considered. If it is a release, a press with Ctrl,
                // or a press that already has its character, the text becomes a Char entry of its
                // own instead.
                if (it->msg.character == 0 && !it->control) {
                    it->msg.character = ch;
                    ch = 0;
                }
                break;
            }
            if (it->kind == EntryKind::Key) break;
        }
        if (ch == 0) continue;
        Entry e;
        e.kind = EntryKind::Ready;
        fillInputState(e);
        e.msg.window = keyboardTarget();
        e.msg.message = message::Char;
        e.msg.wParam = static_cast<std::uintptr_t>(ch);
        e.msg.lParam = 1;
        queue.push_back(e);
    }
}

void queueHostActivation(bool active) {
    // The drag is cancelled at once and not when the entry is taken, since the button's release
    // may never reach the program.
    if (!active) cancelFrameTracking();
    Entry e;
    e.kind = EntryKind::HostActivation;
    e.active = active;
    fillInputState(e);
    queue.push_back(e);
}

bool isConvertingInput() {
    return converting;
}

unsigned leftButtonPresses() {
    return leftPresses;
}

void cancelFrameTracking() {
    // The coordinates do not matter here, because an uncompleted drag is not hit tested.
    if (tracking.window != 0) endTracking(0, 0, false);
}

// The count of left presses is not reset, so it keeps rising across a reset.
void resetQueue() {
    queue.clear();
    hotKeys.clear();
    capture = 0;
    tracking = {};
    altAlone = false;
    messageModifiers = {};
}

}  // namespace detail

using detail::Entry;
using detail::findWindow;
using detail::Window;

WindowHandle setCapture(WindowHandle window) {
    WindowHandle previous = detail::capture;
    // A dead handle clears the capture. The window that loses it is not told.
    detail::capture = isWindow(window) ? window : 0;
    return previous;
}

void releaseCapture() {
    detail::capture = 0;
}
WindowHandle getCapture() {
    return detail::capture;
}

bool takeMessage(Message* out, WindowHandle window, std::uint32_t first, std::uint32_t last,
                 bool remove) {
    pumpHostEvents();
    auto& queue = detail::queue;
    // Walks by index because converting an entry can run window procedures that post more messages
    // to this same queue. Entries ahead of the match are converted too and keep their place, so a
    // filtered call fixes their targets as of now.
    for (std::size_t i = 0; i < queue.size();) {
        if (!detail::convert(queue[i])) {
            queue.erase(queue.begin() + static_cast<long>(i));
            continue;
        }
        const Message& m = queue[i].msg;
        if (m.window != 0 && !isWindow(m.window)) {  // for a window destroyed since
            queue.erase(queue.begin() + static_cast<long>(i));
            continue;
        }
        if (detail::matches(m, window, first, last)) {
            // Copied before the erase below, because m refers to the entry inside the queue.
            if (out != nullptr) *out = m;
            // Recorded also when the message stays in the queue, so a peek already changes what
            // isKeyDownAtMessage answers.
            if (queue[i].hasInputState)
                detail::messageModifiers = {true, queue[i].shift, queue[i].control, queue[i].alt};
            if (remove) queue.erase(queue.begin() + static_cast<long>(i));
            // Keep the display live even when the program never finds the queue empty.
            if (clockMilliseconds() - detail::lastPresentTime > 15) {
                detail::lastPresentTime = clockMilliseconds();
                presentDisplay();
            }
            return true;
        }
        ++i;
    }
    bool paintWanted =
        (first == 0 && last == 0) || (first <= message::Paint && message::Paint <= last);
    if (paintWanted) {
        WindowHandle h = detail::windowToPaint(window);
        if (h != 0) {
            // No queue entry stands behind this message, so remove makes no difference to it. It
            // is offered again on each call until beginPaint or validateRect clears the update
            // area.
            if (out != nullptr) *out = detail::stamped(h, message::Paint, 0, 0);
            return true;
        }
    }
    detail::lastPresentTime = clockMilliseconds();
    presentDisplay();
    // Pausing here keeps a loop that polls for messages from spinning while nothing happens.
    idlePause();
    return false;
}

bool hasPendingMessage() {
    pumpHostEvents();
    // May answer true for raw input that later converts to nothing, so a following takeMessage can
    // still return false.
    return !detail::queue.empty() || detail::windowToPaint(0) != 0;
}

bool translateMessage(const Message& m) {
    if (m.message != message::KeyDown && m.message != message::SysKeyDown) return false;
    bool system = m.message == message::SysKeyDown;
    int ch = m.character;
    if (ch == 0) return false;
    // The character comes next, before any later input, as Win32 posts it.
    Entry e;
    e.kind = detail::EntryKind::Ready;
    // The character takes over the window, time and lParam of its key press.
    e.msg = m;
    e.msg.message = system ? message::SysChar : message::Char;
    e.msg.wParam = static_cast<std::uintptr_t>(ch);
    e.msg.character = 0;
    // The character's modifiers are its key press's.
    if (detail::messageModifiers.known) {
        e.hasInputState = true;
        e.shift = detail::messageModifiers.shift;
        e.control = detail::messageModifiers.control;
        e.alt = detail::messageModifiers.alt;
    }
    // The next unfiltered takeMessage returns the character, so two keys typed quickly come out as
    // press, character, press, character.
    detail::queue.push_front(e);
    return true;
}

bool isKeyDownAtMessage(int virtualKey) {
    const detail::MessageModifiers& m = detail::messageModifiers;
    // Only Shift, Control and Alt are remembered per message; other keys are answered from the
    // live state.
    if (!m.known) return isKeyDown(virtualKey);
    switch (virtualKey) {
        case vk::Shift:
            return m.shift;
        case vk::Control:
            return m.control;
        case vk::Menu:
            return m.alt;
        default:
            return isKeyDown(virtualKey);
    }
}

std::intptr_t dispatchMessage(const Message& m) {
    if (m.window == 0) return 0;
    return sendMessage(m.window, m.message, m.wParam, m.lParam);
}

bool postMessage(WindowHandle window, std::uint32_t number, std::uintptr_t wParam,
                 std::intptr_t lParam) {
    // Window 0 is allowed and posts to the program itself, as postQuitMessage does. A dead window
    // is refused.
    if (window != 0 && !isWindow(window)) return false;
    Entry e;
    e.msg = detail::stamped(window, number, wParam, lParam);
    detail::queue.push_back(e);
    return true;
}

void postQuitMessage(int exitCode) {
    // The quit message waits its turn at the back, so messages queued before it are still taken
    // first.
    postMessage(0, message::Quit, static_cast<std::uintptr_t>(exitCode), 0);
}

std::intptr_t sendMessage(WindowHandle window, std::uint32_t number, std::uintptr_t wParam,
                          std::intptr_t lParam) {
    Window* w = findWindow(window);
    if (w == nullptr || w->procedure == nullptr) return 0;
    // Runs the procedure before returning, ahead of anything queued. The window may be gone
    // afterwards, so callers check it before using it again.
    return w->procedure(window, number, wParam, lParam);
}

std::intptr_t defaultWindowProcedure(WindowHandle window, std::uint32_t number,
                                     std::uintptr_t wParam, std::intptr_t lParam) {
    Window* w = findWindow(window);
    if (w == nullptr) return 0;
    switch (number) {
        case message::NcHitTest:
            return frameHitTest(window, pointX(lParam), pointY(lParam));
        case message::NcLButtonDown: {
            int part = static_cast<int>(static_cast<std::intptr_t>(wParam));
            int x = pointX(lParam), y = pointY(lParam);
            if (part == hit::Caption || detail::isSizingPart(part) || detail::isBoxPart(part)) {
                // A frame without the sizing style can still report a sizing part; the press is
                // then ignored.
                if (detail::isSizingPart(part) && (w->style & style::SizingFrame) == 0) return 0;
                detail::startTracking(window, part, x, y);
            } else if (part == hit::Menu) {
                const detail::MenuBarHooks* hooks = detail::menuBarHooks();
                if (hooks != nullptr && hooks->press != nullptr) hooks->press(window, x, y);
            }
            return 0;
        }
        case message::NcLButtonDoubleClick: {
            int part = static_cast<int>(static_cast<std::intptr_t>(wParam));
            if (part == hit::Caption && (w->style & style::MaximizeBox) != 0)
                postMessage(window, message::SysCommand,
                            w->maximized ? sysCommand::Restore : sysCommand::Maximize, lParam);
            else if (part == hit::SystemMenu)
                postMessage(window, message::SysCommand, sysCommand::Close, lParam);
            return 0;
        }
        case message::SysCommand:
            // The low four bits are masked off before comparing, since Win32 reserves them in
            // system commands.
            switch (wParam & 0xFFF0) {
                case sysCommand::Close:
                    sendMessage(window, message::Close);
                    break;
                case sysCommand::Minimize:
                    showWindow(window, ShowCommand::Minimize);
                    break;
                case sysCommand::Maximize:
                    showWindow(window, ShowCommand::Maximize);
                    break;
                case sysCommand::Restore:
                    showWindow(window, ShowCommand::Restore);
                    break;
                case sysCommand::KeyMenu: {
                    const detail::MenuBarHooks* hooks = detail::menuBarHooks();
                    if (hooks != nullptr && hooks->keyboard != nullptr)
                        hooks->keyboard(window, static_cast<int>(lParam));
                    break;
                }
                default:
                    break;
            }
            return 0;
        case message::SysKeyDown: {
            int key = static_cast<int>(wParam);
            // Alt as it was for this key (the context bit), not as it is now.
            bool alt = ((lParam >> 29) & 1) != 0;
            if (key == 115 && alt) {  // Alt+F4
                // Goes the long way through SysCommand and Close, so a window procedure can handle
                // either one and stay open.
                postMessage(detail::topLevel(window), message::SysCommand, sysCommand::Close);
            } else if (alt && ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))) {
                // Alt with a title's mnemonic opens that menu.
                WindowHandle top = detail::topLevel(window);
                Window* t = findWindow(top);
                if (t != nullptr && t->menuBarHeight > 0)
                    sendMessage(top, message::SysCommand, sysCommand::KeyMenu, key);
            }
            return 0;
        }
        case message::SysKeyUp: {
            int key = static_cast<int>(wParam);
            // Bit 28 is the mark convertKey sets on the release of an Alt that had no other key in
            // between.
            bool altAlone = key == vk::Menu && ((lParam >> 28) & 1) != 0;
            if (altAlone || key == vk::F10) {
                WindowHandle top = detail::topLevel(window);
                Window* t = findWindow(top);
                // Sent, as Win32 does: the keys typed next already go to the menu.
                if (t != nullptr && t->menuBarHeight > 0)
                    sendMessage(top, message::SysCommand, sysCommand::KeyMenu, 0);
            }
            return 0;
        }
        case message::Close:
            destroyWindow(window);
            return 0;
        case message::EraseBackground: {
            // wParam carries the address of beginPaint's own session, so it is valid only while
            // that call runs.
            auto* session = reinterpret_cast<PaintSession*>(wParam);
            if (session == nullptr || !w->hasBackground) return 0;
            PixelRect area = intersectRects(
                session->area, makeRect(0, 0, session->pixels.width, session->pixels.height));
            for (int y = area.top; y < area.bottom(); ++y)
                std::fill(session->pixels.row(y) + area.left, session->pixels.row(y) + area.right(),
                          w->background);
            // Tells beginPaint that the background is done, so the session's erase flag is
            // cleared.
            return 1;
        }
        case message::Paint: {
            // An empty paint still has to clear the update area, or takeMessage would offer the
            // same Paint without end.
            PaintSession s = beginPaint(window);
            endPaint(s);
            return 0;
        }
        case message::MouseActivate:
            // Activates the window and lets the click through to it.
            return 1;
        default:
            return 0;
    }
}

void invalidateRect(WindowHandle window, const PixelRect* area, bool erase) {
    Window* w = findWindow(window);
    if (w == nullptr) return;
    PixelRect all = makeRect(0, 0, w->client.width, w->client.height);
    PixelRect r = intersectRects(area != nullptr ? *area : all, all);
    if (r.empty()) return;
    // Kept as one bounding rectangle: marking 10 x 10 squares at (0, 0) and (90, 90) makes the
    // whole 100 x 100 area due for painting.
    w->update = unionRects(w->update, r);
    // Once asked for, the erase stays due until the next beginPaint, even if later calls do not
    // want it.
    w->erase = w->erase || erase;
}

void validateRect(WindowHandle window, const PixelRect* area) {
    Window* w = findWindow(window);
    if (w == nullptr) return;
    if (area == nullptr) {
        w->update = {};
        w->erase = false;
        return;
    }
    // The update area is one rectangle: it shrinks only where a side is covered completely.
    PixelRect u = w->update;
    PixelRect v = intersectRects(*area, u);
    if (v.empty()) return;
    // With an update area of 100 x 100, validating its top 30 full rows leaves rows 30 to 99.
    // Validating a strip across the middle, or a corner, leaves it unchanged, because the rest
    // would not be one rectangle.
    if (sameRect(v, u)) {
        w->update = {};
        w->erase = false;
    } else if (v.left == u.left && v.right() == u.right()) {
        if (v.top == u.top)
            u = edgesRect(u.left, v.bottom(), u.right(), u.bottom());
        else if (v.bottom() == u.bottom())
            u = edgesRect(u.left, u.top, u.right(), v.top);
        w->update = u;
    } else if (v.top == u.top && v.bottom() == u.bottom()) {
        if (v.left == u.left)
            u = edgesRect(v.right(), u.top, u.right(), u.bottom());
        else if (v.right() == u.right())
            u = edgesRect(u.left, u.top, v.left, u.bottom());
        w->update = u;
    }
}

bool getUpdateRect(WindowHandle window, PixelRect* area) {
    Window* w = findWindow(window);
    if (w == nullptr || w->update.empty()) {
        if (area != nullptr) *area = {};
        return false;
    }
    if (area != nullptr) *area = w->update;
    return true;
}

void updateWindow(WindowHandle window) {
    Window* w = findWindow(window);
    if (w == nullptr || w->update.empty() || !detail::isShownOnDisplay(*w)) return;
    // Sent directly, so the painting happens before this returns and ahead of queued messages.
    sendMessage(window, message::Paint);
}

PaintSession beginPaint(WindowHandle window) {
    PaintSession s;
    Window* w = findWindow(window);
    if (w == nullptr) return s;
    s.window = window;
    s.pixels = w->clientView();
    s.area = w->update;
    s.erase = w->erase;
    // Cleared before the erase message goes out, so whatever is invalidated during erasing or
    // painting counts as new and brings another Paint.
    w->update = {};
    w->erase = false;
    if (s.erase) {
        // A window that does not erase (answers 0) leaves the erase to its painting.
        if (sendMessage(window, message::EraseBackground, reinterpret_cast<std::uintptr_t>(&s)) !=
            0)
            s.erase = false;
    }
    return s;
}

void endPaint(const PaintSession& session) {
    // A session for a dead window, or one begun with nothing due, has an empty area and marks
    // nothing.
    if (!session.area.empty()) markWindowDrawn(session.window, session.area);
}

bool registerHotKey(int id, unsigned modifiers, int virtualKey) {
    for (const auto& h : detail::hotKeys)
        if (h.id == id || (h.modifiers == modifiers && h.virtualKey == virtualKey)) return false;
    detail::hotKeys.push_back({id, modifiers, virtualKey});
    return true;
}

bool unregisterHotKey(int id) {
    auto& keys = detail::hotKeys;
    auto it = std::find_if(keys.begin(), keys.end(), [id](const auto& h) { return h.id == id; });
    if (it == keys.end()) return false;
    keys.erase(it);
    return true;
}

}  // namespace platform
