// The level editor driven as an author drives it: tiles chosen in the palette, cells painted with
// clicks and drags of either button, keys for the menus' shortcuts, and the files it writes.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KolbiEditApplication.h"
#include "KolbiEditWindow.h"
#include "KolbiTilePalette.h"
#include "KolbiToolSwitch.h"
#include "ZAlert.h"
#include "ZApplication.h"
#include "ZButton.h"
#include "ZEditText.h"
#include "ZFileDialog.h"
#include "ZLabelEditText.h"
#include "ZStaticText.h"
#include "ZWindowManager.h"
#include "game_fixture.h"
#include "host.h"
#include "input.h"
#include "level_text.h"
#include "menus.h"
#include "synthetic_input.h"

namespace {
namespace fs = std::filesystem;
namespace vk = platform::vk;

// The editor with the test's scenario after its start-up; the alerts it shows are answered by
// the test's list of buttons (1 OK, 2 Cancel; OK when the list is empty) and their texts kept.
class ScriptedEditor : public KolbiEditApplication {
  public:
    using KolbiEditApplication::KolbiEditApplication;
    std::function<void()> scenario;
    std::function<void()> onIdle;
    std::deque<int> answers;
    std::vector<std::string> alerts;

    void doStartup() override {
        KolbiEditApplication::doStartup();
        if (scenario) scenario();
        quit();
    }
    void doIdle() override {
        KolbiEditApplication::doIdle();
        if (onIdle) onIdle();
        auto* alert = dynamic_cast<ZAlert*>(gWindowManager->getFrontWindow());
        if (alert == nullptr || !alert->isAlertWaiting()) return;
        alerts.emplace_back(alert->getTextControl()->getText().getText());
        int button = 1;
        if (!answers.empty()) {
            button = answers.front();
            answers.pop_front();
        }
        alert->doControl(alert->getButton(button), 1);
    }
};

std::vector<ScriptedEditor*>& editors() {
    static auto* list = new std::vector<ScriptedEditor*>();
    return *list;
}

class EditorTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        places.levelsFolder = folder.at("user/levels");
        // Shell characters in a path show that nothing between the editor and the programs it
        // starts reads them.
        places.scratchFolder = folder.at("user/editor; echo not a shell $HOME");
        places.dataFolder = folder.at("Data");
        places.gameProgram = "/nonexistent/kolbi";
        places.autopilotProgram = "/nonexistent/kolbi-autopilot";
    }

    // The editor from start-up (with `startFile`, when given) to the end of the scenario.
    ScriptedEditor& runEditor(const std::string& startFile, const std::function<void()>& scenario) {
        editor = new ScriptedEditor(places);
        editors().push_back(editor);
        editor->setName("Kolbi Edit");
        if (!startFile.empty()) editor->setStartFile(startFile);
        editor->scenario = scenario;
        editor->run();
        ZApplication::releaseSingletons();
        return *editor;
    }

    static void pumpEvents() {
        for (int i = 0; i < 100000 && gApplication->doOneEvent(); ++i) {
        }
    }
    // A display point of a window point of the editor's window.
    static ZPoint onScreen(ZPoint point) {
        editWindow->localToScreen(point);
        return point;
    }
    static ZPoint cellCentre(int x, int y) {
        const ZRectangle r = KolbiEditWindow::cellRect(x, y);
        return onScreen(ZPoint(static_cast<std::int16_t>(r.getLeft() + 16),
                               static_cast<std::int16_t>(r.getTop() + 16)));
    }
    // A press and release at once (as a tap), handled.
    static void clickAt(ZPoint at, int button = vk::LeftButton) {
        platform::injectPointerMove(at.getX(), at.getY());
        platform::injectButton(button, true, at.getX(), at.getY());
        platform::injectButton(button, false, at.getX(), at.getY());
        pumpEvents();
    }
    static void chooseTile(ObjectCode code) {
        const ZRectangle r = editWindow->getPalette()->entryRect(code);
        clickAt(onScreen(ZPoint(static_cast<std::int16_t>(r.getLeft() + 16),
                                static_cast<std::int16_t>(r.getTop() + 16))));
    }
    static void paintCell(int x, int y, int button = vk::LeftButton) {
        clickAt(cellCentre(x, y), button);
    }
    // A press at the first cell, the pointer through the others (one each idle pass while the
    // button is down), the release at the last.
    void drag(const std::vector<std::pair<int, int>>& cells, int button = vk::LeftButton) {
        std::size_t next = 1;
        bool released = false;
        editor->onIdle = [&] {
            if (released) return;
            if (next < cells.size()) {
                const ZPoint p = cellCentre(cells[next].first, cells[next].second);
                platform::injectPointerMove(p.getX(), p.getY());
                ++next;
                return;
            }
            const ZPoint p = cellCentre(cells.back().first, cells.back().second);
            platform::injectButton(button, false, p.getX(), p.getY());
            released = true;
        };
        const ZPoint from = cellCentre(cells.front().first, cells.front().second);
        platform::injectPointerMove(from.getX(), from.getY());
        platform::injectButton(button, true, from.getX(), from.getY());
        pumpEvents();
        for (int i = 0; i < 1000 && !released; ++i) gApplication->doOneEvent();
        pumpEvents();
        editor->onIdle = nullptr;
    }
    static void shortcut(char letter) {
        platform::injectKey(vk::Control, true);
        platform::injectKeyStroke(letter, nullptr);
        platform::injectKey(vk::Control, false);
        pumpEvents();
    }
    static void typeTitle(const std::string& title) {
        const ZRectangle r = editWindow->getTitleField()->getField()->getBounds();
        clickAt(onScreen(ZPoint(static_cast<std::int16_t>(r.getLeft() + 4),
                                static_cast<std::int16_t>(r.getTop() + r.getHeight() / 2))));
        platform::injectText(title.c_str());
        pumpEvents();
        runFor(300);  // the window takes the title as it is typed
    }
    // The next file dialog is answered with `typed` in its name field (replacing the name it
    // suggests; "" keeps it) and Enter; its folder goes to `folderShown`.
    void answerFileDialog(const std::string& typed, std::string* folderShown) {
        auto answered = std::make_shared<bool>(false);
        editor->onIdle = [typed, folderShown, answered] {
            auto* dialog = dynamic_cast<ZFileDialog*>(gWindowManager->getFrontWindow());
            if (dialog == nullptr || *answered) return;
            *answered = true;
            if (folderShown != nullptr) *folderShown = dialog->getFolder().getText();
            if (!typed.empty()) platform::injectText(typed.c_str());
            platform::injectKeyStroke(vk::Return, nullptr);
        };
    }
    static KolbiLevelDocument& level() { return editWindow->getSession().document(); }
    // The document's cells as 13 rows of legend characters.
    static std::vector<std::string> rows() {
        std::vector<std::string> out(kBoardRows, std::string(kBoardColumns, '?'));
        for (int y = 0; y < kBoardRows; ++y)
            for (int x = 0; x < kBoardColumns; ++x)
                out[y][x] = leveltext::characterOfCode(level().cell(x, y));
        return out;
    }
    // A playable level painted through the palette: start at (1, 1), exit at (18, 11), the
    // floor the new level has everywhere else.
    void paintPlayableLevel() {
        chooseTile(Start);
        paintCell(1, 1);
        chooseTile(End);
        paintCell(18, 11);
    }

    KolbiEditPlaces places;
    ScriptedEditor* editor = nullptr;
};

TEST_F(EditorTest, APaintedLevelIsSavedAndReadBackAsTheSameText) {
    const std::string file = folder.at("user/levels/first.txt");
    std::string shown;
    runEditor(file, [&] {
        paintPlayableLevel();
        chooseTile(Ice);
        drag({{3, 4}, {4, 4}, {5, 4}, {6, 4}});
        paintCell(10, 6, vk::RightButton);  // the right button paints the gap
        typeTitle("Slippery start");
        EXPECT_TRUE(level().isModified());
        shortcut('S');
        EXPECT_FALSE(level().isModified());
        shown = level().toText();
    });
    EXPECT_TRUE(editor->alerts.empty()) << editor->alerts.front();
    const std::string saved = folder.readBytes("user/levels/first.txt");
    EXPECT_EQ(saved, shown);
    std::vector<std::string> expected = boardOf('#', {{1, 1, 'S'},
                                                      {18, 11, 'X'},
                                                      {3, 4, '~'},
                                                      {4, 4, '~'},
                                                      {5, 4, '~'},
                                                      {6, 4, '~'},
                                                      {10, 6, '.'}});
    std::string grid;
    for (const std::string& row : expected) grid += row + "\n";
    EXPECT_EQ(saved, "; Slippery start\n" + grid);

    // Opened again, the same level and the same text.
    std::string reread;
    runEditor(file, [&] {
        EXPECT_EQ(level().title(), "Slippery start");
        EXPECT_EQ(rows(), expected);
        EXPECT_FALSE(level().isModified());
        reread = level().toText();
    });
    EXPECT_EQ(reread, saved);
}

TEST_F(EditorTest, AStrokeIsUndoneAndRedoneAsOneStepOnTheBoardAndTheDisplay) {
    runEditor("", [&] {
        chooseTile(Pyramid);
        const platform::Pixel floor =
            displayPixel(cellCentre(7, 2).getX(), cellCentre(7, 2).getY());
        drag({{5, 2}, {9, 2}});  // a fast drag: the cells between are painted too
        for (int x = 5; x <= 9; ++x) EXPECT_EQ(level().cell(x, 2), Pyramid) << x;
        const ZPoint middle = cellCentre(7, 2);
        const platform::Pixel pyramid = displayPixel(middle.getX(), middle.getY());
        EXPECT_NE(pyramid, floor);

        shortcut('Z');
        for (int x = 5; x <= 9; ++x) EXPECT_EQ(level().cell(x, 2), Field) << x;
        EXPECT_EQ(displayPixel(middle.getX(), middle.getY()), floor);
        shortcut('Y');
        for (int x = 5; x <= 9; ++x) EXPECT_EQ(level().cell(x, 2), Pyramid) << x;
        EXPECT_EQ(displayPixel(middle.getX(), middle.getY()), pyramid);
    });
}

TEST_F(EditorTest, FillPaintsTheConnectedAreaWithShiftOrTheFillSwitch) {
    runEditor("", [&] {
        chooseTile(Eater);
        drag({{0, 5}, {19, 5}});  // a wall of eaters across the board
        chooseTile(Ice);
        platform::injectKey(vk::Shift, true);
        paintCell(3, 2);
        platform::injectKey(vk::Shift, false);
        pumpEvents();
        EXPECT_EQ(level().cell(0, 0), Ice);
        EXPECT_EQ(level().cell(19, 4), Ice);
        EXPECT_EQ(level().cell(3, 5), Eater);
        EXPECT_EQ(level().cell(3, 6), Field);  // behind the wall

        // The switch makes every click a fill, of the gap too with the right button.
        const ZRectangle r = editWindow->getFillBox()->getBounds();
        clickAt(onScreen(ZPoint(static_cast<std::int16_t>(r.getLeft() + 8),
                                static_cast<std::int16_t>(r.getTop() + 8))));
        EXPECT_TRUE(editWindow->getFillBox()->isOn());
        paintCell(3, 9, vk::RightButton);
        EXPECT_EQ(level().cell(0, 12), Empty);
        EXPECT_EQ(level().cell(19, 6), Empty);
        shortcut('Z');  // one fill, one step
        EXPECT_EQ(level().cell(0, 12), Field);
    });
}

TEST_F(EditorTest, ALevelThatCannotBePlayedIsNamedAtItsCellAndSavedOnlyAsADraft) {
    const std::string file = folder.at("user/levels/draft.txt");
    runEditor(file, [&] {
        chooseTile(Start);
        paintCell(1, 1);
        chooseTile(HoleIn);
        paintCell(4, 2);
        editor->answers = {2};  // Cancel: not saved
        shortcut('S');
        EXPECT_TRUE(level().isModified());
        EXPECT_EQ(folder.readBytes("user/levels/draft.txt"), "");

        editor->answers = {1};  // kept as a draft
        shortcut('S');
        EXPECT_FALSE(level().isModified());
    });
    ASSERT_EQ(editor->alerts.size(), 2u);
    // The first problem is named with its cell; the count of the rest follows.
    EXPECT_NE(editor->alerts[0].find("No exit tile 'X'"), std::string::npos) << editor->alerts[0];
    EXPECT_NE(editor->alerts[0].find("And 1 more"), std::string::npos) << editor->alerts[0];
    EXPECT_NE(editor->alerts[0].find("draft"), std::string::npos) << editor->alerts[0];
    EXPECT_NE(folder.readBytes("user/levels/draft.txt").find("S"), std::string::npos);

    // What the rules find, in the author's words, one case per rule.
    runEditor("", [&] {
        struct Case {
            std::vector<BoardCell> cells;
            std::string problem;
        };
        const std::vector<Case> cases = {
            {{{2, 3, 'X'}}, "No start tile 'S'"},
            {{{2, 3, 'S'}}, "No exit tile 'X'"},
            {{{2, 3, 'S'}, {3, 3, 'X'}, {6, 4, 'O'}}, "Column 7, row 5: hole entrance 'O'"},
            {{{2, 3, 'S'}, {3, 3, 'X'}, {8, 0, 'T'}}, "Column 9, row 1: teleporter 'T'"},
        };
        for (const Case& c : cases) {
            std::string text = "; case\n";
            // A teleporter needs floor somewhere: the gap everywhere shows the rule.
            for (const std::string& row :
                 boardOf(c.problem.find("teleporter") != std::string::npos ? '.' : '#', c.cells))
                text += row + "\n";
            std::vector<leveltext::Problem> ignored;
            ASSERT_TRUE(level().fromText("case.txt", text, ignored));
            const std::vector<std::string> found = editWindow->getSession().playProblems();
            ASSERT_EQ(found.size(), 1u) << c.problem;
            EXPECT_EQ(found[0].rfind(c.problem, 0), 0u) << found[0];
        }
    });
}

TEST_F(EditorTest, ExportIsRefusedForALevelWithoutAnExitAndWritesTheGameFileOtherwise) {
    const std::string exported = folder.at("user/Level7D.DAT");
    runEditor("", [&] {
        chooseTile(Start);
        paintCell(1, 1);
        EXPECT_FALSE(editWindow->exportLevel(exported));
        chooseTile(End);
        paintCell(18, 11);
        EXPECT_TRUE(editWindow->exportLevel(exported));
    });
    ASSERT_EQ(editor->alerts.size(), 1u);
    EXPECT_NE(editor->alerts[0].find("No exit tile 'X'"), std::string::npos) << editor->alerts[0];
    EXPECT_NE(editor->alerts[0].find("Mend it first"), std::string::npos) << editor->alerts[0];
    const std::string bytes = folder.readBytes("user/Level7D.DAT");
    ASSERT_EQ(bytes.size(), 1040u);
    // Big-endian codes in grid order: the start at index 21, the exit at 18 + 20 x 11.
    EXPECT_EQ(bytes.substr(21 * 4, 4), std::string("\0\0\0\x0E", 4));
    EXPECT_EQ(bytes.substr((18 + 20 * 11) * 4, 4), std::string("\0\0\0\x0F", 4));
    EXPECT_EQ(bytes.substr(0, 4), std::string("\0\0\0\x02", 4));
}

TEST_F(EditorTest, UnsavedChangesAreKeptUnlessTheAuthorGivesThemUp) {
    runEditor("", [&] {
        chooseTile(Jump);
        paintCell(2, 2);
        editor->answers = {2};  // keep them
        shortcut('N');
        EXPECT_EQ(level().cell(2, 2), Jump);
        editor->answers = {1};  // give them up
        shortcut('N');
        EXPECT_EQ(level().cell(2, 2), Field);
        EXPECT_FALSE(level().isModified());
    });
    ASSERT_EQ(editor->alerts.size(), 2u);
    EXPECT_NE(editor->alerts[0].find("\"Untitled\" are not saved"), std::string::npos)
        << editor->alerts[0];
}

TEST_F(EditorTest, TestPlayStartsTheGameOnTheBoardAsItIsWithItsArgumentsAsGiven) {
    // A stand-in for the game that notes what it was given and what the level file held.
    folder.writeBytes(
        "bin/kolbi",
        "#!/bin/sh\n"
        "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args\"\n"
        "cat \"$4\" > \"$(dirname \"$0\")/level\"\n");
    fs::permissions(folder.path() / "bin/kolbi", fs::perms::owner_all);
    places.gameProgram = folder.at("bin/kolbi");
    std::string board;
    runEditor("", [&] {
        paintPlayableLevel();
        typeTitle("Try me");
        board = level().toText();
        const ZRectangle r = editWindow->getTestPlayButton()->getBounds();
        clickAt(onScreen(ZPoint(static_cast<std::int16_t>(r.getLeft() + 10),
                                static_cast<std::int16_t>(r.getTop() + 10))));
        // Playing changes nothing that is to be saved.
        EXPECT_TRUE(level().isModified());
    });
    EXPECT_TRUE(editor->alerts.empty()) << editor->alerts.front();
    const std::string level = places.scratchFolder + "/test-play.txt";
    EXPECT_EQ(folder.readBytes("bin/args"),
              "--data\n" + places.dataFolder + "\n--level\n" + level + "\n");
    EXPECT_EQ(folder.readBytes("bin/level"), board);
}

TEST_F(EditorTest, TestPlayAndTheAutopilotSayWhyTheyCannotRun) {
    folder.writeBytes("bin/autopilot", "#!/bin/sh\necho 'level 0: FAILED'\nexit 1\n");
    fs::permissions(folder.path() / "bin/autopilot", fs::perms::owner_all);
    places.autopilotProgram = folder.at("bin/autopilot");
    runEditor("", [&] {
        // A program that is not there greys its button; one that is leaves it.
        EXPECT_FALSE(editWindow->getTestPlayButton()->isEnabled());
        EXPECT_TRUE(editWindow->getCanItBeDoneButton()->isEnabled());
        chooseTile(Start);
        paintCell(1, 1);
        editWindow->testPlay();  // no exit: refused before anything starts
        chooseTile(End);
        paintCell(18, 11);
        editWindow->testPlay();  // no such program
        editWindow->canItBeDone();
    });
    ASSERT_EQ(editor->alerts.size(), 3u);
    EXPECT_NE(editor->alerts[0].find("No exit tile"), std::string::npos) << editor->alerts[0];
    EXPECT_NE(editor->alerts[1].find("The game could not be started"), std::string::npos)
        << editor->alerts[1];
    EXPECT_NE(editor->alerts[1].find("/nonexistent/kolbi: No such file"), std::string::npos)
        << editor->alerts[1];
    EXPECT_NE(editor->alerts[2].find("could not finish"), std::string::npos) << editor->alerts[2];
    EXPECT_NE(editor->alerts[2].find("level 0: FAILED"), std::string::npos) << editor->alerts[2];
}

TEST_F(EditorTest, TheFirstSaveAsksForANameInThePlayersLevelsFolderAndOpenFindsItThere) {
    std::string savedIn, openedIn;
    runEditor("", [&] {
        paintPlayableLevel();
        typeTitle("Up and away");
        answerFileDialog("", &savedIn);  // the name it suggests, made from the title
        shortcut('S');
        EXPECT_EQ(editWindow->getSession().displayName(), "Up and away.txt");
        shortcut('N');  // nothing unsaved: no question
        EXPECT_EQ(level().title(), "");
        answerFileDialog("Up and away", &openedIn);  // the extension is tried too
        shortcut('O');
        EXPECT_EQ(level().title(), "Up and away");
        EXPECT_EQ(level().cell(18, 11), End);
    });
    EXPECT_TRUE(editor->alerts.empty()) << editor->alerts.front();
    EXPECT_EQ(savedIn, places.levelsFolder);  // made for the first save
    EXPECT_EQ(openedIn, places.levelsFolder);
    EXPECT_NE(folder.readBytes("user/levels/Up and away.txt").find("; Up and away\n"),
              std::string::npos);
}

TEST_F(EditorTest, TheAutopilotOfTheBuildSaysWhetherTheLevelCanBeDone) {
    // The real autopilot beside the tests' folder, on two boards: a run along the floor, and an
    // exit walled off by a gap.
    places.autopilotProgram =
        (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "kolbi-autopilot")
            .string();
    runEditor("", [&] {
        chooseTile(Start);
        paintCell(3, 6);
        chooseTile(End);
        paintCell(6, 6);
        editWindow->canItBeDone();
        chooseTile(Empty);
        drag({{5, 0}, {5, 12}});
        editWindow->canItBeDone();
    });
    ASSERT_EQ(editor->alerts.size(), 2u);
    EXPECT_EQ(editor->alerts[0].rfind("Yes: the autopilot finished this level.", 0), 0u)
        << editor->alerts[0];
    EXPECT_NE(editor->alerts[0].find("\nUntitled: finished time"), std::string::npos)
        << editor->alerts[0];
    EXPECT_EQ(editor->alerts[1].rfind("The autopilot could not finish this level.", 0), 0u)
        << editor->alerts[1];
}

TEST_F(EditorTest, AWorldChosenDrawsTheBoardInItsArtAndIsSavedWithTheLevel) {
    const std::string file = folder.at("user/levels/world.txt");
    runEditor(file, [&] {
        paintPlayableLevel();
        const ZPoint cell = cellCentre(5, 5);
        const platform::Pixel metallic = displayPixel(cell.getX(), cell.getY());
        editWindow->chooseWorld(6);
        EXPECT_NE(displayPixel(cell.getX(), cell.getY()), metallic);
        EXPECT_EQ(displayPixel(cell.getX(), cell.getY()), picturePixel("World6/FIELD1", 16, 16));
        shortcut('S');
    });
    EXPECT_NE(folder.readBytes("user/levels/world.txt").find("; world: 6\n"), std::string::npos);
    runEditor(file, [&] { EXPECT_EQ(editWindow->getSession().world(), 6); });
}
}  // namespace
