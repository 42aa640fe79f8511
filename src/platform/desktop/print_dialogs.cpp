// The print and page-setup dialogs: modal platform windows in the Windows 95 look (group frames,
// a list of printers, a file name field, paper choices, OK and Cancel), each running its own
// message loop as a message box does.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "desktop_testing.h"
#include "desktop_windows.h"
#include "display.h"
#include "drawing.h"
#include "folder_files.h"
#include "fonts.h"
#include "host.h"
#include "input.h"
#include "message_box.h"
#include "messages.h"
#include "modal_window.h"
#include "print_dialogs.h"
#include "smooth_shapes.h"
#include "text.h"
#include "ui_drawing.h"
#include "ui_text.h"

namespace platform {
namespace {

using detail::edgeRing;
using detail::fillArea;
using detail::focusRectangle;
using detail::insetRect;
constexpr Pixel kBlack = detail::colour::Black;
constexpr Pixel kWhite = detail::colour::White;
constexpr Pixel kFace = detail::colour::Face;
constexpr Pixel kShadow = detail::colour::Shadow;
constexpr Pixel kHighlight = detail::colour::Highlight;

// Pixel sizes shared by both dialogs. The list's height is worked out from kRowHeight, so a change
// there also changes the list's rectangle, but not the frames and labels placed by plain numbers.
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kRowHeight = 16;

// Handed to runModalWindow as its `shown` callback by runDialog, so it is told of the print and
// the page-setup window alike. Null means nobody is told.
void (*observer)(WindowHandle) = nullptr;
// Each responder, when set, replaces its whole dialog in the matching show function; the run
// functions do not look at them.
bool (*printResponder)(PrintSettings&) = nullptr;
bool (*pageSetupResponder)(PaperSize&) = nullptr;

// --- drawing ---

// The sunken white well of a list or an edit field (the Windows 95 client edge).
void sunkenWell(PixelView v, const PixelRect& r, bool enabled) {
    // Two rings of one pixel each, then the fill. Everything placed inside a well therefore starts
    // at an inset of 2, and the list takes 4 off its height to count its rows.
    edgeRing(v, r, kShadow, kWhite);
    edgeRing(v, insetRect(r, 1), kBlack, kFace);
    fillArea(v, insetRect(r, 2), enabled ? kWhite : kFace);
}

// An etched group frame with its title over the top line.
void groupFrame(PixelView v, const PixelRect& r, const std::string& title) {
    // The frame starts 6 pixels lower than the given rectangle, so that its top line runs through
    // the middle of the 13-pixel-high title.
    const PixelRect outer{r.left, r.top + 6, r.width, r.height - 6};
    edgeRing(v, outer, kShadow, kWhite);
    edgeRing(v, insetRect(outer, 1), kWhite, kShadow);
    int w = 0, h = 0;
    detail::UiTextStyle ts;
    detail::measureUiText(title, ts, -1, &w, &h);
    const PixelRect label{r.left + 8, r.top, w + 4, 13};
    // Wipes out the piece of the top line behind the title, with 2 pixels to spare on either side.
    // It has to come after the rings and before the text.
    fillArea(v, label, kFace);
    detail::drawUiTextLine(v, offsetRect(label, 2, 0), title, ts);
}

void label(PixelView v, const PixelRect& r, const std::string& text, bool greyed = false) {
    const detail::UiTextStyle style;
    detail::drawLabel(v, r, detail::MnemonicLabel{text, -1}, detail::uiTextFont(style),
                      style.colour, TextAlignment::Left, greyed);
}

// `pressed` is only the look of the button. What a press leads to is decided in Dialog::handle
// when the key or the mouse button is let go.
struct Button {
    PixelRect rect;
    const char* title = "";
    bool pressed = false;
};

// The black ring of the default button takes one pixel from the bevel, through the local `r`.
// Title and focus rectangle are placed from `b.rect` instead, so they stay put when the default
// moves to the other button and shift by one pixel only when pressed.
void drawButton(PixelView v, const Button& b, bool isDefault, bool focused) {
    PixelRect r = b.rect;
    fillArea(v, r, kFace);
    if (isDefault) {
        edgeRing(v, r, kBlack, kBlack);
        r = insetRect(r, 1);
    }
    if (b.pressed) {
        edgeRing(v, r, kShadow, kShadow);
    } else {
        edgeRing(v, r, kWhite, kBlack);
        edgeRing(v, insetRect(r, 1), kFace, kShadow);
    }
    detail::UiTextStyle ts;
    ts.justification = 1;
    const PixelRect text = b.pressed ? offsetRect(b.rect, 1, 1) : b.rect;
    detail::drawUiTextLine(v, text, b.title, ts);
    if (focused)
        focusRectangle(v,
                       b.pressed ? offsetRect(insetRect(b.rect, 4), 1, 1) : insetRect(b.rect, 4));
}

// A radio button: the 12 x 12 sunken circle, with the dot when chosen.
void drawRadio(PixelView v, int x, int y, bool chosen) {
    PixelView area = subView(v, PixelRect{x, y, 12, 12});
    // The arcs and circles below are centred on (6, 6) and need the full square, so a button that
    // is cut off by the view is left out altogether.
    if (area.empty() || area.width < 12 || area.height < 12) return;
    // Upper left half dark, lower right half light, as the 3D edge.
    strokeSmoothArc(area, 6, 6, 5.5, -0.25 * M_PI, 0.75 * M_PI, kWhite);
    strokeSmoothArc(area, 6, 6, 5.5, 0.75 * M_PI, 1.75 * M_PI, kShadow);
    // Drawn after the arcs: with a radius of 4.2 it covers the inside and leaves the ring at 5.5
    // standing, and the dot then goes on top.
    fillSmoothCircle(area, 6, 6, 4.2, kWhite);
    if (chosen) fillSmoothCircle(area, 6, 6, 2.0, kBlack);
}

// --- text of the file field: code points, shown in code page 1252, written out as UTF-8 ---

std::u32string fromUtf8(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow, and the mask keeps its payload bits. For E2
        // 82 AC, `extra` is 2 and the mask 0x3F >> 2 = 0x0F, which gives 2; the next bytes make it
        // 2 * 64 + 2 = 130 and then 130 * 64 + 44 = 8364, the euro sign U+20AC.
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        if (c >= 0x80 && c < 0xC0) extra = 0, cp = 0xFFFD;  // a stray continuation byte
        std::size_t j = i + 1;
        // The test on `j` keeps a sequence cut short by the end of the string from reading past
        // it; the bits gathered so far are kept as the code point.
        for (int k = 0; k < extra && j < s.size(); ++k, ++j) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
        }
        out += cp;
        i = j;
    }
    return out;
}

// The reverse of fromUtf8, choosing one to four bytes by the size of the code point. U+00E9 takes
// the second branch: 0xC0 | 3 and 0x80 | 0x29, so C3 A9.
std::string toUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Gives exactly one byte per code point, which lets an index into the text serve as a length in
// the shown string. Characters outside the two ranges appear as '?', but on the screen only: the
// path is made from the code points themselves.
std::string shown(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) out += (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) ? static_cast<char>(c) : '?';
    return out;
}

// A single-line edit field: the caret, "everything selected" (as a field is when tabbed into),
// scrolled so that the caret shows.
struct EditField {
    PixelRect rect;
    // Held as code points rather than UTF-8 bytes, so that the caret and the editing keys step
    // over whole characters.
    std::u32string text;
    // An index between characters, from 0 to text.size() inclusive; at the end it stands behind
    // the last character.
    std::size_t caret = 0;
    bool allSelected = false;
    // How many pixels of the text are hidden to the left of the well.
    int scroll = 0;

    FontDescription font() const { return systemGuiFont(); }
    // Width in pixels of the first `n` characters, measured in the shown form. The caret, the
    // scrolling and the mouse all use it, so they agree on where a character begins.
    int advanceTo(std::size_t n) const {
        const std::string s = shown(text.substr(0, n));
        return textAdvance(font(), s.data(), s.size());
    }
    // Scrolls by the least that brings the caret back in. The 6 is the 2-pixel border on both
    // sides, the pixel before the text and the caret's own width. In a field 296 wide `inner` is
    // 290: a caret at 300 gives scroll 10 and is drawn in the last column of the well. Needed
    // after every change of the caret or the text, and only valid once `rect` is set.
    void keepCaretVisible() {
        const int inner = rect.width - 6;
        const int x = advanceTo(caret);
        if (x - scroll > inner) scroll = x - inner;
        if (x - scroll < 0) scroll = x;
        scroll = std::max(0, scroll);
    }
    // The selection is all or nothing, so replacing it means emptying the field. Without a
    // selection this does nothing, and type() can call it unconditionally.
    void replaceSelection() {
        if (!allSelected) return;
        text.clear();
        caret = 0;
        allSelected = false;
    }
    void type(char32_t c) {
        replaceSelection();
        text.insert(text.begin() + static_cast<long>(caret), c);
        ++caret;
        keepCaretVisible();
    }
    // Editing keys; answers whether the key was one.
    bool key(int vkey) {
        switch (vkey) {
            case vk::Back:
                if (allSelected) {
                    replaceSelection();
                } else if (caret > 0) {
                    // The caret steps back first and the character it then stands before is
                    // removed: in "abc" with the caret at 2, it goes to 1 and "b" disappears.
                    text.erase(--caret, 1);
                }
                break;
            case vk::Delete:
                if (allSelected) {
                    replaceSelection();
                } else if (caret < text.size()) {
                    text.erase(caret, 1);
                }
                break;
            case vk::Left:
                // With everything selected, Left drops the selection and goes to the start, and
                // Right goes to the end, instead of moving by one character.
                if (caret > 0 && !allSelected) --caret;
                if (allSelected) caret = 0;
                allSelected = false;
                break;
            case vk::Right:
                if (caret < text.size()) ++caret;
                if (allSelected) caret = text.size();
                allSelected = false;
                break;
            case vk::Home:
                caret = 0;
                allSelected = false;
                break;
            case vk::End:
                caret = text.size();
                allSelected = false;
                break;
            default:
                // Tells Dialog::handle that nothing changed, so that it does not redraw. Printable
                // keys end here too and arrive later as characters through type().
                return false;
        }
        keepCaretVisible();
        return true;
    }
    void clickAt(int x) {
        allSelected = false;
        // Turns the window position into a distance from the start of the text: the 3 is the
        // border of 2 and the gap of 1, and the scrolled-off part is added back. A click left of
        // the text comes out negative and leaves the caret at 0.
        const int target = x - rect.left - 3 + scroll;
        std::size_t best = 0;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (advanceTo(i) <= target) best = i;
        }
        // The caret goes to the nearer edge of the character clicked.
        if (best < text.size()) {
            // With character edges at 10 and 18, a click at 15 is 5 past the left edge and 3
            // before the right one, so the caret goes to 18. In an exact tie it stays on the left.
            const int a = advanceTo(best), b = advanceTo(best + 1);
            if (target - a > b - target) ++best;
        }
        caret = best;
        keepCaretVisible();
    }
    void draw(PixelView v, bool enabled, bool focused) const {
        sunkenWell(v, rect, enabled);
        const PixelRect inner = insetRect(rect, 2);
        DrawingContext context;
        context.attach(v);
        // Scrolled text begins left of the well and may run past its right end; the clip keeps it
        // off the border and the dialog around it.
        context.setClip(inner);
        const FontDescription f = font();
        const int lineHeight = measureFont(f).height;
        const int top = inner.top + (inner.height - lineHeight) / 2;
        const std::string s = shown(text);
        const int textLeft = inner.left + 1 - scroll;
        // The selection is shown only while the field has the focus. `allSelected` itself survives
        // the focus moving away, and the text then turns back to black on white.
        if (allSelected && focused && !s.empty()) {
            context.fillRect(
                PixelRect{textLeft, top, textAdvance(f, s.data(), s.size()), lineHeight},
                kHighlight);
        }
        TextStyle style;
        style.font = f;
        style.colour = !enabled ? kShadow : (allSelected && focused) ? kWhite : kBlack;
        // One line however long: the box is as wide as the text.
        const PixelRect box{textLeft, top, textAdvance(f, s.data(), s.size()) + 1, lineHeight};
        drawText(context, s.data(), s.size(), box, style);
        // A selected field shows its bar instead of a caret, so the two are never drawn together.
        if (focused && enabled && !allSelected) {
            context.fillRect(
                PixelRect{inner.left + 1 + advanceTo(caret) - scroll, top, 1, lineHeight}, kBlack);
        }
    }
};

// --- the dialog window and its loop ---

class Dialog {
  public:
    virtual ~Dialog() = default;
    // runModalWindow watches this by reference, and setting it is how every path through the
    // dialog ends the loop. Set without `confirmed`, it means cancelled.
    bool done = false;
    // Set in confirm() alone, after mayConfirm() has agreed; runDialog returns it as the answer.
    bool confirmed = false;
    // Index of the part with the focus, counted in Tab order: the dialog's own parts from 0, then
    // OK and Cancel as the last two.
    int focus = 0;
    Button ok{PixelRect{}, "OK"};
    Button cancel{PixelRect{}, "Cancel"};
    int focusCount = 3;  // the dialog's own parts come first, then OK and Cancel
    WindowHandle window = 0;

    virtual void paintContent(PixelView v) = 0;
    // Keys for the part with the focus; answers whether it took the key.
    virtual bool partKey(int vkey) = 0;
    virtual void partChar(char32_t) {}
    virtual void partClick(int x, int y, bool doubleClick) = 0;
    // Asked before the dialog closes with OK. Answering false keeps it open, and an override may
    // run boxes of its own meanwhile.
    virtual bool mayConfirm() { return true; }
    // Looked at by moveFocus alone, to step over a part. An override must leave OK and Cancel
    // enabled, so that Tab has somewhere to land.
    virtual bool partEnabled(int) const { return true; }

    int okIndex() const { return focusCount - 2; }
    int cancelIndex() const { return focusCount - 1; }

    // Redraws the whole client area from the background up, whatever part was invalid. OK carries
    // the default ring unless Cancel has the focus, which matches what Enter does in handle().
    void paint(PixelView v) {
        fillArea(v, PixelRect{0, 0, v.width, v.height}, kFace);
        paintContent(v);
        drawButton(v, ok, focus != cancelIndex(), focus == okIndex());
        drawButton(v, cancel, focus == cancelIndex(), focus == cancelIndex());
    }
    void redraw() { invalidateRect(window, nullptr, false); }

    void confirm() {
        if (!mayConfirm()) return;
        confirmed = true;
        done = true;
    }
    void moveFocus(int step) {
        for (int i = 0; i < focusCount; ++i) {
            // Adding focusCount keeps the sum from going negative: with 4 parts, Shift+Tab from 0
            // gives (0 - 1 + 4) % 4 = 3, Cancel. In the print dialog with a real printer chosen,
            // Tab from the list passes 1, the disabled field, and stops at 2, OK. The loop makes
            // at most one full round.
            focus = (focus + step + focusCount) % focusCount;
            if (partEnabled(focus)) break;
        }
        focusChanged();
        redraw();
    }
    // Called when Tab or a press on a button has moved the focus. A partClick that sets `focus`
    // itself does not come through here, so a click in the file field places the caret instead of
    // selecting everything.
    virtual void focusChanged() {}

    // Mouse tracking of the two buttons, as the message box tracks its one.
    Button* tracked = nullptr;

    std::intptr_t handle(std::uint32_t number, std::uintptr_t wParam, std::intptr_t lParam) {
        switch (number) {
            case message::Paint: {
                PaintSession s = beginPaint(window);
                if (!s.pixels.empty()) paint(s.pixels);
                // Widens the painted area to the full client area, since paint() has drawn all of
                // it.
                s.area = PixelRect{0, 0, s.pixels.width, s.pixels.height};
                endPaint(s);
                return 0;
            }
            case message::EraseBackground:
                // Reports the background as dealt with: paint() fills it, and erasing it
                // separately would only flicker.
                return 1;
            case message::Close:
                // Only ends the loop; the window is destroyed by runModalWindow once it has
                // returned from its loop, not here.
                done = true;
                return 0;
            case message::KeyDown:
            case message::SysKeyDown: {
                const int key = static_cast<int>(wParam);
                // Escape, Enter and Tab are taken before the focused part is asked, so a part
                // cannot use them for itself.
                if (key == vk::Escape) {
                    done = true;
                } else if (key == vk::Return) {
                    if (focus == cancelIndex()) {
                        done = true;
                    } else {
                        confirm();
                    }
                } else if (key == vk::Tab) {
                    moveFocus(isKeyDown(vk::Shift) ? -1 : 1);
                } else if (key == vk::Space && (focus == okIndex() || focus == cancelIndex())) {
                    Button& b = focus == okIndex() ? ok : cancel;
                    b.pressed = true;
                    redraw();
                } else if (focus < okIndex() && partKey(key)) {
                    redraw();
                }
                return defaultWindowProcedure(window, number, wParam, lParam);
            }
            case message::KeyUp:
                if (static_cast<int>(wParam) == vk::Space && (ok.pressed || cancel.pressed)) {
                    // Which button was held must be read before both are cleared. The release is
                    // put in the redraw before confirm(), because that may open a message box over
                    // the dialog.
                    const bool wasOk = ok.pressed;
                    ok.pressed = cancel.pressed = false;
                    redraw();
                    if (wasOk) {
                        confirm();
                    } else {
                        done = true;
                    }
                }
                return 0;
            case message::Char:
                // Backspace, Enter, Tab and Escape also arrive as control characters below 0x20,
                // and 0x7F is one too. They are dropped here because KeyDown has already acted on
                // them.
                if (wParam >= 0x20 && wParam != 0x7F && focus < okIndex()) {
                    partChar(static_cast<char32_t>(wParam));
                    redraw();
                }
                return 0;
            case message::LButtonDown:
            case message::LButtonDoubleClick: {
                const int x = pointX(lParam), y = pointY(lParam);
                // The buttons come before the dialog's own parts. The capture makes sure the
                // release arrives even when the pointer has left the window, and a double click on
                // a button counts as another press.
                for (Button* b : {&ok, &cancel}) {
                    if (b->rect.contains(x, y)) {
                        tracked = b;
                        b->pressed = true;
                        focus = b == &ok ? okIndex() : cancelIndex();
                        setCapture(window);
                        focusChanged();
                        redraw();
                        return 0;
                    }
                }
                partClick(x, y, number == message::LButtonDoubleClick);
                redraw();
                return 0;
            }
            case message::MouseMove:
                if (tracked != nullptr) {
                    // Sliding off the held button lets it pop up and sliding back presses it
                    // again; `tracked` stays set all the while, so the press is not lost.
                    const bool over = tracked->rect.contains(pointX(lParam), pointY(lParam));
                    if (over != tracked->pressed) {
                        tracked->pressed = over;
                        redraw();
                    }
                }
                return 0;
            case message::LButtonUp:
                if (tracked != nullptr) {
                    // Tracking and capture are given up before the button acts, since confirm()
                    // may run another modal loop that needs the mouse. Releasing outside the
                    // button does nothing more.
                    Button* b = tracked;
                    tracked = nullptr;
                    releaseCapture();
                    const bool hit = b->rect.contains(pointX(lParam), pointY(lParam));
                    b->pressed = false;
                    redraw();
                    if (hit) {
                        if (b == &ok) {
                            confirm();
                        } else {
                            done = true;
                        }
                    }
                }
                return 0;
            default:
                return defaultWindowProcedure(window, number, wParam, lParam);
        }
    }
};

// Leads from the window to its Dialog through the user data set in runDialog. A message that finds
// no dialog there gets the default treatment.
std::intptr_t dialogProcedure(WindowHandle window, std::uint32_t number, std::uintptr_t wParam,
                              std::intptr_t lParam) {
    auto* dialog = static_cast<Dialog*>(getWindowUserData(window));
    if (dialog == nullptr) return defaultWindowProcedure(window, number, wParam, lParam);
    return dialog->handle(number, wParam, lParam);
}

// Runs the dialog to its end and answers whether it was confirmed. The window keeps a plain
// pointer to `dialog`, which is sound because the window is gone before this returns and the
// caller's object is still there. A host that is not running or a window that cannot be made
// counts as cancelled.
bool runDialog(Dialog& dialog, const char* title, WindowHandle owner, int clientWidth,
               int clientHeight) {
    if (!isHostRunning()) return false;
    detail::ModalWindowDescription d;
    d.title = title;
    d.clientWidth = clientWidth;
    d.clientHeight = clientHeight;
    d.owner = owner;
    d.procedure = dialogProcedure;
    d.userData = &dialog;
    // Without this the double clicks that confirm a printer or a paper would not be reported as
    // such.
    d.doubleClicks = true;
    dialog.window = detail::createModalWindow(d);
    if (dialog.window == 0) return false;
    detail::runModalWindow(dialog.window, dialog.done, observer);
    return dialog.confirmed;
}

// --- the print dialog ---

class PrintDialog : public Dialog {
  public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 250;
    // Focus indices of the two parts; they must stay below okIndex(), which is 2 with the
    // focusCount of 4.
    static constexpr int kList = 0, kField = 1;

    // Must hold at least one entry: chosen() indexes it without a test and select() takes size() -
    // 1.
    std::vector<PrinterInfo> printers;
    std::size_t selected = 0;
    // Index of the printer in the top row of the list, which shows four at a time.
    std::size_t firstShown = 0;
    PixelRect list{84, 26, 296, 4 * kRowHeight + 4};
    EditField field;

    explicit PrintDialog(const PrintSettings& settings) {
        focusCount = 4;
        printers = listPrinters();
        // The default destination is selected first and an entry named by the settings then
        // overrides it. A name that is not in the list leaves the default standing.
        for (std::size_t i = 0; i < printers.size(); ++i) {
            if (printers[i].isDefault) selected = i;
        }
        for (std::size_t i = 0; i < printers.size(); ++i) {
            if (!settings.printer.empty() && printers[i].name == settings.printer) selected = i;
        }
        field.rect = PixelRect{84, 182, 296, 21};
        field.text =
            fromUtf8(settings.toFile && !settings.filePath.empty() ? settings.filePath
                                                                   : defaultDocumentPath());
        // Starting at the end scrolls a long path so that the file name shows rather than the
        // leading folders.
        field.caret = field.text.size();
        field.keepCaretVisible();
        // From the right: Cancel starts at 400 - 75 - 12 = 313 and OK at 400 - 150 - 20 = 230,
        // which leaves 8 pixels between them.
        ok.rect = PixelRect{kWidth - 2 * kButtonWidth - 20, kHeight - kButtonHeight - 12,
                            kButtonWidth, kButtonHeight};
        cancel.rect = PixelRect{kWidth - kButtonWidth - 12, kHeight - kButtonHeight - 12,
                                kButtonWidth, kButtonHeight};
        keepSelectionVisible();
    }

    const PrinterInfo& chosen() const { return printers[selected]; }
    bool fileChosen() const { return chosen().isFile; }
    int rowsShown() const { return (list.height - 4) / kRowHeight; }

    // Moves the list only when the selection has left it. With 4 rows from 0, selecting entry 5
    // gives firstShown = 5 + 1 - 4 = 2, so rows 2 to 5 show and the selection is the last of them.
    void keepSelectionVisible() {
        const auto rows = static_cast<std::size_t>(rowsShown());
        if (selected < firstShown) firstShown = selected;
        if (selected >= firstShown + rows) firstShown = selected + 1 - rows;
    }

    bool partEnabled(int part) const override { return part != kField || fileChosen(); }

    void focusChanged() override {
        // Coming in by Tab selects the whole name, so that typing replaces it. An empty field
        // stays unselected and shows its caret.
        if (focus == kField) field.allSelected = !field.text.empty();
    }

    void paintContent(PixelView v) override {
        groupFrame(v, PixelRect{10, 6, kWidth - 20, 152}, "Printer");
        label(v, PixelRect{20, 26, 60, kRowHeight}, "Name:");
        sunkenWell(v, list, true);
        const PixelRect inner = insetRect(list, 2);
        for (int r = 0; r < rowsShown(); ++r) {
            const std::size_t i = firstShown + static_cast<std::size_t>(r);
            if (i >= printers.size()) break;
            const PixelRect row{inner.left, inner.top + r * kRowHeight, inner.width, kRowHeight};
            detail::UiTextStyle ts;
            if (i == selected) {
                // The selected row keeps a face-coloured bar when the focus is elsewhere, so the
                // chosen printer can still be seen.
                fillArea(v, row, focus == kList ? kHighlight : kFace);
                ts.colour = focus == kList ? kWhite : kBlack;
                if (focus == kList) focusRectangle(v, row);
            }
            detail::drawUiTextLine(v, PixelRect{row.left + 3, row.top, row.width - 6, row.height},
                                   printers[i].name, ts);
        }
        const PrinterInfo& p = chosen();
        label(v, PixelRect{20, list.bottom() + 8, 60, kRowHeight}, "Where:");
        label(v, PixelRect{84, list.bottom() + 8, 296, kRowHeight},
              p.description.empty() ? std::string("-") : p.description);
        label(v, PixelRect{20, list.bottom() + 8 + kRowHeight + 4, 60, kRowHeight}, "Paper:");
        label(v, PixelRect{84, list.bottom() + 8 + kRowHeight + 4, 296, kRowHeight},
              paperName(p.paper));
        groupFrame(v, PixelRect{10, 162, kWidth - 20, 52}, saveAsPdfName);
        label(v, PixelRect{20, field.rect.top, 62, field.rect.height}, "File name:", !fileChosen());
        field.draw(v, fileChosen(), focus == kField);
    }

    void select(std::size_t i) {
        // Clamps to the last entry, which lets Down pass selected + 1 without a test. Going up
        // needs its own test in partKey, because an unsigned 0 - 1 would wrap round to the last
        // entry.
        selected = std::min(i, printers.size() - 1);
        keepSelectionVisible();
    }

    bool partKey(int key) override {
        if (focus == kList) {
            if (key == vk::Up && selected > 0) select(selected - 1);
            if (key == vk::Down) select(selected + 1);
            if (key == vk::Home) select(0);
            if (key == vk::End) select(printers.size() - 1);
            // Answers true for a list key even at either end of the list, where the selection does
            // not move.
            return key == vk::Up || key == vk::Down || key == vk::Home || key == vk::End;
        }
        if (focus == kField) return field.key(key);
        return false;
    }

    void partChar(char32_t c) override {
        if (focus == kField && fileChosen()) field.type(c);
    }

    void partClick(int x, int y, bool doubleClick) override {
        if (insetRect(list, 2).contains(x, y)) {
            // The 2 is the well's border. A click at y = 50 gives (50 - 26 - 2) / 16 = 1, the
            // second row shown; below the last printer the test that follows ignores it.
            const std::size_t row = static_cast<std::size_t>((y - list.top - 2) / kRowHeight);
            if (firstShown + row < printers.size()) {
                select(firstShown + row);
                focus = kList;
                if (doubleClick) confirm();
            }
        } else if (field.rect.contains(x, y) && fileChosen()) {
            focus = kField;
            field.clickAt(x);
        }
    }

    // Used both for the checks in mayConfirm and for the result in runPrintDialog, so the name
    // that was checked is the one handed out.
    std::string path() const { return expandHomeFolder(toUtf8(field.text)); }

    // A file name that cannot be saved to is refused with a box that says why (and a beep), and
    // the dialog stays; a file that exists is replaced only when the user says so.
    bool mayConfirm() override {
        if (!fileChosen()) return true;
        const std::string p = path();
        const auto slash = p.rfind('/');
        // "report.pdf" is looked for in ".", "/report.pdf" in "/" and "/a/b/report.pdf" in "/a/b".
        // The root needs its own case, as cutting at position 0 would leave an empty name.
        const std::string folder = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : p.substr(0, slash);
        std::string problem;
        // The first check that fails supplies the message, so the order matters: p.back() needs a
        // name that is not empty, and a folder is asked whether it refuses only once it is known
        // to exist.
        if (p.empty() || p.back() == '/')
            problem = "Type the name of the PDF file to save the document in.";
        else if (folderExists(p))
            problem = p + " is a folder. Type the name of a file in it.";
        else if (!folderExists(folder))
            problem = "The folder " + folder + " does not exist.";
        else if (const std::string refusal = folderRefusal(folder); !refusal.empty())
            problem = "The document cannot be saved in " + folder + " (" + refusal + ").";
        if (!problem.empty()) {
            beep();
            runMessageBox(MessageBoxIcon::Warning, "Print", problem.c_str());
            return false;
        }
        if (!fileExists(p)) return true;
        const std::string question = p + " already exists. Do you want to replace it?";
        // No answers false, which returns to the dialog with the name as it was typed.
        return runQuestionBox("Print", question.c_str());
    }
};

// --- the page-setup dialog ---

class PageSetupDialog : public Dialog {
  public:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 184;
    // A working copy: the caller's paper is changed by runPageSetupDialog after confirmation, so
    // cancelling leaves it alone.
    PaperSize paper;
    // In the order A4, Letter, which paintContent and partClick both rely on.
    PixelRect choices[2] = {PixelRect{20, 28, 180, 20}, PixelRect{20, 56, 180, 20}};
    PixelRect preview{222, 10, 126, 128};

    explicit PageSetupDialog(PaperSize start) : paper(start) {
        focusCount = 3;
        ok.rect = PixelRect{kWidth - 2 * kButtonWidth - 20, kHeight - kButtonHeight - 12,
                            kButtonWidth, kButtonHeight};
        cancel.rect = PixelRect{kWidth - kButtonWidth - 12, kHeight - kButtonHeight - 12,
                                kButtonWidth, kButtonHeight};
    }

    void paintContent(PixelView v) override {
        groupFrame(v, PixelRect{10, 6, 200, 82}, "Paper");
        const PaperSize sizes[2] = {PaperSize::A4, PaperSize::Letter};
        for (int i = 0; i < 2; ++i) {
            const PixelRect& c = choices[i];
            drawRadio(v, c.left, c.top + 4, paper == sizes[i]);
            const PixelRect text{c.left + 18, c.top, c.width - 18, c.height};
            label(v, text, paperName(sizes[i]));
            if (focus == 0 && paper == sizes[i]) {
                int w = 0, h = 0;
                detail::UiTextStyle ts;
                detail::measureUiText(paperName(sizes[i]), ts, -1, &w, &h);
                focusRectangle(v, PixelRect{text.left - 2, c.top + 2, w + 4, c.height - 4});
            }
        }
        label(v, PixelRect{20, 96, 190, kRowHeight}, "Margins: 1/4 in on every side");
        // The sheet, to scale, with its printable area dotted.
        const PaperPixels sheet = paperPixels(paper);
        const int h = preview.height - 12;
        // Multiplied before dividing, to keep the proportion in whole numbers. The height is 128 -
        // 12 = 116, so a sheet of 850 by 1100 would come out 116 * 850 / 1100 = 89 wide, centred
        // 18 pixels into the preview.
        const int w = h * sheet.width / sheet.height;
        const PixelRect page{preview.left + (preview.width - w) / 2, preview.top + 4, w, h};
        // The shadow is drawn first, so that the page covers all but a strip along its right and
        // bottom edges.
        fillArea(v, offsetRect(page, 3, 3), kShadow);
        fillArea(v, page, kWhite);
        edgeRing(v, page, kBlack, kBlack);
        // The margin at the scale of the picture, but at least 2 pixels, so that the dotted line
        // stays clear of the page's black edge.
        const int m = std::max(2, printerMargin * h / sheet.height);
        focusRectangle(v, insetRect(page, m));
    }

    bool partKey(int key) override {
        // The two papers do not wrap round: Up on A4 stays on A4, and the key still counts as
        // taken.
        if (key == vk::Up || key == vk::Left) paper = PaperSize::A4;
        if (key == vk::Down || key == vk::Right) paper = PaperSize::Letter;
        return key == vk::Up || key == vk::Down || key == vk::Left || key == vk::Right;
    }

    void partClick(int x, int y, bool doubleClick) override {
        for (int i = 0; i < 2; ++i) {
            if (choices[i].contains(x, y)) {
                paper = i == 0 ? PaperSize::A4 : PaperSize::Letter;
                focus = 0;
                if (doubleClick) confirm();
            }
        }
    }
};

}  // namespace

// Applies to dialogs opened from then on, as runDialog reads the pointer when it starts the loop.
void setPrintDialogObserver(void (*o)(WindowHandle)) {
    observer = o;
}

void setPrintDialogResponder(bool (*responder)(PrintSettings&)) {
    printResponder = responder;
}

void setPageSetupResponder(bool (*responder)(PaperSize&)) {
    pageSetupResponder = responder;
}

// Shows the dialog whatever responder is set. The settings are written only after confirmation,
// and the page range in them is not touched.
bool runPrintDialog(PrintSettings& settings) {
    PrintDialog dialog(settings);
    if (!runDialog(dialog, "Print", settings.owner, PrintDialog::kWidth, PrintDialog::kHeight))
        return false;
    // Refers into the dialog's own list, so the values are copied out while `dialog` still exists.
    const PrinterInfo& p = dialog.chosen();
    settings.printer = p.name;
    settings.toFile = p.isFile;
    // Cleared for a real printer, so that a path from an earlier choice does not stay behind. The
    // paper likewise comes from the chosen entry and replaces what the caller had.
    settings.filePath = p.isFile ? dialog.path() : std::string();
    settings.paper = p.paper;
    return true;
}

bool showPrintDialog(PrintSettings& settings) {
    // The responder comes before the test for an interactive host, so it can answer where no
    // dialog could be shown.
    if (printResponder != nullptr) return printResponder(settings);
    if (!isHostInteractive()) return false;
    return runPrintDialog(settings);
}

bool runPageSetupDialog(WindowHandle owner, PaperSize& paper) {
    PageSetupDialog dialog(paper);
    if (!runDialog(dialog, "Page Setup", owner, PageSetupDialog::kWidth, PageSetupDialog::kHeight))
        return false;
    paper = dialog.paper;
    return true;
}

bool showPageSetupDialog(WindowHandle owner, PaperSize& paper) {
    // As for printing, the responder goes first; it is given the paper but not the owner.
    if (pageSetupResponder != nullptr) return pageSetupResponder(paper);
    if (!isHostInteractive()) return false;
    return runPageSetupDialog(owner, paper);
}

}  // namespace platform
