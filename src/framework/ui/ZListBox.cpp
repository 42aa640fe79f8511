// List boxes: the lines and the selection, the scroll bar, presses, keys and the wheel.
#include "ZListBox.h"

#include "ZApplication.h"
#include "ZKeys.h"
#include "ZMouse.h"
#include "ZStandardColors.h"
#include "ZTimer.h"
#include "ZWindow.h"
#include "clock.h"
#include "host.h"
#include "input.h"
#include "system_bitmaps.h"

namespace {
// Above the platform rand is a compile error (forbidden.h), and <algorithm> uses it.
template <class T>
T least(T a, T b) {
    // Both arguments must deduce the same T, so calls that mix widths name it, as in
    // least<long>(tile.height, trackBottom - y). The helpers below need nothing but the <
    // operator, and a tie gives back the first argument.
    return b < a ? b : a;
}
template <class T>
T most(T a, T b) {
    return a < b ? b : a;
}
template <class T>
T clampTo(T value, T low, T high) {
    return value < low ? low : high < value ? high : value;
}

// The Windows 95 selection colours (COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT).
const ZColor kHighlight(0, 0, 0x8080);
// Colour channels are 16 bits wide: an 8-bit 0x80 is written 0x8080 and a full 0xFF is 0xFFFF.
const ZColor kHighlightText(0xFFFF, 0xFFFF, 0xFFFF);
// A held scroll arrow or track steps once, waits this long, then steps at the repeat rate.
constexpr std::uint32_t kFirstRepeatDelay = 250;
constexpr std::uint32_t kRepeatDelay = 50;
// Text starts this far inside a line; a mark takes this much more room before it.
constexpr std::int16_t kTextInset = 3;
// The folder mark is 16 pixels wide, which leaves 2 pixels between it and the text.
constexpr std::int16_t kMarkWidth = 18;
// Keeps the thumb large enough to take hold of in a long list: 12 of 1000 lines on a 164-pixel
// track would otherwise give a thumb 1 pixel high.
constexpr std::int16_t kShortestThumb = 8;

// Builds a rectangle from its four edges, right and bottom exclusive, where ZRectangle itself
// takes a width and a height. edges(l, b - 1, rt, b) is therefore the single bottom row of pixels.
ZRectangle edges(long left, long top, long right, long bottom) {
    return ZRectangle(left, top, right - left, bottom - top);
}

// A raised 3-D face: light grey, white top and left, black bottom and right, with the inner
// shadow, as a button's face.
void drawRaisedFace(ZWindow& window, const ZRectangle& r) {
    const ZMachine& c = standardColors();
    // thumbRect answers an empty rectangle when the track has no room, and that must draw nothing:
    // the one-pixel edges below would otherwise still mark the window.
    if (r.getWidth() <= 0 || r.getHeight() <= 0) return;
    window.fillRect(r, c.lightGray);
    const long l = r.getLeft(), t = r.getTop(), rt = r.getRight(), b = r.getBottom();
    window.fillRect(edges(l, b - 1, rt, b), c.black);
    window.fillRect(edges(rt - 1, t, rt, b), c.black);
    window.fillRect(edges(l + 1, t + 1, rt - 2, t + 2), c.white);
    window.fillRect(edges(l + 1, t + 1, l + 2, b - 2), c.white);
    window.fillRect(edges(l + 1, b - 2, rt - 1, b - 1), c.shadowGray);
    window.fillRect(edges(rt - 2, t + 1, rt - 1, b - 1), c.shadowGray);
}

// A small closed folder, 16 x 12, standing on the line's middle.
void drawFolderMark(ZWindow& window, long x, long y) {
    const ZMachine& c = standardColors();
    const ZColor tab(0xFFFF, 0xFFFF, 0x8080);
    const ZColor body(0xFFFF, 0xE0E0, 0x6060);
    // The order of the fills matters. The body's frame goes over the body's outer pixels, and the
    // black line at y covers the upper of the tab's two rows, so one row of the tab's colour stays
    // visible. The shadow column at x + 15 completes the 16 pixels.
    window.fillRect(ZRectangle(x + 1, y, 6, 2), tab);
    window.fillRect(ZRectangle(x, y + 2, 15, 10), body);
    window.frameRectInColor(ZRectangle(x, y + 2, 15, 10), c.black);
    window.fillRect(ZRectangle(x + 1, y, 6, 1), c.black);
    window.fillRect(ZRectangle(x, y + 1, 1, 1), c.black);
    window.fillRect(ZRectangle(x + 7, y + 1, 1, 1), c.black);
    window.fillRect(ZRectangle(x + 1, y + 3, 13, 1), c.white);
    window.fillRect(ZRectangle(x + 15, y + 3, 1, 9), c.shadowGray);
}

// The dotted focus rectangle, inverting every other pixel as the system draws it.
void drawFocusDots(ZWindow& window, const ZRectangle& r) {
    for (long x = r.getLeft(); x < r.getRight(); x += 2) {
        window.invertRect(ZRectangle(x, r.getTop(), 1, 1));
        window.invertRect(ZRectangle(x, r.getBottom() - 1, 1, 1));
    }
    // Starts two pixels down because the first loop has already inverted the top corners.
    // Inverting a pixel twice restores it, so an overlap would leave a gap in the dots; the bottom
    // row is left out for the same reason.
    for (long y = r.getTop() + 2; y < r.getBottom() - 1; y += 2) {
        window.invertRect(ZRectangle(r.getLeft(), y, 1, 1));
        window.invertRect(ZRectangle(r.getRight() - 1, y, 1, 1));
    }
}

// Folds A to Z only and leaves other bytes as they are, so accented letters match only their own
// case.
char lowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Made once and held for the rest of the program, so getLineText can return a reference to it that
// stays valid. The callers share this one string.
const ZString& emptyString() {
    static const ZString* empty = ZThing::assign(new ZString());
    return *empty;
}
}  // namespace

ZListBox::ZListBox()
    : lineHeight(16),
      selected(-1),
      firstShown(0),
      focused(false),
      pressedPart(0),
      pressChoseLine(false),
      lastPressLine(-1),
      lastPressTime(0) {
    lines.setGrowSize(64);
    // The marks are plain integers stored in the bag itself, not pointers to objects. The mode has
    // to be set before appendLine first calls appendDirect.
    marks.setIsDirect(true);
    marks.setGrowSize(64);
    ZFont standard;
    standard.setToDefault();
    standard.setSize(11);
    setFont(standard);
}

ZListBox::~ZListBox() = default;

// --- Lines and the selection ------------------------------------------------------------------

void ZListBox::setFont(const ZFont& newFont) {
    // The list keeps its own copy of the font besides the base class's, because drawLine measures
    // and draws with it. The line height derived from it never falls below 16, so the divisions by
    // lineHeight in getLinesShown and lineAt cannot meet a zero.
    ZControl::setFont(newFont);
    font.copyFrom(newFont);
    // Room for the folder mark and a pixel above and below the text.
    lineHeight = static_cast<std::int16_t>(most<std::int32_t>(16, font.getHeight() + 2));
    redraw();
}

// The two bags run in parallel: entry i of marks belongs to entry i of lines, so an addition must
// go to both. Nothing is redrawn here; a caller can append many lines and then redraw once, for
// example through setSelected.
void ZListBox::appendLine(const ZString& text, std::int32_t mark) {
    lines.append(new ZString(text));
    marks.appendDirect(mark);
}

void ZListBox::removeAllLines() {
    lines.clear();
    marks.clear();
    selected = -1;
    firstShown = 0;
    // Without this, a press on a new line that has the old line's index could count as the second
    // half of a double click begun on the old contents.
    lastPressLine = -1;
    redraw();
}

const ZString& ZListBox::getLineText(std::int32_t index) const {
    if (index < 0 || index >= lines.getCount()) return emptyString();
    return *static_cast<ZString*>(lines.getAt(index));
}

std::int32_t ZListBox::getLineMark(std::int32_t index) const {
    if (index < 0 || index >= marks.getCount()) return NoMark;
    return marks.getDirectDataAt(index);
}

// Counts whole lines only: an inside height of 196 with 16-pixel lines gives 12, and the 4 pixels
// left over do not count. A box too small for its frame gives 0. The height comes from insideRect
// because linesRect asks hasScrollBar, which asks this method, and the calls would never end.
std::int32_t ZListBox::getLinesShown() const {
    const long height = insideRect().getHeight();
    return height > 0 ? static_cast<std::int32_t>(height / lineHeight) : 0;
}

bool ZListBox::hasScrollBar() const {
    return getLineCount() > getLinesShown();
}

// The highest value firstShown may take, with the last line at the foot of the box: 40 lines with
// 12 shown give 28. When all lines fit it is 0.
std::int32_t ZListBox::lastFirstShown() const {
    return most<std::int32_t>(0, getLineCount() - getLinesShown());
}

void ZListBox::setFirstShown(std::int32_t index) {
    const std::int32_t kept = clampTo<std::int32_t>(index, 0, lastFirstShown());
    // Scrolling against either end clamps to the same value and costs no redraw, which matters
    // while an arrow is held down.
    if (kept == firstShown) return;
    firstShown = kept;
    redraw();
}

void ZListBox::scrollBy(std::int32_t count) {
    setFirstShown(firstShown + count);
}

bool ZListBox::doMouseWheel(std::int32_t notches) {
    // Away from the user scrolls towards the first line.
    scrollBy(-notches * kWheelLines);
    return true;
}

void ZListBox::keepSelectionShown() {
    if (selected < 0) return;
    const std::int32_t shown = most<std::int32_t>(1, getLinesShown());
    if (selected < firstShown) firstShown = selected;
    if (selected >= firstShown + shown) firstShown = selected - shown + 1;
    firstShown = clampTo<std::int32_t>(firstShown, 0, lastFirstShown());
}

// An index past the end selects the last line, and a negative one or an empty list gives -1.
// Clearing the selection leaves the scroll position alone.
void ZListBox::setSelected(std::int32_t index) {
    selected =
        getLineCount() == 0 || index < 0 ? -1 : least<std::int32_t>(index, getLineCount() - 1);
    keepSelectionShown();
    redraw();
}

// The comparison is with the selection after setSelected has clamped it, so Down on the last line
// or a press on the selected line reports nothing. The window is told after the list has been
// updated and redrawn, so its handler reads the new selection.
void ZListBox::selectByUser(std::int32_t index) {
    if (getLineCount() == 0) return;
    const std::int32_t before = selected;
    const std::int32_t first = firstShown;
    setSelected(index);
    if (selected != before) {
        if (getWindow() != nullptr) getWindow()->doControl(this, ListSelectionChanged);
    } else if (firstShown != first) {
        redraw();
    }
}

std::int32_t ZListBox::findNextStartingWith(char character) const {
    const std::int32_t count = getLineCount();
    const char wanted = lowerLetter(character);
    for (std::int32_t step = 1; step <= count; ++step) {
        const std::int32_t i = ((selected < 0 ? -1 : selected) + step) % count;
        const ZString& text = getLineText(i);
        if (text.getLength() > 0 && lowerLetter(text.charAt(0)) == wanted) return i;
    }
    return -1;
}

// --- Geometry ---------------------------------------------------------------------------------

ZRectangle ZListBox::insideRect() const {
    ZRectangle r = getBounds();
    r.inset(2, 2);
    return r;
}

ZRectangle ZListBox::linesRect() const {
    ZRectangle r = insideRect();
    if (hasScrollBar()) r.setSize(r.getWidth() - kScrollBarWidth, r.getHeight());
    return r;
}

// The empty rectangle stands for "no scroll bar": it contains no point, so hitTest passes over it,
// and thumbRect and drawScrollBar test its width for 0.
ZRectangle ZListBox::scrollBarRect() const {
    if (!hasScrollBar()) return ZRectangle(0, 0, 0, 0);
    const ZRectangle inside = insideRect();
    return ZRectangle(inside.getRight() - kScrollBarWidth, inside.getTop(), kScrollBarWidth,
                      inside.getHeight());
}

// The thumb's length is to the track as the lines shown are to all lines, and its offset is to the
// free track as firstShown is to lastFirstShown. For a bar 196 high the track is 164. With 40
// lines and 12 shown the length is 164 * 12 / 40 = 49, and at firstShown 14 of 28 the offset is
// 115 * 14 / 28 = 57. At 28 the offset is 115 and the thumb touches the lower arrow.
ZRectangle ZListBox::thumbRect() const {
    const ZRectangle bar = scrollBarRect();
    const long track = bar.getHeight() - 2 * kScrollBarWidth;
    if (bar.getWidth() == 0 || track <= 0) return ZRectangle(0, 0, 0, 0);
    const long count = getLineCount();
    const long length =
        clampTo<long>(track * getLinesShown() / most<long>(1, count), kShortestThumb, track);
    const long range = lastFirstShown();
    const long offset = range > 0 ? (track - length) * firstShown / range : 0;
    return ZRectangle(bar.getLeft(), bar.getTop() + kScrollBarWidth + offset, kScrollBarWidth,
                      length);
}

// The containment test comes first, so the distance from the top is never negative in the
// division. Points over the scroll bar lie outside linesRect and give -1.
std::int32_t ZListBox::lineAt(const ZPoint& point) const {
    const ZRectangle area = linesRect();
    if (!area.contains(point)) return -1;
    const std::int32_t line = firstShown + (point.getY() - area.getTop()) / lineHeight;
    return line < getLineCount() ? line : -1;
}

bool ZListBox::hitTest(const ZPoint& point, std::int32_t& part) {
    if (!ZControl::hitTest(point, part)) return false;
    // The base class has already set the part for a point in the bounds, and only the scroll bar
    // overrides it. The arrows are tested before the thumb, and what is left of the track is
    // divided by the thumb's top.
    const ZRectangle bar = scrollBarRect();
    if (bar.contains(point)) {
        const ZRectangle thumb = thumbRect();
        if (point.getY() < bar.getTop() + kScrollBarWidth)
            part = ScrollUpArrow;
        else if (point.getY() >= bar.getBottom() - kScrollBarWidth)
            part = ScrollDownArrow;
        else if (thumb.contains(point))
            part = ScrollThumb;
        else
            part = point.getY() < thumb.getTop() ? ScrollPageUp : ScrollPageDown;
    }
    return true;
}

// --- Drawing ----------------------------------------------------------------------------------

void ZListBox::redraw() {
    ZWindow* window = getWindow();
    // Detached or hidden, the list draws nothing of its own. drawLine and drawArrow use the window
    // without testing it and rely on their callers for this.
    if (window != nullptr && isVisible()) {
        const ZMachine& c = standardColors();
        ZRectangle frame = getBounds();
        frame.inset(1, 1);
        window->setPenWidth(1);
        window->fillRect(frame, c.white);
        // The frame of the framework's edit fields: the bevel and its black inner line.
        window->drawSunkenFrame(frame, true);
        const ZRectangle area = linesRect();
        const std::int32_t shown = getLinesShown();
        for (std::int32_t i = 0; i < shown && firstShown + i < getLineCount(); ++i)
            drawLine(firstShown + i, ZRectangle(area.getLeft(), area.getTop() + i * lineHeight,
                                                area.getWidth(), lineHeight));
        // An empty list shows its focus on the first row.
        if (focused && getLineCount() == 0 && shown > 0)
            drawFocusDots(*window,
                          ZRectangle(area.getLeft(), area.getTop(), area.getWidth(), lineHeight));
        drawScrollBar();
    }
    ZControl::redraw();
}

// Lays out one row from the left. In a row from 100 to 300 the text starts at 103, or at 121 after
// a folder. A selected text 40 pixels wide at 103 gets a highlight from 101 to 147; a long one is
// capped so that its highlight ends at 299, inside the row.
void ZListBox::drawLine(std::int32_t index, const ZRectangle& row) {
    ZWindow& window = *getWindow();
    const bool isSelected = index == selected;
    long textLeft = row.getLeft() + kTextInset;
    if (getLineMark(index) == FolderMark) {
        drawFolderMark(window, textLeft, row.getTop() + (row.getHeight() - 12) / 2);
        textLeft += kMarkWidth;
    }
    const ZRectangle textBox(textLeft, row.getTop(), row.getRight() - textLeft, row.getHeight());
    const ZString& text = getLineText(index);
    // The highlight covers the text, as the system's list boxes show a selected line.
    const long highlightWidth =
        least<long>(font.getTextWidth(text) + 2 * kTextInset, row.getRight() - textLeft + 1);
    const ZRectangle highlight(textLeft - kTextInset + 1, row.getTop(), highlightWidth,
                               row.getHeight());
    const ZColor back = isSelected ? kHighlight : standardColors().white;
    if (isSelected) window.fillRect(highlight, back);
    // One line, a pixel below the row's top: a name too long for the box is cut at its edge.
    const ZRectangle line(textBox.getLeft(), textBox.getTop() + 1, textBox.getWidth(),
                          font.getHeight());
    // The background mode belongs to the window, which other controls draw on too, so it is put
    // back after the text. Transparent drawing leaves the highlight under the letters.
    const ZGDevice::BackgroundMode mode = window.getBackgroundMode();
    window.setBackgroundMode(ZGDevice::BackgroundMode::Transparent);
    window.drawText(text, font, -2, isSelected ? kHighlightText : standardColors().black, back,
                    line);
    window.setBackgroundMode(mode);
    if (isSelected && focused) drawFocusDots(window, highlight);
}

void ZListBox::drawArrow(const ZRectangle& box, bool up, bool pressed) {
    ZWindow* window = getWindow();
    platform::DrawingContext* context = window->getDeviceContext();
    if (context == nullptr) return;
    const platform::SystemBitmap which =
        up ? (pressed ? platform::SystemBitmap::UpArrowPressed : platform::SystemBitmap::UpArrow)
           : (pressed ? platform::SystemBitmap::DownArrowPressed
                      : platform::SystemBitmap::DownArrow);
    const platform::PixelView arrow = platform::systemBitmap(which);
    context->stretch(ZGDevice::pixelRectOf(box), arrow,
                     platform::makeRect(0, 0, arrow.width, arrow.height));
}

void ZListBox::drawScrollBar() {
    const ZRectangle bar = scrollBarRect();
    if (bar.getWidth() == 0) return;
    ZWindow* window = getWindow();
    // The arrows and the track are drawn straight on the device context, and trackScrollBar calls
    // this method outside redraw, so the window is prepared here before its context is fetched.
    window->prepareDrawing();
    platform::DrawingContext* context = window->getDeviceContext();
    if (context == nullptr) return;
    const long side = kScrollBarWidth;
    drawArrow(ZRectangle(bar.getLeft(), bar.getTop(), side, side), true,
              pressedPart == ScrollUpArrow);
    drawArrow(ZRectangle(bar.getLeft(), bar.getBottom() - side, side, side), false,
              pressedPart == ScrollDownArrow);
    // The track, tiled from the checkered brush; a held page part shows dark, as the system
    // shows the track being paged.
    const long trackTop = bar.getTop() + side, trackBottom = bar.getBottom() - side;
    const platform::PixelView tile = platform::systemBitmap(platform::SystemBitmap::ScrollTrack);
    for (long y = trackTop; y < trackBottom; y += tile.height) {
        // The last tile is cut to what remains, in the source as well as the target, so the checks
        // keep their size: with a tile 8 pixels high, a 164-pixel track ends in a strip of 4.
        const long h = least<long>(tile.height, trackBottom - y);
        context->stretch(platform::makeRect(bar.getLeft(), y, side, h), tile,
                         platform::makeRect(0, 0, tile.width, h));
    }
    const ZRectangle thumb = thumbRect();
    if (pressedPart == ScrollPageUp && thumb.getTop() > trackTop)
        window->fillRect(edges(bar.getLeft(), trackTop, bar.getRight(), thumb.getTop()),
                         standardColors().black);
    if (pressedPart == ScrollPageDown && thumb.getBottom() < trackBottom)
        window->fillRect(edges(bar.getLeft(), thumb.getBottom(), bar.getRight(), trackBottom),
                         standardColors().black);
    // Drawn last, over the track tiles that were laid along its whole length.
    drawRaisedFace(*window, thumb);
}

// --- The target and keys ----------------------------------------------------------------------

bool ZListBox::wantsTarget() {
    return true;
}

bool ZListBox::becomeTarget() {
    // The list has no platform window: no field keeps the platform's focus (and its caret).
    platform::setFocus(0);
    focused = true;
    redraw();
    return true;
}

bool ZListBox::loseTarget() {
    // Only the dotted rectangle depends on the focus. The selected line keeps its highlight
    // colours after the list loses the target.
    focused = false;
    redraw();
    return false;
}

bool ZListBox::doProcessKey(std::int8_t character, std::int16_t modifiers) {
    // The same argument carries a key code on a key-down message and a typed character otherwise.
    // The two share one range of numbers, so they have to be told apart before the switch.
    if (keys::isKeyDownMessage()) {
        // One line less than the box shows, so a line of the old page stays in view after a page
        // step; at least 1, so the keys still move in a very low box.
        const std::int32_t page = most<std::int32_t>(1, getLinesShown() - 1);
        const std::int32_t last = getLineCount() - 1;
        const std::int32_t from = selected;
        switch (static_cast<unsigned char>(character)) {
            case platform::vk::Up:
                selectByUser(from < 0 ? 0 : most<std::int32_t>(0, from - 1));
                return true;
            case platform::vk::Down:
                selectByUser(from < 0 ? 0 : from + 1);
                return true;
            case platform::vk::PageUp:
                selectByUser(most<std::int32_t>(0, (from < 0 ? 0 : from) - page));
                return true;
            case platform::vk::PageDown:
                selectByUser((from < 0 ? 0 : from) + page);
                return true;
            case platform::vk::Home:
                selectByUser(0);
                return true;
            case platform::vk::End:
                selectByUser(last);
                return true;
            default:
                return false;
        }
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
    // Control characters (Enter, Escape, Backspace...) and Control combinations are the window's.
    const auto code = static_cast<unsigned char>(character);
    // The unsigned copy keeps bytes from 0x80 up out of this test; as signed values they would be
    // negative and count as control characters. A printable character is consumed even when no
    // line matches.
    if (code < 0x20 || code == 0x7F || keys::hasControl(modifiers)) return false;
    const std::int32_t line = findNextStartingWith(static_cast<char>(character));
    if (line >= 0) selectByUser(line);
    return true;
}

// --- Presses ----------------------------------------------------------------------------------

bool ZListBox::tracksItself() {
    return true;
}

// The order counts: the button is tested before anything else, so a released button ends the press
// with the point unchanged. Idle processing may detach the list, which is why the window is looked
// at again for the result.
bool ZListBox::pressContinues(ZPoint& where) {
    if (gMouse == nullptr || !gMouse->isButtonDown()) return false;
    if (gApplication != nullptr) gApplication->doProcessIdle();
    // The press may last: show what it changed and give the processor back, as the loop's
    // own empty passes do.
    platform::presentDisplay();
    platform::idlePause();
    gMouse->getPosition(getWindow(), where);
    return getWindow() != nullptr;
}

void ZListBox::doControlTrack(const ZPoint& point, std::int16_t, std::int32_t part) {
    // Cleared before the early return, so that a press on an emptied list cannot make clicked
    // report a choice left from an earlier press.
    pressChoseLine = false;
    if (getWindow() == nullptr || getLineCount() == 0) return;
    // The window may close during the idle passes of the press; the list stays alive to its end.
    ZThing::assign(this);
    if (part == InsideControl)
        trackLines(point);
    else if (part == ScrollThumb)
        trackThumb(point);
    else
        trackScrollBar(point, part);
    ZThing::unassign(this);
}

void ZListBox::trackLines(const ZPoint& point) {
    const std::int32_t line = lineAt(point);
    if (line < 0) return;
    const std::uint32_t time = ZApplication::getCurrentMessage().time;
    // The unsigned difference stays right when the millisecond clock wraps: from 0xFFFFFF00 to
    // 0x50 is 0x150, or 336 ms, still within the 500.
    const bool secondPress = line == lastPressLine && time - lastPressTime <= kDoubleClickTime;
    selectByUser(line);
    if (secondPress) {
        // A third press starts a new double click rather than ending another one.
        lastPressLine = -1;
        pressChoseLine = true;
        return;
    }
    lastPressLine = line;
    lastPressTime = time;
    // A drag moves the selection along, and scrolls it along past the box's top or bottom.
    ZPoint where(point);
    while (pressContinues(where)) {
        const ZRectangle area = linesRect();
        std::int32_t over = -1;
        // Above or below the box, the target is the line just outside the visible ones, and
        // selecting it scrolls by one line a pass. Level with the lines, the left edge stands in
        // for the mouse's x, so a drag that strays sideways still follows. The ends of the list
        // stop it.
        if (where.getY() < area.getTop())
            over = most<std::int32_t>(0, firstShown - 1);
        else if (where.getY() >= area.getBottom())
            over = least<std::int32_t>(getLineCount() - 1, firstShown + getLinesShown());
        else
            over = lineAt(ZPoint(area.getLeft(), where.getY()));
        if (over >= 0 && over != selected) {
            selectByUser(over);
            // A press that dragged the selection is no longer a click, so the next press must not
            // pair with it.
            lastPressLine = -1;
        }
    }
}

void ZListBox::trackScrollBar(const ZPoint& point, std::int32_t part) {
    pressedPart = part;
    ZTimer repeat;
    repeat.setRepeatMode(0);
    bool stepped = false;
    pressedPart = 0;
    ZPoint where(point);
    do {
        // The part steps only while the mouse is over it (a page part: while the thumb has not
        // reached the mouse).
        std::int32_t now = NoPart;
        // The part is found afresh on each pass because scrolling moves the thumb. Once the thumb
        // lies under the mouse, the answer is no longer the page part and the paging stops. As the
        // test of the button comes at the end of the loop, even a very short click makes one step.
        hitTest(where, now);
        const bool over = now == part;
        if (pressedPart != (over ? part : 0)) {
            pressedPart = over ? part : 0;
            // Only the pushed-in look has changed, so the bar is drawn without the lines.
            drawScrollBar();
        }
        if (over && (!stepped || repeat.hasExpired())) {
            const std::int32_t page = most<std::int32_t>(1, getLinesShown() - 1);
            if (part == ScrollUpArrow) scrollBy(-1);
            if (part == ScrollDownArrow) scrollBy(1);
            if (part == ScrollPageUp) scrollBy(-page);
            if (part == ScrollPageDown) scrollBy(page);
            // The first step starts the 250 ms wait. The step after that wait changes the interval
            // to 50 ms, and from then on the interval matches and the timer is not started again.
            if (!stepped)
                repeat.start(kFirstRepeatDelay);
            else if (repeat.getInterval() != kRepeatDelay)
                repeat.start(kRepeatDelay);
            stepped = true;
        }
    } while (pressContinues(where));
    pressedPart = 0;
    drawScrollBar();
}

// Each position is worked out from the line and the point where the press began, not from the
// previous pass, so rounding does not add up and moving the mouse back restores the first line.
void ZListBox::trackThumb(const ZPoint& point) {
    const ZRectangle start = thumbRect();
    const long track = scrollBarRect().getHeight() - 2 * kScrollBarWidth - start.getHeight();
    const std::int32_t range = lastFirstShown();
    const std::int32_t from = firstShown;
    ZPoint where(point);
    while (pressContinues(where)) {
        // With no free track or nothing to scroll, the loop still runs until the button is
        // released, and the division below is avoided.
        if (track <= 0 || range == 0) continue;
        const long moved = where.getY() - point.getY();
        // To the nearest line: the thumb stays under the mouse.
        const long lines = (moved * range * 2 + (moved >= 0 ? track : -track)) / (2 * track);
        setFirstShown(static_cast<std::int32_t>(from + lines));
    }
}

void ZListBox::clicked(std::int32_t) {
    // A selection made during the press was reported at once; only the choice is left.
    const bool chose = pressChoseLine;
    // Cleared before the window is told, because the handler may run further events or close the
    // window. Nothing of the list is used after the call.
    pressChoseLine = false;
    if (chose && getWindow() != nullptr) getWindow()->doControl(this, ListLineChosen);
}
