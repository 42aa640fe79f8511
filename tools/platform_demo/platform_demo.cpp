// The platform layer on its own: two overlapping windows with captions, a drawn pattern with a
// menu bar (and a pop-up menu on the right button), wrapped text in the three justifications,
// a message box, and a settings dialog of native controls (File, Settings, or Ctrl+O).
// Closes after the given number of seconds (`platform_demo 10`), on File, Exit, or when both
// windows are closed. `platform_demo --dialog` opens the dialog at once instead of the box.
#include <cstdlib>
#include <cstring>

#include "clock.h"
#include "desktop_windows.h"
#include "drawing.h"
#include "fonts.h"
#include "game_resources.h"
#include "host.h"
#include "message_box.h"
#include "messages.h"
#include "native_ui_demo.h"
#include "report.h"
#include "text.h"

using namespace platform;

namespace {

// Counts the pattern and text windows: makeWindow adds one, each procedure takes one off on
// Destroy, and main's loop ends at 0. The settings dialog is not counted.
int openWindows = 0;

std::intptr_t patternProcedure(WindowHandle w, std::uint32_t m, std::uintptr_t wp,
                               std::intptr_t lp) {
    // The menus get the first look; a message they use up never reaches the drawing or the default
    // procedure.
    if (demo::handleMenuMessage(w, m, wp, lp)) return 0;
    if (m == message::Paint) {
        PaintSession s = beginPaint(w);
        DrawingContext dc;
        dc.attach(s.pixels);
        int width = s.pixels.width, height = s.pixels.height;
        dc.fillRect({0, 0, width, height}, makePixel(0xFF, 0xFF, 0xFF));
        // A checker board of the sixteen colours of the Windows palette, and a fan of lines.
        const Pixel colours[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                   0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                   0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
        // Squares of 26 on a step of 28 leave gaps of 2. x + y * 4 runs from 0 to 15, one colour
        // each, and the last square ends at 12 + 3 * 28 + 26 = 122, inside the frame that ends at
        // 124.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                dc.fillRect({12 + x * 28, 12 + y * 28, 26, 26}, colours[(x + y * 4) % 16]);
        dc.frameRect({10, 10, 4 * 28 + 2, 4 * 28 + 2}, 0x000000);
        for (int i = 0; i <= 12; ++i) {
            dc.moveTo(width - 12, height - 12);
            // The upper ends spread from x = 140 to width - 20. The shade adds at most 120 to the
            // lowest byte, which is 0 or 0x80 in the menu's colours, so it reaches at most 0xF8
            // and does not carry.
            dc.lineTo(140 + i * (width - 160) / 12, 12, demo::lineColour() + i * 10);
        }
        // Each frame moves in by 6 on every side, so both dimensions lose 12: the last is 50 by 30
        // at (42, 170).
        for (int i = 0; i < 6; ++i)
            dc.frameRect({12 + i * 6, 140 + i * 6, 110 - i * 12, 90 - i * 12},
                         i % 2 ? makePixel(0x80, 0, 0) : makePixel(0, 0x80, 0));
        dc.moveTo(12, height - 8);
        dc.lineTo(width - 24, height - 8, makePixel(0x80, 0x00, 0x80), 3);
        endPaint(s);
        return 0;
    }
    if (m == message::Destroy) --openWindows;
    return defaultWindowProcedure(w, m, wp, lp);
}

std::intptr_t textProcedure(WindowHandle w, std::uint32_t m, std::uintptr_t wp, std::intptr_t lp) {
    if (m == message::Paint) {
        PaintSession s = beginPaint(w);
        DrawingContext dc;
        dc.attach(s.pixels);
        int width = s.pixels.width;
        dc.fillRect({0, 0, width, s.pixels.height}, makePixel(0xFF, 0xFF, 0xFF));
        const char* text =
            "The quick brown fox jumps over the lazy dog, and the lazy dog lets it pass.";
        TextAlignment alignments[3] = {TextAlignment::Left, TextAlignment::Centre,
                                       TextAlignment::Right};
        const char* names[3] = {"Left:", "Centred:", "Right:"};
        // Rows are 58 apart: the first label is at 4, its box from 19 to 53. The third box ends at
        // 169, inside the client height of 176 that main asks for.
        for (int i = 0; i < 3; ++i) {
            TextStyle label;
            label.font = systemGuiFont();
            label.font.weight = 700;
            const char* name = names[i];
            drawText(dc, name, std::strlen(name), {8, 4 + i * 58, width - 16, 16}, label);
            TextStyle body;
            body.font = systemGuiFont();
            body.alignment = alignments[i];
            body.opaque = true;
            body.background = makePixel(0xFF, 0xFF, 0xE0);
            PixelRect box{8, 19 + i * 58, width - 16, 34};
            drawText(dc, text, std::strlen(text), box, body);
            // One pixel outside the box, so the border does not cover the opaque text background.
            dc.frameRect({box.left - 1, box.top - 1, box.width + 2, box.height + 2},
                         makePixel(0x80, 0x80, 0x80));
        }
        endPaint(s);
        return 0;
    }
    if (m == message::Destroy) --openWindows;
    return defaultWindowProcedure(w, m, wp, lp);
}

// The caller gives the client area, and the outer rectangle follows from the styles. The procedure
// passed in must lower openWindows on Destroy, or main's loop would not end when the windows
// close.
WindowHandle makeWindow(const char* title, PixelRect client, std::uint32_t style,
                        std::uint32_t extendedStyle, WindowProcedure procedure) {
    WindowDescription d;
    d.title = title;
    d.style = style;
    d.extendedStyle = extendedStyle;
    d.outer = outerRectForClient(client, style, extendedStyle, false);
    d.procedure = procedure;
    WindowHandle w = createWindow(d);
    ++openWindows;
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 0;
    bool dialogAtOnce = false;
    // Anything but --dialog is read as the seconds, the last one winning; atoi makes 0 of a word,
    // and 0 means no time limit.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dialog") == 0)
            dialogAtOnce = true;
        else
            seconds = std::atoi(argv[i]);
    }
    registerGameResources();  // the icon of the host window and the captions
    startHost("Platform Demo");
    std::uint32_t document = style::Popup | style::Caption | style::SystemMenu |
                             style::MinimizeBox | style::MaximizeBox | style::SizingFrame;
    WindowHandle pattern = makeWindow("Pattern", {24, 34, 330, 290}, document, 0, patternProcedure);
    WindowHandle text =
        makeWindow("Wrapped Text", {262, 296, 360, 176},
                   style::Popup | style::Caption | style::SystemMenu, 0, textProcedure);
    showWindow(pattern, ShowCommand::Show);
    showWindow(text, ShowCommand::Show);
    demo::addMenuBar(pattern);
    if (dialogAtOnce) demo::openDialog();

    std::uint32_t start = clockMilliseconds();
    // Opening the dialog at once counts as having shown the box.
    bool boxShown = dialogAtOnce;
    Message m;
    while (openWindows > 0) {
        if (seconds > 0 && clockMilliseconds() - start > static_cast<std::uint32_t>(seconds) * 1000)
            break;
        if (takeMessage(&m)) {
            if (m.message == message::Quit) break;
            if (demo::preTranslate(m)) continue;
            // Taken before the dispatch, which may change the button's state; afterDispatch
            // compares the two.
            bool buttonWasPressed = demo::pressedButtonUnder(m);
            translateMessage(m);
            dispatchMessage(m);
            demo::afterDispatch(m, buttonWasPressed);
            if (demo::exitChosen()) break;
            continue;
        }
        // Reached only when no message was taken. The flag is set before the box is shown, so it
        // comes up once.
        if (!boxShown && clockMilliseconds() - start > 300) {
            boxShown = true;
            showReport(ReportKind::Information, "Platform Demo",
                       "Two windows, a pattern and wrapped text. Press Enter to go on.");
        }
    }
    stopHost();
    return 0;
}
