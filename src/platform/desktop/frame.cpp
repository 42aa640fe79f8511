// Window frames in the Windows 95 look: where frame, caption, boxes and client area lie, which
// part a point hits, and drawing them into the window's pixels.
#include <algorithm>

#include "messages.h"
#include "ui_text.h"
#include "window_internal.h"

namespace platform::detail {
namespace {

constexpr Pixel kBlack = makePixel(0, 0, 0);
constexpr Pixel kWhite = makePixel(0xFF, 0xFF, 0xFF);
constexpr Pixel kFace = makePixel(0xC0, 0xC0, 0xC0);    // 3D face and light
constexpr Pixel kShadow = makePixel(0x80, 0x80, 0x80);  // 3D shadow
constexpr Pixel kActiveCaption = makePixel(0x00, 0x00, 0x80);
constexpr Pixel kInactiveCaption = makePixel(0x80, 0x80, 0x80);
constexpr Pixel kInactiveCaptionText = makePixel(0xC0, 0xC0, 0xC0);

// paintFrame gives the lowest of these rows the face colour, so 17 rows carry the caption colour.
// frameHitCode also uses this height to size the corners of the sizing frame.
constexpr int kCaptionHeight = 18;      // SM_CYCAPTION, the bottom line included
constexpr int kToolCaptionHeight = 16;  // SM_CYSMCAPTION

// Compares with the whole mask, so a caption style made of several bits counts only when all of
// them are set. A plain non-zero test would accept a window that has just one of them.
bool hasCaption(std::uint32_t s) {
    return (s & style::Caption) == style::Caption;
}

// Clips to the view first, so callers may pass rectangles that reach past the pixels of a small
// window. The right and bottom edges are exclusive.
void fill(PixelView v, PixelRect r, Pixel p) {
    r = intersectRects(r, makeRect(0, 0, v.width, v.height));
    for (int y = r.top; y < r.bottom(); ++y) std::fill(v.row(y) + r.left, v.row(y) + r.right(), p);
}

// Pixels outside the view are dropped one by one, which lets glyphs hang over the edge of a tiny
// window.
void put(PixelView v, int x, int y, Pixel p) {
    if (x >= 0 && y >= 0 && x < v.width && y < v.height) v.row(y)[x] = p;
}

// An icon pixel (opacity in the top byte) over what is there.
void blend(PixelView v, int x, int y, Pixel p) {
    if (x < 0 || y < 0 || x >= v.width || y >= v.height) return;
    unsigned a = p >> 24;
    if (a == 0) return;
    Pixel& d = v.row(y)[x];
    // Weighted average of source and target; the 127 rounds to the nearest value. With a = 128, s
    // = 255 and t = 0 this is (32640 + 127) / 255 = 128, and a = 255 gives back s exactly.
    auto mix = [a](unsigned s, unsigned t) { return (s * a + t * (255 - a) + 127) / 255; };
    d = makePixel(static_cast<std::uint8_t>(mix((p >> 16) & 0xFF, (d >> 16) & 0xFF)),
                  static_cast<std::uint8_t>(mix((p >> 8) & 0xFF, (d >> 8) & 0xFF)),
                  static_cast<std::uint8_t>(mix(p & 0xFF, d & 0xFF)));
}

// One ring of a 3D edge: top and left in `light`, bottom and right in `dark`.
void ring(PixelView v, PixelRect r, Pixel light, Pixel dark) {
    if (r.empty()) return;
    // The two light strips stop one pixel short, so the top-right and bottom-left corners belong
    // to the dark strips drawn after them.
    fill(v, edgesRect(r.left, r.top, r.right() - 1, r.top + 1), light);
    fill(v, edgesRect(r.left, r.top, r.left + 1, r.bottom() - 1), light);
    fill(v, edgesRect(r.left, r.bottom() - 1, r.right(), r.bottom()), dark);
    fill(v, edgesRect(r.right() - 1, r.top, r.right(), r.bottom()), dark);
}

// Nothing is clamped here: a width of 3 shrunk by 2 becomes -1. ring tests empty() before it
// draws.
PixelRect shrink(PixelRect r, int n) {
    return {r.left + n, r.top + n, r.width - 2 * n, r.height - 2 * n};
}

// The raised (or pressed) edge of a push button or caption box, face inside.
void buttonFace(PixelView v, PixelRect r, bool pressed) {
    // The face has to go first, since it covers the whole rectangle and would wipe out the two
    // rings.
    fill(v, r, kFace);
    if (pressed) {
        ring(v, r, kBlack, kWhite);
        ring(v, shrink(r, 1), kShadow, kFace);
    } else {
        ring(v, r, kFace, kBlack);
        ring(v, shrink(r, 1), kWhite, kShadow);
    }
}

// Glyphs of the caption boxes, as rows of '#'.
constexpr const char* kCloseGlyph[] = {"##....##", ".##..##.", "..####..", "...##...",
                                       "..####..", ".##..##.", "##....##"};
constexpr const char* kSmallCloseGlyph[] = {"##..##", ".####.", "..##..", ".####.", "##..##"};
constexpr const char* kMinimizeGlyph[] = {"......", "......", "......", "......",
                                          "......", "######", "######"};
constexpr const char* kMaximizeGlyph[] = {"#########", "#########", "#.......#",
                                          "#.......#", "#.......#", "#.......#",
                                          "#.......#", "#.......#", "#########"};
constexpr const char* kRestoreGlyph[] = {"..######", "..######", "..#....#", "######.#", "######.#",
                                         "#....###", "#....#..", "#....#..", "######.."};

// N comes from the array itself and each row runs to its terminator, so glyphs of different sizes
// need no size arguments. Cells other than '#' leave the pixels below untouched.
template <std::size_t N>
void glyph(PixelView v, int x, int y, const char* const (&rows)[N], Pixel p) {
    for (std::size_t r = 0; r < N; ++r)
        for (int c = 0; rows[r][c] != '\0'; ++c)
            if (rows[r][c] == '#') put(v, x + c, y + static_cast<int>(r), p);
}

template <std::size_t N>
void boxGlyph(PixelView v, PixelRect box, const char* const (&rows)[N], bool pressed,
              bool enabled) {
    // The width is measured on the first row alone, so the rows of a glyph must be equally long
    // for it to sit centred.
    int w = 0;
    while (rows[0][w] != '\0') ++w;
    int h = static_cast<int>(N);
    // Centred in the face inside the edges, one pixel further down-right when pressed.
    int x = box.left + (box.width - w) / 2 + (pressed ? 1 : 0);
    // For the 16 by 14 close box and its 8 by 7 glyph the offsets are 4 and 3, or 5 and 4 when
    // pressed.
    int y = box.top + (box.height - h) / 2 + (pressed ? 1 : 0);
    if (enabled) {
        glyph(v, x, y, rows, kBlack);
    } else {
        // The embossed look of a disabled box: a white copy one pixel down-right, then the grey
        // one over it. In the other order white would cover parts of the grey strokes.
        glyph(v, x + 1, y + 1, rows, kWhite);
        glyph(v, x, y, rows, kShadow);
    }
}

}  // namespace

// Works downwards in coordinates relative to the window's outer corner: `top` moves past border,
// caption and menu bar, and the client area gets the rest. Parts the window lacks keep their
// default rectangle, which paintFrame tests with empty(). Painting and hit testing both call this,
// so what is drawn and what is hit agree.
FrameLayout frameLayout(std::uint32_t s, std::uint32_t ex, int width, int height,
                        int menuBarHeight) {
    FrameLayout l;
    bool thick = (s & style::SizingFrame) != 0;
    bool dialog = (s & style::DialogFrame) != 0 || (ex & extended::ModalFrame) != 0;
    // The widest frame wins when several styles are set: sizing frame, then dialog frame, then the
    // plain line.
    l.border = thick ? 4 : dialog ? 3 : (s & style::Border) != 0 ? 1 : 0;
    int top = l.border;
    if (hasCaption(s)) {
        bool tool = (ex & extended::ToolWindow) != 0;
        int h = tool ? kToolCaptionHeight : kCaptionHeight;
        l.caption = edgesRect(l.border, top, width - l.border, top + h);
        top += h;
        // Boxes: 2 pixels in from the right and the top of the caption band.
        int boxW = tool ? 12 : 16, boxH = tool ? 10 : 14;
        // The boxes are laid from right to left, with `right` as the moving edge. For a window 200
        // wide with a border of 4, it starts at 194: close takes 178 to 194, maximize 160 to 176
        // and minimize 144 to 160, directly beside it.
        int right = l.caption.right() - 2;
        int boxTop = l.caption.top + 2;
        if ((s & style::SystemMenu) != 0) {
            l.closeBox = edgesRect(right - boxW, boxTop, right, boxTop + boxH);
            right = l.closeBox.left - 2;
            // Either style bit brings both boxes; paintFrame draws the one whose own bit is
            // missing as disabled.
            if (!tool && (s & (style::MaximizeBox | style::MinimizeBox)) != 0) {
                l.maximizeBox = edgesRect(right - boxW, boxTop, right, boxTop + boxH);
                l.minimizeBox = edgesRect(right - 2 * boxW, boxTop, right - boxW, boxTop + boxH);
            }
            if (!tool && (ex & extended::ModalFrame) == 0)
                l.iconBox = edgesRect(l.caption.left + 1, l.caption.top + 1, l.caption.left + 17,
                                      l.caption.top + 17);
        }
    }
    if (menuBarHeight > 0) {
        l.menuBar = edgesRect(l.border, top, width - l.border, top + menuBarHeight);
        top += menuBarHeight;
    }
    // The max calls keep a window smaller than its frame from getting a negative client size. With
    // height 10, border 4 and top 22, the bottom becomes 22 and the client height 0.
    l.client = edgesRect(l.border, top, std::max(l.border, width - l.border),
                         std::max(top, height - l.border));
    return l;
}

// Takes a point relative to the window's outer corner, not to the client area or the screen.
int frameHitCode(const Window& w, int x, int y) {
    int width = w.outer.width, height = w.outer.height;
    if (x < 0 || y < 0 || x >= width || y >= height) return hit::Nowhere;
    FrameLayout l = frameLayout(w.style, w.extendedStyle, width, height, w.menuBarHeight);
    if (l.client.contains(x, y)) return hit::Client;
    // The boxes and the icon lie inside the caption band, so they must be tested before it.
    if (l.closeBox.contains(x, y)) return hit::Close;
    if (l.maximizeBox.contains(x, y)) return hit::MaximizeButton;
    if (l.minimizeBox.contains(x, y)) return hit::MinimizeButton;
    if (l.iconBox.contains(x, y)) return hit::SystemMenu;
    if (l.caption.contains(x, y)) return hit::Caption;
    if (l.menuBar.contains(x, y)) return hit::Menu;
    // A maximized window keeps its thick frame but offers no sizing on it.
    if ((w.style & style::SizingFrame) == 0 || w.maximized) return hit::Border;
    // The sizing frame: a corner reaches as far along each side as a caption is high.
    int corner = kCaptionHeight + l.border;
    bool left = x < l.border, right = x >= width - l.border;
    bool top = y < l.border, bottom = y >= height - l.border;
    // With a border of 4 the corner reach is 22. In a window 200 high, the point (2, 10) gives
    // TopLeft, while (2, 30) gives Left.
    bool nearTop = y < corner, nearBottom = y >= height - corner;
    bool nearLeft = x < corner, nearRight = x >= width - corner;
    // Corners go before sides, because a corner point also satisfies a side test. In a window so
    // small that the corners overlap, the top-left one wins.
    if ((left && nearTop) || (top && nearLeft)) return hit::TopLeft;
    if ((right && nearTop) || (top && nearRight)) return hit::TopRight;
    if ((left && nearBottom) || (bottom && nearLeft)) return hit::BottomLeft;
    if ((right && nearBottom) || (bottom && nearRight)) return hit::BottomRight;
    if (left) return hit::Left;
    if (right) return hit::Right;
    if (top) return hit::Top;
    if (bottom) return hit::Bottom;
    return hit::Border;
}

// Redraws border, caption and menu band from the window's current state and leaves the client
// pixels alone. Callers change style, title, pressed part or band height first and then call this.
void paintFrame(Window& w) {
    PixelView v = w.outerView();
    if (v.empty()) return;
    FrameLayout l = frameLayout(w.style, w.extendedStyle, v.width, v.height, w.menuBarHeight);
    PixelRect all = makeRect(0, 0, v.width, v.height);
    if (l.border == 1) {
        ring(v, all, kBlack, kBlack);
    } else if (l.border >= 3) {
        ring(v, all, kFace, kBlack);
        ring(v, shrink(all, 1), kWhite, kShadow);
        // The two outer rings make the raised edge; what remains of the border is plain face, one
        // ring for a width of 3 and two for 4.
        for (int i = 2; i < l.border; ++i) ring(v, shrink(all, i), kFace, kFace);
    }
    if (!l.caption.empty()) {
        bool active = isWindowShownActive(w);
        bool tool = (w.extendedStyle & extended::ToolWindow) != 0;
        PixelRect band = l.caption;
        fill(v, edgesRect(band.left, band.bottom() - 1, band.right(), band.bottom()), kFace);
        // Shortened after the bottom line is drawn, so that neither the caption colour nor the
        // title text reaches into it.
        band.height -= 1;
        fill(v, band, active ? kActiveCaption : kInactiveCaption);
        int textLeft = band.left + 2;
        if (!l.iconBox.empty()) {
            if (const PixelView* icon = captionIcon()) {
                // A larger icon is cropped to its upper left 16 by 16 pixels, not scaled. Without
                // an icon the title starts at the left edge, although the icon box still answers
                // hits.
                for (int y = 0; y < std::min(16, icon->height); ++y)
                    for (int x = 0; x < std::min(16, icon->width); ++x)
                        blend(v, l.iconBox.left + x, l.iconBox.top + y, icon->row(y)[x]);
                textLeft = l.iconBox.right() + 2;
            }
        }
        int textRight = band.right() - 2;
        // The title ends two pixels before the leftmost box that exists; a window without boxes
        // gives it the full band.
        for (PixelRect box : {l.closeBox, l.maximizeBox, l.minimizeBox})
            if (!box.empty()) textRight = std::min(textRight, box.left - 2);
        if (textRight > textLeft && !w.title.empty()) {
            UiTextStyle ts;
            ts.bold = true;
            ts.pointSize = tool ? 7 : 8;
            ts.colour = active ? kWhite : kInactiveCaptionText;
            PixelRect textRect = edgesRect(textLeft, band.top, textRight, band.bottom());
            drawUiTextLine(v, textRect, w.title, ts);
        }
        bool maxEnabled = (w.style & style::MaximizeBox) != 0;
        bool minEnabled = (w.style & style::MinimizeBox) != 0;
        if (!l.closeBox.empty()) {
            bool pressed = w.pressedFramePart == hit::Close;
            buttonFace(v, l.closeBox, pressed);
            if (tool)
                boxGlyph(v, l.closeBox, kSmallCloseGlyph, pressed, true);
            else
                boxGlyph(v, l.closeBox, kCloseGlyph, pressed, true);
        }
        // frameLayout sets the maximize and minimize boxes together, so this one test covers both.
        if (!l.maximizeBox.empty()) {
            bool pressed = w.pressedFramePart == hit::MaximizeButton;
            buttonFace(v, l.maximizeBox, pressed);
            if (w.maximized)
                boxGlyph(v, l.maximizeBox, kRestoreGlyph, pressed, maxEnabled);
            else
                boxGlyph(v, l.maximizeBox, kMaximizeGlyph, pressed, maxEnabled);
            bool minPressed = w.pressedFramePart == hit::MinimizeButton;
            buttonFace(v, l.minimizeBox, minPressed);
            boxGlyph(v, l.minimizeBox, kMinimizeGlyph, minPressed, minEnabled);
        }
    }
    if (!l.menuBar.empty()) {
        // A view onto the band's own rows inside the window's pixels. It keeps the window's
        // stride, and the hook can draw with (0, 0) as the band's corner.
        PixelView band{v.row(l.menuBar.top) + l.menuBar.left, l.menuBar.width, l.menuBar.height,
                       v.stride};
        const MenuBarHooks* hooks = menuBarHooks();
        // setWindowMenu installs these hooks; without them the band is filled with plain face
        // colour.
        if (hooks != nullptr && hooks->paint != nullptr)
            hooks->paint(w.handle, band, isWindowShownActive(w));
        else
            fill(v, l.menuBar, kFace);
    }
    // The pixels are up to date either way; only a window that shows on the display needs its
    // screen area marked.
    if (isShownOnDisplay(w)) {
        PixelRect outer = screenOuterRect(w);
        markDisplayChanged(outer);
    }
}

}  // namespace platform::detail
