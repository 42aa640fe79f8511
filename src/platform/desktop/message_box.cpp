// The message box: a topmost platform window with an icon, the text and its buttons (OK, or Yes
// and No for a question), and the modal loop that runs until it is answered.
#include "message_box.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "desktop_testing.h"
#include "desktop_windows.h"
#include "display.h"
#include "drawing.h"
#include "host.h"
#include "icon.h"
#include "input.h"
#include "messages.h"
#include "modal_window.h"
#include "ui_text.h"

namespace platform {
namespace {

// Lays out a small modal window with an icon, wrapped text and one row of buttons, and turns keys
// and pointer input into the index of one button. A single Box on runBox's stack holds both the
// finished layout and the live state; the window carries a pointer to it as user data, so the
// procedure, the painting and the modal loop work on the same object. The layout must be complete
// before the window is created, because painting reads the rectangles from it. Ending the box only
// records the button and raises a flag that the modal loop was given. The public functions then
// read the index, where 0 is Yes in a question.
constexpr Pixel kBlack = makePixel(0, 0, 0);
constexpr Pixel kWhite = makePixel(0xFF, 0xFF, 0xFF);
constexpr Pixel kFace = makePixel(0xC0, 0xC0, 0xC0);
constexpr Pixel kShadow = makePixel(0x80, 0x80, 0x80);

constexpr int kMargin = 12;
constexpr int kIconSize = standardIconSize;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 8;
// The width at which the text wraps, not a limit on the box: a long caption can still make the
// window wider.
constexpr int kWidestText = 420;

void (*observer)(WindowHandle) = nullptr;

// The labels and buttons run in parallel, so one index serves both, and -1 stands for no button.
// With a single button last() is 0, so Enter and Escape give the same answer.
struct Box {
    MessageBoxIcon icon = MessageBoxIcon::None;
    std::string text;
    PixelRect textRect;
    std::vector<const char*> labels;  // the first is the default; the last answers Escape
    std::vector<PixelRect> buttons;
    int focused = 0;    // the button that Enter and Space press
    int pressed = -1;   // the button shown held down (the pointer over it, or Space)
    // While this is set and pressed is -1, the pointer is held but has slid off its button.
    int tracking = -1;  // the button pressed with the pointer, while the pointer is held
    int answer = -1;    // the button that ended the box
    bool done = false;

    int last() const { return static_cast<int>(buttons.size()) - 1; }
    // Only notes the result. The window stays alive until the modal loop sees the flag, so a
    // handler may still redraw after calling this.
    void finish(int button) {
        answer = button;
        done = true;
    }
    int buttonAt(int x, int y) const {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i].contains(x, y)) return static_cast<int>(i);
        return -1;
    }
};

// The rectangle is cut to the view first because the row writes below have no bounds check of
// their own.
void fill(PixelView v, PixelRect r, Pixel p) {
    r = intersectRects(r, PixelRect{0, 0, v.width, v.height});
    for (int y = r.top; y < r.bottom(); ++y) std::fill(v.row(y) + r.left, v.row(y) + r.right(), p);
}

// The light strips stop one pixel short and the dark ones run the full length, so the top right
// and bottom left corners are dark. In a 10 x 10 ring the light top covers x 0 to 8 and x 9 is
// dark.
void ring(PixelView v, PixelRect r, Pixel light, Pixel dark) {
    fill(v, edgesRect(r.left, r.top, r.right() - 1, r.top + 1), light);
    fill(v, edgesRect(r.left, r.top, r.left + 1, r.bottom() - 1), light);
    fill(v, edgesRect(r.left, r.bottom() - 1, r.right(), r.bottom()), dark);
    fill(v, edgesRect(r.right() - 1, r.top, r.right(), r.bottom()), dark);
}

PixelRect inset(PixelRect r, int n) {
    return {r.left + n, r.top + n, r.width - 2 * n, r.height - 2 * n};
}

// A push button of Windows 95: the focused one is the default, with a black frame and the
// focus rectangle.
void drawButton(PixelView v, const Box& box, int index) {
    const PixelRect r = box.buttons[static_cast<std::size_t>(index)];
    const bool pressed = box.pressed == index;
    const bool focused = box.focused == index;
    fill(v, r, kFace);
    PixelRect e = r;
    if (focused) {
        ring(v, r, kBlack, kBlack);
        // The black frame takes the outermost pixel, so the bevel of a focused button moves in by
        // one.
        e = inset(r, 1);
    }
    if (pressed) {
        ring(v, e, kShadow, kShadow);
    } else {
        ring(v, e, kWhite, kBlack);
        ring(v, inset(e, 1), kFace, kShadow);
    }
    detail::UiTextStyle ts;
    PixelRect label = pressed ? offsetRect(r, 1, 1) : r;
    ts.justification = 1;
    detail::drawUiTextLine(v, label, box.labels[static_cast<std::size_t>(index)], ts);
    if (!focused) return;
    // The dotted focus rectangle, every other pixel.
    PixelRect f = inset(r, 4);
    if (pressed) f = offsetRect(f, 1, 1);
    // These writes skip fill and its clipping, so they need the button to lie inside the view, as
    // runBox places it. A 75 x 23 button inset by 4 gives 67 x 15; both are odd, so the dots also
    // land on the far corners.
    for (int x = f.left; x < f.right(); x += 2) {
        v.row(f.top)[x] = kBlack;
        v.row(f.bottom() - 1)[x] = kBlack;
    }
    for (int y = f.top; y < f.bottom(); y += 2) {
        v.row(y)[f.left] = kBlack;
        v.row(y)[f.right() - 1] = kBlack;
    }
}

// The box shows the system's standard icons at 32 x 32 (shared with the framework's icons).
void drawIcon(PixelView v, int x0, int y0, MessageBoxIcon icon) {
    StandardIcon which = StandardIcon::Information;
    switch (icon) {
        case MessageBoxIcon::None:
            return;
        case MessageBoxIcon::Error:
            which = StandardIcon::Error;
            break;
        case MessageBoxIcon::Warning:
            which = StandardIcon::Warning;
            break;
        case MessageBoxIcon::Information:
            which = StandardIcon::Information;
            break;
    }
    const MaskedIcon& image = standardIcon(which);
    DrawingContext context;
    context.attach(v);
    context.transferMasked(x0, y0, image.image.view(), image.mask.view(),
                           PixelRect{0, 0, image.width(), image.height()});
}

void paintBox(WindowHandle window, Box& box) {
    PaintSession s = beginPaint(window);
    PixelView v = s.pixels;
    if (!v.empty()) {
        fill(v, PixelRect{0, 0, v.width, v.height}, kFace);
        drawIcon(v, kMargin, kMargin, box.icon);
        detail::UiTextStyle ts;
        detail::drawUiTextWrapped(v, box.textRect, box.text, ts);
        for (int i = 0; i <= box.last(); ++i) drawButton(v, box, i);
    }
    // The whole client area was repainted, whatever the update area was, so the session is widened
    // to match. endPaint reports only this area as drawn.
    s.area = PixelRect{0, 0, v.width, v.height};
    endPaint(s);
}

// Draws straight into the window's pixels without invalidating, so a pressed or focused look
// changes at once instead of waiting for a Paint message.
void redrawButtons(WindowHandle window, Box& box) {
    PixelView v = getWindowPixels(window);
    if (v.empty()) return;
    for (int i = 0; i <= box.last(); ++i) {
        drawButton(v, box, i);
        markWindowDrawn(window, box.buttons[static_cast<std::size_t>(i)]);
    }
}

std::intptr_t boxProcedure(WindowHandle window, std::uint32_t number, std::uintptr_t wParam,
                           std::intptr_t lParam) {
    auto* box = static_cast<Box*>(getWindowUserData(window));
    if (box == nullptr) return defaultWindowProcedure(window, number, wParam, lParam);
    const int key = static_cast<int>(wParam);
    switch (number) {
        case message::Paint:
            paintBox(window, *box);
            return 0;
        case message::EraseBackground:
            // Claims the erase as done without drawing, since paintBox fills the background
            // itself.
            return 1;
        case message::Close:
            box->finish(box->last());
            return 0;
        case message::KeyDown:
        case message::SysKeyDown:
            if (key == vk::Return) box->finish(box->focused);
            if (key == vk::Escape) box->finish(box->last());
            // A question's buttons answer to their first letters, Y and N.
            for (int i = 0; i <= box->last() && box->last() > 0; ++i)
                if (key == box->labels[static_cast<std::size_t>(i)][0]) box->finish(i);
            // The focus cannot move while a button is held down, so the button shown pressed stays
            // the one that answers.
            if ((key == vk::Left || key == vk::Right || key == vk::Tab) && box->last() > 0 &&
                box->pressed < 0) {
                // Left adds last(), which modulo the count is one step back. With two buttons
                // last() is 1, so either direction swaps between 0 and 1.
                box->focused =
                    (box->focused + (key == vk::Left ? box->last() : 1)) % (box->last() + 1);
                redrawButtons(window, *box);
            }
            // Space only presses here and answers on its release; the test on pressed also ignores
            // the key's auto-repeat.
            if (key == vk::Space && box->pressed < 0) {
                box->pressed = box->focused;
                redrawButtons(window, *box);
            }
            // The default procedure still sees the key, which keeps Alt+F4 working: it comes back
            // as Close and answers with the last button.
            return defaultWindowProcedure(window, number, wParam, lParam);
        case message::KeyUp:
            // While the pointer holds a button, releasing Space must not answer for it.
            if (key == vk::Space && box->pressed >= 0 && box->tracking < 0)
                box->finish(box->pressed);
            return 0;
        case message::LButtonDown: {
            const int at = box->buttonAt(pointX(lParam), pointY(lParam));
            if (at >= 0) {
                box->tracking = box->pressed = at;
                // With the capture, the release arrives even when the pointer has left the window,
                // so tracking cannot get stuck.
                setCapture(window);
                redrawButtons(window, *box);
            }
            return 0;
        }
        case message::MouseMove:
            if (box->tracking >= 0) {
                const bool over = box->buttonAt(pointX(lParam), pointY(lParam)) == box->tracking;
                const int shown = over ? box->tracking : -1;
                if (shown != box->pressed) {
                    box->pressed = shown;
                    redrawButtons(window, *box);
                }
            }
            return 0;
        case message::LButtonUp:
            if (box->tracking >= 0) {
                const int button = box->tracking;
                box->tracking = -1;
                releaseCapture();
                // Letting go elsewhere leaves the box open, so a press can be taken back by
                // sliding off the button.
                if (box->buttonAt(pointX(lParam), pointY(lParam)) == button) box->finish(button);
                box->pressed = -1;
                redrawButtons(window, *box);
            }
            return 0;
        default:
            return defaultWindowProcedure(window, number, wParam, lParam);
    }
}

// Lays the box out (the icon at the top left, the text beside it, the buttons centred below),
// runs it, and answers the button that ended it (the last one when it could not be shown).
int runBox(MessageBoxIcon icon, const char* caption, const char* text,
           std::vector<const char*> labels) {
    Box box;
    box.icon = icon;
    box.text = text != nullptr ? text : "";
    box.labels = std::move(labels);
    const int count = static_cast<int>(box.labels.size());

    detail::UiTextStyle ts;
    int textW = 0, textH = 0;
    detail::measureUiText(box.text, ts, kWidestText, &textW, &textH);
    int textLeft = icon == MessageBoxIcon::None ? kMargin : kMargin + kIconSize + kMargin;
    int top = kMargin;
    // A short text stands level with the middle of the icon, as in Windows.
    if (icon != MessageBoxIcon::None && textH < kIconSize) top += (kIconSize - textH) / 2;
    box.textRect = PixelRect{textLeft, top, std::max(textW, 1) + 2, textH};
    // The lower of text and icon decides. With a 32 pixel icon and text 16 high, top is 12 + 8 =
    // 20, the text ends at 36 and the icon at 44, so the buttons start at 56 and the client height
    // is 91.
    int contentBottom =
        std::max(top + textH, icon == MessageBoxIcon::None ? 0 : kMargin + kIconSize);
    int captionW = 0, captionH = 0;
    detail::UiTextStyle cs;
    cs.bold = true;
    detail::measureUiText(caption != nullptr ? caption : "", cs, -1, &captionW, &captionH);
    const int buttonsW = count * kButtonWidth + (count - 1) * kButtonGap;
    int clientW =
        std::max({textLeft + box.textRect.width + kMargin, buttonsW + 2 * kMargin, captionW + 40});
    // The floor of 200 keeps the buttons inside on a tiny display: two need 158 plus margins of
    // 24, which is 182.
    clientW = std::min(clientW, std::max(200, displayWidth() - 16));
    int clientH = contentBottom + kMargin + kButtonHeight + kMargin;
    for (int i = 0; i < count; ++i)
        box.buttons.push_back(PixelRect{(clientW - buttonsW) / 2 + i * (kButtonWidth + kButtonGap),
                                        contentBottom + kMargin, kButtonWidth, kButtonHeight});

    detail::ModalWindowDescription d;
    d.title = caption;
    d.clientWidth = clientW;
    d.clientHeight = clientH;
    d.procedure = boxProcedure;
    d.userData = &box;
    const WindowHandle window = detail::createModalWindow(d);
    if (window == 0) return count - 1;
    detail::runModalWindow(window, box.done, observer);
    // An answer still at -1 means the loop ended without a choice, which counts as the last
    // button.
    return box.answer >= 0 ? box.answer : count - 1;
}

}  // namespace

void setMessageBoxObserver(void (*o)(WindowHandle)) {
    observer = o;
}

void runMessageBox(MessageBoxIcon icon, const char* caption, const char* text) {
    if (!isHostRunning()) return;
    runBox(icon, caption, text, {"OK"});
}

bool runQuestionBox(const char* caption, const char* text) {
    if (!isHostRunning()) return false;
    // Only button 0 is Yes, so a box that could not be created, which answers with the last index,
    // reads as No.
    return runBox(MessageBoxIcon::Warning, caption, text, {"Yes", "No"}) == 0;
}

void showMessageBox(MessageBoxIcon icon, const char* caption, const char* text) {
    if (!isHostInteractive()) return;
    runMessageBox(icon, caption, text);
}

}  // namespace platform
