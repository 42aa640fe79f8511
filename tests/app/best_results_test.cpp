// The best results: what beats a record, the record's bytes both ways and what damage costs,
// the record on disk (also when a save is killed half-way), the level clock with its pauses, the
// "New best" moment and the status line, the dialog from the File menu, and the record of the
// player's own levels, kept apart.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BestResultsDialog.h"
#include "KolbiBestResults.h"
#include "KolbiLevel.h"
#include "KolbiOwnBests.h"
#include "KolbiOwnLevels.h"
#include "KolbiSprite.h"
#include "ZCheckBox.h"
#include "ZWindowManager.h"
#include "app_fixture.h"
#include "clock.h"
#include "host.h"
#include "input.h"

namespace vk = platform::vk;
using Best = KolbiBestResults::Best;

namespace {

// Tests the two records of best results, KolbiBestResults for the game's levels and KolbiOwnBests
// for the player's, first as plain values and then in a running game. The value tests go through
// offer, encode and decode, and damage the bytes in between to see which entries survive. The game
// tests build a level that one held arrow key finishes, then compare the level clock, the record
// read back from disk and the pixels written over the background. The dialog is tested through the
// File menu of the whole program.
std::vector<std::uint8_t> encoded(const KolbiBestResults& results) {
    std::vector<std::uint8_t> bytes(KolbiBestResults::kLargestRecord);
    bytes.resize(static_cast<std::size_t>(
        results.encode(bytes.data(), static_cast<std::int32_t>(bytes.size()))));
    return bytes;
}

// Does not look at decode's answer, so the same helper serves damaged bytes: the tests judge by
// what can be read back.
KolbiBestResults decoded(const std::vector<std::uint8_t>& bytes) {
    KolbiBestResults results;
    results.decode(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    return results;
}

void expectBest(const KolbiBestResults& results, int level, KolbiBestResults::Mode mode,
                std::uint32_t time, std::int32_t energy) {
    // A level without a result gives time 0 and energy -1. An energy of 0 is a real result, as
    // level 100 in threeResults shows.
    const Best best = results.get(level, mode);
    EXPECT_EQ(best.time, time) << "level " << level << " mode " << mode;
    EXPECT_EQ(best.energy, energy) << "level " << level << " mode " << mode;
}

// Three results: level 1 normal and expert, level 100 normal (time only).
KolbiBestResults threeResults() {
    KolbiBestResults r;
    r.offer(1, KolbiBestResults::Normal, 42300, 150000);
    r.offer(1, KolbiBestResults::Expert, 61000, 90000);
    r.offer(100, KolbiBestResults::Normal, 3723456, 0);
    return r;
}

}  // namespace

// The first offer improves both values because there was nothing before. After that time and
// energy are compared apart: 25000 ms with less energy improves only the time, and 40000 ms with
// more energy only the energy. Equalling both improves nothing. The record left, 25000 and 120000,
// joins two different runs.
TEST(BestResults, TheShorterTimeAndTheMoreEnergyWinEachOnItsOwn) {
    KolbiBestResults r;
    EXPECT_EQ(r.offer(5, KolbiBestResults::Normal, 30000, 100000),
              KolbiBestResults::TimeImproved | KolbiBestResults::EnergyImproved);
    EXPECT_EQ(r.offer(5, KolbiBestResults::Normal, 25000, 90000), KolbiBestResults::TimeImproved);
    EXPECT_EQ(r.offer(5, KolbiBestResults::Normal, 40000, 120000),
              KolbiBestResults::EnergyImproved);
    EXPECT_EQ(r.offer(5, KolbiBestResults::Normal, 25000, 120000),
              KolbiBestResults::NothingImproved);
    expectBest(r, 5, KolbiBestResults::Normal, 25000, 120000);
    // Modes and levels apart; numbers outside the game are none.
    expectBest(r, 5, KolbiBestResults::Expert, 0, -1);
    expectBest(r, 6, KolbiBestResults::Normal, 0, -1);
    // Levels run from 1 to 100, so 0 and 101 are the first numbers outside at either end.
    EXPECT_EQ(r.offer(0, KolbiBestResults::Normal, 1, 1), KolbiBestResults::NothingImproved);
    EXPECT_EQ(r.offer(101, KolbiBestResults::Normal, 1, 1), KolbiBestResults::NothingImproved);
    EXPECT_FALSE(r.get(101, KolbiBestResults::Normal).hasTime());
}

TEST(BestResults, TimesShowMinutesSecondsAndTenthsCut) {
    // Tenths are cut, not rounded, so 42399 ms still shows 42.3. Minutes do not turn into hours:
    // 3723456 ms is 62 minutes and 3.456 seconds. Seconds are padded to two digits, minutes are
    // not.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {42300, "0:42.3"}, {42399, "0:42.3"},    {5000, "0:05.0"},
        {60000, "1:00.0"}, {3723456, "62:03.4"}, {99, "0:00.0"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_STREQ(KolbiBestResults::formatTime(ms).getText(), text) << ms;
}

TEST(BestResults, TheRecordRoundTripsInItsDocumentedLayout) {
    const std::vector<std::uint8_t> bytes = encoded(threeResults());
    // A header of 8 bytes, then 12 for each entry: level, mode, four bytes of time, four of energy
    // and two of check.
    ASSERT_EQ(bytes.size(), 8u + 3u * 12u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "KBST");
    EXPECT_EQ(bytes[5], 1);  // version
    EXPECT_EQ(bytes[7], 3);  // entries
    // The first entry: level 1, normal, 42300 ms, 150000 energy, big-endian.
    const std::vector<std::uint8_t> first(bytes.begin() + 8, bytes.begin() + 18);
    // 42300 is 0xA53C and 150000 is 0x249F0. The entry's last two bytes, its check, are left out
    // of this comparison.
    EXPECT_EQ(first, (std::vector<std::uint8_t>{1, 0, 0, 0, 0xA5, 0x3C, 0, 2, 0x49, 0xF0}));
    const KolbiBestResults back = decoded(bytes);
    expectBest(back, 1, KolbiBestResults::Normal, 42300, 150000);
    expectBest(back, 1, KolbiBestResults::Expert, 61000, 90000);
    expectBest(back, 100, KolbiBestResults::Normal, 3723456, 0);
    expectBest(back, 2, KolbiBestResults::Normal, 0, -1);
    // Encoding what was decoded gives the same bytes, so nothing is lost and the order of the
    // entries is stable.
    EXPECT_EQ(encoded(back), bytes);
}

TEST(BestResults, DamageCostsOnlyWhatCannotBeRead) {
    const std::vector<std::uint8_t> good = encoded(threeResults());
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        bool level1Normal, level1Expert, level100;
    };
    // The entries start at bytes 8, 20 and 32, and the normal results come before the expert ones:
    // level 1 normal, level 100 normal, level 1 expert. That is why a torn second entry costs
    // level 100 and a cut at the end costs level 1 expert. Entries have a fixed size, so a bad one
    // does not hide those after it. A count of 200 is harmless, as reading ends with the data.
    const Case cases[] = {
        {"undamaged", [](auto&) {}, true, true, true},
        {"empty", [](auto& b) { b.clear(); }, false, false, false},
        {"another file", [](auto& b) { b[0] = 'X'; }, false, false, false},
        {"another version", [](auto& b) { b[5] = 2; }, false, false, false},
        {"a bit flipped in the first entry", [](auto& b) { b[8 + 4] ^= 0x10; }, false, true, true},
        {"the second entry's check torn", [](auto& b) { b[20 + 11] ^= 0xFF; }, true, true, false},
        {"cut inside the last entry", [](auto& b) { b.resize(b.size() - 5); }, true, false, true},
        {"more entries announced than there are", [](auto& b) { b[7] = 200; }, true, true, true},
        {"rubbish after the entries", [](auto& b) { b.insert(b.end(), 7, 0xEE); }, true, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Damages a fresh copy, so the cases do not add up.
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        const KolbiBestResults r = decoded(bytes);
        EXPECT_EQ(r.get(1, KolbiBestResults::Normal).hasTime(), c.level1Normal);
        EXPECT_EQ(r.get(1, KolbiBestResults::Expert).hasTime(), c.level1Expert);
        EXPECT_EQ(r.get(100, KolbiBestResults::Normal).hasTime(), c.level100);
    }
}

TEST(BestResults, ImpossibleEntriesAreDroppedAndATwiceListedLevelKeepsTheBetter) {
    // Entries with a correct check but values the game never writes.
    KolbiBestResults source;
    source.offer(7, KolbiBestResults::Normal, 1000, 5000);
    std::vector<std::uint8_t> entry = encoded(source);  // header + one entry
    const std::vector<std::uint8_t> header(entry.begin(), entry.begin() + 8);
    // Puts a correct check on made-up values, so that an entry can only be refused for the values
    // themselves.
    auto withCheck = [](std::vector<std::uint8_t> e) {
        // The record's own check, computed by encoding a copy and patching the values in.
        std::uint16_t crc = 0xFFFF;
        for (int i = 0; i < 10; ++i) {
            // A 16-bit CRC over the ten bytes before the check, starting from 0xFFFF: each byte
            // enters at the top, then eight shifts to the left apply the polynomial 0x1021
            // whenever a 1 falls out. It is stored high byte first.
            crc = static_cast<std::uint16_t>(crc ^ (e[static_cast<std::size_t>(i)] << 8));
            for (int bit = 0; bit < 8; ++bit)
                crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
        }
        e[10] = static_cast<std::uint8_t>(crc >> 8);
        e[11] = static_cast<std::uint8_t>(crc);
        return e;
    };
    // Bytes 2 to 5 are the time and 6 to 9 the energy, high byte first. The first four entries
    // each break one limit, with an ordinary time of 256 ms. The last two are valid and repeat
    // level 7, which the header's own entry already lists with 1000 ms and 5000.
    const std::vector<std::vector<std::uint8_t>> entries = {
        withCheck({0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}),              // level 0
        withCheck({101, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}),            // level 101
        withCheck({3, 2, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}),              // mode 2
        withCheck({4, 0, 0, 0, 1, 0, 0, 0x0F, 0, 0, 0, 0}),           // energy 983040
        withCheck({7, 0, 0, 0, 0x01, 0xF4, 0, 0, 0, 1, 0, 0}),        // level 7 again: 500 ms, 1
        withCheck({7, 0, 0, 0, 0x0B, 0xB8, 0, 0, 0x27, 0x10, 0, 0}),  // 3000 ms, 10000
    };
    std::vector<std::uint8_t> bytes = header;
    // The count takes in the original entry as well, 7 in all; with the old count of 1 the added
    // entries might not be read.
    bytes[7] = static_cast<std::uint8_t>(entries.size() + 1);
    bytes.insert(bytes.end(), entry.begin() + 8, entry.end());
    for (const auto& e : entries) bytes.insert(bytes.end(), e.begin(), e.end());
    const KolbiBestResults r = decoded(bytes);
    // The time comes from one entry and the energy from another: 500 ms beats 1000 and 3000, and
    // 10000 beats 5000 and 1.
    expectBest(r, 7, KolbiBestResults::Normal, 500, 10000);
    // 3 and 4 are the levels of the entries with the bad mode and the bad energy. 1 and 100 show
    // that levels 0 and 101 were dropped, not moved to the nearest valid level.
    for (int level : {1, 3, 4, 100}) {
        EXPECT_FALSE(r.get(level, KolbiBestResults::Normal).hasTime()) << level;
        EXPECT_FALSE(r.get(level, KolbiBestResults::Normal).hasEnergy()) << level;
    }
}

// --- In the game ------------------------------------------------------------------------------

namespace {

using Rows = std::vector<std::string>;

// Floor from the start at (2, 6) to the exit five cells to the right.
Rows shortRoad() {
    // An empty board with row 6 filled from column 2 to 7; the start and the exit then replace the
    // two end cells, leaving four floor cells between them.
    Rows rows(kBoardRows, std::string(kBoardColumns, '.'));
    for (int x = 2; x <= 7; ++x) rows[6][static_cast<std::size_t>(x)] = '#';
    rows[6][2] = 'S';
    rows[6][7] = 'X';
    return rows;
}

bool pieceReady(KolbiWindow& window) {
    KolbiSprite* piece = window.getLevel()->getPiece();
    // The piece must have finished appearing and be steerable before a test holds a key or starts
    // to count its wait.
    return window.isPlaying() && piece != nullptr && piece->isActive() && !piece->isAppearing() &&
           piece->isSteerable();
}

// Display pixels of the box that differ from the level's background picture: what is written
// over it.
int writtenOver(int left, int top, int width, int height) {
    int count = 0;
    // The display and the background picture share coordinates here, so 0 means that nothing is
    // drawn in the box.
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (GameTest::displayPixel(x, y) != GameTest::picturePixel("Back", x, y)) ++count;
    return count;
}
int newBestLine() {
    return writtenOver(166, 464, 308, 16);
}
// Starts at column 476, just past the "New best" box, which ends at 473, so neither count picks up
// the other's text.
int bestTimeOnTheStatusLine() {
    return writtenOver(476, 468, 104, 12);
}

// Steers the piece right from the start to the exit with the arrow key, `wait` ms after it is
// ready; answers when the next level is ready.
void runToTheExit(KolbiWindow& window, std::uint32_t wait) {
    ASSERT_TRUE(GameTest::runUntil([&] { return pieceReady(window); }));
    GameTest::runFor(wait);
    GameTest::holdKey(vk::Right);
    // Stops while the finish is still pending, so that callers can read levelClock for the level
    // just finished before the next one begins.
    ASSERT_TRUE(GameTest::runUntil([&] { return window.isLevelDonePending(); }, 20000));
    // Released before the next level starts, or its piece would be steered too.
    GameTest::releaseKey(vk::Right);
}

}  // namespace

class BestResultsInPlay : public GameTest {};

TEST_F(BestResultsInPlay, AFinishedLevelKeepsItsResultAndABetterTimeIsShownForAMoment) {
    writeLevel(1, shortRoad());
    // A second level is needed for the finish of the first to lead somewhere.
    writeLevel(2, shortRoad());
    play([&](KolbiWindow& window) {
        window.setLevelNumber(1);
        window.startGame();
        ASSERT_TRUE(runUntil([&] { return pieceReady(window); }));
        EXPECT_EQ(bestTimeOnTheStatusLine(), 0);  // no best yet
        runToTheExit(window, 0);
        // Read before waiting for level 2, which has a clock of its own.
        const std::uint32_t time = window.levelClock();
        ASSERT_TRUE(runUntil([&] { return window.getLevelNumber() == 2 && pieceReady(window); }));
        const Best best = window.getBestResults().get(1, KolbiBestResults::Normal);
        EXPECT_EQ(best.time, time);
        EXPECT_GT(best.energy, 190000);
        EXPECT_FALSE(window.getBestResults().get(1, KolbiBestResults::Expert).hasTime());
        // Kept on disk at once.
        KolbiBestResults disk;
        // A separate object filled from the file, while the game is still running, shows that the
        // result was saved at the finish and not at the end of the game.
        disk.read();
        expectBest(disk, 1, KolbiBestResults::Normal, best.time, best.energy);
        // The moment, carried onto the next level, which is already being played.
        EXPECT_TRUE(window.isNewBestShown());
        EXPECT_STREQ(
            window.getNewBestText().getText(),
            ("New best: " + std::string(KolbiBestResults::formatTime(time).getText())).c_str());
        // More than a few stray pixels, so text really is drawn and not just flagged as shown.
        EXPECT_GT(newBestLine(), 20);
        // Set the variable to a file name to keep a picture of this moment; the checks do not
        // depend on it.
        if (const char* shot = std::getenv("KOLBI_NEW_BEST_PICTURE"))
            platform::writeDisplayImage(shot);
        runFor(3000);
        EXPECT_FALSE(window.isNewBestShown());
        EXPECT_EQ(newBestLine(), 0);
        EXPECT_EQ(bestTimeOnTheStatusLine(), 0);  // level 2 has no best
    });
}

TEST_F(BestResultsInPlay, PausesDoNotCountAndASlowerRunKeepsTheBest) {
    writeLevel(1, shortRoad());
    writeLevel(2, shortRoad());
    play([&](KolbiWindow& window) {
        window.setLevelNumber(1);
        window.startGame();
        ASSERT_TRUE(runUntil([&] { return pieceReady(window); }));
        window.pauseGame();
        // The pause alone lasts 20 seconds, so a clock that counted it could not give the time
        // below 20000 expected further down.
        runFor(20000);
        window.resumeGame();
        runToTheExit(window, 0);
        ASSERT_TRUE(runUntil([&] { return window.getLevelNumber() == 2; }));
        const Best first = window.getBestResults().get(1, KolbiBestResults::Normal);
        EXPECT_LT(first.time, 20000u);
        // Lets the first run's "New best" moment pass, so that the later check can only see one
        // caused by the second run.
        runFor(3000);

        // Again, 2 s slower: no moment, the record as it was; the status line shows the best.
        window.signalGameOver();
        // The game has to be over before level 1 is chosen and started again.
        ASSERT_TRUE(runUntil([&] { return !window.isPlaying(); }));
        window.setLevelNumber(1);
        window.startGame();
        ASSERT_TRUE(runUntil([&] { return pieceReady(window); }));
        EXPECT_GT(bestTimeOnTheStatusLine(), 20);
        if (const char* shot = std::getenv("KOLBI_BEST_TIME_PICTURE"))
            platform::writeDisplayImage(shot);
        // The piece is ready and the clock runs during the 2000 ms before the key, which makes
        // this run slower than the first.
        runToTheExit(window, 2000);
        ASSERT_TRUE(runUntil([&] { return window.getLevelNumber() == 2; }));
        EXPECT_FALSE(window.isNewBestShown());
        EXPECT_EQ(window.getBestResults().get(1, KolbiBestResults::Normal).time, first.time);
    });
}

// A child that saves the record over and over (each time one result better), killed at a
// random moment, 100 times: the record read afterwards is always whole, the old or the new.
TEST_F(BestResultsInPlay, AKillWhileSavingLeavesAWholeRecord) {
    play([&](KolbiWindow&) {
        KolbiBestResults start = threeResults();
        ASSERT_TRUE(start.write());
        int killedMidSave = 0;
        for (int round = 0; round < 100; ++round) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                KolbiBestResults r = threeResults();
                // Counts down, so each offer is a better time and each write has something new to
                // save. The child has no way out of this loop and ends only by the kill.
                for (std::uint32_t t = 40000;; --t) {
                    r.offer(50, KolbiBestResults::Expert, t, 1000);
                    r.write();
                }
            }
            ::usleep(static_cast<useconds_t>(200 + (round * 137) % 3000));
            ::kill(child, SIGKILL);
            // The waits step through different lengths from 200 up to at most 3199 microseconds
            // (round 21 waits 3077, round 22 waits 214), so the kills fall at different points of
            // a save. Waiting for the child makes sure it is gone before the record is read.
            int status = 0;
            ::waitpid(child, &status, 0);
            KolbiBestResults after;
            after.read();
            // The three results are always there; level 50 has a result or none, never damage.
            expectBest(after, 1, KolbiBestResults::Normal, 42300, 150000);
            expectBest(after, 100, KolbiBestResults::Normal, 3723456, 0);
            const Best fifty = after.get(50, KolbiBestResults::Expert);
            // Level 50 may be absent if the kill came before the first save was complete. If it
            // has a time, its energy must have come with it.
            if (fifty.hasTime()) {
                EXPECT_EQ(fifty.energy, 1000);
            }
            // A file other than BEST.DAT counts as the trace of a save cut short. It is removed so
            // that the next round does not count it again.
            for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "user"))
                if (entry.path().filename() != "BEST.DAT") {
                    ++killedMidSave;
                    std::filesystem::remove(entry.path());
                }
        }
        // Without one interrupted save the test would have shown nothing about kills.
        EXPECT_GT(killedMidSave, 0);
    });
}

// --- The dialog -------------------------------------------------------------------------------

class BestResultsMenu : public AppTest {};

TEST_F(BestResultsMenu, TheFileMenuOpensTheTableByWorldAndTheArrowsSwitchTheMode) {
    runProgram([&] {
        // Written after start-up, so the dialog can only show these results if the record is read
        // when the menu item is chosen.
        ASSERT_TRUE(threeResults().write());
        // The About box from the start-up is still in front and has to go before the menu is used.
        closeAboutBox();
        useMenu(0, {5});  // "Best Results..."
        auto* dialog = dynamic_cast<BestResultsDialog*>(frontWindow());
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->isShowingExpert());
        expectBest(dialog->getResults(), 1, KolbiBestResults::Normal, 42300, 150000);
        const Best level1 = dialog->getResults().get(1, KolbiBestResults::Normal);
        EXPECT_STREQ(BestResultsDialog::timeText(level1).getText(), "0:42.3");
        // 150000 shows as 75%, so 200000 is the full energy.
        EXPECT_STREQ(BestResultsDialog::energyText(level1).getText(), "75%");
        // A level without a result shows a dash for the time and leaves the energy blank.
        EXPECT_STREQ(BestResultsDialog::timeText(Best{}).getText(), "-");
        EXPECT_STREQ(BestResultsDialog::energyText(Best{}).getText(), "");
        const char* shot = std::getenv("KOLBI_BEST_RESULTS_PICTURE");
        if (shot != nullptr) platform::writeDisplayImage(shot);
        pressKey(vk::Right, nullptr);
        EXPECT_TRUE(dialog->isShowingExpert());
        // The arrow key must move the check box along with the table, or the two would disagree.
        EXPECT_NE(dialog->getExpertBox()->isChecked(), 0);
        pressKey(vk::Left, nullptr);
        EXPECT_FALSE(dialog->isShowingExpert());
        pressKey(vk::Return, "\r");
        // Asks for the front window again, because `dialog` must not be used once the dialog has
        // closed.
        EXPECT_EQ(dynamic_cast<BestResultsDialog*>(frontWindow()), nullptr);
    });
}

// --- The player's own levels --------------------------------------------------------------------

namespace {
using OwnBests = KolbiOwnBests;

// The two boards hold the same codes with the first two swapped, so a check that ignored the order
// of the cells could not tell them apart.
ObjectCode boardA[kBoardCells] = {Start, End};
ObjectCode boardB[kBoardCells] = {End, Start};

OwnBests twoOwnResults() {
    OwnBests r;
    // A result is kept under the file name together with a check of the board, so get needs both
    // to match.
    r.offer("a.txt", OwnBests::boardCheck(boardA), KolbiBestResults::Normal, 4200, 199000);
    r.offer("b.txt", OwnBests::boardCheck(boardB), KolbiBestResults::Expert, 9100, 150000);
    return r;
}
}  // namespace

TEST(OwnBests, TheRecordRoundTripsAndDamageCostsOnlyWhatCannotBeRead) {
    const std::vector<std::uint8_t> good = twoOwnResults().encode();
    // Header, then a.txt's entry of 1 + 5 + 2 + 16 + 2 bytes, then b.txt's.
    ASSERT_EQ(good.size(), 8u + 2u * 26u);
    EXPECT_EQ(std::string(good.begin(), good.begin() + 4), "KMBS");
    EXPECT_EQ(good[7], 2);
    EXPECT_EQ(std::string(good.begin() + 9, good.begin() + 14), "a.txt");
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        bool a, b;
    };
    // A damaged time or letter leaves the name's length intact, so b's entry is still found after
    // a's. A length of 200 runs past the end of the record and hides where b begins, so both are
    // lost. Offset 9 of an entry is the second byte of its first time, and offset 2 is the second
    // letter of the name.
    const Case cases[] = {
        {"undamaged", [](auto&) {}, true, true},
        {"another file", [](auto& v) { v[1] = 'X'; }, false, false},
        {"a bit flipped in a's time", [](auto& v) { v[8 + 9] ^= 0x04; }, false, true},
        {"a's name turned into a path", [](auto& v) { v[8 + 2] = '/'; }, false, true},
        {"cut inside b", [](auto& v) { v.resize(v.size() - 3); }, true, false},
        {"a name longer than the record", [](auto& v) { v[8] = 200; }, false, false},
        {"more entries announced than there are", [](auto& v) { v[7] = 9; }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        OwnBests r;
        r.decode(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        const Best a = r.get("a.txt", OwnBests::boardCheck(boardA), KolbiBestResults::Normal);
        const Best b = r.get("b.txt", OwnBests::boardCheck(boardB), KolbiBestResults::Expert);
        EXPECT_EQ(a.hasTime(), c.a);
        EXPECT_EQ(b.hasTime(), c.b);
        if (c.a) {
            EXPECT_EQ(a.energy, 199000);
        }
        if (c.b) {
            EXPECT_EQ(b.time, 9100u);
        }
        // When both entries survive, encoding must give the undamaged record again, even if the
        // count that was read was wrong.
        if (c.a && c.b) {
            EXPECT_EQ(r.encode(), good);
        }
    }
}

// Offering 8000 ms and energy 100 for a.txt is worse than the old 4200 and 199000, yet improves
// both, since the board's check differs. The old board's result is then gone: a name keeps one
// board. Refused names are the empty one, one with a slash and one of 256 letters, more than a
// one-byte length can hold.
TEST(OwnBests, ALevelChangedSinceHasNoBestAndItsNextResultReplacesTheOld) {
    OwnBests r = twoOwnResults();
    const std::uint16_t changed = OwnBests::boardCheck(boardB);
    EXPECT_FALSE(r.get("a.txt", changed, KolbiBestResults::Normal).hasTime());
    EXPECT_EQ(r.offer("a.txt", changed, KolbiBestResults::Normal, 8000, 100),
              KolbiBestResults::TimeImproved | KolbiBestResults::EnergyImproved)
        << "a slower run on the new board is its first best";
    EXPECT_EQ(r.get("a.txt", changed, KolbiBestResults::Normal).time, 8000u);
    EXPECT_FALSE(r.get("a.txt", OwnBests::boardCheck(boardA), KolbiBestResults::Normal).hasTime());
    // Names that are not plain file names keep nothing.
    for (const std::string& name : {std::string(), std::string("x/a.txt"), std::string(256, 'n')})
        EXPECT_EQ(r.offer(name, changed, KolbiBestResults::Normal, 1, 1),
                  KolbiBestResults::NothingImproved);
}

class OwnBestsInPlay : public GameTest {};

TEST_F(OwnBestsInPlay, MyLevelsKeepTheirOwnBestsAndNeverTouchTheGamesOnes) {
    // The level as a text file: a title line, then the rows of the board. Both files get the same
    // text, so only their names differ.
    std::string text = "; Short road\n";
    for (const std::string& row : shortRoad()) text += row + "\n";
    folder.writeBytes("user/levels/a.txt", text);
    folder.writeBytes("user/levels/b.txt", text);
    // A static setting that outlasts this test's objects, so it has to point at the test's folder
    // before My Levels are started.
    KolbiOwnLevels::setUserFolder(folder.at("user"));
    KolbiBestResults games = threeResults();
    play([&](KolbiWindow&) { ASSERT_TRUE(games.write()); });
    // The bytes to compare with at the end, when the player's levels have been finished and their
    // results saved.
    const std::string gamesRecord = folder.readBytes("user/BEST.DAT");
    play([&](KolbiWindow& window) {
        ASSERT_TRUE(window.startOwnLevels());
        ASSERT_TRUE(runUntil([&] { return pieceReady(window); }));
        EXPECT_EQ(bestTimeOnTheStatusLine(), 0);
        runToTheExit(window, 0);
        const std::uint32_t time = window.levelClock();
        // b.txt is the same road under another name: its own entry, no best yet.
        ASSERT_TRUE(runUntil([&] { return pieceReady(window); }));
        EXPECT_EQ(bestTimeOnTheStatusLine(), 0);
        EXPECT_TRUE(window.isNewBestShown());
        // The 500 ms wait makes b's time longer than a's, so the checks below can tell the two
        // entries apart.
        runToTheExit(window, 500);
        // b.txt is the last level, so finishing it ends the game and there is no next level to
        // wait for.
        ASSERT_TRUE(runUntil([&] { return !window.isPlaying(); }, 20000));

        OwnBests disk;
        disk.read();
        KolbiLevelText read;
        ZString problem;
        ASSERT_TRUE(readLevelText(folder.at("user/levels/a.txt").c_str(), read, problem));
        // Taken from the file as the level reader returns it, since a result is only found under
        // the check of the same cells.
        const std::uint16_t board = OwnBests::boardCheck(read.cells);
        EXPECT_EQ(disk.get("a.txt", board, KolbiBestResults::Normal).time, time);
        EXPECT_GT(disk.get("b.txt", board, KolbiBestResults::Normal).time, time);

        // One level text tried on its own keeps no result.
        const std::string ownRecord = folder.readBytes("user/MYBEST.DAT");
        ASSERT_TRUE(window.startLevelFile(folder.at("user/levels/a.txt").c_str()));
        ASSERT_TRUE(runUntil([&] { return pieceReady(window); }));
        // a.txt has a best by now, but a level started from its file does not show it.
        EXPECT_EQ(bestTimeOnTheStatusLine(), 0);
        runToTheExit(window, 0);
        ASSERT_TRUE(runUntil([&] { return !window.isPlaying(); }, 20000));
        // Compares the whole file, so a changed time, a new entry or a different order would be
        // noticed.
        EXPECT_EQ(folder.readBytes("user/MYBEST.DAT"), ownRecord);

        // The next game of My Levels starts at a.txt again and shows its best.
        ASSERT_TRUE(window.startOwnLevels());
        ASSERT_TRUE(runUntil([&] { return pieceReady(window); }));
        EXPECT_GT(bestTimeOnTheStatusLine(), 20);
    });
    // Neither the two games of My Levels nor the single level text changed a byte of the game's
    // own record.
    EXPECT_EQ(folder.readBytes("user/BEST.DAT"), gamesRecord);
    KolbiOwnLevels::setUserFolder("");
}
