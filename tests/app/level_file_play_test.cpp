// Playing one level text of the player's own (kolbi --level FILE): read and checked with the
// level compiler's rules, played as a game of its own, and the title again, with the records of
// the game's levels untouched; a text that cannot be played is refused with its reason.
#include <gtest/gtest.h>

#include <string>

#include "KolbiLevel.h"
#include "KolbiOwnLevels.h"
#include "KolbiProgress.h"
#include "KolbiSprite.h"
#include "game_fixture.h"
#include "input.h"
#include "report_log.h"

namespace {
namespace vk = platform::vk;

// A floor board with the start at (2, 6) right beside the exit at (3, 6) and a pickup at (9, 9).
std::string levelText(const char* title) {
    // These two comment lines come before the grid, so board row y stands on line y + 3 of the
    // text and column x at character x + 1. The tests below that expect a reason such as 12:10
    // count on this: row 9, column 9. Adding or removing a line here shifts those numbers.
    std::string text = std::string("; ") + title + "\n; a note for the designer\n";
    for (int y = 0; y < kBoardRows; ++y) {
        std::string row(kBoardColumns, '#');
        if (y == 6) row[2] = 'S', row[3] = 'X';
        if (y == 9) row[9] = 'e';
        text += row + "\n";
    }
    return text;
}

// A condition for runUntil. The piece may be null while a level is being set up, so that is
// checked before anything is asked of it.
bool pieceReady(KolbiWindow& window) {
    KolbiSprite* piece = window.getLevel()->getPiece();
    return piece != nullptr && piece->isActive() && !piece->isAppearing() && window.isPlaying();
}
}  // namespace

class LevelFilePlay : public GameTest {};

TEST_F(LevelFilePlay, ALevelTextIsReplayedAfterALostPieceAndEndsAtTheTitleWithoutProgress) {
    folder.writeBytes("mine/035.txt", levelText("Beside the exit"));
    // The length is given because the first byte is zero: without it the string would end there.
    // The two bytes are a progress of 7, which this game must neither raise nor reset.
    folder.writeBytes("user/LEVL.DAT", std::string("\0\x07", 2));
    play([&](KolbiWindow& window) {
        ASSERT_TRUE(window.startLevelFile(folder.at("mine/035.txt").c_str()));
        EXPECT_TRUE(window.isPlaying());
        EXPECT_TRUE(window.isPlayingLevelFile());
        // The name gives level 35, and with ten levels to a world, 31 to 40 belong to world 4.
        EXPECT_EQ(window.getCurrentWorld(), 4) << "035.txt is drawn with the tiles of level 35";
        KolbiLevel& level = *window.getLevel();
        EXPECT_EQ(level.getObject(2, 6), Start);
        EXPECT_EQ(level.getObject(3, 6), End);

        // A lost piece: the level comes back from the text as it was read.
        level.setObject(9, 9, Field);
        // The pickup at (9, 9) has just been overwritten with Field, so finding Energy there again
        // later can only come from a reload of the board. Escape is typed once the piece is in
        // play, and it costs one life.
        ASSERT_TRUE(runUntil([&] { return pieceReady(window); }));
        typeKey(vk::Escape, nullptr);
        ASSERT_TRUE(runUntil([&] { return window.getLives() == 4 && pieceReady(window); }));
        EXPECT_EQ(level.getObject(9, 9), Energy);

        // The exit is the next tile to the right of the start, so a push along x alone finishes
        // the level. No other level follows, so the game itself ends.
        level.getPiece()->setVelocity(ZPoint(2, 0));
        ASSERT_TRUE(runUntil([&] { return !window.isPlaying(); }, 20000));
        EXPECT_FALSE(window.isPlayingLevelFile());
        EXPECT_EQ(level.getPiece(), nullptr);
        EXPECT_EQ(readLevelProgress(), 7) << "the game's progress is not the player's level's";
    });
    EXPECT_EQ(folder.readBytes("user/LEVL.DAT"), std::string("\0\x07", 2));
}

TEST_F(LevelFilePlay, ATextIsDrawnWithTheWorldItNamesElseByItsNameElseWithTheFirst) {
    std::string inWorld6 = levelText("Mine");
    // The world line goes in after the first line break, so the title stays on the first line.
    inWorld6.insert(inWorld6.find('\n') + 1, "; world: 6\n");
    folder.writeBytes("my level.txt", levelText("Mine"));
    folder.writeBytes("named.txt", inWorld6);
    folder.writeBytes("035.txt", inWorld6);
    const struct {
        const char* name;
        int world;
    } cases[] = {{"my level.txt", 1}, {"named.txt", 6}, {"035.txt", 6}};
    // The last case has both hints: its name alone would give world 4, as in the test above, but
    // the world named in the text wins and gives 6.
    for (const auto& c : cases)
        play([&](KolbiWindow& window) {
            ASSERT_TRUE(window.startLevelFile(folder.at(c.name).c_str())) << c.name;
            EXPECT_EQ(window.getCurrentWorld(), c.world) << c.name;
        });
}

TEST_F(LevelFilePlay, ATextThatCannotBePlayedIsRefusedWithItsPlace) {
    std::string noExit = levelText("No exit");
    // The capital X occurs only in the grid, since the title is written with a small x. This
    // leaves a board with a start and no exit.
    noExit.replace(noExit.find('X'), 1, "#");
    std::string unknown = levelText("Unknown");
    // The search runs from the end because the note above the grid also holds an e; the last one
    // is the pickup in row 9.
    unknown[unknown.rfind('e')] = 'q';
    std::string hole = levelText("Hole");
    // The old start in row 6 becomes the hole entrance, and the first floor tile becomes the new
    // start. The board still has one start and one exit, so the missing hole exit is the only
    // thing to refuse. Row 6, column 2 is reported as 9:3.
    hole.replace(hole.find("S"), 1, "O");
    hole.replace(hole.find("#"), 1, "S");
    struct Case {
        const char* name;
        std::string text;  // empty: no file at all
        std::string reason;
    };
    const Case cases[] = {
        {"none.txt", "", "none.txt: no such level file"},
        {"noexit.txt", noExit, "noexit.txt:3:1: no exit tile 'X'"},
        {"unknown.txt", unknown, "unknown.txt:12:10: unknown character 'q'"},
        {"hole.txt", hole, "hole.txt:9:3: hole entrance 'O' without any hole exit"},
        {"short.txt", "; Short\n####################\n", "short.txt:3:1: only 1 grid rows"},
    };
    for (const Case& c : cases) {
        // An empty text writes no file, which makes the first case the one of a missing file.
        if (!c.text.empty()) folder.writeBytes(c.name, c.text);
        ReportLog reports;
        play([&](KolbiWindow& window) {
            EXPECT_FALSE(window.startLevelFile(folder.at(c.name).c_str())) << c.name;
            EXPECT_FALSE(window.isPlaying()) << c.name;
            EXPECT_FALSE(window.isPlayingLevelFile()) << c.name;
        });
        ASSERT_EQ(reports.lines().size(), 1u) << c.name;
        const std::string line = reports.lines()[0];
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix of the line.
        EXPECT_EQ(line.rfind("KolbiWindow::startLevelFile: ", 0), 0u) << line;
    }
}

TEST_F(LevelFilePlay, ThePlayersLevelsFollowInNameOrderWithAProgressOfTheirOwn) {
    // This setting outlives the test's own folder, so it is put back to empty at the end.
    KolbiOwnLevels::setUserFolder(folder.at("user"));
    std::string noExit = levelText("No exit");
    noExit.replace(noExit.find('X'), 1, "#");
    folder.writeBytes("user/levels/b.txt", noExit);
    folder.writeBytes("user/levels/a.txt", levelText("First"));
    folder.writeBytes("user/levels/c.txt", levelText("Last"));
    folder.writeBytes("user/levels/notes.md", "not a level");
    ReportLog reports;
    play([&](KolbiWindow& window) {
        ASSERT_TRUE(window.startOwnLevels());
        // One life more than a new game has, so that the 6 expected later shows that lives are
        // carried over and not dealt afresh.
        window.addLife();
        // a.txt, then b.txt refused with its reason, then c.txt with the lives carried over.
        window.getLevel()->getPiece()->setVelocity(ZPoint(2, 0));
        // Two waits are needed. The piece of a.txt is already in play, so waiting for a ready
        // piece alone could succeed before the level is finished.
        ASSERT_TRUE(runUntil([&] { return window.isLevelDonePending(); }));
        ASSERT_TRUE(runUntil([&] { return !window.isLevelDonePending() && pieceReady(window); }));
        EXPECT_EQ(KolbiOwnLevels::lastFinished(), "a.txt");
        EXPECT_EQ(window.getLives(), 6);
        ASSERT_EQ(reports.lines().size(), 1u);
        EXPECT_NE(reports.lines()[0].find("b.txt:3:1: no exit tile"), std::string::npos);
        window.getLevel()->getPiece()->setVelocity(ZPoint(2, 0));
        ASSERT_TRUE(runUntil([&] { return !window.isPlaying(); }, 20000));
        EXPECT_EQ(KolbiOwnLevels::lastFinished(), "c.txt");
        EXPECT_EQ(readLevelProgress(), 0);

        // All done: the next game begins at the first again; after a.txt it would go on at b.
        EXPECT_EQ(KolbiOwnLevels::firstToPlay(KolbiOwnLevels::levelFiles()), 0u);
        KolbiOwnLevels::saveFinished("a.txt");
        EXPECT_EQ(KolbiOwnLevels::firstToPlay(KolbiOwnLevels::levelFiles()), 1u);
    });
    // Reading the progress inside the game creates a missing record as zero, so the file exists
    // here and holds two zero bytes.
    EXPECT_EQ(folder.readBytes("user/LEVL.DAT"), std::string("\0\0", 2));
    KolbiOwnLevels::setUserFolder("");
}
