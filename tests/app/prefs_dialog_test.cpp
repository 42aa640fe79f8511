// The preferences dialog: its boxes show the game window's options, a press turns a box, OK gives
// the options to the window and stores them, Cancel and Escape leave everything as it was.
#include <gtest/gtest.h>

#include "PrefsDialog.h"
#include "ZApplication.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZStaticText.h"
#include "ZWindowManager.h"
#include "game_fixture.h"
#include "hex_bytes.h"
#include "host.h"
#include "input.h"
#include "synthetic_input.h"

namespace {
namespace vk = platform::vk;

// Handles events until none is left. The bound keeps a test from hanging if events never run out.
void pump() {
    for (int i = 0; i < 100000 && gApplication->doOneEvent(); ++i) {
    }
}

// Clicks the middle of a control. Its bounds are relative to the window, while injected input
// needs screen positions, so localToScreen converts p in place. For the OK button at 204,188 with
// size 80x20, the point is 244,198 before that step. Nothing reacts until pump handles the queued
// move, press and release.
void clickOn(ZWindow& window, const ZControl& control) {
    const ZRectangle& r = control.getBounds();
    ZPoint p(static_cast<std::int16_t>(r.getLeft() + r.getWidth() / 2),
             static_cast<std::int16_t>(r.getTop() + r.getHeight() / 2));
    window.localToScreen(p);
    platform::injectPointerMove(p.getX(), p.getY());
    platform::injectButton(vk::LeftButton, true, p.getX(), p.getY());
    platform::injectButton(vk::LeftButton, false, p.getX(), p.getY());
    pump();
}

// A dialog held by the test, so that it can be looked at after it closed.
PrefsDialog* openDialog() {
    // The hold taken here has to be given back by each test with unassign, after its last look at
    // the dialog.
    auto* dialog = ZThing::assign(new PrefsDialog());
    dialog->open();
    pump();
    return dialog;
}

// Puts a rectangle into one string, such as "204,188 80x20", so that a failed comparison shows all
// four numbers at once.
std::string describe(const ZRectangle& r) {
    return std::to_string(r.getLeft()) + "," + std::to_string(r.getTop()) + " " +
           std::to_string(r.getWidth()) + "x" + std::to_string(r.getHeight());
}

// The order is titles, effects, expert. The stored record has another order, with effects first
// and titles second, so the two must not be compared position by position.
std::vector<bool> marks(const PrefsDialog& dialog) {
    return {dialog.getTitlesBox()->isChecked() != 0, dialog.getEffectsBox()->isChecked() != 0,
            dialog.getExpertBox()->isChecked() != 0};
}
}  // namespace

class Preferences : public GameTest {
  protected:
    std::string prefs() const { return folder.readBytes("user/PREFS.DAT"); }
};

TEST_F(Preferences, TheDialogIsBuiltAsDescribedAndCentred) {
    play([&](KolbiWindow&) {
        PrefsDialog* dialog = openDialog();
        EXPECT_EQ(gWindowManager->getFrontWindow(), dialog);
        EXPECT_EQ(dialog->getBounds().getWidth(), 300);
        EXPECT_EQ(dialog->getBounds().getHeight(), 216);
        ZRectangle outer;
        dialog->getWindowRect(outer);
        // The middle of the 640 x 480 display is 320, 240. Halving whole numbers may lose a pixel,
        // hence the tolerance of 1.
        EXPECT_NEAR(outer.getLeft() + outer.getWidth() / 2, 320, 1);
        EXPECT_NEAR(outer.getTop() + outer.getHeight() / 2, 240, 1);
        EXPECT_EQ(dialog->getTitlesBox()->getTitle(), "Titles And Background Sounds");
        EXPECT_EQ(dialog->getEffectsBox()->getTitle(), "Sound Effects");
        EXPECT_EQ(dialog->getExpertBox()->getTitle(), "Expert Mode");
        EXPECT_EQ(dialog->getExplanation()->getText(),
                  "When Expert Mode is checked you need to get all lives in a level before "
                  "accessing the next one.");
        EXPECT_EQ(dialog->getDefaultButton(), dialog->getOkButton());
        ASSERT_NE(dialog->getCancelButton(), nullptr);
        EXPECT_EQ(dialog->getCancelButton()->getTitle(), "Cancel");
        // In the 300 x 216 dialog, OK ends 16 pixels from the right edge and 8 above the bottom;
        // Cancel ends at 190, 14 pixels to the left of OK.
        EXPECT_EQ(describe(dialog->getOkButton()->getBounds()), "204,188 80x20");
        EXPECT_EQ(describe(dialog->getCancelButton()->getBounds()), "110,188 80x20");
        EXPECT_EQ(describe(dialog->getExpertBox()->getBounds()), "10,110 200x20");
        // The focus is on the first control that takes it, in the order attached: OK.
        EXPECT_EQ(gApplication->getTarget(), dialog->getOkButton());
        dialog->close();
        ZThing::unassign(dialog);
    });
}

TEST_F(Preferences, TheBoxesShowTheWindowsOptionsAndTurnWhenPressed) {
    play([&](KolbiWindow& window) {
        // Set before the dialog is made, because its boxes take their marks from the window's
        // options. Background sounds stay at their default, on, which gives the first true below.
        window.setSoundEffects(false);
        window.setExpertMode(true);
        PrefsDialog* dialog = openDialog();
        EXPECT_EQ(marks(*dialog), (std::vector<bool>{true, false, true}));
        clickOn(*dialog, *dialog->getTitlesBox());
        clickOn(*dialog, *dialog->getEffectsBox());
        EXPECT_EQ(marks(*dialog), (std::vector<bool>{false, true, true}));
        // A second press on the same box turns it back, so a press toggles the mark and doesn't
        // merely set it.
        clickOn(*dialog, *dialog->getEffectsBox());
        EXPECT_EQ(marks(*dialog), (std::vector<bool>{false, false, true}));
        // The window's options change only with OK.
        EXPECT_TRUE(window.getBackgroundSounds());
        dialog->close();
        ZThing::unassign(dialog);
    });
}

TEST_F(Preferences, OkGivesTheOptionsToTheWindowAndStoresThem) {
    play([&](KolbiWindow& window) {
        PrefsDialog* dialog = openDialog();
        clickOn(*dialog, *dialog->getExpertBox());
        clickOn(*dialog, *dialog->getTitlesBox());
        clickOn(*dialog, *dialog->getOkButton());
        // OK closes the dialog by itself; it can still be asked because the test holds it.
        EXPECT_FALSE(dialog->isOpen());
        EXPECT_FALSE(window.getBackgroundSounds());
        EXPECT_TRUE(window.getSoundEffects());
        EXPECT_TRUE(window.getExpertMode());
        // The bytes are effects, background sounds, expert. From the defaults 01 01 00, the two
        // clicks turned the last one on and the middle one off.
        EXPECT_EQ(prefs(), hexBytes("01 00 01"));
        ZThing::unassign(dialog);
    });
}

TEST_F(Preferences, OkWithoutAChangeStillWritesTheRecord) {
    play([&](KolbiWindow&) {
        // The window doesn't read this record, so its options remain the defaults. The odd values
        // and the extra fourth byte make a write visible: only a fresh save can turn them into 01
        // 01 00.
        folder.writeBytes("user/PREFS.DAT", hexBytes("02 02 00 09"));
        PrefsDialog* dialog = openDialog();
        // Enter presses OK.
        platform::injectKeyStroke(vk::Return, "\r");
        pump();
        EXPECT_FALSE(dialog->isOpen());
        EXPECT_EQ(prefs(), hexBytes("01 01 00"));
        ZThing::unassign(dialog);
    });
}

TEST_F(Preferences, CancelAndEscapeChangeNothing) {
    play([&](KolbiWindow& window) {
        // Effects off, background sounds on, expert off. Reading the record brings the window into
        // the same state, so any change that leaks out of the dialog shows in both places.
        folder.writeBytes("user/PREFS.DAT", hexBytes("00 01 00"));
        window.readPrefs();
        for (bool byEscape : {false, true}) {
            PrefsDialog* dialog = openDialog();
            // Both boxes are turned on before leaving; had they been taken over, the record would
            // read 01 01 01.
            clickOn(*dialog, *dialog->getEffectsBox());
            clickOn(*dialog, *dialog->getExpertBox());
            if (byEscape) {
                platform::injectKeyStroke(vk::Escape, "\x1b");
                pump();
            } else {
                clickOn(*dialog, *dialog->getCancelButton());
            }
            EXPECT_FALSE(dialog->isOpen()) << byEscape;
            EXPECT_FALSE(window.getSoundEffects());
            EXPECT_TRUE(window.getBackgroundSounds());
            EXPECT_FALSE(window.getExpertMode());
            EXPECT_EQ(prefs(), hexBytes("00 01 00"));
            // Each pass opens a new dialog, so each one is released before the next.
            ZThing::unassign(dialog);
        }
    });
}
