// The message box: a topmost platform window with an icon, the text and an OK button, and the
// modal loop that runs until it is dismissed.
#include "message_box.h"

#include <algorithm>
#include <string>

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

constexpr Pixel kBlack = makePixel(0, 0, 0);
constexpr Pixel kWhite = makePixel(0xFF, 0xFF, 0xFF);
constexpr Pixel kFace = makePixel(0xC0, 0xC0, 0xC0);
constexpr Pixel kShadow = makePixel(0x80, 0x80, 0x80);

constexpr int kMargin = 12;
constexpr int kIconSize = standardIconSize;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kWidestText = 420;

void (*observer)(WindowHandle) = nullptr;

struct Box {
    MessageBoxIcon icon = MessageBoxIcon::None;
    std::string text;
    PixelRect textRect;
    PixelRect button;
    bool pressed = false;   // the button is held down with the pointer over it
    bool tracking = false;  // the button was pressed and the pointer is held
    bool done = false;
};

void fill(PixelView v, PixelRect r, Pixel p) {
    r = intersectRects(r, PixelRect{0, 0, v.width, v.height});
    for (int y = r.top; y < r.bottom(); ++y) std::fill(v.row(y) + r.left, v.row(y) + r.right(), p);
}

void ring(PixelView v, PixelRect r, Pixel light, Pixel dark) {
    fill(v, edgesRect(r.left, r.top, r.right() - 1, r.top + 1), light);
    fill(v, edgesRect(r.left, r.top, r.left + 1, r.bottom() - 1), light);
    fill(v, edgesRect(r.left, r.bottom() - 1, r.right(), r.bottom()), dark);
    fill(v, edgesRect(r.right() - 1, r.top, r.right(), r.bottom()), dark);
}

PixelRect inset(PixelRect r, int n) {
    return {r.left + n, r.top + n, r.width - 2 * n, r.height - 2 * n};
}

// The default push button of Windows 95: a black frame, the raised edge, the focus rectangle.
void drawButton(PixelView v, const Box& box) {
    PixelRect r = box.button;
    fill(v, r, kFace);
    ring(v, r, kBlack, kBlack);
    PixelRect e = inset(r, 1);
    if (box.pressed) {
        ring(v, e, kShadow, kShadow);
    } else {
        ring(v, e, kWhite, kBlack);
        ring(v, inset(e, 1), kFace, kShadow);
    }
    detail::UiTextStyle ts;
    PixelRect label = box.pressed ? offsetRect(r, 1, 1) : r;
    ts.justification = 1;
    detail::drawUiTextLine(v, label, "OK", ts);
    // The dotted focus rectangle, every other pixel.
    PixelRect f = inset(r, 4);
    if (box.pressed) f = offsetRect(f, 1, 1);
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
        drawButton(v, box);
    }
    s.area = PixelRect{0, 0, v.width, v.height};
    endPaint(s);
}

void redrawButton(WindowHandle window, Box& box) {
    PixelView v = getWindowPixels(window);
    if (v.empty()) return;
    drawButton(v, box);
    markWindowDrawn(window, box.button);
}

std::intptr_t boxProcedure(WindowHandle window, std::uint32_t number, std::uintptr_t wParam,
                           std::intptr_t lParam) {
    auto* box = static_cast<Box*>(getWindowUserData(window));
    if (box == nullptr) return defaultWindowProcedure(window, number, wParam, lParam);
    switch (number) {
        case message::Paint:
            paintBox(window, *box);
            return 0;
        case message::EraseBackground:
            return 1;
        case message::Close:
            box->done = true;
            return 0;
        case message::KeyDown:
        case message::SysKeyDown:
            if (wParam == static_cast<std::uintptr_t>(vk::Return) ||
                wParam == static_cast<std::uintptr_t>(vk::Escape))
                box->done = true;
            if (wParam == static_cast<std::uintptr_t>(vk::Space) && !box->pressed) {
                box->pressed = true;
                redrawButton(window, *box);
            }
            return defaultWindowProcedure(window, number, wParam, lParam);
        case message::KeyUp:
            if (wParam == static_cast<std::uintptr_t>(vk::Space) && box->pressed) box->done = true;
            return 0;
        case message::LButtonDown:
            if (box->button.contains(pointX(lParam), pointY(lParam))) {
                box->tracking = box->pressed = true;
                setCapture(window);
                redrawButton(window, *box);
            }
            return 0;
        case message::MouseMove:
            if (box->tracking) {
                bool over = box->button.contains(pointX(lParam), pointY(lParam));
                if (over != box->pressed) {
                    box->pressed = over;
                    redrawButton(window, *box);
                }
            }
            return 0;
        case message::LButtonUp:
            if (box->tracking) {
                box->tracking = false;
                releaseCapture();
                if (box->button.contains(pointX(lParam), pointY(lParam))) box->done = true;
                box->pressed = false;
                redrawButton(window, *box);
            }
            return 0;
        default:
            return defaultWindowProcedure(window, number, wParam, lParam);
    }
}

}  // namespace

void setMessageBoxObserver(void (*o)(WindowHandle)) {
    observer = o;
}

void runMessageBox(MessageBoxIcon icon, const char* caption, const char* text) {
    if (!isHostRunning()) return;
    Box box;
    box.icon = icon;
    box.text = text != nullptr ? text : "";

    // Layout: the icon at the top left, the text beside it, the button centred below.
    detail::UiTextStyle ts;
    int textW = 0, textH = 0;
    detail::measureUiText(box.text, ts, kWidestText, &textW, &textH);
    int textLeft = icon == MessageBoxIcon::None ? kMargin : kMargin + kIconSize + kMargin;
    int top = kMargin;
    // A short text stands level with the middle of the icon, as in Windows.
    if (icon != MessageBoxIcon::None && textH < kIconSize) top += (kIconSize - textH) / 2;
    box.textRect = PixelRect{textLeft, top, std::max(textW, 1) + 2, textH};
    int contentBottom =
        std::max(top + textH, icon == MessageBoxIcon::None ? 0 : kMargin + kIconSize);
    int captionW = 0, captionH = 0;
    detail::UiTextStyle cs;
    cs.bold = true;
    detail::measureUiText(caption != nullptr ? caption : "", cs, -1, &captionW, &captionH);
    int clientW = std::max(
        {textLeft + box.textRect.width + kMargin, kButtonWidth + 2 * kMargin, captionW + 40});
    clientW = std::min(clientW, std::max(200, displayWidth() - 16));
    int clientH = contentBottom + kMargin + kButtonHeight + kMargin;
    box.button = PixelRect{(clientW - kButtonWidth) / 2, contentBottom + kMargin, kButtonWidth,
                           kButtonHeight};

    detail::ModalWindowDescription d;
    d.title = caption;
    d.clientWidth = clientW;
    d.clientHeight = clientH;
    d.procedure = boxProcedure;
    d.userData = &box;
    const WindowHandle window = detail::createModalWindow(d);
    if (window == 0) return;
    detail::runModalWindow(window, box.done, observer);
}

void showMessageBox(MessageBoxIcon icon, const char* caption, const char* text) {
    if (!isHostInteractive()) return;
    runMessageBox(icon, caption, text);
}

}  // namespace platform
