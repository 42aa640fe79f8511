// Platform windows: frame geometry, coordinates, z-order, hit codes of the frame parts,
// painting, and presenting only what changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "desktop_windows.h"
#include "display.h"
#include "host_fixture.h"
#include "host_testing.h"
#include "messages.h"

using namespace platform;

namespace {

struct FrameCase {
    const char* name;
    std::uint32_t style;
    std::uint32_t extendedStyle;
    bool menu;
    int left, top, right, bottom;  // frame thickness on each side
};

// Windows 95 metrics: 3-pixel dialog frame, 4-pixel sizing frame, 18-pixel caption (16 for a
// tool window), 19-pixel menu bar, 1-pixel border.
const FrameCase kFrames[] = {
    {"bare pop-up", style::Popup, 0, false, 0, 0, 0, 0},
    {"bordered child", style::Child | style::Border, 0, false, 1, 1, 1, 1},
    {"dialog frame", style::Popup | style::DialogFrame, 0, false, 3, 3, 3, 3},
    {"caption", style::Popup | style::Caption, 0, false, 3, 21, 3, 3},
    {"caption and sizing frame", style::Popup | style::Caption | style::SizingFrame, 0, false, 4,
     22, 4, 4},
    {"tool window", style::Popup | style::Caption, extended::ToolWindow, false, 3, 19, 3, 3},
    {"modal frame without caption", style::Popup, extended::ModalFrame, false, 3, 3, 3, 3},
    {"caption with menu bar", style::Popup | style::Caption | style::SystemMenu, 0, true, 3, 40, 3,
     3},
};

}  // namespace

TEST(WindowFrames, OuterRectangleForClientAndBack) {
    for (const FrameCase& c : kFrames) {
        SCOPED_TRACE(c.name);
        PixelRect client{100, 80, 300, 200};
        PixelRect outer = outerRectForClient(client, c.style, c.extendedStyle, c.menu);
        EXPECT_EQ(outer.left, 100 - c.left);
        EXPECT_EQ(outer.top, 80 - c.top);
        EXPECT_EQ(outer.right(), 400 + c.right);
        EXPECT_EQ(outer.bottom(), 280 + c.bottom);
        PixelRect back = clientRectForOuter(outer, c.style, c.extendedStyle, c.menu);
        EXPECT_TRUE(sameRect(back, client));
    }
}

TEST_F(HostTest, ClientAndScreenCoordinatesOfWindowsAndChildren) {
    WindowHandle w = makeWindow({100, 80, 300, 200}, kDocumentStyle);
    EXPECT_TRUE(sameRect(getClientRect(w), PixelRect{0, 0, 300, 200}));
    EXPECT_TRUE(sameRect(getWindowRect(w), PixelRect{96, 58, 308, 226}));
    int x = 10, y = 20;
    clientToScreen(w, &x, &y);
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, 100);
    screenToClient(w, &x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);

    WindowDescription d;
    d.style = style::Child | style::Border | style::Visible;
    d.parent = w;
    d.outer = {30, 40, 50, 20};
    WindowHandle child = createWindow(d);
    ASSERT_NE(child, 0u);
    EXPECT_EQ(getParent(child), w);
    EXPECT_TRUE(sameRect(getWindowRect(child), PixelRect{130, 120, 50, 20}));
    x = 0, y = 0;
    clientToScreen(child, &x, &y);  // inside the child's one-pixel border
    EXPECT_EQ(x, 131);
    EXPECT_EQ(y, 121);
    EXPECT_EQ(windowFromPoint(140, 130), child);
    EXPECT_EQ(windowFromPoint(200, 200), w);
    EXPECT_EQ(windowFromPoint(5, 5), 0u);  // the desktop
    enableWindow(child, false);
    EXPECT_EQ(windowFromPoint(140, 130), w);  // a disabled child lets clicks reach its parent

    // Moving the parent carries the child along.
    moveWindow(w, 0, 0, 308, 226, false);
    EXPECT_TRUE(sameRect(getWindowRect(child), PixelRect{34, 62, 50, 20}));
    // Destroying the parent destroys the child.
    destroyWindow(w);
    EXPECT_FALSE(isWindow(child));
}

namespace {
std::vector<WindowHandle> frontToBack() {
    std::vector<WindowHandle> out;
    for (WindowHandle h = getTopWindow(); h != 0; h = getWindowBehind(h)) out.push_back(h);
    return out;
}
}  // namespace

TEST_F(HostTest, ZOrderPlacesWindowsAndKeepsTopmostAndOwnedWindowsInFront) {
    WindowDescription d;
    d.style = style::Popup | style::Caption;
    WindowHandle a = createWindow(d), b = createWindow(d), c = createWindow(d);
    EXPECT_EQ(frontToBack(), (std::vector<WindowHandle>{c, b, a}));  // newest in front
    bringWindowToTop(a);
    EXPECT_EQ(frontToBack(), (std::vector<WindowHandle>{a, c, b}));
    placeWindowBehind(a, b);
    EXPECT_EQ(frontToBack(), (std::vector<WindowHandle>{c, b, a}));
    sendWindowToBottom(c);
    EXPECT_EQ(frontToBack(), (std::vector<WindowHandle>{b, a, c}));
    EXPECT_EQ(getActiveWindow(), 0u);  // none of this activates

    d.extendedStyle = extended::Topmost;
    WindowHandle top = createWindow(d);
    bringWindowToTop(c);
    EXPECT_EQ(frontToBack().front(), top);
    EXPECT_EQ(frontToBack()[1], c);

    d.extendedStyle = 0;
    d.owner = b;
    WindowHandle owned = createWindow(d);
    sendWindowToBottom(owned);  // an owned window cannot go behind its owner
    auto order = frontToBack();
    auto position = [&](WindowHandle h) { return std::find(order.begin(), order.end(), h); };
    EXPECT_LT(position(owned), position(b));
    destroyWindow(b);  // takes the owned window along
    EXPECT_FALSE(isWindow(owned));
}

TEST_F(HostTest, ActivationRedrawsCaptionsInTheActiveAndInactiveColours) {
    WindowHandle a = makeWindow({40, 40, 200, 100}, kDocumentStyle);
    WindowHandle b = makeWindow({300, 40, 200, 100}, kDocumentStyle);
    EXPECT_EQ(getActiveWindow(), b);
    EXPECT_EQ(getFocus(), b);
    PixelView display = displayPixels();
    // Caption pixels just left of the boxes (no text there).
    EXPECT_EQ(pixelRGB(display.row(30)[480]), makePixel(0, 0, 0x80));
    EXPECT_EQ(pixelRGB(display.row(30)[180]), makePixel(0x80, 0x80, 0x80));
    setActiveWindow(a);
    display = displayPixels();
    EXPECT_EQ(pixelRGB(display.row(30)[480]), makePixel(0x80, 0x80, 0x80));
    EXPECT_EQ(pixelRGB(display.row(30)[180]), makePixel(0, 0, 0x80));
    auto activations = received({message::Activate});
    ASSERT_GE(activations.size(), 2u);
    EXPECT_EQ(activations[activations.size() - 2].window, b);  // b hears it lost first
    EXPECT_EQ(activations[activations.size() - 2].wParam, 0u);
    EXPECT_EQ(activations.back().window, a);
    EXPECT_EQ(activations.back().wParam, 1u);
    // Hiding the active window hands activation on.
    showWindow(a, ShowCommand::Hide);
    EXPECT_EQ(getActiveWindow(), b);
}

TEST_F(HostTest, HitCodesOfTheFrameParts) {
    // Client 300 x 200 at (100, 80): outer (96, 58) - (404, 284); caption band y 62..79.
    WindowHandle w = makeWindow({100, 80, 300, 200}, kDocumentStyle);
    struct Point {
        int x, y, code;
    };
    const Point points[] = {
        {200, 150, hit::Client},        {200, 70, hit::Caption},        {390, 70, hit::Close},
        {370, 70, hit::MaximizeButton}, {354, 70, hit::MinimizeButton}, {105, 70, hit::SystemMenu},
        {97, 150, hit::Left},           {402, 150, hit::Right},         {200, 59, hit::Top},
        {200, 282, hit::Bottom},        {97, 60, hit::TopLeft},         {402, 60, hit::TopRight},
        {97, 282, hit::BottomLeft},     {402, 282, hit::BottomRight},   {100, 282, hit::BottomLeft},
        {95, 150, hit::Nowhere},        {405, 150, hit::Nowhere},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(frameHitTest(w, p.x, p.y), p.code);
        EXPECT_EQ(sendMessage(w, message::NcHitTest, 0, packPoint(p.x, p.y)), p.code);
    }
    // Without a sizing frame the frame is plain border, and a dialog frame shows no icon.
    WindowHandle dialog =
        makeWindow({100, 320, 200, 100}, style::Popup | style::Caption | style::SystemMenu,
                   extended::ModalFrame);
    EXPECT_EQ(frameHitTest(dialog, 98, 350), hit::Border);
    EXPECT_EQ(frameHitTest(dialog, 105, 308), hit::Caption);
    EXPECT_EQ(frameHitTest(dialog, 290, 308), hit::Close);
}

TEST_F(HostTest, InvalidAreasArePaintedWhenTheQueueIsEmpty) {
    WindowHandle w = makeWindow({10, 30, 100, 60}, style::Popup | style::Caption);
    runQueue();  // the first paint
    messages.clear();
    taken.clear();
    PixelRect area{5, 6, 20, 10};
    invalidateRect(w, &area, true);
    PixelRect more{40, 6, 10, 10};
    invalidateRect(w, &more, false);
    Message m;
    ASSERT_TRUE(takeMessage(&m));
    EXPECT_EQ(m.message, message::Paint);
    EXPECT_EQ(m.window, w);
    PaintSession s = beginPaint(w);
    EXPECT_TRUE(sameRect(s.area, (PixelRect{5, 6, 45, 10})));  // the update area is one rectangle
    EXPECT_FALSE(s.erase);                                     // erased by the default procedure
    endPaint(s);
    EXPECT_FALSE(takeMessage(&m));
    // Validating a part leaves the rest to paint.
    invalidateRect(w, nullptr, false);
    PixelRect top{0, 0, 100, 20};
    validateRect(w, &top);
    PixelRect left;
    ASSERT_TRUE(getUpdateRect(w, &left));
    EXPECT_TRUE(sameRect(left, (PixelRect{0, 20, 100, 40})));
    // A hidden window is not painted until shown.
    showWindow(w, ShowCommand::Hide);
    EXPECT_FALSE(takeMessage(&m));
    showWindow(w, ShowCommand::ShowNoActivate);
    ASSERT_TRUE(takeMessage(&m));
    EXPECT_EQ(m.message, message::Paint);
}

TEST_F(HostTest, PresentsOnlyTheAreasThatChanged) {
    WindowHandle w = makeWindow({100, 100, 200, 100}, style::Popup | style::Caption);
    runQueue();
    presentDisplay();
    presentDisplay();
    EXPECT_TRUE(lastPresentedAreas().empty());  // nothing changed since

    PixelView pixels = getWindowPixels(w);
    for (int y = 10; y < 20; ++y)
        for (int x = 30; x < 50; ++x) pixels.row(y)[x] = makePixel(0xFF, 0, 0);
    markWindowDrawn(w, {30, 10, 20, 10});
    presentDisplay();
    ASSERT_EQ(lastPresentedAreas().size(), 1u);
    EXPECT_TRUE(sameRect(lastPresentedAreas()[0], (PixelRect{130, 110, 20, 10})));
    EXPECT_EQ(pixelRGB(displayPixels().row(115)[140]), makePixel(0xFF, 0, 0));

    // Moving a window changes where it was and where it is now.
    PixelRect before = getWindowRect(w);
    moveWindow(w, 300, 300, before.width, before.height, false);
    presentDisplay();
    PixelRect shown{};
    for (const PixelRect& r : lastPresentedAreas()) shown = unionRects(shown, r);
    EXPECT_TRUE(sameRect(shown, unionRects(before, getWindowRect(w))));
    EXPECT_EQ(pixelRGB(displayPixels().row(115)[140]), makePixel(0, 0x80, 0x80));  // desktop
}

TEST_F(HostTest, DisplayModeChangeResizesTheVirtualDisplay) {
    EXPECT_EQ(displayWidth(), 640);
    EXPECT_EQ(displayHeight(), 480);
    EXPECT_TRUE(changeDisplayMode(800, 600, 16));
    EXPECT_EQ(displayWidth(), 800);
    EXPECT_EQ(displayDepth(), 16);
    PixelView v = displayPixels();
    EXPECT_EQ(v.width, 800);
    EXPECT_EQ(v.height, 600);
    EXPECT_FALSE(changeDisplayMode(100000, 600, 16));
    EXPECT_EQ(displayWidth(), 800);
    EXPECT_TRUE(changeDisplayMode(640, 480, 32));
}

TEST_F(HostTest, MaximiseAndMinimiseKeepTheRestoredRectangle) {
    WindowHandle w = makeWindow({100, 100, 200, 100}, kDocumentStyle);
    PixelRect restored = getWindowRect(w);
    showWindow(w, ShowCommand::Maximize);
    EXPECT_TRUE(isMaximized(w));
    EXPECT_TRUE(sameRect(getClientRect(w), (PixelRect{0, 0, 640, 480})));
    showWindow(w, ShowCommand::Restore);
    EXPECT_TRUE(sameRect(getWindowRect(w), restored));
    showWindow(w, ShowCommand::Minimize);
    EXPECT_TRUE(isMinimized(w));
    EXPECT_FALSE(isWindowVisible(w));
    EXPECT_NE(getActiveWindow(), w);
    showWindow(w, ShowCommand::Restore);
    EXPECT_TRUE(isWindowVisible(w));
    auto sizes = received({message::Size});
    ASSERT_GE(sizes.size(), 4u);
    EXPECT_EQ(sizes[0].wParam, sizeKind::Maximized);
    EXPECT_EQ(pointX(sizes[0].lParam), 640);
    EXPECT_EQ(sizes[2].wParam, sizeKind::Minimized);
}

TEST_F(HostTest, AWaitThatTakesNoMessagesStillShowsWhatChanged) {
    WindowHandle w = makeWindow({100, 100, 200, 100}, style::Popup | style::Caption);
    runQueue();
    presentDisplay();
    PixelView pixels = getWindowPixels(w);
    pixels.row(5)[5] = makePixel(0, 0xFF, 0);
    markWindowDrawn(w, {5, 5, 1, 1});
    // The game's pauses and the piece's sequences only idle; each pause shows the frame.
    idlePause();
    ASSERT_EQ(lastPresentedAreas().size(), 1u);
    EXPECT_TRUE(sameRect(lastPresentedAreas()[0], (PixelRect{105, 105, 1, 1})));
}

TEST_F(HostTest, TheHostWindowShowsTheDisplayAtEveryScale) {
    WindowHandle w = makeWindow({50, 40, 300, 200}, style::Popup | style::Caption);
    runQueue();
    PixelView pixels = getWindowPixels(w);
    auto paint = [&](int x0, int y0, int width, int height, int seed) {
        for (int y = y0; y < y0 + height; ++y)
            for (int x = x0; x < x0 + width; ++x)
                pixels.row(y)[x] = makePixel(static_cast<std::uint8_t>(x * 7 + seed),
                                             static_cast<std::uint8_t>(y * 13),
                                             static_cast<std::uint8_t>((x ^ y) + seed));
        markWindowDrawn(w, {x0, y0, width, height});
    };
    struct Case {
        int width, height, scale;
    };
    // Exact fits and windows with bars of odd widths around the display.
    for (const Case& c :
         {Case{640, 480, 1}, Case{1283, 967, 2}, Case{1920, 1440, 3}, Case{700, 500, 1},
          Case{1925, 1447, 3}, Case{2563, 1921, 4}, Case{3200, 2400, 5}}) {
        resizeHostWindow(c.width, c.height);
        ASSERT_EQ(hostScale(), c.scale) << c.width << " x " << c.height;
        paint(0, 0, pixels.width, pixels.height, c.scale);
        presentDisplay();  // the whole window
        EXPECT_EQ(hostPixelsShownWrongly(), 0) << "whole, scale " << c.scale;
        paint(17, 9, 33, 21, c.scale + 100);  // an area at odd places
        presentDisplay();
        EXPECT_EQ(hostPixelsShownWrongly(), 0) << "changed area, scale " << c.scale;
    }
    resizeHostWindow(640, 480);
}

// Where a window is hidden, minimised or moved away, the backdrop shows again, also where other
// windows cover part of the area that changed (only a window over all of it replaces the
// backdrop there).
TEST_F(HostTest, TheBackdropShowsWhereNoWindowCoversAllOfAChangedArea) {
    const Pixel red = makePixel(0xFF, 0, 0), green = makePixel(0, 0xFF, 0);
    const Pixel backdrop = makePixel(0, 0x80, 0x80);
    const auto paint = [](WindowHandle w, Pixel colour) {
        PixelView pixels = getWindowPixels(w);
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x) pixels.row(y)[x] = colour;
        markWindowDrawn(w, {0, 0, pixels.width, pixels.height});
    };
    const auto at = [](int x, int y) { return pixelRGB(displayPixels().row(y)[x]); };
    WindowHandle left = makeWindow({0, 0, 340, 480}, style::Popup);
    WindowHandle right = makeWindow({300, 0, 340, 480}, style::Popup);
    runQueue();
    paint(left, red);
    paint(right, green);
    presentDisplay();
    EXPECT_EQ(at(320, 100), green);
    EXPECT_EQ(at(500, 100), green);

    struct Step {
        const char* what;
        ShowCommand command;
        Pixel atOverlap, atRight;
    };
    const Step steps[] = {
        {"hidden", ShowCommand::Hide, red, backdrop},
        {"shown", ShowCommand::Show, green, green},
        {"minimised", ShowCommand::Minimize, red, backdrop},
    };
    for (const Step& step : steps) {
        showWindow(right, step.command);
        runQueue();
        presentDisplay();
        EXPECT_EQ(at(320, 100), step.atOverlap) << step.what;
        EXPECT_EQ(at(500, 100), step.atRight) << step.what;
    }
    showWindow(right, ShowCommand::Restore);
    runQueue();
    moveWindow(right, 400, 0, 340, 480, false);
    presentDisplay();
    EXPECT_EQ(at(320, 100), red);
    EXPECT_EQ(at(360, 100), backdrop);
    EXPECT_EQ(at(500, 100), green);
}

TEST_F(HostTest, ScatteredChangesArePresentedAsThemselves) {
    // A board of animated tiles changes a few dozen small areas far apart in one frame: showing
    // the rectangle around them all would copy most of the window instead. Past that, areas
    // merge, and what is shown still holds everything that changed.
    WindowHandle w = makeWindow({0, 0, 640, 400}, style::Popup);
    runQueue();
    presentDisplay();
    struct Case {
        int tiles;
        bool apart;
    };
    for (const Case& c : {Case{40, true}, Case{400, false}}) {
        std::vector<PixelRect> drawn;
        for (int i = 0; i < c.tiles; ++i) {
            const PixelRect tile{(i % 20) * 32 + 8, (i / 20 % 12) * 32 + 8, 16, 16};
            markWindowDrawn(w, tile);
            drawn.push_back(tile);
        }
        presentDisplay();
        const std::vector<PixelRect>& shown = lastPresentedAreas();
        if (c.apart) {
            long pixels = 0;
            for (const PixelRect& r : shown) pixels += static_cast<long>(r.width) * r.height;
            EXPECT_EQ(shown.size(), drawn.size());
            EXPECT_EQ(pixels, 16L * 16 * c.tiles);
        }
        for (const PixelRect& tile : drawn) {
            const bool covered = std::any_of(shown.begin(), shown.end(), [&](const PixelRect& r) {
                return sameRect(intersectRects(r, tile), tile);
            });
            EXPECT_TRUE(covered) << c.tiles << " tiles, " << tile.left << "," << tile.top;
        }
    }
}

// An area that one window alone shows is shown straight from that window's pixels; everywhere
// else the display is composed. Step by step, at scales 1 to 3, the host window shows exactly
// the composed display (read afterwards, as a screenshot reads it): areas outside the front
// window, partly and wholly under it, under a child window, where a window was hidden or moved.
TEST_F(HostTest, TheHostWindowShowsWhatTheWindowsShowWhereverTheyLie) {
    WindowHandle back = makeWindow({0, 0, 640, 480}, style::Popup);  // as the game's window
    WindowHandle front = makeWindow({100, 100, 200, 100}, style::Popup | style::Caption);
    WindowDescription d;
    d.style = style::Child | style::Border | style::Visible;
    d.parent = back;
    d.outer = {400, 300, 60, 40};
    WindowHandle child = createWindow(d);
    ASSERT_NE(child, 0u);
    runQueue();
    const auto paint = [](WindowHandle w, PixelRect r, int seed) {
        PixelView pixels = getWindowPixels(w);
        for (int y = r.top; y < r.bottom(); ++y)
            for (int x = r.left; x < r.right(); ++x)
                pixels.row(y)[x] = makePixel(static_cast<std::uint8_t>(x * 5 + seed),
                                             static_cast<std::uint8_t>(y * 3 + seed),
                                             static_cast<std::uint8_t>(x ^ y));
        markWindowDrawn(w, r);
    };
    const PixelRect frontOuter = getWindowRect(front);
    struct Step {
        const char* what;
        std::function<void(int seed)> change;
    };
    const Step steps[] = {
        {"outside the front window",
         [&](int s) {
             paint(back, {10, 10, 40, 30}, s);
         }},
        {"partly under the front window",
         [&](int s) {
             paint(back, {80, 90, 60, 40}, s);
         }},
        {"wholly under the front window",
         [&](int s) {
             paint(back, {150, 130, 20, 20}, s);
         }},
        {"in the front window",
         [&](int s) {
             paint(front, {5, 5, 50, 30}, s);
         }},
        {"around the child window",
         [&](int s) {
             paint(back, {390, 290, 80, 60}, s);
         }},
        {"in the child window",
         [&](int s) {
             paint(child, {2, 2, 20, 10}, s);
         }},
        {"where the front window was hidden",
         [&](int s) {
             showWindow(front, ShowCommand::Hide);
             paint(back, {frontOuter.left + 10, frontOuter.top + 10, 30, 30}, s);
         }},
        {"where it is shown again",
         [&](int s) {
             showWindow(front, ShowCommand::ShowNoActivate);
             paint(back, {frontOuter.left + 10, frontOuter.top + 10, 30, 30}, s + 1);
         }},
        {"where it moved from and to",
         [&](int s) {
             moveWindow(front, 300, 50, frontOuter.width, frontOuter.height, false);
             paint(back, {frontOuter.left, frontOuter.top, 40, 40}, s);
         }},
        {"the whole display",
         [&](int s) {
             paint(back, {0, 0, 640, 480}, s);
         }},
    };
    for (const auto& [width, height, scale] :
         {std::tuple{640, 480, 1}, std::tuple{1283, 967, 2}, std::tuple{1920, 1440, 3}}) {
        moveWindow(front, frontOuter.left, frontOuter.top, frontOuter.width, frontOuter.height,
                   false);
        resizeHostWindow(width, height);
        ASSERT_EQ(hostScale(), scale);
        presentDisplay();
        int seed = scale * 40;
        for (const Step& step : steps) {
            step.change(seed += 7);
            runQueue();
            presentDisplay();
            EXPECT_EQ(hostPixelsShownWrongly(), 0) << step.what << ", scale " << scale;
        }
    }
    resizeHostWindow(640, 480);
}

// The program switched away (all its windows minimised): the host window goes on showing the
// display as it was, also what it had shown straight from a window without composing it.
TEST_F(HostTest, AMinimisedProgramKeepsTheDisplayItShowedLast) {
    WindowHandle w = makeWindow({0, 0, 640, 480}, style::Popup);
    runQueue();
    presentDisplay();
    const Pixel red = makePixel(0xFF, 0, 0);
    PixelView pixels = getWindowPixels(w);
    for (int y = 200; y < 232; ++y)
        for (int x = 300; x < 332; ++x) pixels.row(y)[x] = red;
    markWindowDrawn(w, {300, 200, 32, 32});
    presentDisplay();
    showWindow(w, ShowCommand::Minimize);
    ASSERT_TRUE(isHostMinimized());
    presentDisplay();
    EXPECT_EQ(pixelRGB(displayPixels().row(210)[310]), red);
    resizeHostWindow(1280, 960);  // the whole host window drawn again, from the display
    presentDisplay();
    EXPECT_EQ(hostPixelsShownWrongly(), 0);
    EXPECT_EQ(pixelRGB(hostWindowPixels().row(420)[620]), red);
    showWindow(w, ShowCommand::Restore);
    resizeHostWindow(640, 480);
}
