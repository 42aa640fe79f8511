// Dialogs and alerts through the real event loop: the dialog keys, the wait, opening twice, the
// alert's forms, answers, layout and keys, the fatal error alert, and the game's alert reports.
#include <gtest/gtest.h>

#include <cstdio>

#include "GameAlert.h"
#include "ZAlert.h"
#include "ZCheckBox.h"
#include "ZIconControl.h"
#include "ZMouse.h"
#include "ZStaticText.h"
#include "display.h"
#include "host_testing.h"
#include "synthetic_input.h"
#include "ui_fixture.h"

namespace vk = platform::vk;

namespace {
RecordingWindow* openDocument() {
    auto* doc = new RecordingWindow("doc", ZWindow::Document, ZRectangle(40, 40, 300, 200));
    doc->open();
    return doc;
}

// A fresh alert held by the test, so that it can be looked at after it was shown.
ZAlert* heldAlert() {
    return ZThing::assign(new ZAlert());
}

// Runs `answer` inside the alert's loop (from its first idle pass), with the alert shown.
void whileAlertShown(std::function<void(ZAlert&)> answer) {
    onNextIdle([answer] {
        ZAlert* alert = frontWindowAs<ZAlert>();
        ASSERT_NE(alert, nullptr);
        answer(*alert);
    });
}
}  // namespace

// --- Dialog keys ----------------------------------------------------------------------------

TEST_F(ShellTest, EnterWithoutAnEnabledDefaultButtonClosesNothingAndStaysInTheDialog) {
    runApplication([] {
        RecordingWindow* doc = openDocument();
        doc->usesKeys = true;
        auto* dialog = new RecordingDialog();
        dialog->open();
        pumpEvents();
        callLog().clear();

        // No default button: the keys stay with the dialog.
        typeKey(vk::Return);
        typeKey(vk::Escape);
        EXPECT_TRUE(dialog->isDialogOpen());
        EXPECT_TRUE(callsOf("doc:").empty());
        EXPECT_EQ(callsOf("dialog:key"),
                  (Strings{"dialog:key 13", "dialog:key 13", "dialog:key 27", "dialog:key 27"}));

        // A disabled default button, even as the target, is not pressed by Enter.
        ZButton* ok = attachButton(*dialog, "OK", ZRectangle(200, 160, 80, 20));
        dialog->setDefaultButton(ok);
        dialog->setCancelButton(ok);
        ok->setEnabled(0);
        ASSERT_EQ(gApplication->getTarget(), ok);
        callLog().clear();
        typeKey(vk::Return);
        typeKey(vk::Escape);
        EXPECT_TRUE(dialog->isDialogOpen());
        EXPECT_TRUE(callsOf("dialog:doControl").empty());
        EXPECT_TRUE(callsOf("doc:").empty());

        // Enabled, Enter presses it once (the key-down and the character are one press).
        ok->setEnabled(1);
        callLog().clear();
        typeKey(vk::Return);
        EXPECT_EQ(callsOf("dialog:doControl"), (Strings{"dialog:doControl OK 10"}));
        EXPECT_EQ(dialog->getResult(), 1);
        dialog->close();
    });
}

TEST_F(ShellTest, EnterAndEscapePressTheDefaultAndCancelButtonsFromAnyTarget) {
    runApplication([] {
        auto* dialog = new RecordingDialog();
        dialog->open();
        // A check box first takes the target; it passes Enter and Escape on.
        auto* box = new ZCheckBox();
        box->setBounds(ZRectangle(10, 10, 150, 20));
        box->attach(*dialog);
        nameControl(box, "box");
        ZButton* cancel = attachButton(*dialog, "Cancel", ZRectangle(110, 160, 80, 20));
        ZButton* ok = attachButton(*dialog, "OK", ZRectangle(200, 160, 80, 20));
        dialog->setDefaultButton(ok);
        dialog->setCancelButton(cancel);
        ASSERT_EQ(gApplication->getTarget(), box);
        pumpEvents();
        callLog().clear();

        const std::uint32_t before = platform::clockMilliseconds();
        typeKey(vk::Escape);
        EXPECT_EQ(callsOf("dialog:doControl"), (Strings{"dialog:doControl Cancel 10"}));
        EXPECT_EQ(dialog->getResult(), 0);
        // The press is shown for 200 ms of the (simulated) clock.
        EXPECT_GE(platform::clockMilliseconds() - before, 200u);
        EXPECT_EQ(cancel->getHilitedPart(), 0);

        callLog().clear();
        typeKey(vk::Return);
        EXPECT_EQ(callsOf("dialog:doControl"), (Strings{"dialog:doControl OK 10"}));
        EXPECT_EQ(dialog->getResult(), 1);
        EXPECT_EQ(box->isChecked(), 0);
        dialog->close();
    });
}

// --- Opening, closing, waiting --------------------------------------------------------------

TEST_F(ShellTest, CloseDuringWaitEndsTheWaitWhichClosesAndAnswers) {
    runApplication([] {
        RecordingWindow* doc = openDocument();
        auto* dialog = ZThing::assign(new RecordingDialog());
        dialog->open();
        EXPECT_EQ(gWindowManager->getFrontWindow(), dialog);
        EXPECT_FALSE(doc->isActive());
        EXPECT_EQ(dialog->getKind(), ZWindow::Dialog);
        EXPECT_EQ(dialog->getFrameType(), 3);
        EXPECT_EQ(dialog->getBackColor(), ZColor(0xC000, 0xC000, 0xC000));

        // Closed from outside (an idle step here): the wait ends, closes it and answers 0.
        onNextIdle([dialog] {
            EXPECT_TRUE(dialog->isWaiting());
            dialog->close();
            EXPECT_TRUE(dialog->isOpen());  // only the wait ended
        });
        EXPECT_EQ(dialog->wait(), 0);
        EXPECT_FALSE(dialog->isOpen());
        EXPECT_FALSE(dialog->isDialogOpen());
        EXPECT_TRUE(doc->isActive());

        // Opened again and closed by its default button: the wait answers 1.
        dialog->closesOnButtons = true;
        dialog->open();
        ZButton* ok = attachButton(*dialog, "OK", ZRectangle(200, 160, 80, 20));
        dialog->setDefaultButton(ok);
        queueKey(vk::Return);
        EXPECT_EQ(dialog->wait(), 1);
        EXPECT_FALSE(dialog->isOpen());
        ZThing::unassign(dialog);
    });
}

TEST_F(ShellTest, OpeningAnOpenDialogOrWaitingForAClosedOneEndsTheProgram) {
    EXPECT_EXIT(runApplication([] {
                    auto* dialog = new RecordingDialog();
                    dialog->open();
                    dialog->open();
                }),
                ::testing::ExitedWithCode(0),
                "error box: ZDialog::open\\(\\): Dialog Already Open\\.");
    EXPECT_EXIT(runApplication([] {
                    auto* dialog = new RecordingDialog();
                    dialog->wait();
                }),
                ::testing::ExitedWithCode(0), "error box: ZDialog::wait\\(\\): Dialog Not Open\\.");
}

TEST_F(ShellTest, ADialogStaysAliveThroughTheKeyThatClosesIt) {
    // Nobody but the window manager holds this dialog: Enter closes it from inside its own key
    // handling, which must not touch it afterwards (the sanitiser sees any use after free).
    runApplication([] {
        auto* dialog = new RecordingDialog();
        dialog->closesOnButtons = true;
        dialog->open();
        ZButton* ok = attachButton(*dialog, "OK", ZRectangle(200, 160, 80, 20));
        dialog->setDefaultButton(ok);
        typeKey(vk::Escape);  // no cancel button: nothing
        EXPECT_EQ(gWindowManager->getWindowCount(), 1);
        typeKey(vk::Return);
        EXPECT_EQ(gWindowManager->getWindowCount(), 0);
        EXPECT_EQ(gApplication->getTarget(), nullptr);
    });
}

// --- Alerts ---------------------------------------------------------------------------------

TEST_F(ShellTest, AnAlertIsLaidOutCentredAboveEverythingAndAnswersWithItsButtons) {
    runApplication([] {
        openDocument();
        auto* dialog = new RecordingDialog();
        dialog->open();
        ZAlert* alert = heldAlert();
        const int beeps = platform::beepCount();
        whileAlertShown([&](ZAlert& shown) {
            EXPECT_EQ(&shown, alert);
            EXPECT_EQ(shown.getKind(), ZWindow::Alert);
            EXPECT_EQ(shown.getFrameType(), 4);
            EXPECT_TRUE(shown.isAlertWaiting());
            // Centred on the 640 x 480 screen, 400 x 150.
            ZRectangle outer;
            shown.getWindowRect(outer);
            EXPECT_EQ(outer.getLeft() + outer.getWidth() / 2, 320);
            EXPECT_EQ(outer.getTop() + outer.getHeight() / 2, 240);
            EXPECT_EQ(shown.getBounds().getWidth(), 400);
            EXPECT_EQ(shown.getBounds().getHeight(), 150);
            EXPECT_EQ(gWindowManager->getFrontWindow(), &shown);
            // The controls, in attach order: icon, OK, Cancel, text.
            const ZBag& controls = shown.getControls();
            ASSERT_EQ(controls.getCount(), 4);
            EXPECT_EQ(controls.getAt(0), shown.getIconControl());
            EXPECT_EQ(controls.getAt(1), shown.getButton(1));
            EXPECT_EQ(controls.getAt(2), shown.getButton(2));
            EXPECT_EQ(controls.getAt(3), shown.getTextControl());
            EXPECT_EQ(rectText(shown.getIconControl()->getBounds()), "16,16,32,32");
            EXPECT_EQ(shown.getIconControl()->getIcon().getIconId(), 1);
            EXPECT_TRUE(shown.getIconControl()->getIcon().isLoaded());
            EXPECT_EQ(rectText(shown.getButton(1)->getBounds()), "304,114,80,20");
            EXPECT_EQ(rectText(shown.getButton(2)->getBounds()), "208,114,80,20");
            EXPECT_EQ(rectText(shown.getButton(3)->getBounds()), "72,114,80,20");
            EXPECT_EQ(rectText(shown.getTextControl()->getBounds()), "64,16,320,82");
            EXPECT_STREQ(shown.getButton(1)->getTitle().getText(), "OK");
            EXPECT_STREQ(shown.getButton(2)->getTitle().getText(), "Cancel");
            EXPECT_STREQ(shown.getButton(3)->getTitle().getText(), "OK");
            EXPECT_EQ(shown.getButton(3)->getWindow(), nullptr);
            EXPECT_STREQ(shown.getTextControl()->getText().getText(), "Really?");
            EXPECT_EQ(shown.getDefaultButton(), shown.getButton(1));
            EXPECT_EQ(shown.getCancelButton(), shown.getButton(2));
            EXPECT_EQ(gApplication->getTarget(), shown.getButton(1));
            EXPECT_EQ(gMouse->getCursor(), ZMouse::Arrow);
            // A click on Cancel.
            const ZPoint at = ShellTest::screenPoint(shown, 240, 124);
            platform::injectPointerMove(at.getX(), at.getY());
            platform::injectButton(vk::LeftButton, true, at.getX(), at.getY());
            platform::injectButton(vk::LeftButton, false, at.getX(), at.getY());
        });
        EXPECT_EQ(alert->confirm("Really?"), 1);
        EXPECT_EQ(platform::beepCount(), beeps + 1);
        EXPECT_FALSE(alert->isOpen());
        // The dialog below is the front window again.
        EXPECT_EQ(gWindowManager->getFrontWindow(), dialog);
        EXPECT_TRUE(dialog->isActive());
        ZThing::unassign(alert);
        dialog->close();
    });
}

TEST_F(ShellTest, AlertKeysEnterEscapeAndTheThirdButtonsMnemonic) {
    struct Case {
        const char* name;
        bool confirmation;
        int key;
        const char* text;
        std::int32_t answer;  // confirm's answer; -1 when the alert must stay
    };
    const Case cases[] = {
        {"Enter in a confirmation", true, vk::Return, nullptr, 0},
        {"Escape in a confirmation", true, vk::Escape, nullptr, 1},
        {"o in a confirmation", true, 'O', "o", 2},
        {"O in a confirmation", true, 'O', "O", 2},
        {"Escape in a note", false, vk::Escape, nullptr, -1},
        {"x in a note", false, 'X', "x", -1},
        {"o in a note", false, 'O', "o", 2},
        {"Enter in a note", false, vk::Return, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runApplication([&] {
            ZAlert* alert = heldAlert();
            alert->setBeep(false);
            const int beeps = platform::beepCount();
            bool stayed = false;
            whileAlertShown([&](ZAlert& shown) {
                queueKey(c.key, c.text);
                if (c.answer >= 0) return;
                // Give the key its passes, then see that the alert is still there.
                onNextIdle([&] {
                    stayed = shown.isAlertWaiting();
                    queueKey(vk::Return);
                });
            });
            std::int32_t answer = 0;
            if (c.confirmation) {
                answer = alert->confirm("Sure?");
            } else {
                alert->showNote("Note.");
                answer = alert->getChoice();
            }
            EXPECT_EQ(platform::beepCount(), beeps);
            if (c.answer >= 0) {
                EXPECT_EQ(answer, c.answer);
            } else {
                EXPECT_TRUE(stayed);
                EXPECT_EQ(answer, 0);
            }
            ZThing::unassign(alert);
        });
    }
}

TEST_F(ShellTest, AnAlertThatNobodyHoldsLetsGoOfItselfAndAQuitEndsItAsCancel) {
    runApplication([] {
        // Made, shown and forgotten in one expression.
        queueKey(vk::Return);
        (new ZAlert())->showNote("Done.");
        EXPECT_EQ(gWindowManager->getWindowCount(), 0);

        // The application quitting while a confirmation waits: it ends, answering Cancel.
        onNextIdle([] { gApplication->quit(); });
        EXPECT_EQ((new ZAlert())->confirm("Quit?"), 1);
        EXPECT_EQ(gWindowManager->getWindowCount(), 0);
    });
}

TEST_F(ShellTest, AnErrorAlertSwitchesIdleOffWhileShown) {
    runApplication([] {
        auto& app = *static_cast<ScenarioApplication*>(gApplication);
        ZAlert* alert = heldAlert();
        const int passes = app.idlePasses;
        queueKey(vk::Return);
        alert->showError("Something failed.", false);
        EXPECT_EQ(app.idlePasses, passes);
        EXPECT_TRUE(gApplication->isIdleEnabled());
        EXPECT_STREQ(alert->getButton(1)->getTitle().getText(), "OK");
        EXPECT_EQ(alert->getIconControl(), nullptr);  // released after the alert closed
        ZThing::unassign(alert);
        pumpEvents();
        EXPECT_GT(app.idlePasses, passes);
    });
}

namespace {
// Tells on standard error which button ended it, so that a death test can see it.
class TellingAlert : public ZAlert {
  public:
    void doControl(ZControl* control, std::int32_t part) override {
        if (auto* button = dynamic_cast<ZButton*>(control))
            std::fputs((std::string("chosen: ") + button->getTitle().getText() + "\n").c_str(),
                       stderr);
        ZAlert::doControl(control, part);
    }
};
}  // namespace

TEST_F(ShellTest, AFatalErrorAlertEndsTheProgramAfterItsAbortButton) {
    EXPECT_EXIT(runApplication([] {
                    queueKey(vk::Return);
                    (new TellingAlert())->showError("Cannot go on.", true);
                    std::fputs("still running\n", stderr);
                }),
                ::testing::ExitedWithCode(0), "chosen: Abort\n$");
    // Whatever the user does: the mnemonic ends it too.
    EXPECT_EXIT(runApplication([] {
                    queueKey('O', "o");
                    (new TellingAlert())->showError("Cannot go on.", true);
                    std::fputs("still running\n", stderr);
                }),
                ::testing::ExitedWithCode(0), "chosen: OK\n$");
}

// --- The game's alerts ----------------------------------------------------------------------

TEST_F(ShellTest, TheGamesAlertsAreNotesWithTheMethodAndTheMessage) {
    runApplication([] {
        std::string shownText;
        std::string buttons;
        whileAlertShown([&](ZAlert& shown) {
            shownText = shown.getTextControl()->getText().getText();
            for (std::int32_t i = 0; i < shown.getControls().getCount(); ++i)
                if (auto* b = dynamic_cast<ZButton*>(shown.getControls().getAt(i)))
                    buttons += std::string(b->getTitle().getText()) + " ";
            EXPECT_EQ(shown.getIconControl()->getIcon().getIconId(), 1);
            queueKey(vk::Return);
        });
        showGameAlert("KolbiLevel::getObject", "Invalid Coordinates.");
        EXPECT_EQ(shownText, "KolbiLevel::getObject: Invalid Coordinates.");
        EXPECT_EQ(buttons, "OK ");
        EXPECT_EQ(gWindowManager->getWindowCount(), 0);
    });
}
