// Tapes: the text form read back as written and refused where it breaks, and a game recorded from
// the host's own input path that plays again to the same end.
#include <gtest/gtest.h>

#include "KolbiLevel.h"
#include "KolbiSprite.h"
#include "KolbiTape.h"
#include "KolbiTapeSession.h"
#include "KolbiWindow.h"
#include "game_fixture.h"
#include "input.h"

namespace {
namespace vk = platform::vk;
using platform::InputKind;

// Builds a tape by hand with values that a careless text form would lose: a seed above 2147483647,
// which no signed 32-bit number holds, switches set to opposite values, two events at the same
// time, and a recorded end.
KolbiTape sampleTape() {
    KolbiTape tape;
    tape.level = 12;
    tape.seed = 4000000000u;
    tape.expertMode = true;
    tape.backgroundSounds = false;
    // Fills in the number fields only. The text event below carries a string instead, so it is put
    // together separately.
    auto add = [&](std::uint32_t time, InputKind kind, int key, int x = 0, int y = 0) {
        KolbiTapeEvent e;
        e.time = time;
        e.input.kind = kind;
        e.input.key = key;
        e.input.x = x;
        e.input.y = y;
        tape.events.push_back(e);
    };
    add(0, InputKind::PointerMove, 0, 320, 240);
    // Two events share time 5: equal times are accepted, and only a step backwards is refused, as
    // the 10-then-5 case further down shows.
    add(5, InputKind::KeyDown, vk::Right);
    add(5, InputKind::KeyDown, 113);
    add(90, InputKind::ButtonDown, vk::LeftButton, 10, 470);
    add(91, InputKind::ButtonUp, vk::LeftButton, 10, 470);
    add(120, InputKind::Focus, 0);
    KolbiTapeEvent text;
    text.time = 130;
    text.input.kind = InputKind::Text;
    // A space, a line break and a character of two UTF-8 bytes. The tape is read line by line with
    // spaces between fields, so written raw these would break the event's line apart.
    text.input.text = "a b\n\xC3\xA9";
    tape.events.push_back(text);
    tape.hasEnd = true;
    tape.end = KolbiTapeEnd{true, 9120, 193480, 6};
    return tape;
}

// Goes from tape to text to tape to text. Equal texts alone would not notice a field that format()
// leaves out both times, so single fields are compared with the sample as well.
TEST(TapeText, ReadsBackWhatItWrites) {
    const KolbiTape tape = sampleTape();
    const std::string text = tape.format();
    // The line break inside the searched string matters: it shows that nothing follows the key's
    // name, although the event also has x and y fields.
    EXPECT_NE(text.find("5 key-down right\n"), std::string::npos) << text;
    EXPECT_NE(text.find("end finished time 9120 energy 193480 lives 6\n"), std::string::npos);
    KolbiTape again;
    std::string error;
    ASSERT_TRUE(again.parse(text, error)) << error;
    EXPECT_EQ(again.format(), text);
    EXPECT_EQ(again.level, 12);
    EXPECT_EQ(again.seed, 4000000000u);
    EXPECT_TRUE(again.expertMode);
    EXPECT_FALSE(again.backgroundSounds);
    ASSERT_EQ(again.events.size(), tape.events.size());
    EXPECT_EQ(again.events.back().input.text, "a b\n\xC3\xA9");
    EXPECT_TRUE(again.end == tape.end);
}

TEST(TapeText, RefusesWhatItDoesNotUnderstandWithItsLine) {
    const std::string head = "kolbi-tape 1\nlevel 3\nseed 7\n";
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "line 0: not a tape"},
        {"kolbi-tape 2\n", "line 1: not a tape"},
        {"kolbi-tape 1\nlevel 101\nseed 1\n", "line 2: the level is a number from 1 to 100"},
        {"kolbi-tape 1\nlevel 3\n", "line 2: a tape names its level and its seed"},
        {head + "expert-mode yes\n", "line 4: expert-mode is on or off"},
        {head + "10 key-down right\n5 key-up right\n", "line 5: events go forward in time"},
        {head + "10 key-down 256\n", "line 4: an event"},
        {head + "10 move 10\n", "line 4: an event"},
        {head + "10 button-down right 1 2 1\n", "line 4: an event"},
        {head + "10 text 4\n", "line 4: an event"},
        {head + "10 warp 1 2\n", "line 4: an event"},
        {head + "end finished time 1 energy 2\n", "line 4: the end line"},
        {head + "end finished time 1 energy 2 lives 3\n10 key-up up\n",
         "line 5: nothing may follow"},
        {head + "colour blue\n", "line 4: unknown line"},
        {head + "board ####################X\n", "line 4: a board line"},
        {head + "board #######q############\n", "line 4: a board line"},
        {head + "board ##########\n", "line 4: a board line"},
        {head + "board ####################\n", "line 4: a board has 13 rows"},
    };
    for (const auto& c : cases) {
        KolbiTape tape;
        std::string error;
        EXPECT_FALSE(tape.parse(c.text, error)) << c.text;
        // rfind with position 0 can match only at the very start, so this checks that the message
        // begins with the expected words and lets it say more after them.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
    }
}

TEST(TapeText, ATapeOfAPlayersOwnLevelCarriesItsBoard) {
    KolbiTape tape = sampleTape();
    tape.level = 21;
    tape.board = std::string(kBoardCells, '#');
    tape.board[0] = 'S';
    tape.board[kBoardCells - 1] = 'X';
    const std::string text = tape.format();
    // The board stands straight after the level line, one line for each row of 20 cells. The S at
    // index 0 opens the first row and 19 floor cells fill it up.
    EXPECT_NE(text.find("level 21\nboard S###################\nboard ####"), std::string::npos)
        << text;
    KolbiTape again;
    std::string error;
    ASSERT_TRUE(again.parse(text, error)) << error;
    EXPECT_EQ(again.board, tape.board);
    EXPECT_EQ(again.format(), text);
    // Thirteen rows, no more.
    EXPECT_FALSE(again.parse(text + "board ####################\n", error));
}

class TapeSession : public GameTest {};

// A game played through the host's input path while a recorder listens, then its tape in a fresh
// run: the same moves come to the same end.
TEST_F(TapeSession, ARecordedGameReplaysToTheSameEnd) {
    // Start at the left, the exit four cells to the right across rough floor and an eater.
    writeLevel(1, boardOf('.', {{2, 6, 'S'},
                                {3, 6, '%'},
                                {4, 6, 'E'},
                                {5, 6, '#'},
                                {6, 6, 'X'},
                                {3, 5, '#'},
                                {4, 5, '#'}}));
    KolbiTape recorded;
    play([&](KolbiWindow& window) {
        KolbiTapeRecorder recorder(folder.at("recorded.tape"));
        // The recorder follows the window before the level is chosen and the game started, so the
        // start itself happens while it listens.
        recorder.follow(window);
        // The window animates a while before the game starts, as a title would: the replay's
        // fresh window must still run the same frames.
        runFor(7);
        window.setLevelNumber(1);
        window.startGame();
        holdKey(vk::Right);
        runFor(250);
        releaseKey(vk::Right);
        // A failed ASSERT leaves only this lambda, not the test. In that case the tape is never
        // copied out, and the check of hasEnd after the run stops the test.
        ASSERT_TRUE(runUntil([&] { return recorder.isDone(); }, 20000));
        EXPECT_TRUE(recorder.wasSaved());
        // The recorder ends with this run, so its tape is copied into a variable that outlives it.
        recorded = recorder.getTape();
    });
    ASSERT_TRUE(recorded.hasEnd);
    EXPECT_TRUE(recorded.end.finished) << recorded.format();
    EXPECT_EQ(recorded.end.lives, 5);
    // The walk must have cost some energy; otherwise equal energy after the replay would say
    // little.
    EXPECT_LT(recorded.end.energy, KolbiWindow::kFullEnergy);

    // The replay uses the tape read from disk, not the one in memory, so saving and loading are
    // part of what has to bring back the same end.
    KolbiTape fromFile;
    std::string error;
    ASSERT_TRUE(fromFile.load(folder.at("recorded.tape"), error)) << error;
    EXPECT_EQ(fromFile.format(), recorded.format());

    KolbiTapeEnd replayed;
    play([&](KolbiWindow& window) {
        KolbiTapePlayer player(fromFile);
        player.start(window);
        ASSERT_TRUE(runUntil([&] { return player.isOver(); }, 30000));
        replayed = player.result();
        EXPECT_TRUE(player.matchesTape());
        player.stop();
    });
    // Compares the two ends directly, besides the player's own verdict from matchesTape(), and
    // prints both when they differ.
    EXPECT_TRUE(replayed == recorded.end)
        << replayed.describe() << " against " << recorded.end.describe();
}

// A level text played while a recorder listens: its board and its world go on the tape, which
// replays to the same end without the file; a board the game would refuse ends a replay at once.
TEST_F(TapeSession, ALevelTextsTapeCarriesItsBoardAndReplaysWithoutTheFile) {
    // Two lines starting with a semicolon give the title and the world, then come the board rows.
    // Row 6 has the start in column 2 and the exit in column 6, so holding Right leads from one to
    // the other.
    std::string text = "; Mine\n; world: 5\n";
    for (int y = 0; y < kBoardRows; ++y)
        text += y == 6 ? "..S%E#X.............\n" : "....................\n";
    folder.writeBytes("mine.txt", text);
    KolbiTape recorded;
    play([&](KolbiWindow& window) {
        KolbiTapeRecorder recorder(folder.at("mine.tape"));
        recorder.follow(window);
        ASSERT_TRUE(window.startLevelFile(folder.at("mine.txt").c_str()));
        holdKey(vk::Right);
        runFor(250);
        releaseKey(vk::Right);
        ASSERT_TRUE(runUntil([&] { return recorder.isDone(); }, 20000));
        recorded = recorder.getTape();
    });
    ASSERT_TRUE(recorded.end.finished) << recorded.format();
    // The tape's level is the first one of the world named in the file: with ten levels to a
    // world, world 5 begins at 4 * 10 + 1 = 41.
    EXPECT_EQ(recorded.level, 41);
    // Cells are stored row after row, so row 6 begins at 6 * 20 = 120 and runs for 20 cells.
    EXPECT_EQ(recorded.board.substr(6 * kBoardColumns, kBoardColumns), "..S%E#X.............");

    // The file is overwritten with something that is no board, so a replay that still reaches the
    // exit can have taken its board only from the tape.
    folder.writeBytes("mine.txt", "gone");
    KolbiTape fromFile;
    std::string error;
    ASSERT_TRUE(fromFile.load(folder.at("mine.tape"), error)) << error;
    play([&](KolbiWindow& window) {
        KolbiTapePlayer player(fromFile);
        player.start(window);
        // Checked right after start(), before any time has run: the world has to come from the
        // tape too.
        EXPECT_EQ(window.getCurrentWorld(), 5);
        ASSERT_TRUE(runUntil([&] { return player.isOver(); }, 30000));
        EXPECT_TRUE(player.matchesTape()) << player.result().describe();
        player.stop();
    });

    // Index 2 + 6 * 20 = 122 is the cell of the S. It is changed after loading, so that the
    // replay, not the reading of the text, meets the bad board.
    fromFile.board[2 + 6 * kBoardColumns] = '#';  // no start left
    play([&](KolbiWindow& window) {
        KolbiTapePlayer player(fromFile);
        player.start(window);
        // No waiting here: the refusal must already be known when start() returns, and the window
        // must not be left with a game running.
        EXPECT_TRUE(player.isOver());
        EXPECT_FALSE(player.result().finished);
        EXPECT_FALSE(window.isPlaying());
        player.stop();
    });
}

// The tape has no events, so no key is ever pressed and the exit, 13 columns from the start, stays
// out of reach. The player has to give up by itself, but not before its grace time has passed, and
// an unfinished replay must not count as a match.
TEST_F(TapeSession, AReplayThatDoesNotReachTheExitEndsUnfinishedAfterItsLastEvent) {
    writeLevel(1, boardOf('#', {{2, 6, 'S'}, {15, 6, 'X'}}));
    KolbiTape tape;
    tape.level = 1;
    tape.seed = 1;
    play([&](KolbiWindow& window) {
        KolbiTapePlayer player(tape);
        player.start(window);
        ASSERT_TRUE(runUntil([&] { return player.isOver(); }, 30000));
        EXPECT_FALSE(player.result().finished);
        EXPECT_GE(player.result().time, KolbiTapePlayer::kGraceMilliseconds);
        EXPECT_FALSE(player.matchesTape());
        player.stop();
    });
}

}  // namespace
