// List boxes through the real event loop: the moving keys and typed letters, presses and double
// clicks, the scroll bar's arrows, track and thumb, the mouse wheel, and what the selection looks
// like.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZListBox.h"
#include "clock.h"
#include "host.h"
#include "pixels.h"
#include "synthetic_input.h"
#include "ui_fixture.h"

namespace vk = platform::vk;

namespace {
// Lines "alpha 0", "beta 1", "gamma 2", ... cycling through five first letters.
const char* const kWords[] = {"alpha", "beta", "gamma", "delta", "epsilon"};

RecordingDialog* openDialog() {
    auto* dialog = new RecordingDialog(ZRectangle(100, 60, 400, 340));
    dialog->open();
    return dialog;
}

// A list of `count` lines at (10, 10, 200, 100): five lines show at the 11-point line height.
ZListBox* attachList(ZWindow& window, int count) {
    auto* list = new ZListBox();
    list->setBounds(ZRectangle(10, 10, 200, 4 + 5 * list->getLineHeight()));
    for (int i = 0; i < count; ++i)
        list->appendLine((std::string(kWords[i % 5]) + " " + std::to_string(i)).c_str());
    list->attach(window);
    nameControl(list, "list");
    return list;
}

ZPoint onScreen(ZWindow& window, int x, int y) {
    ZPoint p(x, y);
    window.localToScreen(p);
    return p;
}

// The screen point in the middle of the shown row `row` (0 the top one).
ZPoint rowPoint(ZWindow& window, ZListBox& list, int row) {
    const ZRectangle lines = list.linesRect();
    return onScreen(window, lines.getLeft() + 20,
                    lines.getTop() + row * list.getLineHeight() + list.getLineHeight() / 2);
}

// A quick click (pressed and released in the same pass) at a screen point.
void tap(const ZPoint& at) {
    platform::injectPointerMove(at.getX(), at.getY());
    platform::injectButton(vk::LeftButton, true, at.getX(), at.getY());
    platform::injectButton(vk::LeftButton, false, at.getX(), at.getY());
    ShellTest::pumpEvents();
}

platform::Pixel screenPixel(const ZPoint& p) {
    platform::presentDisplay();
    return platform::pixelRGB(platform::displayPixels().row(p.getY())[p.getX()]);
}
}  // namespace

TEST_F(ShellTest, ListKeysMoveTheSelectionAndKeepItInView) {
    struct Case {
        const char* what;
        int lines;
        int selectedBefore;
        int key;            // the virtual key
        const char* typed;  // and the character it types, if any
        int selectedAfter;
        int firstShownAfter;
    };
    // Five lines show; page keys move by four (a page less one line).
    const Case cases[] = {
        {"Down from no selection", 20, -1, vk::Down, nullptr, 0, 0},
        {"Up from no selection", 20, -1, vk::Up, nullptr, 0, 0},
        {"Down", 20, 3, vk::Down, nullptr, 4, 0},
        {"Down past the last shown line scrolls", 20, 4, vk::Down, nullptr, 5, 1},
        {"Down at the end stays", 20, 19, vk::Down, nullptr, 19, 15},
        {"Up at the top stays", 20, 0, vk::Up, nullptr, 0, 0},
        {"Page Down", 20, 0, vk::PageDown, nullptr, 4, 0},
        {"Page Down near the end stops at the last line", 20, 17, vk::PageDown, nullptr, 19, 15},
        {"Page Up", 20, 10, vk::PageUp, nullptr, 6, 6},
        {"Page Up near the top stops at the first line", 20, 2, vk::PageUp, nullptr, 0, 0},
        {"End", 20, 0, vk::End, nullptr, 19, 15},
        {"Home", 20, 19, vk::Home, nullptr, 0, 0},
        {"a letter goes to the next line starting with it", 20, 0, 'G', "g", 2, 0},
        {"again, to the one after", 20, 2, 'G', "g", 7, 3},
        {"in any case, wrapping around", 20, 17, 'G', "G", 2, 2},
        {"a letter no line starts with changes nothing", 20, 3, 'Z', "z", 3, 0},
        {"keys in an empty list do nothing", 0, -1, vk::Down, nullptr, -1, 0},
    };
    runApplication([&] {
        RecordingDialog* dialog = openDialog();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            ZListBox* list = attachList(*dialog, c.lines);
            ASSERT_EQ(list->getLinesShown(), 5);
            gApplication->setTarget(list);
            list->setSelected(c.selectedBefore);
            pumpEvents();
            callLog().clear();
            typeKey(c.key, c.typed);
            EXPECT_EQ(list->getSelected(), c.selectedAfter);
            EXPECT_EQ(list->getFirstShown(), c.firstShownAfter);
            // A move is reported once; no move, nothing.
            const Strings expected = c.selectedAfter != c.selectedBefore
                                         ? Strings{"dialog:doControl list 270"}
                                         : Strings{};
            EXPECT_EQ(callsOf("dialog:doControl"), expected);
            // The keys the list takes stay with it.
            EXPECT_TRUE(callsOf("dialog:key").empty());
            list->detach();
        }
        dialog->close();
    });
}

TEST_F(ShellTest, ListLeavesEnterEscapeAndBackspaceToTheDialogAndTabMovesOn) {
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        ZListBox* list = attachList(*dialog, 8);
        ZButton* ok = attachButton(*dialog, "OK", ZRectangle(300, 300, 80, 20));
        gApplication->setTarget(list);
        list->setSelected(2);
        pumpEvents();
        callLog().clear();
        typeKey(vk::Back);
        typeKey(vk::Return);
        EXPECT_EQ(callsOf("dialog:key"),
                  (Strings{"dialog:key 8", "dialog:key 8", "dialog:key 13", "dialog:key 13"}));
        EXPECT_EQ(list->getSelected(), 2);
        typeKey(vk::Tab);
        EXPECT_EQ(gApplication->getTarget(), ok);
        EXPECT_FALSE(list->isFocused());
        dialog->close();
    });
}

TEST_F(ShellTest, ListPressSelectsAndASecondPressOnTheSameLineChoosesIt) {
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        ZListBox* list = attachList(*dialog, 20);
        pumpEvents();
        callLog().clear();

        tap(rowPoint(*dialog, *list, 2));
        EXPECT_EQ(list->getSelected(), 2);
        EXPECT_EQ(gApplication->getTarget(), list);
        EXPECT_EQ(callsOf("dialog:doControl"), (Strings{"dialog:doControl list 270"}));

        // The second press of a double click: the line is chosen.
        callLog().clear();
        tap(rowPoint(*dialog, *list, 2));
        EXPECT_EQ(callsOf("dialog:doControl"), (Strings{"dialog:doControl list 271"}));

        // A third press is the first of a new pair; a press on another line is no double click.
        callLog().clear();
        tap(rowPoint(*dialog, *list, 2));
        tap(rowPoint(*dialog, *list, 3));
        EXPECT_EQ(callsOf("dialog:doControl"), (Strings{"dialog:doControl list 270"}));
        EXPECT_EQ(list->getSelected(), 3);

        // Two presses on one line further apart than the double-click time are two clicks.
        callLog().clear();
        platform::advanceSimulatedClock(ZListBox::kDoubleClickTime + 100);
        tap(rowPoint(*dialog, *list, 3));
        EXPECT_TRUE(callsOf("dialog:doControl").empty());

        // Below the last line of a short list nothing is selected.
        ZListBox* shortList = attachList(*dialog, 2);
        shortList->moveTo(10, 200);
        pumpEvents();
        callLog().clear();
        tap(rowPoint(*dialog, *shortList, 4));
        EXPECT_EQ(shortList->getSelected(), -1);
        EXPECT_TRUE(callsOf("dialog:doControl").empty());
        dialog->close();
    });
}

TEST_F(ShellTest, ListDragMovesTheSelectionAndScrollsPastTheEdge) {
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        ZListBox* list = attachList(*dialog, 20);
        pumpEvents();
        const ZPoint below = onScreen(*dialog, 50, list->getBounds().getBottom() + 10);
        pressAndDrag(rowPoint(*dialog, *list, 1), {rowPoint(*dialog, *list, 3), below}, 3);
        // Over the box the selection follows; below it, it scrolls on a line per pass.
        EXPECT_GT(list->getSelected(), 5);
        EXPECT_EQ(list->getSelected(), list->getFirstShown() + 4);
        dialog->close();
    });
}

TEST_F(ShellTest, ListScrollBarShowsOnlyWhenTheLinesDoNotFitAndScrolls) {
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        ZListBox* fits = attachList(*dialog, 5);
        EXPECT_FALSE(fits->hasScrollBar());
        EXPECT_EQ(fits->linesRect().getWidth(), fits->insideRect().getWidth());
        fits->detach();

        ZListBox* list = attachList(*dialog, 20);
        ASSERT_TRUE(list->hasScrollBar());
        pumpEvents();
        const ZRectangle bar = list->scrollBarRect();
        EXPECT_EQ(bar.getWidth(), ZListBox::kScrollBarWidth);
        const ZPoint upArrow = onScreen(*dialog, bar.getLeft() + 8, bar.getTop() + 8);
        const ZPoint downArrow = onScreen(*dialog, bar.getLeft() + 8, bar.getBottom() - 8);

        // An arrow: a line; the track below the thumb: a page (four lines).
        tap(downArrow);
        EXPECT_EQ(list->getFirstShown(), 1);
        const ZRectangle thumb = list->thumbRect();
        tap(onScreen(*dialog, bar.getLeft() + 8, thumb.getBottom() + 3));
        EXPECT_EQ(list->getFirstShown(), 5);
        tap(upArrow);
        EXPECT_EQ(list->getFirstShown(), 4);
        // Scrolling leaves the selection alone.
        EXPECT_EQ(list->getSelected(), -1);

        // Held, the arrow repeats (after a first pause) up to the end and no further: a pass of
        // the press is a millisecond of the simulated clock.
        pressAndDrag(downArrow, {}, 900);
        EXPECT_EQ(list->getFirstShown(), 15);

        // The thumb dragged to the top of the track shows the first line again.
        const ZRectangle atEnd = list->thumbRect();
        EXPECT_EQ(atEnd.getBottom(), bar.getBottom() - ZListBox::kScrollBarWidth);
        pressAndDrag(onScreen(*dialog, bar.getLeft() + 8, atEnd.getTop() + 2),
                     {onScreen(*dialog, bar.getLeft() + 8, bar.getTop() - 40)}, 2);
        EXPECT_EQ(list->getFirstShown(), 0);

        // The wheel over the list: three lines a notch, as far as the lines go; elsewhere in
        // the dialog it scrolls nothing.
        auto wheel = [](const ZPoint& at, int notches) {
            platform::injectPointerMove(at.getX(), at.getY());
            platform::injectWheel(notches);
            pumpEvents();
        };
        const ZPoint overList = rowPoint(*dialog, *list, 1);
        wheel(overList, -2);
        EXPECT_EQ(list->getFirstShown(), 6);
        wheel(overList, 1);
        EXPECT_EQ(list->getFirstShown(), 3);
        wheel(overList, 5);
        EXPECT_EQ(list->getFirstShown(), 0);
        wheel(overList, -50);
        EXPECT_EQ(list->getFirstShown(), 15);
        wheel(onScreen(*dialog, 300, 200), 2);
        EXPECT_EQ(list->getFirstShown(), 15);

        // Behind another dialog the list takes no wheel.
        auto* front = new RecordingDialog(ZRectangle(520, 380, 100, 80));
        front->open();
        pumpEvents();
        wheel(overList, 2);
        EXPECT_EQ(list->getFirstShown(), 15);
        front->close();
        dialog->close();
    });
}

TEST_F(ShellTest, ListDrawsTheSelectionInTheHighlightColoursAndItsFocus) {
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        ZListBox* list = attachList(*dialog, 20);
        ZButton* ok = attachButton(*dialog, "OK", ZRectangle(300, 300, 80, 20));
        gApplication->setTarget(ok);
        list->setSelected(1);
        pumpEvents();
        const ZRectangle lines = list->linesRect();
        // Inside the highlight, clear of the text and of the focus dots.
        const ZPoint inSelection =
            onScreen(*dialog, lines.getLeft() + 2, lines.getTop() + list->getLineHeight() + 3);
        const ZPoint inOtherLine = onScreen(*dialog, lines.getLeft() + 2, lines.getTop() + 3);
        EXPECT_EQ(screenPixel(inSelection), 0x000080u);
        EXPECT_EQ(screenPixel(inOtherLine), 0xFFFFFFu);

        // The focus rectangle's dots are the highlight inverted.
        const ZPoint corner =
            onScreen(*dialog, lines.getLeft() + 1, lines.getTop() + list->getLineHeight());
        EXPECT_EQ(screenPixel(corner), 0x000080u);
        gApplication->setTarget(list);
        pumpEvents();
        EXPECT_EQ(screenPixel(corner), 0xFFFF7Fu);

        // The selected line's text is white on the highlight.
        bool whiteText = false;
        for (int x = lines.getLeft() + 4; x < lines.getLeft() + 40; ++x)
            if (screenPixel(onScreen(*dialog, x,
                                     lines.getTop() + list->getLineHeight() +
                                         list->getLineHeight() / 2)) == 0xFFFFFFu)
                whiteText = true;
        EXPECT_TRUE(whiteText);
        dialog->close();
    });
}
