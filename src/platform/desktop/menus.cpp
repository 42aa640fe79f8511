// Native menus: the menu records, the menu bar drawn in a window's frame, the drop-down and
// pop-up windows, and the modal menu loop that runs while a menu is open.
#include "menus.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "desktop_testing.h"
#include "display.h"
#include "input.h"
#include "messages.h"
#include "ui_drawing.h"
#include "ui_text.h"
#include "window_internal.h"

namespace platform {
namespace detail {
namespace {

struct MenuItem {
    std::string text;  // as given, with its "&" and "\t"
    // 0 doubles as "nothing chosen" in the results of the menu loop, so an item with command 0 can
    // be picked but triggers no command message.
    int command = 0;
    // Non-zero makes the item open that menu instead of giving a command. The handle can outlive
    // the menu, so users check it with isMenu or findMenu.
    MenuHandle subMenu = 0;
    bool separator = false;
    bool enabled = true;
    bool checked = false;
};

struct Menu {
    MenuHandle handle = 0;
    bool bar = false;
    std::vector<MenuItem> items;
    // The other half of the link is Window::menuBar. setWindowMenu and takeBarOff change the two
    // together.
    WindowHandle window = 0;  // a bar: the window it is on
};

// Handles are indexes + 1 and are never reused.
std::vector<std::unique_ptr<Menu>> menus;

// Null for 0, for a handle never given out and for a destroyed menu, whose slot stays but is
// empty. The menus are held by pointer, so a Menu* survives the creation of further menus.
Menu* findMenu(MenuHandle h) {
    if (h == 0 || h > menus.size()) return nullptr;
    return menus[h - 1].get();
}

// The result points into the menu's item vector, so it holds only until an item is added or
// removed.
MenuItem* findItem(MenuHandle h, int position) {
    Menu* m = findMenu(h);
    if (m == nullptr || position < 0 || position >= static_cast<int>(m->items.size()))
        return nullptr;
    return &m->items[static_cast<std::size_t>(position)];
}

MenuHandle newMenu(bool bar) {
    auto m = std::make_unique<Menu>();
    // Taken before the push: the first menu gets handle 1 and lands at index 0, which is what
    // findMenu expects.
    m->handle = static_cast<MenuHandle>(menus.size() + 1);
    m->bar = bar;
    menus.push_back(std::move(m));
    return menus.back()->handle;
}

// Whether `target` can be reached from `from` through sub-menus (or is it).
bool reaches(MenuHandle from, MenuHandle target, int depth = 0) {
    if (from == target) return true;
    Menu* m = findMenu(from);
    // A destroyed sub-menu ends the path, and the depth limit bounds the recursion.
    if (m == nullptr || depth > 64) return false;
    for (const MenuItem& item : m->items)
        if (item.subMenu != 0 && reaches(item.subMenu, target, depth + 1)) return true;
    return false;
}

// The parts of an item's text: the label (before "\t") and the accelerator text (after it).
struct ItemText {
    MnemonicLabel label;
    std::string accelerator;
};
// "&Open\tCtrl+O" splits into the label "&Open" and the accelerator "Ctrl+O". Only the first tab
// counts. Without one, find answers npos and substr takes the whole text as label.
ItemText splitItemText(const std::string& text) {
    ItemText t;
    std::size_t tab = text.find('\t');
    t.label = parseMnemonic(text.substr(0, tab));
    if (tab != std::string::npos) t.accelerator = text.substr(tab + 1);
    return t;
}

// --- Geometry in the Windows 95 look --------------------------------------------------------

constexpr int kTitlePadding = 6;  // on each side of a title's text on the bar
constexpr int kPopupBorder = 3;   // the raised edge and one pixel of face
constexpr int kCheckColumn = 17;  // left of the item texts: the check mark
constexpr int kArrowColumn = 17;  // right of the item texts: the sub-menu arrow
constexpr int kAcceleratorGap = 16;
constexpr int kSeparatorHeight = 9;

// The menus' font: the system GUI font at 8 points.
const FontDescription& menuFont() {
    // Built on the first call and shared afterwards, so measuring and drawing use the same font.
    static const FontDescription font = uiTextFont(UiTextStyle{});
    return font;
}

int itemHeight() {
    static const int height = [] {
        FontMetrics m = measureFont(menuFont());
        // A font 13 pixels high gives rows of 18; one of 11 would give 16 and is raised to 17.
        return std::max(17, m.height + 5);
    }();
    return height;
}

// The titles of a bar, relative to the band (the band's height; titles one pixel short of it).
std::vector<PixelRect> titleRects(const Menu& bar, int bandHeight) {
    // One rectangle per item in the same order, so callers use the item's position as index. A
    // text 30 pixels wide makes a title of 42. Titles do not wrap and may run past the band, which
    // paintBand and hitAt check for themselves.
    std::vector<PixelRect> rects;
    int x = 0;
    for (const MenuItem& item : bar.items) {
        int w = labelWidth(splitItemText(item.text).label.shown, menuFont()) + 2 * kTitlePadding;
        rects.push_back(makeRect(x, 0, w, bandHeight - 1));
        x += w;
    }
    return rects;
}

// The menu band of a window in screen coordinates (empty without one).
PixelRect screenBand(const Window& w) {
    if (w.menuBarHeight <= 0) return {};
    FrameLayout l =
        frameLayout(w.style, w.extendedStyle, w.outer.width, w.outer.height, w.menuBarHeight);
    PixelRect outer = screenOuterRect(w);
    // frameLayout counts from the window's outer corner, so the window's place on the screen is
    // added here.
    return offsetRect(l.menuBar, outer.left, outer.top);
}

// The pop-up's layout: its size and the rectangle of each item in its own coordinates.
struct PopupLayout {
    int width = 0, height = 0;
    int acceleratorRight = 0;  // where accelerator texts end
    std::vector<PixelRect> items;
};

// Takes two passes: the first finds the widest label and accelerator, the second stacks the rows.
// Each row gets the same width, so the highlight reaches from edge to edge.
PopupLayout layOutPopup(const Menu& menu) {
    PopupLayout l;
    int labels = 0, accelerators = 0;
    for (const MenuItem& item : menu.items) {
        if (item.separator) continue;
        ItemText t = splitItemText(item.text);
        labels = std::max(labels, labelWidth(t.label.shown, menuFont()));
        if (!t.accelerator.empty())
            accelerators = std::max(accelerators, labelWidth(t.accelerator, menuFont()));
    }
    // Labels of 60 and accelerators of 40 make 17 + 60 + 16 + 40 + 17 = 150, a window 156 wide and
    // accelerator texts that end at 136. If no item has an accelerator, its column and the gap
    // fall away.
    int inner = kCheckColumn + labels + (accelerators > 0 ? kAcceleratorGap + accelerators : 0) +
                kArrowColumn;
    l.width = inner + 2 * kPopupBorder;
    int y = kPopupBorder;
    for (const MenuItem& item : menu.items) {
        int h = item.separator ? kSeparatorHeight : itemHeight();
        l.items.push_back(makeRect(kPopupBorder, y, inner, h));
        y += h;
    }
    l.height = y + kPopupBorder;
    l.acceleratorRight = kPopupBorder + inner - kArrowColumn;
    return l;
}

// --- The running menu loop ------------------------------------------------------------------

struct OpenPopup {
    MenuHandle menu = 0;
    WindowHandle window = 0;
    PixelRect screen;  // the pop-up's rectangle on the display
    // Computed when the pop-up opens and kept as it is, so it can differ from a menu changed while
    // it is open.
    PopupLayout layout;
    // Position of the highlighted item, -1 for none.
    int selected = -1;
};

// State of one open menu. It lives on the stack of trackBar or trackPopupMenu, and the input
// functions act on it; they end the menu by setting `done`, which runLoop tests before it takes
// the next message.
struct Session {
    WindowHandle owner = 0;
    MenuHandle bar = 0;             // 0: a pop-up menu (trackPopupMenu)
    bool notify = false;            // a bar's menus: menu-init messages, and the command is posted
    int title = -1;                 // the selected title on the bar
    bool dropped = false;           // ...and its drop-down is open (drawn pushed in)
    std::vector<OpenPopup> popups;  // open drop-downs, outermost first
    bool done = false;
    int chosen = 0;
    int closeOnRelease = 0;  // Alt or F10 pressed inside: its release leaves the menu
    // Messages the loop took but did not answer. runSession posts them again, in order, once the
    // menu is closed.
    std::vector<Message> deferred;
};

// Null while no menu is open. It keeps a second menu from starting, and it is how paintBand and
// popupProcedure find the state they draw.
Session* session = nullptr;
void (*observer)(MenuHandle, WindowHandle) = nullptr;

const char* const kCheckGlyph[] = {"......#", ".....##", "#...###", "##.###.",
                                   "#####..", ".###...", "..#...."};
const char* const kArrowGlyph[] = {"#...", "##..", "###.", "####", "###.", "##..", "#..."};

bool isTitleOpen(const Session& s) {
    return s.dropped;
}

// --- Drawing ----------------------------------------------------------------------------------

void paintBand(WindowHandle window, PixelView band, bool /*active*/) {
    // The band is cleared even when the window has no valid bar, so titles of a destroyed menu do
    // not stay visible.
    fillArea(band, makeRect(0, 0, band.width, band.height), colour::Face);
    Window* w = findWindow(window);
    Menu* bar = w != nullptr ? findMenu(w->menuBar) : nullptr;
    if (bar == nullptr) return;
    std::vector<PixelRect> rects = titleRects(*bar, band.height);
    // Both bar and owner must match, so only the window whose menu is running shows a selected
    // title.
    bool ours = session != nullptr && session->bar == bar->handle && session->owner == window;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const MenuItem& item = bar->items[i];
        PixelRect r = rects[i];
        // Titles run from left to right, so the first one past the edge ends the drawing.
        if (r.left >= band.width) break;
        bool selected = ours && session->title == static_cast<int>(i);
        bool pushed = selected && isTitleOpen(*session);
        if (selected) {
            // Open: pushed in; selected from the keyboard with nothing open: raised.
            if (pushed)
                edgeRing(band, r, colour::Shadow, colour::White);
            else
                edgeRing(band, r, colour::White, colour::Shadow);
        }
        PixelRect text = edgesRect(r.left + kTitlePadding, r.top, r.right(), r.bottom());
        if (pushed) text = offsetRect(text, 1, 1);
        drawLabel(band, text, splitItemText(item.text).label, menuFont(), colour::Black,
                  TextAlignment::Left, !item.enabled);
    }
}

// Redraws the band alone, without the rest of the frame, and marks only that strip of the screen.
// It does nothing for a window that is gone or has no band.
void repaintBand(WindowHandle window) {
    Window* w = findWindow(window);
    if (w == nullptr || w->menuBarHeight <= 0) return;
    FrameLayout l =
        frameLayout(w->style, w->extendedStyle, w->outer.width, w->outer.height, w->menuBarHeight);
    PixelView band = subView(w->outerView(), l.menuBar);
    if (band.empty()) return;
    paintBand(window, band, isWindowShownActive(*w));
    if (isShownOnDisplay(*w)) markDisplayChanged(screenBand(*w));
}

// Draws straight into the pop-up's pixels. openPopup and selectItem call it for an immediate
// result, popupProcedure calls it when a paint message arrives.
void paintPopup(const OpenPopup& p) {
    PixelView v = getWindowPixels(p.window);
    Menu* menu = findMenu(p.menu);
    if (v.empty()) return;
    PixelRect all = makeRect(0, 0, v.width, v.height);
    fillArea(v, all, colour::Face);
    edgeRing(v, all, colour::Face, colour::Black);
    edgeRing(v, insetRect(all, 1), colour::White, colour::Shadow);
    if (menu != nullptr) {
        // Bounded by both lists, because the menu may have gained or lost items since its layout
        // was made.
        for (std::size_t i = 0; i < menu->items.size() && i < p.layout.items.size(); ++i) {
            const MenuItem& item = menu->items[i];
            PixelRect r = p.layout.items[i];
            if (item.separator) {
                // The two lines sit in the middle of the row: at a height of 9, grey is 3 pixels
                // below the top and white 4.
                int y = r.top + r.height / 2 - 1;
                fillArea(v, makeRect(r.left + 1, y, r.width - 2, 1), colour::Shadow);
                fillArea(v, makeRect(r.left + 1, y + 1, r.width - 2, 1), colour::White);
                continue;
            }
            bool selected = p.selected == static_cast<int>(i);
            if (selected) fillArea(v, r, colour::Highlight);
            // Greyed: embossed, but plain grey on the highlight (as Windows 95 draws it).
            bool emboss = !item.enabled && !selected;
            Pixel text = !item.enabled ? colour::Shadow : selected ? colour::White : colour::Black;
            ItemText t = splitItemText(item.text);
            PixelRect label = edgesRect(r.left + kCheckColumn, r.top, r.right(), r.bottom());
            drawLabel(v, label, t.label, menuFont(), text, TextAlignment::Left, emboss);
            if (!t.accelerator.empty()) {
                PixelRect box =
                    edgesRect(r.left + kCheckColumn, r.top, p.layout.acceleratorRight, r.bottom());
                // The accelerator text does not go through parseMnemonic, so an "&" in it is not
                // treated as a mnemonic mark.
                drawLabel(v, box, MnemonicLabel{t.accelerator, -1}, menuFont(), text,
                          TextAlignment::Right, emboss);
            }
            // Both glyphs have 7 rows; in a row 18 high they start 5 pixels down.
            int glyphTop = r.top + (r.height - 7) / 2;
            if (item.checked) {
                if (emboss) drawGlyph(v, r.left + 6, glyphTop + 1, kCheckGlyph, colour::White);
                drawGlyph(v, r.left + 5, glyphTop, kCheckGlyph, text);
            }
            if (item.subMenu != 0) {
                int x = r.right() - 12;
                if (emboss) drawGlyph(v, x + 1, glyphTop + 1, kArrowGlyph, colour::White);
                drawGlyph(v, x, glyphTop, kArrowGlyph, text);
            }
        }
    }
    markWindowDrawn(p.window, all);
}

std::intptr_t popupProcedure(WindowHandle window, std::uint32_t number, std::uintptr_t wParam,
                             std::intptr_t lParam) {
    switch (number) {
        case message::Paint: {
            PaintSession ps = beginPaint(window);
            // The window procedure learns which menu it shows only through the session's list. A
            // window that is not in the list gets its paint cycle completed but nothing drawn.
            if (session != nullptr)
                for (const OpenPopup& p : session->popups)
                    if (p.window == window) paintPopup(p);
            endPaint(ps);
            return 0;
        }
        case message::EraseBackground:
            // Non-zero reports the background as done; paintPopup fills the whole window itself.
            return 1;
        case message::MouseActivate:
            return 3;  // MA_NOACTIVATE
        default:
            return defaultWindowProcedure(window, number, wParam, lParam);
    }
}

// --- Opening and closing ----------------------------------------------------------------------

bool isSelectable(const MenuItem& item) {
    // Greyed items count as selectable, so the highlight can rest on them; executeSelected refuses
    // to run them.
    return !item.separator;
}

// Tests `from` itself first, then walks in direction `step` with wrap-around, at most once round.
// Adding n keeps the remainder from going negative: with 5 items, one step back from 0 is 4. The
// answer is -1 for an empty menu or one of separators only.
int firstSelectable(const Menu& m, int from, int step) {
    int n = static_cast<int>(m.items.size());
    if (n == 0) return -1;
    for (int k = 0, i = from; k < n; ++k, i = (i + step + n) % n)
        if (isSelectable(m.items[static_cast<std::size_t>(i)])) return i;
    return -1;
}

// Closes from the innermost outwards until `level` pop-ups remain; level 0 also means no title is
// open any more.
void closePopupsFrom(Session& s, std::size_t level) {
    if (level == 0) s.dropped = false;
    while (s.popups.size() > level) {
        WindowHandle w = s.popups.back().window;
        // Removed from the list before its window is destroyed, so code that runs during the
        // destruction no longer finds it there.
        s.popups.pop_back();
        destroyWindow(w);
    }
}

// Places a rectangle of the given size inside the display: preferably at (x, y); when it runs
// off the right edge it goes to `leftX` (right-aligned there) and off the bottom to `upY`.
PixelRect placeOnDisplay(int x, int y, int width, int height, int leftX, int upY) {
    int dw = displayWidth(), dh = displayHeight();
    // On a display 640 wide, a menu of 150 at x = 560 would end at 710; with leftX = 600 it moves
    // to 450.
    if (x + width > dw) x = leftX - width;
    if (y + height > dh) y = upY - height;
    // Covers the case where the other side does not fit either. A menu larger than the display
    // starts at 0, and the inner max keeps the upper clamp bound from falling below the lower.
    x = std::clamp(x, 0, std::max(0, dw - width));
    y = std::clamp(y, 0, std::max(0, dh - height));
    return makeRect(x, y, width, height);
}

// Opens the menu as a new pop-up level; `place` gives its screen rectangle from its size.
template <typename Place>
bool openPopup(Session& s, MenuHandle handle, int position, bool selectFirst, Place place) {
    // Sent before the menu is looked up: the owner may fill, change or destroy it in answer, and
    // the layout must see the result.
    if (s.notify)
        sendMessage(s.owner, message::InitMenuPopup, handle, static_cast<std::intptr_t>(position));
    Menu* m = findMenu(handle);
    // An empty menu opens no window; the caller learns that from the result.
    if (m == nullptr || m->items.empty()) return false;
    OpenPopup p;
    p.menu = handle;
    p.layout = layOutPopup(*m);
    p.screen = place(p.layout.width, p.layout.height);
    p.selected = selectFirst ? firstSelectable(*m, 0, 1) : -1;
    WindowDescription d;
    d.title = "";
    d.style = style::Popup;
    d.extendedStyle = extended::Topmost;
    d.outer = p.screen;
    d.procedure = popupProcedure;
    d.background = colour::Face;
    p.window = createWindow(d);
    if (p.window == 0) return false;
    s.popups.push_back(p);
    // Painted before it is shown, so the pop-up appears complete. It has to be in the list
    // already, as a paint message finds it there.
    paintPopup(s.popups.back());
    validateRect(p.window, nullptr);  // painted already
    // The owner stays the active window while its menus are open.
    showWindow(p.window, ShowCommand::ShowNoActivate);
    if (observer != nullptr) observer(handle, p.window);
    return true;
}

// Moves the bar's selection to `title`, closing what was open before. With `open` it also drops
// the title's menu, and `selectFirst` highlights the first item there, as keyboard use expects.
void selectTitle(Session& s, int title, bool open, bool selectFirst) {
    closePopupsFrom(s, 0);
    s.title = title;
    Window* w = findWindow(s.owner);
    Menu* bar = findMenu(s.bar);
    if (w != nullptr && bar != nullptr && open && title >= 0 &&
        title < static_cast<int>(bar->items.size())) {
        const MenuItem& item = bar->items[static_cast<std::size_t>(title)];
        // A greyed title, or one that is a command itself, is only selected and opens nothing.
        if (item.subMenu != 0 && item.enabled) {
            PixelRect band = screenBand(*w);
            PixelRect r = titleRects(*bar, band.height)[static_cast<std::size_t>(title)];
            r = offsetRect(r, band.left, band.top);
            s.dropped = true;
            repaintBand(s.owner);  // pushed in before the drop-down shows
            // Replaces the value set for the repaint: if the menu turns out empty, the title falls
            // back to the raised look at the final repaint. The menu hangs below the title, or
            // above it when the display ends too soon.
            s.dropped = openPopup(s, item.subMenu, title, selectFirst, [&](int width, int height) {
                return placeOnDisplay(r.left, r.bottom(), width, height, r.right(), r.top);
            });
        }
    }
    repaintBand(s.owner);
}

// Opens the sub-menu of the selected item of pop-up `level`, if it has one.
bool openSubMenuOf(Session& s, std::size_t level, bool selectFirst) {
    if (level >= s.popups.size()) return false;
    OpenPopup& p = s.popups[level];
    // With nothing selected the position is -1 and findItem answers null, so no separate test is
    // needed.
    MenuItem* item = findItem(p.menu, p.selected);
    if (item == nullptr || item->subMenu == 0 || !item->enabled || !isMenu(item->subMenu))
        return false;
    // The right sub-menu is open already. Leaving it alone keeps it from closing and reopening
    // with each mouse move over the same item.
    if (s.popups.size() > level + 1 && s.popups[level + 1].menu == item->subMenu) return true;
    closePopupsFrom(s, level + 1);
    PixelRect parent = s.popups[level].screen;
    PixelRect r = offsetRect(s.popups[level].layout.items[static_cast<std::size_t>(p.selected)],
                             parent.left, parent.top);
    // Copied out first, as openPopup adds to s.popups, which can move the elements and leave `p`
    // and `item` unusable.
    MenuHandle sub = item->subMenu;
    int position = s.popups[level].selected;
    return openPopup(s, sub, position, selectFirst, [&](int width, int height) {
        // The sub-menu overlaps its parent by the border width, and starting 3 pixels above the
        // parent's item puts its own first row level with that item.
        return placeOnDisplay(parent.right() - kPopupBorder, r.top - kPopupBorder, width, height,
                              parent.left + kPopupBorder, r.bottom() + kPopupBorder);
    });
}

void selectItem(Session& s, std::size_t level, int item) {
    if (level >= s.popups.size()) return;
    OpenPopup& p = s.popups[level];
    // An unchanged selection must do nothing, or the sub-menu open beside it would close.
    if (p.selected == item) return;
    p.selected = item;
    // Deeper pop-ups belonged to the item selected before.
    closePopupsFrom(s, level + 1);
    paintPopup(s.popups[level]);
}

// Chooses the selected item of pop-up `level`: a command ends the loop, a sub-menu opens.
void executeSelected(Session& s, std::size_t level, bool keyboard) {
    if (level >= s.popups.size()) return;
    MenuItem* item = findItem(s.popups[level].menu, s.popups[level].selected);
    if (item == nullptr || item->separator || !item->enabled) return;
    if (item->subMenu != 0) {
        // From the keyboard the first item of the sub-menu is selected at once; from the mouse
        // none is.
        openSubMenuOf(s, level, keyboard);
        return;
    }
    s.chosen = item->command;
    s.done = true;
}

// --- Input inside the loop --------------------------------------------------------------------

struct Hit {
    enum Kind { Outside, Popup, Title, Bar } kind = Outside;
    // Meaningful for Popup hits only.
    std::size_t level = 0;
    int index = -1;  // the item or title under the point, -1 none (a separator, a border)
};

// Works in screen coordinates. Pop-ups are tested from the innermost outwards, because a sub-menu
// lies over its parent, and a hit on a border or separator still counts as that pop-up and not as
// what lies beneath.
Hit hitAt(const Session& s, int x, int y) {
    Hit h;
    for (std::size_t level = s.popups.size(); level-- > 0;) {
        const OpenPopup& p = s.popups[level];
        if (!p.screen.contains(x, y)) continue;
        h.kind = Hit::Popup;
        h.level = level;
        Menu* m = findMenu(p.menu);
        for (std::size_t i = 0; m != nullptr && i < p.layout.items.size(); ++i)
            if (p.layout.items[i].contains(x - p.screen.left, y - p.screen.top) &&
                isSelectable(m->items[i]))
                h.index = static_cast<int>(i);
        return h;
    }
    Window* w = findWindow(s.owner);
    Menu* bar = findMenu(s.bar);
    // A pop-up menu has no bar, so for it a point off the pop-ups stays Outside.
    if (w != nullptr && bar != nullptr) {
        PixelRect band = screenBand(*w);
        if (band.contains(x, y)) {
            // Only a first answer: a title under the point turns it into Title. Space after the
            // last title and the band's bottom row stay Bar.
            h.kind = Hit::Bar;
            std::vector<PixelRect> rects = titleRects(*bar, band.height);
            for (std::size_t i = 0; i < rects.size(); ++i)
                if (offsetRect(rects[i], band.left, band.top).contains(x, y) &&
                    rects[i].left < band.width) {
                    h.kind = Hit::Title;
                    h.index = static_cast<int>(i);
                }
        }
    }
    return h;
}

void mouseMoved(Session& s, int x, int y) {
    Hit h = hitAt(s, x, y);
    if (h.kind == Hit::Popup) {
        if (h.index < 0) {
            // Over a separator or the border: nothing selected there, unless it leads on.
            if (h.level + 1 == s.popups.size()) selectItem(s, h.level, -1);
            return;
        }
        // Selecting first closes the old item's sub-menu; the new item's own sub-menu then opens
        // without a click.
        selectItem(s, h.level, h.index);
        openSubMenuOf(s, h.level, false);
        return;
    }
    if (h.kind == Hit::Title) {
        // Titles follow the pointer only while a drop-down is open; a title merely selected from
        // the keyboard stays.
        if (isTitleOpen(s) && h.index != s.title) selectTitle(s, h.index, true, false);
        return;
    }
    // Off the menus: the innermost pop-up shows no selection (one leading to an open sub-menu
    // stays).
    if (!s.popups.empty()) selectItem(s, s.popups.size() - 1, -1);
}

// A press only selects and opens. Commands wait for the release, so an item can be reached by
// dragging or by a separate click.
void buttonPressed(Session& s, int x, int y) {
    Hit h = hitAt(s, x, y);
    switch (h.kind) {
        case Hit::Popup:
            if (h.index >= 0) {
                selectItem(s, h.level, h.index);
                openSubMenuOf(s, h.level, false);
            }
            break;
        case Hit::Title:
            if (isTitleOpen(s) && h.index == s.title)
                s.done = true;  // a click on the open title closes it
            else
                selectTitle(s, h.index, true, false);
            break;
        case Hit::Bar:
        case Hit::Outside:
            s.done = true;
            break;  // the click is eaten
    }
}

void buttonReleased(Session& s, int x, int y) {
    Hit h = hitAt(s, x, y);
    switch (h.kind) {
        case Hit::Popup:
            if (h.index >= 0) {
                selectItem(s, h.level, h.index);
                executeSelected(s, h.level, false);
            }
            break;
        case Hit::Title: {
            // A title that is a command itself chooses it.
            MenuItem* item = findItem(s.bar, h.index);
            // The title must also be the selected one, so dragging from another title and letting
            // go here does not trigger it.
            if (item != nullptr && h.index == s.title && item->subMenu == 0 && !item->separator &&
                item->enabled) {
                s.chosen = item->command;
                s.done = true;
            }
            break;
        }
        case Hit::Bar:
        case Hit::Outside:
            // Released away from everything after a drag: a bar's menu closes; a pop-up menu
            // (shown while the button was down) stays for a click.
            if (s.bar != 0) s.done = true;
            break;
    }
}

int titleCount(const Session& s) {
    Menu* bar = findMenu(s.bar);
    return bar != nullptr ? static_cast<int>(bar->items.size()) : 0;
}

// Steps with wrap-around and keeps the open or closed state. With 4 titles, one step left of title
// 0 gives (0 - 1 + 4) % 4 = 3; no selection counts as title 0.
void stepTitle(Session& s, int step) {
    int n = titleCount(s);
    if (n == 0) return;
    int next = ((s.title < 0 ? 0 : s.title) + step + n) % n;
    bool open = isTitleOpen(s);
    selectTitle(s, next, open, open);
}

// Items of the innermost pop-up (or titles of the bar) whose mnemonic is `key`.
void mnemonicPressed(Session& s, int key) {
    // With no pop-up open the key addresses the bar, where the first title with that mnemonic
    // wins. Otherwise only the innermost pop-up is searched.
    if (s.popups.empty()) {
        Menu* bar = findMenu(s.bar);
        if (bar == nullptr) return;
        for (std::size_t i = 0; i < bar->items.size(); ++i) {
            if (mnemonicKey(bar->items[i].text) != key) continue;
            const MenuItem& item = bar->items[i];
            if (item.subMenu == 0) {
                if (item.enabled && !item.separator) {
                    s.chosen = item.command;
                    s.done = true;
                }
                return;
            }
            selectTitle(s, static_cast<int>(i), true, true);
            return;
        }
        beep();
        return;
    }
    std::size_t level = s.popups.size() - 1;
    Menu* m = findMenu(s.popups[level].menu);
    if (m == nullptr) return;
    std::vector<int> matches;
    for (std::size_t i = 0; i < m->items.size(); ++i)
        if (!m->items[i].separator && mnemonicKey(m->items[i].text) == key)
            matches.push_back(static_cast<int>(i));
    if (matches.empty()) {
        beep();
        return;
    }
    if (matches.size() == 1) {
        selectItem(s, level, matches.front());
        executeSelected(s, level, true);
        return;
    }
    // Several share the mnemonic: each press selects the next of them.
    int current = s.popups[level].selected;
    // The matches are in ascending order, so this finds the first one after the current item. For
    // matches 1, 4 and 6, item 4 leads to 6, item 6 back to 1, and no selection (-1) to 1.
    auto next = std::upper_bound(matches.begin(), matches.end(), current);
    selectItem(s, level, next != matches.end() ? *next : matches.front());
}

void keyPressed(Session& s, int key) {
    if (key == vk::Menu || key == vk::F10) {
        // Only noted here; runLoop closes the menu at the release. The release of a key pressed
        // before the menu opened finds 0 and closes nothing.
        s.closeOnRelease = key;
        return;
    }
    std::size_t depth = s.popups.size();
    switch (key) {
        case vk::Escape:
            // Escape goes back one step: from a sub-menu to its parent, from a drop-down to the
            // bar, and from the bar or a single pop-up menu out of the loop.
            if (depth > 1) {
                closePopupsFrom(s, depth - 1);
            } else if (depth == 1 && s.bar != 0) {
                selectTitle(s, s.title, false, false);  // back to the bar, title still selected
            } else {
                s.done = true;
            }
            return;
        case vk::Left:
            if (depth > 1)
                closePopupsFrom(s, depth - 1);
            else if (s.bar != 0)
                stepTitle(s, -1);
            return;
        case vk::Right:
            // An item without a sub-menu makes this fail, and the key then moves on to the next
            // title.
            if (depth > 0 && openSubMenuOf(s, depth - 1, true)) return;
            if (s.bar != 0) stepTitle(s, 1);
            return;
        case vk::Up:
        case vk::Down: {
            if (depth == 0) {
                if (s.bar != 0) selectTitle(s, std::max(0, s.title), true, true);
                return;
            }
            OpenPopup& p = s.popups[depth - 1];
            Menu* m = findMenu(p.menu);
            if (m == nullptr) return;
            int step = key == vk::Down ? 1 : -1;
            int n = static_cast<int>(m->items.size());
            // With nothing selected, Down begins at the first item and Up at the last. Otherwise
            // the search starts one step on, with wrap-around: from item 4 of 5, Down goes to 0.
            int from = p.selected < 0 ? (step > 0 ? 0 : n - 1) : (p.selected + step + n) % n;
            selectItem(s, depth - 1, firstSelectable(*m, from, step));
            return;
        }
        case vk::Home:
        case vk::End: {
            if (depth == 0) return;
            Menu* m = findMenu(s.popups[depth - 1].menu);
            if (m == nullptr) return;
            int n = static_cast<int>(m->items.size());
            // The searches run inwards from the ends, so a separator in the first or last place is
            // skipped.
            selectItem(
                s, depth - 1,
                key == vk::Home ? firstSelectable(*m, 0, 1) : firstSelectable(*m, n - 1, -1));
            return;
        }
        case vk::Return:
        case vk::Space:
            if (depth == 0) {
                MenuItem* item = findItem(s.bar, s.title);
                if (item == nullptr) return;
                if (item->subMenu != 0) {
                    selectTitle(s, s.title, true, true);
                } else if (item->enabled && !item->separator) {
                    s.chosen = item->command;
                    s.done = true;
                }
                return;
            }
            executeSelected(s, depth - 1, true);
            return;
        default:
            // Virtual key codes of letters and digits equal their upper-case ASCII codes, so the
            // key can be compared with a mnemonic directly.
            if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) mnemonicPressed(s, key);
            return;
    }
}

bool isMouse(std::uint32_t m) {
    return (m >= message::MouseFirst && m <= message::MouseLast) ||
           (m >= message::NcMouseMove && m <= message::NcMButtonDoubleClick);
}

// The client and frame forms of a mouse message to one kind (0 move, 1 down, 2 up, 3 other).
int mouseAction(std::uint32_t m) {
    // Relies on both ranges listing their messages in the same order. In Win32 numbering, left
    // button down on a frame, 0xA1, becomes 0x201, its client form.
    if (m >= message::NcMouseMove && m <= message::NcMButtonDoubleClick)
        m = m - message::NcMouseMove + message::MouseMove;
    switch (m) {
        case message::MouseMove:
            return 0;
        case message::LButtonDown:
        case message::LButtonDoubleClick:
        case message::RButtonDown:
        case message::RButtonDoubleClick:
            // The second press of a quick pair arrives as a double click in place of a plain
            // press, so it has to count as one.
            return 1;
        case message::LButtonUp:
        case message::RButtonUp:
            return 2;
        default:
            return 3;
    }
}

// The menus, windows and capture the session needs are still there.
bool sessionValid(const Session& s, WindowHandle capturer) {
    // Tested before each message, since code run by the previous one may have destroyed the owner,
    // hidden it, given it another bar or removed a menu.
    if (s.owner != 0 && !isWindow(s.owner)) return false;
    if (s.bar != 0 && !isWindowVisible(s.owner)) return false;
    if (s.bar != 0 && (!isMenu(s.bar) || getWindowMenu(s.owner) != s.bar)) return false;
    for (const OpenPopup& p : s.popups)
        if (!isMenu(p.menu) || !isWindow(p.window)) return false;
    return capturer == 0 || isWindow(capturer);
}

void runLoop(Session& s) {
    // Every mouse message comes to the loop, wherever the pointer is, and activates nothing.
    WindowHandle capturer = s.owner != 0        ? s.owner
                            : !s.popups.empty() ? s.popups.front().window
                                                : 0;
    // Remembered so that the capture can go back to its former holder after the menu.
    WindowHandle previousCapture = setCapture(capturer);
    Message m;
    while (!s.done && sessionValid(s, capturer)) {
        // A pop-up menu with nothing open is finished, whereas a bar can go on with just a
        // selected title.
        if (s.bar == 0 && s.popups.empty()) break;
        if (!takeMessage(&m)) continue;  // it has presented the display and paused
        std::uint32_t n = m.message;
        if (isMouse(n)) {
            switch (mouseAction(n)) {
                case 0:
                    // The message's own x and y are passed on, because hitAt compares with screen
                    // rectangles.
                    mouseMoved(s, m.x, m.y);
                    break;
                case 1:
                    buttonPressed(s, m.x, m.y);
                    break;
                case 2:
                    buttonReleased(s, m.x, m.y);
                    break;
                default:
                    break;
            }
        } else if (n == message::KeyDown || n == message::SysKeyDown) {
            keyPressed(s, static_cast<int>(m.wParam));
        } else if (n == message::KeyUp || n == message::SysKeyUp) {
            if (s.closeOnRelease != 0 && static_cast<int>(m.wParam) == s.closeOnRelease)
                s.done = true;
        } else if (n == message::Paint) {
            // Windows keep redrawing while the menu is open, the pop-ups among them.
            dispatchMessage(m);
        } else if ((n >= message::KeyFirst && n <= message::KeyLast) || n == message::HotKey) {
            // Characters were answered by their key presses; hot keys do nothing in a menu.
        } else {
            s.deferred.push_back(m);
            // Quitting, closing a window (the host's close button) or the program losing the
            // keyboard end the menu first.
            if (n == message::Quit || n == message::Close ||
                (n == message::ActivateApp && m.wParam == 0))
                s.done = true;
        }
    }
    closePopupsFrom(s, 0);
    // Released only if still held by this loop's window; another window may have taken it
    // meanwhile.
    if (getCapture() == capturer) releaseCapture();
    if (previousCapture != 0 && isWindow(previousCapture)) setCapture(previousCapture);
}

// Runs a session to its end and answers the chosen command (0 none).
int runSession(Session& s) {
    session = &s;
    runLoop(s);
    // Cleared before the band is repainted, so paintBand no longer draws a selected title. The
    // deferred messages follow after that, when a handler can open a new menu again.
    session = nullptr;
    if (s.bar != 0) repaintBand(s.owner);
    for (const Message& d : s.deferred) postMessage(d.window, d.message, d.wParam, d.lParam);
    return s.chosen;
}

// Opens the owner's bar: at a title (`title`, opening its menu when `open`), from the mouse or
// the keyboard.
void trackBar(WindowHandle owner, int title, bool open, bool selectFirst) {
    if (session != nullptr) return;
    Window* w = findWindow(owner);
    if (w == nullptr || !isMenu(w->menuBar) || !isShownOnDisplay(*w)) return;
    Session s;
    s.owner = owner;
    s.bar = w->menuBar;
    s.notify = true;
    // Set before the owner hears of the menu, so its handler cannot start a second one.
    session = &s;
    sendMessage(owner, message::InitMenu, s.bar, 0);
    // The handler of the message above may have destroyed the window, replaced the bar or removed
    // titles, so all three are checked again. If one fails, the session still runs, to be cleaned
    // up in the usual way.
    if (isWindow(owner) && getWindowMenu(owner) == s.bar && title < titleCount(s))
        selectTitle(s, title, open, selectFirst);
    else
        s.done = true;
    int command = runSession(s);
    // Posted, not sent, so the owner handles the command after the menu is gone and after the
    // deferred messages. Only the low 16 bits travel: 70000 would arrive as 4464.
    if (command != 0 && isWindow(owner))
        postMessage(owner, message::Command, static_cast<std::uintptr_t>(command & 0xFFFF), 0);
}

void barPressed(WindowHandle window, int x, int y) {
    if (session != nullptr) return;
    Window* w = findWindow(window);
    Menu* bar = w != nullptr ? findMenu(w->menuBar) : nullptr;
    if (bar == nullptr) return;
    // A session that is never installed, filled just far enough for hitAt to find the title under
    // the press.
    Session probe;
    probe.owner = window;
    probe.bar = bar->handle;
    Hit h = hitAt(probe, x, y);
    if (h.kind == Hit::Title) trackBar(window, h.index, true, false);
}

void barKeyboard(WindowHandle window, int key) {
    if (session != nullptr) return;
    Window* w = findWindow(window);
    Menu* bar = w != nullptr ? findMenu(w->menuBar) : nullptr;
    if (bar == nullptr || bar->items.empty()) return;
    // Key 0 enters the bar without a letter: the first title is selected and nothing opens.
    if (key == 0) {
        trackBar(window, 0, false, false);
        return;
    }
    for (std::size_t i = 0; i < bar->items.size(); ++i) {
        if (mnemonicKey(bar->items[i].text) != key) continue;
        const MenuItem& item = bar->items[i];
        if (item.subMenu != 0) {
            trackBar(window, static_cast<int>(i), true, true);
        } else if (item.enabled && !item.separator && item.command != 0) {
            // A title that is a command needs no menu loop; its command goes straight to the
            // window's queue.
            postMessage(window, message::Command,
                        static_cast<std::uintptr_t>(item.command & 0xFFFF), 0);
        }
        return;
    }
    beep();
}

// The table through which the frame code reaches the menus, paintFrame calling paintBand among
// others. setWindowMenu installs it.
const MenuBarHooks kHooks{paintBand, barPressed, barKeyboard};

// Puts a new band height on the window: the client area moves and changes size, is repainted,
// and the window hears of its new size.
void applyBandHeight(Window& w, int height) {
    WindowHandle handle = w.handle;
    PixelRect oldClient = w.client;
    // Must be set before paintFrame, which computes its layout from it.
    w.menuBarHeight = height;
    w.client = frameLayout(w.style, w.extendedStyle, w.outer.width, w.outer.height, height).client;
    invalidateRect(handle, nullptr, true);
    paintFrame(w);
    // Comes last because the handler may do anything, even destroy the window; `w` is not touched
    // afterwards. A window too small for its frame may have the same empty client area as before
    // and then gets no message.
    if (w.client.width != oldClient.width || w.client.height != oldClient.height)
        sendMessage(handle, message::Size, w.maximized ? sizeKind::Maximized : sizeKind::Restored,
                    packPoint(w.client.width, w.client.height));
}

void takeBarOff(Menu& bar) {
    Window* w = findWindow(bar.window);
    bar.window = 0;
    // The window may carry another bar by now, which must stay in place.
    if (w != nullptr && w->menuBar == bar.handle) {
        w->menuBar = 0;
        applyBandHeight(*w, 0);
    }
}

}  // namespace
}  // namespace detail

using detail::findMenu;
using detail::findWindow;

MenuHandle createMenuBar() {
    return detail::newMenu(true);
}
MenuHandle createPopupMenu() {
    return detail::newMenu(false);
}

void destroyMenu(MenuHandle menu) {
    detail::Menu* m = findMenu(menu);
    if (m == nullptr) return;
    if (m->bar) detail::takeBarOff(*m);
    std::vector<MenuHandle> subs;
    for (const detail::MenuItem& item : m->items)
        if (item.subMenu != 0) subs.push_back(item.subMenu);
    // The slot is emptied, not erased, so other handles keep their index. It goes before the
    // sub-menus, whose handles were copied out; one listed twice is simply not found the second
    // time.
    detail::menus[menu - 1].reset();
    for (MenuHandle sub : subs) destroyMenu(sub);
}

bool isMenu(MenuHandle menu) {
    return findMenu(menu) != nullptr;
}

bool appendMenuItem(MenuHandle menu, int command, const char* text) {
    detail::Menu* m = findMenu(menu);
    if (m == nullptr) return false;
    detail::MenuItem item;
    item.text = text != nullptr ? text : "";
    item.command = command;
    m->items.push_back(item);
    return true;
}

bool appendMenuSeparator(MenuHandle menu) {
    detail::Menu* m = findMenu(menu);
    if (m == nullptr) return false;
    detail::MenuItem item;
    item.separator = true;
    m->items.push_back(item);
    return true;
}

// The same sub-menu may be added in several places. Destroying one parent destroys it for the
// others too, where getSubMenu then answers 0.
bool appendSubMenu(MenuHandle menu, MenuHandle subMenu, const char* text) {
    detail::Menu* m = findMenu(menu);
    detail::Menu* sub = findMenu(subMenu);
    // A bar is never inside a menu, and no menu inside itself (that would open for ever).
    if (m == nullptr || sub == nullptr || sub->bar || detail::reaches(subMenu, menu)) return false;
    detail::MenuItem item;
    item.text = text != nullptr ? text : "";
    item.subMenu = subMenu;
    m->items.push_back(item);
    return true;
}

// -1 tells a missing menu from an empty one, which gives 0.
int menuItemCount(MenuHandle menu) {
    detail::Menu* m = findMenu(menu);
    return m != nullptr ? static_cast<int>(m->items.size()) : -1;
}

bool setMenuItemText(MenuHandle menu, int position, const char* text) {
    detail::MenuItem* item = detail::findItem(menu, position);
    if (item == nullptr) return false;
    // A separator keeps its empty text, yet the call still counts as successful.
    if (!item->separator) item->text = text != nullptr ? text : "";
    return true;
}

std::string getMenuItemText(MenuHandle menu, int position) {
    detail::MenuItem* item = detail::findItem(menu, position);
    return item != nullptr ? item->text : std::string();
}

std::string shownMenuText(const std::string& text) {
    return detail::splitItemText(text).label.shown;
}

// Later items move up by one position. A sub-menu hanging on the item is not destroyed; its handle
// remains valid.
bool removeMenuItem(MenuHandle menu, int position) {
    detail::Menu* m = findMenu(menu);
    if (detail::findItem(menu, position) == nullptr) return false;
    m->items.erase(m->items.begin() + position);
    return true;
}

// Changes the record only. A title on a visible bar shows its new state at the next repaint, for
// which drawMenuBar can be called.
bool enableMenuItem(MenuHandle menu, int position, bool enabled) {
    detail::MenuItem* item = detail::findItem(menu, position);
    if (item == nullptr) return false;
    item->enabled = enabled;
    return true;
}

bool checkMenuItem(MenuHandle menu, int position, bool checked) {
    detail::MenuItem* item = detail::findItem(menu, position);
    if (item == nullptr) return false;
    item->checked = checked;
    return true;
}

bool isMenuItemEnabled(MenuHandle menu, int position) {
    detail::MenuItem* item = detail::findItem(menu, position);
    return item != nullptr && item->enabled;
}

bool isMenuItemChecked(MenuHandle menu, int position) {
    detail::MenuItem* item = detail::findItem(menu, position);
    return item != nullptr && item->checked;
}

// 0 stands for a missing item as well as for a separator or sub-menu item.
int menuItemCommand(MenuHandle menu, int position) {
    detail::MenuItem* item = detail::findItem(menu, position);
    return item != nullptr ? item->command : 0;
}

MenuHandle getSubMenu(MenuHandle menu, int position) {
    detail::MenuItem* item = detail::findItem(menu, position);
    return item != nullptr && isMenu(item->subMenu) ? item->subMenu : 0;
}

bool setWindowMenu(WindowHandle window, MenuHandle bar) {
    detail::Window* w = findWindow(window);
    // Child windows cannot have a menu bar, as in Win32.
    if (w == nullptr || (w->style & style::Child) != 0) return false;
    detail::Menu* m = findMenu(bar);
    if (bar != 0 && (m == nullptr || !m->bar)) return false;
    detail::setMenuBarHooks(&detail::kHooks);
    // The old bar forgets this window but is not destroyed, so it can be put on again later.
    if (detail::Menu* old = findMenu(w->menuBar); old != nullptr && old->window == window)
        old->window = 0;
    // A bar sits on one window at a time, so it first leaves the other one, whose band disappears.
    if (m != nullptr && m->window != 0 && m->window != window) detail::takeBarOff(*m);
    // Looked up again, since taking the bar off sends the other window a size message and its
    // handler may destroy this one.
    w = findWindow(window);
    if (w == nullptr) return false;
    w->menuBar = bar;
    if (m != nullptr) m->window = window;
    int height = bar != 0 ? detail::kMenuBarHeight : 0;
    // Swapping one bar for another keeps the client area, so repainting the frame is enough.
    if (height != w->menuBarHeight)
        detail::applyBandHeight(*w, height);
    else
        detail::paintFrame(*w);
    return true;
}

MenuHandle getWindowMenu(WindowHandle window) {
    detail::Window* w = findWindow(window);
    return w != nullptr && isMenu(w->menuBar) ? w->menuBar : 0;
}

void drawMenuBar(WindowHandle window) {
    detail::repaintBand(window);
}

int menuBarHeight() {
    return detail::kMenuBarHeight;
}

PixelRect menuBarTitleRect(WindowHandle window, int position) {
    detail::Window* w = findWindow(window);
    detail::Menu* bar = w != nullptr ? findMenu(w->menuBar) : nullptr;
    if (bar == nullptr || position < 0 || position >= static_cast<int>(bar->items.size()))
        return {};
    PixelRect band = detail::screenBand(*w);
    PixelRect r = detail::titleRects(*bar, band.height)[static_cast<std::size_t>(position)];
    return offsetRect(r, band.left, band.top);
}

// Runs the menu to its end before returning and hands back the chosen command, 0 for none, in
// place of posting it. The owner gets no menu-init messages, as `notify` stays false.
int trackPopupMenu(MenuHandle menu, int x, int y, bool alignRight, WindowHandle owner) {
    detail::Menu* m = findMenu(menu);
    if (m == nullptr || m->bar || m->items.empty() || detail::session != nullptr) return 0;
    detail::Session s;
    s.owner = isWindow(owner) ? owner : 0;
    // Set before the pop-up opens, because its window procedure looks up what to paint through
    // this pointer.
    detail::session = &s;
    bool opened = detail::openPopup(s, menu, 0, false, [&](int width, int height) {
        // At x = 500, a right-aligned menu 120 wide starts at 380. One that would run off the
        // bottom ends at y instead.
        int left = alignRight ? x - width : x;
        return detail::placeOnDisplay(left, y, width, height, x, y);
    });
    if (!opened) {
        // The session is a local variable, so the pointer must not outlive this call.
        detail::session = nullptr;
        return 0;
    }
    return detail::runSession(s);
}

bool isMenuOpen() {
    return detail::session != nullptr;
}

// Answers in screen coordinates from the layout stored at opening. The rectangle is empty when
// `popup` is not an open menu window or the position is out of range.
PixelRect menuItemRect(WindowHandle popup, int position) {
    if (detail::session == nullptr) return {};
    for (const detail::OpenPopup& p : detail::session->popups) {
        if (p.window != popup || position < 0 ||
            position >= static_cast<int>(p.layout.items.size()))
            continue;
        return offsetRect(p.layout.items[static_cast<std::size_t>(position)], p.screen.left,
                          p.screen.top);
    }
    return {};
}

// There is one observer at a time; a new one replaces it and null turns it off. openPopup calls it
// after the pop-up is shown.
void setMenuObserver(void (*o)(MenuHandle, WindowHandle)) {
    detail::observer = o;
}

}  // namespace platform
