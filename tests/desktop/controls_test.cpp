// Native controls driven by injected input: the push button's pressed state, the check box's
// check after a click, and typing, selecting, scrolling and pasting in the edit field; their
// look in pixels; the system's down-arrow bitmaps.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "clipboard.h"
#include "controls.h"
#include "display.h"
#include "host_testing.h"
#include "native_ui_fixture.h"
#include "synthetic_input.h"
#include "system_bitmaps.h"
#include "window_internal.h"

using namespace platform;

namespace {

class Controls : public NativeUiTest {
  public:
    void SetUp() override {
        NativeUiTest::SetUp();
        dialog = makeWindow(makeRect(100, 100, 300, 200), false);
        ok = createButton(dialog, ButtonKind::DefaultPush, makeRect(200, 160, 80, 23), "OK", 1);
        first = createButton(dialog, ButtonKind::CheckBox, makeRect(10, 10, 200, 20), "&First", 2);
        second = createButton(dialog, ButtonKind::CheckBox, makeRect(10, 34, 200, 20), "Second", 3);
        edit = createEditField(dialog, makeRect(10, 70, 200, 20), "", 4);
        ASSERT_NE(ok, 0u);
        ASSERT_NE(edit, 0u);
        runQueue();
        messages.clear();
    }

    // A point of a control, relative to its top-left corner, on the display.
    PixelRect at(WindowHandle control, int x, int y) {
        PixelRect r = getWindowRect(control);
        return makeRect(r.left + x, r.top + y, 1, 1);
    }
    void clickAt(WindowHandle control, int x, int y) {
        PixelRect p = at(control, x, y);
        click(p.left, p.top);
    }
    void clickCentre(WindowHandle control) {
        PixelRect r = getWindowRect(control);
        clickAt(control, r.width / 2, r.height / 2);
    }
    // Types the characters as the keyboard would, each with its key.
    void type(const std::string& text) {
        for (char c : text) {
            int vk = std::isalpha(static_cast<unsigned char>(c))
                         ? std::toupper(static_cast<unsigned char>(c))
                     : c == ' '                                    ? vk::Space
                     : std::isdigit(static_cast<unsigned char>(c)) ? c
                                                                   : vk::Space;
            key(vk, std::string(1, c).c_str());
        }
    }
    void shifted(int virtualKey) {
        keyDown(vk::Shift);
        key(virtualKey);
        keyUp(vk::Shift);
    }
    std::pair<int, int> selection() {
        int a = -1, b = -1;
        getEditSelection(edit, &a, &b);
        return {a, b};
    }
    // Pixels of the control on the display.
    Pixel pixel(WindowHandle control, int x, int y) {
        PixelRect p = at(control, x, y);
        return pixelRGB(displayPixels().row(p.top)[p.left]);
    }
    int countPixels(WindowHandle control, PixelRect area, bool (*test)(Pixel)) {
        int n = 0;
        for (int y = area.top; y < area.bottom(); ++y)
            for (int x = area.left; x < area.right(); ++x) n += test(pixel(control, x, y));
        return n;
    }

    WindowHandle dialog = 0, ok = 0, first = 0, second = 0, edit = 0;
};

bool isDark(Pixel p) {
    return ((p >> 16) & 0xFF) < 0x60 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
}

TEST_F(Controls, ACheckBoxTogglesOnAClickAndSendsNothing) {
    clickCentre(first);
    runQueue();
    EXPECT_TRUE(isButtonChecked(first));
    EXPECT_FALSE(isButtonChecked(second));
    EXPECT_EQ(getFocus(), first);
    clickCentre(first);
    runQueue();
    EXPECT_FALSE(isButtonChecked(first));

    // Pressed inside, released outside: no change. Back inside before the release: a toggle.
    PixelRect in = at(first, 5, 10), out = at(first, 5, 60);
    moveTo(in.left, in.top);
    injectButton(vk::LeftButton, true, in.left, in.top);
    moveTo(out.left, out.top);
    injectButton(vk::LeftButton, false, out.left, out.top);
    runQueue();
    EXPECT_FALSE(isButtonChecked(first));
    EXPECT_FALSE(isButtonPressed(first));
    moveTo(in.left, in.top);
    injectButton(vk::LeftButton, true, in.left, in.top);
    moveTo(out.left, out.top);
    moveTo(in.left + 2, in.top);
    injectButton(vk::LeftButton, false, in.left + 2, in.top);
    runQueue();
    EXPECT_TRUE(isButtonChecked(first));

    // The space bar toggles the focused box.
    setFocus(second);
    key(vk::Space, " ");
    runQueue();
    EXPECT_TRUE(isButtonChecked(second));

    // The program sets the check; a disabled box takes no click.
    setButtonChecked(first, false);
    EXPECT_FALSE(isButtonChecked(first));
    enableWindow(first, false);
    clickCentre(first);
    runQueue();
    EXPECT_FALSE(isButtonChecked(first));

    // Nothing told the dialog.
    EXPECT_TRUE(received({message::Command}).empty());
    for (const Message& m : taken) EXPECT_NE(m.message, message::Command);
}

TEST_F(Controls, APushButtonShowsItsPressAndNothingElseHappens) {
    PixelRect c = at(ok, 40, 11);
    moveTo(c.left, c.top);
    injectButton(vk::LeftButton, true, c.left, c.top);
    runQueue();
    EXPECT_TRUE(isButtonPressed(ok));
    EXPECT_EQ(getFocus(), ok);
    // Pushed default button: the black frame and a grey one inside it.
    EXPECT_EQ(pixel(ok, 0, 0), 0x000000u);
    EXPECT_EQ(pixel(ok, 1, 1), 0x808080u);
    injectButton(vk::LeftButton, false, c.left, c.top);
    runQueue();
    EXPECT_FALSE(isButtonPressed(ok));
    EXPECT_TRUE(received({message::Command}).empty());

    // Raised: white inside the black frame at the top left, black at the bottom right.
    EXPECT_EQ(pixel(ok, 0, 0), 0x000000u);
    EXPECT_EQ(pixel(ok, 1, 1), 0xFFFFFFu);
    EXPECT_EQ(pixel(ok, 78, 21), 0x000000u);
    EXPECT_EQ(pixel(ok, 77, 20), 0x808080u);
    // Focused: the dotted focus rectangle, every other pixel.
    EXPECT_EQ(pixel(ok, 4, 4), 0x000000u);
    EXPECT_EQ(pixel(ok, 5, 4), 0xC0C0C0u);
    EXPECT_GT(countPixels(ok, makeRect(20, 5, 40, 13), isDark), 10);  // the title

    // Not the default any more: no black frame; the program shows a press itself.
    setFocus(dialog);
    setButtonDefault(ok, false);
    EXPECT_FALSE(isButtonDefault(ok));
    EXPECT_EQ(pixel(ok, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(pixel(ok, 4, 4), 0xC0C0C0u);  // no focus rectangle
    setButtonPressed(ok, true);
    EXPECT_EQ(pixel(ok, 0, 0), 0x000000u);
    EXPECT_EQ(pixel(ok, 79, 22), 0xFFFFFFu);
    setButtonPressed(ok, false);

    // Disabled: greyed title (white under grey), no press.
    enableWindow(ok, false);
    runQueue();
    // The embossed light under the grey: lighter than the face.
    auto white = [](Pixel p) { return (p & 0xFF) > 0xD8 && ((p >> 16) & 0xFF) > 0xD8; };
    EXPECT_EQ(countPixels(ok, makeRect(20, 5, 40, 13), isDark), 0);
    EXPECT_GT(countPixels(ok, makeRect(20, 5, 40, 13), white), 3);
    injectButton(vk::LeftButton, true, c.left, c.top);
    runQueue();
    EXPECT_FALSE(isButtonPressed(ok));
    injectButton(vk::LeftButton, false, c.left, c.top);
    runQueue();
}

TEST_F(Controls, ControlsMoveHideAndTakeTitlesAndFonts) {
    setControlText(second, "Renamed");
    EXPECT_EQ(getControlText(second), "Renamed");
    FontDescription bold = getControlFont(second);
    bold.weight = 700;
    setControlFont(second, bold);
    EXPECT_EQ(getControlFont(second).weight, 700);

    moveWindow(ok, 20, 160, 80, 23, true);
    runQueue();
    EXPECT_EQ(getWindowRect(ok).left, 100 + 20);
    EXPECT_EQ(pixel(ok, 0, 0), 0x000000u);  // drawn at its new place
    showWindow(ok, ShowCommand::Hide);
    runQueue();
    EXPECT_FALSE(isWindowVisible(ok));
    PixelRect where = at(ok, 0, 0);
    EXPECT_EQ(pixelRGB(displayPixels().row(where.top)[where.left]), 0xC0C0C0u);  // the dialog
    EXPECT_FALSE(isButton(dialog));
    EXPECT_TRUE(isButton(ok));
    EXPECT_TRUE(isEditField(edit));
    EXPECT_FALSE(isEditField(ok));
    EXPECT_EQ(createButton(999, ButtonKind::Push, makeRect(0, 0, 10, 10), "x", 9), 0u);
}

TEST_F(Controls, TheEditFieldTakesTypingMovesAndDeletes) {
    setFocus(edit);
    type("Hello");
    runQueue();
    EXPECT_EQ(getControlText(edit), "Hello");
    EXPECT_EQ(selection(), std::make_pair(5, 5));

    key(vk::Home);
    shifted(vk::Right);
    shifted(vk::Right);
    runQueue();
    EXPECT_EQ(selection(), std::make_pair(0, 2));
    type("J");  // replaces the selection
    runQueue();
    EXPECT_EQ(getControlText(edit), "Jllo");

    key(vk::End);
    key(vk::Back);
    key(vk::Left);
    key(vk::Delete);
    runQueue();
    EXPECT_EQ(getControlText(edit), "Jl");

    // Shift+End and Shift+Home select to the ends; Left without Shift collapses.
    setControlText(edit, "one two three");
    key(vk::Home);
    keyDown(vk::Control);
    key(vk::Right);
    keyUp(vk::Control);
    shifted(vk::End);
    runQueue();
    EXPECT_EQ(selection(), std::make_pair(4, 13));
    key(vk::Left);
    runQueue();
    EXPECT_EQ(selection(), std::make_pair(4, 4));

    // Enter, Escape and Tab are the program's: nothing changes.
    key(vk::Return);
    key(vk::Escape);
    key(vk::Tab);
    runQueue();
    EXPECT_EQ(getControlText(edit), "one two three");
}

TEST_F(Controls, TheEditFieldKeepsToItsMaximumLengthAndItsReadOnlyState) {
    setFocus(edit);
    EXPECT_EQ(getEditMaximumLength(edit), 255);
    setEditMaximumLength(edit, 5);
    type("abcdefg");
    runQueue();
    EXPECT_EQ(getControlText(edit), "abcde");
    setClipboardText("XYZ");
    setEditSelection(edit, 1, 3);  // "bc" gives room for two
    chord(vk::Control, 'V');
    runQueue();
    EXPECT_EQ(getControlText(edit), "aXYde");
    // The program's own text is not limited.
    setControlText(edit, std::string(300, 'q'));
    EXPECT_EQ(getControlText(edit).size(), 300u);

    setControlText(edit, "fixed");
    setEditReadOnly(edit, true);
    int beeps = beepCount();
    type("z");
    key(vk::Back);
    chord(vk::Control, 'X');
    runQueue();
    EXPECT_EQ(getControlText(edit), "fixed");
    EXPECT_EQ(beepCount(), beeps + 3);
    chord(vk::Control, 'A');
    chord(vk::Control, 'C');
    runQueue();
    EXPECT_EQ(clipboardText(), "fixed");
}

TEST_F(Controls, TheEditFieldCutsCopiesAndPastesThroughTheClipboard) {
    setFocus(edit);
    setControlText(edit, "Hello");
    setClipboardText(" World\r\nsecond line");
    chord(vk::Control, 'V');
    runQueue();
    EXPECT_EQ(getControlText(edit), "Hello World");  // up to the line break

    chord(vk::Control, 'A');
    chord(vk::Control, 'C');
    runQueue();
    EXPECT_EQ(clipboardText(), "Hello World");
    setEditSelection(edit, 0, 6);
    chord(vk::Control, 'X');
    runQueue();
    EXPECT_EQ(getControlText(edit), "World");
    EXPECT_EQ(clipboardText(), "Hello ");
    key(vk::End);
    keyDown(vk::Shift);
    key(vk::Insert);  // Shift+Insert pastes too
    keyUp(vk::Shift);
    runQueue();
    EXPECT_EQ(getControlText(edit), "WorldHello ");

    // The program's calls do the same; text outside code page 1252 is left out.
    setClipboardText("caf\xE9");  // Latin-1 e-acute
    EXPECT_EQ(clipboardText(), "caf\xE9");
    setEditSelection(edit, 0, -1);
    pasteIntoEdit(edit);
    EXPECT_EQ(getControlText(edit), "caf\xE9");
    setEditSelection(edit, 0, 3);
    copyEditSelection(edit);
    clearEditSelection(edit);
    EXPECT_EQ(getControlText(edit), "\xE9");
    EXPECT_EQ(clipboardText(), "caf");
}

TEST_F(Controls, TheMouseSelectsInTheEditField) {
    setControlText(edit, "Hello World");
    // A press at the left and a drag to the right select it all.
    PixelRect from = at(edit, 1, 10), to = at(edit, 195, 10);
    moveTo(from.left, from.top);
    injectButton(vk::LeftButton, true, from.left, from.top);
    moveTo(to.left, to.top);
    injectButton(vk::LeftButton, false, to.left, to.top);
    runQueue();
    EXPECT_EQ(getFocus(), edit);
    EXPECT_EQ(selection(), std::make_pair(0, 11));
    // The selection is highlighted.
    auto navy = [](Pixel p) { return p == 0x000080u; };
    EXPECT_GT(countPixels(edit, makeRect(0, 0, 60, 20), navy), 100);

    // A click puts the caret; Shift+click extends from it.
    clickAt(edit, 1, 10);
    runQueue();
    EXPECT_EQ(selection(), std::make_pair(0, 0));
    keyDown(vk::Shift);
    clickAt(edit, 195, 10);
    keyUp(vk::Shift);
    runQueue();
    EXPECT_EQ(selection(), std::make_pair(0, 11));

    // A double click selects the word under it.
    PixelRect word = at(edit, 60, 10);  // in "World"
    injectDoubleClick(word.left, word.top);
    runQueue();
    EXPECT_EQ(selection(), std::make_pair(6, 11));

    // The pointer over the field is an I-beam; elsewhere the program's arrow.
    moveTo(word.left, word.top);
    runQueue();
    EXPECT_EQ(detail::shownCursorShape(), CursorShape::IBeam);
    EXPECT_EQ(cursorShape(), CursorShape::Arrow);
    PixelRect outside = at(ok, 5, 5);
    moveTo(outside.left, outside.top);
    runQueue();
    EXPECT_EQ(detail::shownCursorShape(), CursorShape::Arrow);
}

TEST_F(Controls, APressHandedOnAgainWhileHeldSelectsToThePointer) {
    // The framework takes no mouse messages while it tracks a press on a control; it hands the
    // button-down on to the field again each time the pointer moves.
    setControlText(edit, "Hello World");
    PixelRect from = at(edit, 1, 10), to = at(edit, 195, 10);
    moveTo(from.left, from.top);
    injectButton(vk::LeftButton, true, from.left, from.top);
    Message press;
    while (takeMessage(&press) && press.message != message::LButtonDown) dispatchMessage(press);
    ASSERT_EQ(press.window, edit);
    dispatchMessage(press);
    EXPECT_EQ(selection(), std::make_pair(0, 0));
    moveTo(to.left, to.top);
    pumpHostEvents();
    dispatchMessage(press);
    EXPECT_EQ(selection(), std::make_pair(0, 11));
    injectButton(vk::LeftButton, false, to.left, to.top);
    runQueue();
    // A new press after the release places the caret again.
    clickAt(edit, 1, 10);
    runQueue();
    EXPECT_EQ(selection(), std::make_pair(0, 0));
}

TEST_F(Controls, ALongTextScrollsToKeepTheCaretInView) {
    setFocus(edit);
    // "M" at the start, then dots: the M shows only while the start is in view.
    setControlText(edit, "M" + std::string(120, '.') + "M");
    auto darkAtLeft = [&] { return countPixels(edit, makeRect(1, 0, 12, 20), isDark); };
    auto darkAtRight = [&] { return countPixels(edit, makeRect(185, 0, 14, 20), isDark); };
    int endLeft = darkAtLeft(), endRight = darkAtRight();  // the caret is at the end
    key(vk::Home);
    runQueue();
    int homeLeft = darkAtLeft(), homeRight = darkAtRight();
    EXPECT_GT(homeLeft, endLeft + 10);
    EXPECT_GT(endRight, homeRight + 10);
    // Typing at the end brings the end back into view.
    key(vk::End);
    type("0");
    runQueue();
    EXPECT_GT(darkAtRight(), homeRight + 10);
}

TEST_F(Controls, TheWholeTextTakesACharacterFormatBackgroundAndAlignment) {
    setControlText(edit, "Red");
    CharacterFormat f;
    f.mask = charFormat::Bold | charFormat::Italic | charFormat::Size | charFormat::Colour;
    f.effects = charFormat::Bold | charFormat::Italic;
    f.heightTwips = 11 * 20;
    f.colour = makePixel(0xFF, 0, 0);
    setEditCharacterFormat(edit, f);
    CharacterFormat back = getEditCharacterFormat(edit);
    EXPECT_EQ(back.effects & (charFormat::Bold | charFormat::Italic | charFormat::Underline),
              charFormat::Bold | charFormat::Italic);
    EXPECT_EQ(back.heightTwips, 225);  // 11 points are 15 pixels, and 15 pixels 225 twips
    EXPECT_EQ(getControlFont(edit).height, -15);
    EXPECT_EQ(getControlFont(edit).weight, 700);
    auto red = [](Pixel p) { return ((p >> 16) & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) < 0x40; };
    EXPECT_GT(countPixels(edit, makeRect(0, 0, 40, 20), red), 10);

    // Underline and strike-out alone; the other effects stay.
    CharacterFormat lines;
    lines.mask = charFormat::Underline | charFormat::StrikeOut;
    lines.effects = charFormat::Underline;
    setEditCharacterFormat(edit, lines);
    EXPECT_EQ(getEditCharacterFormat(edit).effects & 0xF,
              charFormat::Bold | charFormat::Italic | charFormat::Underline);

    setEditBackground(edit, makePixel(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(pixel(edit, 150, 2), 0xFFFFC0u);
    // Right-aligned, the text stands at the right end.
    EXPECT_EQ(countPixels(edit, makeRect(160, 0, 40, 20), red), 0);
    setEditAlignment(edit, TextAlignment::Right);
    EXPECT_GT(countPixels(edit, makeRect(160, 0, 40, 20), red), 10);
    EXPECT_EQ(countPixels(edit, makeRect(0, 0, 40, 20), red), 0);
}

TEST_F(Controls, TheSystemDownArrows) {
    PixelView normal = systemBitmap(SystemBitmap::DownArrow);
    PixelView pressed = systemBitmap(SystemBitmap::DownArrowPressed);
    ASSERT_EQ(normal.width, 16);
    ASSERT_EQ(normal.height, 16);
    ASSERT_EQ(pressed.width, 16);
    EXPECT_EQ(pixelRGB(normal.row(1)[1]), 0xFFFFFFu);  // raised
    EXPECT_EQ(pixelRGB(normal.row(15)[15]), 0x000000u);
    EXPECT_EQ(pixelRGB(pressed.row(0)[0]), 0x808080u);  // flat, pushed in
    EXPECT_EQ(pixelRGB(pressed.row(1)[1]), 0xC0C0C0u);
    // The triangle's tip, one pixel further down and right when pressed.
    EXPECT_EQ(pixelRGB(normal.row(9)[7]), 0x000000u);
    EXPECT_EQ(pixelRGB(pressed.row(10)[7]), 0xC0C0C0u);
    EXPECT_EQ(pixelRGB(pressed.row(10)[8]), 0x000000u);
}

}  // namespace
