// The controls through the real event loop: presses on buttons, the value field's arrows, its
// filter, edit fields, the target moving through a dialog, check boxes typed on, attaching.
#include <gtest/gtest.h>

#include <functional>

#include "ZCheckBox.h"
#include "ZEditText.h"
#include "ZEditValueScroll.h"
#include "ZIcon.h"
#include "ZIconControl.h"
#include "ZLabelEditText.h"
#include "ZMenu.h"
#include "ZPopupMenu.h"
#include "ZStaticText.h"
#include "controls.h"
#include "desktop_testing.h"
#include "display.h"
#include "game_resources.h"
#include "host.h"
#include "host_testing.h"
#include "pixels.h"
#include "synthetic_input.h"
#include "ui_fixture.h"

namespace vk = platform::vk;

namespace {
// The result is in display coordinates, which the injected pointer events and the pixel reads
// need, while control bounds and findControl work in window coordinates. localToScreen changes its
// argument in place, hence the local copy.
ZPoint onScreen(ZWindow& window, int x, int y) {
    ZPoint p(x, y);
    window.localToScreen(p);
    return p;
}

// The rectangle gives left, top, width and height, so every local point used with this dialog
// should stay within 400 by 300. The tests keep using the returned pointer only until they call
// close().
RecordingDialog* openDialog() {
    auto* dialog = new RecordingDialog(ZRectangle(100, 80, 400, 300));
    dialog->open();
    return dialog;
}

// Range and value are set before attaching, so the field starts out complete. The name given at
// the end is what the call log prints for this control; a control without one is logged as "?".
ZEditValueScroll* attachValueField(ZWindow& window, std::int32_t minimum, std::int32_t maximum,
                                   std::int32_t value) {
    auto* scroll = new ZEditValueScroll();
    scroll->setBounds(ZRectangle(10, 10, 200, 20));
    scroll->setLabel("Copies:");
    scroll->setRange(minimum, maximum);
    scroll->setValue(value);
    scroll->attach(window);
    nameControl(scroll, "scroll");
    return scroll;
}

// The screen point in the middle of a control.
ZPoint middleOf(ZWindow& window, ZControl& control) {
    // The halves are integer divisions: for an arrow at 193,3 of 16 by 16 the point is 193 + 8, 3
    // + 8, that is 201,11 in the window, before it is turned into a screen point.
    const ZRectangle& b = control.getBounds();
    return onScreen(window, b.getLeft() + b.getWidth() / 2, b.getTop() + b.getHeight() / 2);
}
}  // namespace

// --- Presses --------------------------------------------------------------------------------

TEST_F(ShellTest, AButtonPressCountsOnlyWhenReleasedOnTheButton) {
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        ZButton* ok = attachButton(*dialog, "OK", ZRectangle(20, 20, 80, 20));
        pumpEvents();
        const ZPoint on = middleOf(*dialog, *ok);
        const ZPoint off = onScreen(*dialog, 200, 200);

        // Opening the dialog and attaching controls may have logged calls too, so the log is
        // emptied to leave only what the press causes.
        callLog().clear();
        bool pressedShown = false;
        // The state is sampled from the callback while the mouse button is down; once the drag has
        // returned, the button is already drawn up again and nothing would be left to see.
        pressAndDrag(on, {off}, 3, [&] {
            if (platform::isButtonPressed(ok->getNativeWindow())) pressedShown = true;
        });
        EXPECT_TRUE(pressedShown);
        EXPECT_TRUE(callsOf("dialog:doControl").empty());
        EXPECT_FALSE(platform::isButtonPressed(ok->getNativeWindow()));
        EXPECT_EQ(ok->getHilitedPart(), 0);

        // Off and back on before the release: a click.
        pressAndDrag(on, {off, on}, 3);
        // Exactly one entry is expected although the pointer left and came back, and since the log
        // was not cleared in between, this also confirms again that the first drag added none.
        EXPECT_EQ(callsOf("dialog:doControl"), (Strings{"dialog:doControl OK 10"}));
        EXPECT_EQ(gApplication->getTarget(), ok);
        dialog->close();
    });
}

// The pop-up menu shown by a quick click, once it is drawn: the items it shows, and the item
// chosen with a quick click of its own.
std::vector<std::string> popupItemsShown;
// The observer is a plain function and can capture nothing, so it hands the item texts back
// through popupItemsShown. Item indexes count from 0 here, so 1 is the second item, while the
// control's getSelected() later reports the same item as 2.
void chooseSecondItemQuickly(platform::MenuHandle menu, platform::WindowHandle popup) {
    for (int i = 0; i < platform::menuItemCount(menu); ++i)
        popupItemsShown.push_back(platform::getMenuItemText(menu, i));
    const platform::PixelRect r = platform::menuItemRect(popup, 1);
    const int x = r.left + r.width / 2, y = r.top + r.height / 2;
    platform::injectPointerMove(x, y);
    platform::injectButton(vk::LeftButton, true, x, y);
    platform::injectButton(vk::LeftButton, false, x, y);
}

// A press and its release taken in together (a touchpad tap, a synthetic click): the button is
// already up when the press is handled, and the click must still do what a slow one does.
TEST_F(ShellTest, AClickWhoseReleaseComesWithThePressWorksLikeASlowOne) {
    registerGameResources();
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        ZEditValueScroll* copies = attachValueField(*dialog, 1, 99, 5);
        ZButton* ok = attachButton(*dialog, "OK", ZRectangle(300, 250, 80, 20));
        auto* box = new ZCheckBox();
        box->setBounds(ZRectangle(20, 60, 150, 20));
        box->setTitle("Sound Effects");
        box->attach(*dialog);
        nameControl(box, "box");
        auto* name = new ZLabelEditText();
        name->setBounds(ZRectangle(8, 100, 300, 20));
        name->setLabel("Last Name:");
        name->attach(*dialog);
        name->getField()->setText("abcdef");
        auto* cards = new ZMenu();
        cards->createMenu("American Express");
        cards->appendItem("VISA", 0, 0, nullptr);
        cards->appendItem("MasterCard", 0, 0, nullptr);
        auto* card = new ZPopupMenu();
        card->setBounds(ZRectangle(8, 140, 250, 16));
        card->setLabelWidth(64);
        card->setMenu(cards);
        card->attach(*dialog);
        card->setLabel("Card:");
        pumpEvents();
        // A reference to the field's own bounds, in window coordinates; it stays usable because
        // the field lives as long as the dialog that the cases click in.
        const ZRectangle& field = name->getField()->getBounds();

        // Each case pairs a screen point with the check to run after the click. The check is a
        // closure because some of them go on to type into the field and put its text back.
        struct Case {
            const char* what;
            ZPoint at;  // screen
            std::function<void()> expect;
        };
        // The returned closure runs long after this call has ended, so it must copy the pointer to
        // the expected entry; a reference to the parameter would dangle.
        const auto doControlIs = [](const char* entry) {
            return [entry] { EXPECT_EQ(callsOf("dialog:doControl"), (Strings{entry})); };
        };
        // The caret and the text are copied because they are parameters of a finished call when
        // the check runs; the controls can be captured by reference, being locals of the enclosing
        // function. Equal start and end mean a bare caret with nothing selected.
        const auto typedIntoTheField = [&](std::int32_t caret, const char* text) {
            return [&, caret, text] {
                EXPECT_EQ(gApplication->getTarget(), name->getField());
                std::int32_t start = -1, end = -1;
                // Starting from -1, which no case expects, makes the check fail if getSelection
                // leaves the values untouched.
                name->getField()->getSelection(start, end);
                EXPECT_EQ(start, caret);
                EXPECT_EQ(end, caret);
                // Typing shows that the caret is where the keys really go: at 6 the X lands after
                // "abcdef", at 0 before it. The text is then restored so that the next case starts
                // from the same six characters.
                typeKey('X', "X");
                EXPECT_STREQ(name->getText().getText(), text);
                name->getField()->setText("abcdef");
            };
        };
        // The cases share their controls and run in this order: the up arrow takes the value from
        // 5 to 6 and the down arrow brings it back to 5, so swapping or dropping one of the two
        // changes what the other must expect.
        const Case cases[] = {
            {"push button", middleOf(*dialog, *ok), doControlIs("dialog:doControl OK 10")},
            {"check box", onScreen(*dialog, 40, 70), doControlIs("dialog:doControl box 11")},
            {"field, at its end",
             onScreen(*dialog, field.getLeft() + field.getWidth() - 4, field.getTop() + 8),
             typedIntoTheField(6, "abcdefX")},
            {"field, at its start", onScreen(*dialog, field.getLeft() + 1, field.getTop() + 8),
             typedIntoTheField(0, "Xabcdef")},
            {"up arrow", middleOf(*dialog, *copies->getUpArrow()),
             [&] { EXPECT_EQ(copies->getValue(), 6) << "one step"; }},
            {"down arrow", middleOf(*dialog, *copies->getDownArrow()),
             [&] { EXPECT_EQ(copies->getValue(), 5) << "one step"; }},
            // Its menu opens, and a quick click there chooses as well.
            {"pop-up menu", middleOf(*dialog, *card->getItem()),
             [&] {
                 EXPECT_EQ(popupItemsShown, (std::vector<std::string>{"VISA", "MasterCard"}));
                 EXPECT_EQ(card->getSelected(), 2);
                 EXPECT_STREQ(card->getItem()->getText().getText(), "MasterCard");
                 EXPECT_EQ(gApplication->getTarget(), card);
             }},
        };
        popupItemsShown.clear();
        // The pop-up menu needs its click while it is open, before pumpEvents returns to this
        // test, so the observer supplies it from inside.
        platform::setMenuObserver(&chooseSecondItemQuickly);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // The target is put back on the push button first, so a case that finds its own
            // control as the target knows that this click moved it there.
            gApplication->setTarget(ok);
            callLog().clear();
            // All three events are queued before any is handled, which is the whole point of the
            // test: when the press is taken in, the release is already waiting. Pumping between
            // them would turn this into a slow click.
            platform::injectPointerMove(c.at.getX(), c.at.getY());
            platform::injectButton(vk::LeftButton, true, c.at.getX(), c.at.getY());
            platform::injectButton(vk::LeftButton, false, c.at.getX(), c.at.getY());
            pumpEvents();
            c.expect();
        }
        // The observer belongs to the platform layer and not to this dialog, so leaving it set
        // would have it click in menus opened by later tests.
        platform::setMenuObserver(nullptr);
        dialog->close();
    });
}

// RecordingDialog only logs the call and does not change the box, so the box stays unchecked; a
// dialog that wants it toggled has to do so in its own doControl.
TEST_F(ShellTest, ACheckBoxPressTellsTheWindowWhichDecides) {
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        auto* box = new ZCheckBox();
        box->setBounds(ZRectangle(20, 60, 150, 20));
        box->setTitle("Sound Effects");
        box->attach(*dialog);
        nameControl(box, "box");
        // The point lies inside the box, which covers 20 to 170 across and 60 to 80 down.
        clickAt(*dialog, 40, 70);
        EXPECT_EQ(callsOf("dialog:doControl"), (Strings{"dialog:doControl box 11"}));
        // The press itself does not toggle it.
        EXPECT_EQ(box->isChecked(), 0);
        EXPECT_FALSE(platform::isButtonChecked(box->getNativeWindow()));
        dialog->close();
    });
}

// --- Value fields ---------------------------------------------------------------------------

TEST_F(ShellTest, HoldingAnArrowStepsWithShorteningDelaysWithinTheRange) {
    registerGameResources();
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        // The range leaves room for the whole hold: starting at 3, the eighteen or so steps end
        // near 21, well short of 40, where the stepping and its delays would stop.
        ZEditValueScroll* scroll = attachValueField(*dialog, 0, 40, 3);
        pumpEvents();
        ASSERT_TRUE(scroll->getUpArrow()->getBitMap()->hasImage());
        // The control covers 10 to 210 across and has its middle at 20. The arrows sit one pixel
        // in from the right edge and meet at that middle, so together they are taller than the
        // control. The label takes 80 pixels from the left, and the field starts 4 further on and
        // ends at 190, 3 before the arrows.
        EXPECT_EQ(rectText(scroll->getUpArrow()->getBounds()), "193,3,16,16");
        EXPECT_EQ(rectText(scroll->getDownArrow()->getBounds()), "193,20,16,16");
        EXPECT_EQ(rectText(scroll->getField()->getBounds()), "94,12,96,16");
        EXPECT_EQ(rectText(scroll->getLabel()->getBounds()), "10,12,80,16");

        // Each pass of the hold steps once and waits the step delay, which shortens.
        std::vector<std::int32_t> delays;
        pressAndDrag(middleOf(*dialog, *scroll->getUpArrow()), {}, 18,
                     [&] { delays.push_back(scroll->getStepDelay()); });
        ASSERT_GE(delays.size(), 16u);
        // The delay falls by 10 a step from 150 to 20, which is 14 values, and from there by 1,
        // giving 19 and 18. Only the first 16 are compared because the hold may record more.
        const std::vector<std::int32_t> expected = {150, 140, 130, 120, 110, 100, 90, 80,
                                                    70,  60,  50,  40,  30,  20,  19, 18};
        EXPECT_EQ(std::vector<std::int32_t>(delays.begin(), delays.begin() + 16), expected);
        // The callback runs once a pass and each pass steps once, so the number of recorded delays
        // is also the number of steps.
        EXPECT_EQ(scroll->getValue(), 3 + static_cast<std::int32_t>(delays.size()));
        // However many steps the hold made, the dialog hears of it once. The delay is back at 150
        // afterwards, so the next hold starts slowly again.
        EXPECT_EQ(callsOf("dialog:doControl"), (Strings{"dialog:doControl scroll 257"}));
        EXPECT_EQ(scroll->getStepDelay(), 150);
        EXPECT_EQ(gApplication->getTarget(), scroll->getField());
        dialog->close();
    });
}

TEST_F(ShellTest, AnArrowAtTheEndOfTheRangeChangesNothingAndDoesNotWait) {
    registerGameResources();
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        ZEditValueScroll* scroll = attachValueField(*dialog, 1, 5, 5);
        pumpEvents();
        const std::uint32_t before = platform::clockMilliseconds();
        // Twenty passes are held with the value already at its maximum. A single step delay would
        // take 150 ms and break the limit of 100 below, so the time shows that a pass which
        // changes nothing does not wait.
        pressAndDrag(middleOf(*dialog, *scroll->getUpArrow()), {}, 20);
        EXPECT_EQ(scroll->getValue(), 5);
        // Only the passes' own pauses, no step delay of 150 ms.
        EXPECT_LT(platform::clockMilliseconds() - before, 100u);
        scroll->setValue(1);
        pressAndDrag(middleOf(*dialog, *scroll->getDownArrow()), {}, 20);
        EXPECT_EQ(scroll->getValue(), 1);
        // One step down from 2 waits once.
        scroll->setValue(2);
        const std::uint32_t start = platform::clockMilliseconds();
        // The first pass goes from 2 to 1 and waits; the later ones find the minimum and do not.
        // Only a lower bound on the time is checked, since the passes add pauses of their own.
        pressAndDrag(middleOf(*dialog, *scroll->getDownArrow()), {}, 5);
        EXPECT_EQ(scroll->getValue(), 1);
        EXPECT_GE(platform::clockMilliseconds() - start, 150u);
        // The log still holds entries from the earlier presses, so only the last one is looked at:
        // 258 for the down arrow, where the up arrow gives 257.
        EXPECT_EQ(callsOf("dialog:doControl").back(), "dialog:doControl scroll 258");
        dialog->close();
    });
}

TEST_F(ShellTest, AValueFieldTakesTheMinusSignOnlyWithANegativeMinimum) {
    struct Case {
        std::int32_t minimum;
        const char* typed;
        const char* text;
        int beeps;
    };
    // With a minimum of -5 the minus sign is taken. With 0 it is refused with one beep and the 3
    // after it still goes in, just as the x in "4x2" is dropped and leaves "42".
    const Case cases[] = {
        {-5, "-3", "-3", 0},
        {0, "-3", "3", 1},
        {0, "4x2", "42", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        runApplication([&] {
            RecordingDialog* dialog = openDialog();
            ZEditValueScroll* scroll = attachValueField(*dialog, c.minimum, 99, 0);
            gApplication->setTarget(scroll->getField());
            // The field would otherwise hold the text of the value 0; emptied, it ends up with
            // just the characters that pass the filter.
            scroll->getField()->setText("");
            pumpEvents();
            // The beep count keeps running across the cases, so each one compares against the
            // count at its own start.
            const int beeps = platform::beepCount();
            for (const char* p = c.typed; *p != '\0'; ++p) {
                const char text[2] = {*p, '\0'};
                // typeKey wants a key code beside the character. Letters use their capital's code,
                // so 'x' is 120 - 32 = 88, digits are their own code, and the minus sign has a
                // separate one.
                const int key = *p == '-' ? 189 : (*p >= 'a' ? *p - 32 : *p);
                typeKey(key, text);
            }
            EXPECT_STREQ(scroll->getField()->getText().getText(), c.text);
            EXPECT_EQ(platform::beepCount() - beeps, c.beeps);
            dialog->close();
        });
    }
}

// --- Edit fields ----------------------------------------------------------------------------

TEST_F(ShellTest, AnEditFieldReadsBackAtMost255Characters) {
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        auto* field = new ZEditText();
        field->setBounds(ZRectangle(10, 10, 200, 16));
        const std::string longText(300, 'k');
        // Unattached, the text is only recorded and comes back whole.
        field->setText(longText.c_str());
        // The limit comes from reading back the native field, so the same 300 characters that are
        // whole here count only 255 once the field is attached.
        EXPECT_EQ(field->getText().getLength(), 300);
        field->attach(*dialog);
        EXPECT_EQ(field->getText().getLength(), 255);
        // Detaching keeps the text read back last.
        field->setText((longText + "m").c_str());
        // The field is still read after it is detached, so the test holds it across that call.
        // After unassign it must not be touched again.
        ZThing::assign(field);
        field->detach();
        EXPECT_EQ(field->getNativeWindow(), 0u);
        EXPECT_EQ(field->getText().getLength(), 255);
        ZThing::unassign(field);
        dialog->close();
    });
}

TEST_F(ShellTest, AnEditFieldThatIsNotEditableTakesOnlyTab) {
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        auto* field = new ZEditText();
        field->setBounds(ZRectangle(10, 10, 200, 16));
        field->setText("7");
        field->setEditable(0);
        field->attach(*dialog);
        ZButton* ok = attachButton(*dialog, "OK", ZRectangle(10, 40, 80, 20));
        // The field was attached first and keeps the target although a button was attached after
        // it, so the keys below go to the field.
        ASSERT_EQ(gApplication->getTarget(), field);
        const int beeps = platform::beepCount();
        typeKey('8', "8");
        typeKey(vk::Back);
        EXPECT_STREQ(field->getText().getText(), "7");
        // The character and the Backspace are each refused with a beep, hence two; the Tab after
        // them is not counted here.
        EXPECT_EQ(platform::beepCount() - beeps, 2);
        typeKey(vk::Tab);
        EXPECT_EQ(gApplication->getTarget(), ok);
        dialog->close();
    });
}

TEST_F(ShellTest, AnEditFieldsFontStyleSizeAndColourReachTheNativeField) {
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        auto* field = new ZEditText();
        field->setBounds(ZRectangle(10, 10, 200, 16));
        // Before attaching only recorded.
        field->setJustification(-1);
        // Colour components have 16 bits, and the native field has 8 for each: 0xFFFF in red
        // arrives as 0xFF0000.
        field->setTextColor(ZColor(0xFFFF, 0, 0));
        field->attach(*dialog);
        const platform::WindowHandle h = field->getNativeWindow();
        // No size has been set yet, so this reads the size a new field starts with, 11 points. A
        // point is 20 twips, so 220 is expected, and anything from 205 to 235 passes.
        platform::CharacterFormat f = platform::getEditCharacterFormat(h);
        // Whole pixels at 96 dots per inch: within a pixel (15 twips) of the size asked for.
        EXPECT_NEAR(f.heightTwips, 11 * 20, 15);
        EXPECT_EQ(f.effects, 0u);
        EXPECT_EQ(f.colour, 0xFF0000u);
        EXPECT_EQ(field->getJustification(), -1);

        field->setTextStyle(ZFont::Bold | ZFont::Underline);
        f = platform::getEditCharacterFormat(h);
        // The style bits of ZFont and the effect bits of the native field are separate sets, so
        // this checks the translation between them and getTextStyle the recorded value.
        EXPECT_EQ(f.effects, platform::charFormat::Bold | platform::charFormat::Underline);
        EXPECT_EQ(field->getTextStyle(), ZFont::Bold | ZFont::Underline);
        field->setTextSize(14);
        EXPECT_NEAR(platform::getEditCharacterFormat(h).heightTwips, 14 * 20, 15);
        dialog->close();
    });
}

TEST_F(ShellTest, ALabelledFieldLaysOutItsMembersAndGivesPressesToTheField) {
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        // The composite is read after the dialog has closed, so the test takes its own hold on it
        // and gives it up on the last line.
        auto* name = ZThing::assign(new ZLabelEditText());
        name->setBounds(ZRectangle(8, 100, 300, 20));
        name->setLabel("First Name:");
        // This button is attached before the labelled field so that it gets the target; only then
        // does the press further down have something to move.
        auto* other = new ZButton();
        other->setBounds(ZRectangle(8, 200, 80, 20));
        other->attach(*dialog);
        name->attach(*dialog);
        // Both members are 16 high in a control of 20, so they sit 2 down, at 102. The label is 80
        // wide from 8, the field begins 4 after it at 92 and runs to the control's right edge: 308
        // - 92 = 216.
        EXPECT_EQ(rectText(name->getLabel()->getBounds()), "8,102,80,16");
        EXPECT_EQ(rectText(name->getField()->getBounds()), "92,102,216,16");
        ASSERT_EQ(gApplication->getTarget(), other);
        // The label is a static text: a press on it is the composite's own.
        std::int32_t part = 0;
        // findControl takes window coordinates. Both points give the composite itself and never a
        // member; only the part tells them apart, 20 being over the label and 150 over the field.
        EXPECT_EQ(dialog->findControl(ZPoint(20, 110), part), name);
        EXPECT_EQ(part, ZControl::InsideControl);
        EXPECT_EQ(dialog->findControl(ZPoint(150, 110), part), name);
        EXPECT_EQ(part, ZControl::EditField);
        pressReleasedByPolling(*dialog, 150, 110, 20);
        EXPECT_EQ(gApplication->getTarget(), name->getField());
        EXPECT_EQ(callsOf("dialog:doControl"), (Strings{"dialog:doControl ? 256"}));
        name->getField()->setText("Ada");
        EXPECT_STREQ(name->getText().getText(), "Ada");
        dialog->close();
        // Closing detached the members, the text stays.
        EXPECT_EQ(name->getField()->getWindow(), nullptr);
        EXPECT_STREQ(name->getText().getText(), "Ada");
        ZThing::unassign(name);
    });
}

// --- Keys and the target --------------------------------------------------------------------

TEST_F(ShellTest, ArrowsAndTabMoveTheTargetFromAPushButton) {
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        ZButton* a = attachButton(*dialog, "A", ZRectangle(10, 10, 80, 20));
        auto* label = new ZStaticText();
        label->setBounds(ZRectangle(10, 40, 80, 20));
        label->attach(*dialog);
        ZButton* b = attachButton(*dialog, "B", ZRectangle(10, 70, 80, 20));
        ZButton* c = attachButton(*dialog, "C", ZRectangle(10, 100, 80, 20));
        ASSERT_EQ(gApplication->getTarget(), a);
        struct Step {
            int key;
            bool shift;
            ZButton* target;
        };
        // Each row starts where the one before ended. Down and Left go forward and Up and Right go
        // back, in the order of attaching and around the ends: A, B, C, A, then back to C and B.
        // The static text between A and B is passed over. Tab goes forward like Down, and with
        // Shift it goes back from A to C.
        const Step steps[] = {
            {vk::Down, false, b},  {vk::Left, false, c}, {vk::Down, false, a}, {vk::Up, false, c},
            {vk::Right, false, b}, {vk::Tab, false, c},  {vk::Tab, false, a},  {vk::Tab, true, c},
        };
        for (const Step& s : steps) {
            // Shift is held around the key and let go again at once, or the rows after it would
            // run backwards as well.
            if (s.shift) platform::injectKey(vk::Shift, true);
            typeKey(s.key);
            if (s.shift) platform::injectKey(vk::Shift, false);
            pumpEvents();
            EXPECT_EQ(gApplication->getTarget(), s.target) << s.key;
        }
        EXPECT_TRUE(callsOf("dialog:doControl").empty());
        // Enter on the focused button presses it.
        typeKey(vk::Return);
        EXPECT_EQ(callsOf("dialog:doControl"), (Strings{"dialog:doControl C 10"}));
        dialog->close();
    });
}

// This differs from a mouse press, which leaves the box alone and calls the dialog's doControl:
// typing changes the box itself and logs nothing.
TEST_F(ShellTest, TypingOnAFocusedCheckBoxTogglesItWithoutTellingTheDialog) {
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        auto* box = new ZCheckBox();
        box->setBounds(ZRectangle(10, 10, 150, 20));
        box->setChecked(1);
        box->attach(*dialog);
        ZButton* ok = attachButton(*dialog, "OK", ZRectangle(10, 70, 80, 20));
        // Enter needs a default button to reach; without one the last check of the log would have
        // no entry to find.
        dialog->setDefaultButton(ok);
        ASSERT_EQ(gApplication->getTarget(), box);
        ASSERT_TRUE(platform::isButtonChecked(box->getNativeWindow()));

        // An ordinary letter toggles the box just as Space does, so the two keys take it from 1 to
        // 0 and back to 1.
        typeKey('X', "x");
        EXPECT_EQ(box->isChecked(), 0);
        EXPECT_FALSE(platform::isButtonChecked(box->getNativeWindow()));
        typeKey(vk::Space, " ");
        EXPECT_EQ(box->isChecked(), 1);
        // Arrow keys (key-downs) are swallowed; Escape without a cancel button does nothing.
        typeKey(vk::Down);
        typeKey(vk::Escape);
        EXPECT_EQ(gApplication->getTarget(), box);
        EXPECT_EQ(box->isChecked(), 1);
        EXPECT_TRUE(callsOf("dialog:doControl").empty());
        // Enter goes on to the dialog's default button.
        typeKey(vk::Return);
        EXPECT_EQ(box->isChecked(), 1);
        EXPECT_EQ(callsOf("dialog:doControl"), (Strings{"dialog:doControl OK 10"}));
        // Tab moves on.
        typeKey(vk::Tab);
        EXPECT_EQ(gApplication->getTarget(), ok);
        // Values other than 0 and 1 are only recorded.
        box->setChecked(7);
        // The box reports the 7 as it was given, while the native button keeps the tick from the
        // last toggle to 1.
        EXPECT_EQ(box->isChecked(), 7);
        EXPECT_TRUE(platform::isButtonChecked(box->getNativeWindow()));
        dialog->close();
    });
}

// --- Attaching ------------------------------------------------------------------------------

TEST_F(ShellTest, AttachingTwice) {
    // A native button that has its window: the second attach does nothing.
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        // Closing the dialog detaches the button, and its native handle is read after that, so the
        // test holds on to the button until then.
        ZButton* ok = ZThing::assign(attachButton(*dialog, "OK", ZRectangle(10, 10, 80, 20)));
        const platform::WindowHandle native = ok->getNativeWindow();
        ok->attach(*dialog);
        EXPECT_EQ(ok->getNativeWindow(), native);
        EXPECT_EQ(dialog->getControls().getCount(), 1);
        EXPECT_EQ(platform::getParent(native), dialog->getNativeWindow());
        EXPECT_EQ(platform::getWindowText(native), "OK");
        dialog->close();
        EXPECT_FALSE(platform::isWindow(native));
        EXPECT_EQ(ok->getNativeWindow(), 0u);
        ZThing::unassign(ok);
    });
    // A windowless control: the second attach ends the program.
    EXPECT_EXIT(runApplication([] {
                    // EXPECT_EXIT runs this in a child process, so ending the program there does
                    // not end the test run. The expected text is a regular expression matched
                    // against the error output, hence the escaped brackets and dots.
                    RecordingDialog* dialog = openDialog();
                    auto* text = new ZStaticText();
                    text->attach(*dialog);
                    text->attach(*dialog);
                }),
                ::testing::ExitedWithCode(0),
                "error box: ZControl::attach\\(const ZWindow& W\\): Already Attached\\.");
    // A native control on a window that is not open cannot be made.
    EXPECT_EXIT(runApplication([] {
                    // The dialog is created but never opened, so there is no native window to be
                    // the parent of the button.
                    auto* dialog = new RecordingDialog();
                    (new ZButton())->attach(*dialog);
                }),
                ::testing::ExitedWithCode(0), "error box: ZButton::attach: Control == NULL");
    EXPECT_EXIT(runApplication([] {
                    auto* dialog = new RecordingDialog();
                    (new ZCheckBox())->attach(*dialog);
                }),
                ::testing::ExitedWithCode(0), "error box: ZCheckBox::attach: Control == NULL");
    EXPECT_EXIT(runApplication([] {
                    auto* dialog = new RecordingDialog();
                    (new ZEditText())->attach(*dialog);
                }),
                ::testing::ExitedWithCode(0), "error box: ZEditText::attach: Control == NULL");
}

// --- Drawing --------------------------------------------------------------------------------

namespace {
// The point is given in window coordinates and looked up by screen row and column, so it has to
// lie on the display.
platform::Pixel screenPixel(ZWindow& window, int x, int y) {
    const ZPoint p = onScreen(window, x, y);
    return platform::pixelRGB(platform::displayPixels().row(p.getY())[p.getX()]);
}

// How many pixels of the window-local rectangle are not the dialog's light grey.
int inkIn(ZWindow& window, const ZRectangle& r) {
    // Right and bottom are left out, so a text of 200 by 20 is 4000 pixels looked at. The count
    // only means something where the background is that one grey.
    int count = 0;
    for (int y = r.getTop(); y < r.getBottom(); ++y)
        for (int x = r.getLeft(); x < r.getRight(); ++x)
            if (screenPixel(window, x, y) != 0xC0C0C0u) ++count;
    return count;
}
}  // namespace

TEST_F(ShellTest, WindowlessControlsDrawThemselvesAndShowPresses) {
    registerGameResources();
    runApplication([] {
        RecordingDialog* dialog = openDialog();
        auto* text = new ZStaticText();
        text->setBounds(ZRectangle(10, 200, 200, 20));
        text->attach(*dialog);
        text->setText("Some words");
        auto* icon = new ZIconControl();
        icon->setBounds(ZRectangle(250, 10, 32, 32));
        ZIcon information;
        information.setIconId(ZIcon::InformationIcon);
        icon->setIcon(information);
        icon->attach(*dialog);
        ZEditValueScroll* scroll = attachValueField(*dialog, 0, 9, 9);
        pumpEvents();
        // The limits only tell drawn from blank and are not exact counts; the icon, for example,
        // covers 32 by 32 = 1024 pixels, of which a hundred must differ from the background.
        EXPECT_GT(inkIn(*dialog, text->getBounds()), 20);
        EXPECT_GT(inkIn(*dialog, icon->getBounds()), 100);

        // The arrows show their images, the pressed one while held.
        ZBitMapButton* up = scroll->getUpArrow();
        const ZRectangle a = up->getBounds();
        // Compares the arrow on the screen with the image pixel by pixel, 16 by 16, and gives up
        // at the first difference. The image must be at least as large as the button, because the
        // button's size sets the loops.
        auto shows = [&](ZBitMap* image) {
            const platform::PixelView& pixels = image->getImagePixels();
            for (int y = 0; y < a.getHeight(); ++y)
                for (int x = 0; x < a.getWidth(); ++x)
                    if (screenPixel(*dialog, a.getLeft() + x, a.getTop() + y) !=
                        platform::pixelRGB(pixels.row(y)[x]))
                        return false;
            return true;
        };
        EXPECT_TRUE(shows(up->getBitMap()));
        bool pressedShown = false;
        pressAndDrag(middleOf(*dialog, *up), {}, 3, [&] {
            // The hold is still going on here, so what has been drawn is put on the display before
            // its pixels are read.
            platform::presentDisplay();
            if (shows(up->getPressedBitMap())) pressedShown = true;
        });
        EXPECT_TRUE(pressedShown);
        EXPECT_TRUE(shows(up->getBitMap()));

        // An enabled static text shows a press inverted; a disabled one is not even found.
        std::int32_t part = 0;
        // A new static text is not enabled, so the search finds no control at a point inside it;
        // enabling it is what lets the press below reach it.
        EXPECT_EQ(dialog->findControl(ZPoint(20, 210), part), nullptr);
        text->setEnabled(1);
        // A pixel near the text's corner stands for the whole control. Inverting flips every
        // colour bit, so the dialog's grey 0xC0C0C0 would turn into 0x3F3F3F, and the same pixel
        // must be back to its old value after the release.
        const platform::Pixel before = screenPixel(*dialog, 12, 202);
        bool inverted = false;
        pressAndDrag(onScreen(*dialog, 20, 210), {}, 3, [&] {
            platform::presentDisplay();
            if (screenPixel(*dialog, 12, 202) == (before ^ 0xFFFFFFu)) inverted = true;
        });
        EXPECT_TRUE(inverted);
        EXPECT_EQ(screenPixel(*dialog, 12, 202), before);
        // The text was given no name, hence the "?", and the arrow pressed earlier left its own
        // entry, so only the last one is compared.
        EXPECT_EQ(callsOf("dialog:doControl").back(), "dialog:doControl ? 130");
        dialog->close();
    });
}
