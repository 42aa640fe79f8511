// The two records of the user's folder: the level progress (LEVL.DAT, one big-endian 16-bit
// number) and the preferences (PREFS.DAT, three option bytes), as the game reads, grows, resets
// and writes them, what it makes of records that are missing, short or odd, of those a Data folder
// kept from before, and of saves that fail or are killed half-way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "KolbiPrefs.h"
#include "KolbiProgress.h"
#include "KolbiRecords.h"
#include "files_testing.h"
#include "game_fixture.h"
#include "hex_bytes.h"
#include "report_log.h"

class Records : public GameTest {
  protected:
    std::string progress() const { return folder.readBytes("user/LEVL.DAT"); }
    std::string prefs() const { return folder.readBytes("user/PREFS.DAT"); }
};

TEST_F(Records, AMissingProgressRecordReadsAsNoneAndIsCreated) {
    EXPECT_EQ(readLevelProgress(), 0);
    EXPECT_EQ(progress(), hexBytes("00 00"));
}

TEST_F(Records, ProgressIsBroughtIntoRange) {
    struct Case {
        const char* record;
        std::int16_t value;
    } cases[] = {
        {"00 0C", 12},   {"00 64", 100},    {"00 00", 0},
        {"00 65", 100},  {"00 C8", 100},    {"7F FF", 100},  // past the last level: the last
        {"FF FB", 0},    {"80 01", 0},                       // negative: nothing finished
        {"00 05 FF", 5}, {"01 00 FF", 100},                  // too long: the first two bytes
        {"07", 0},       {"", 0},                            // cut short: nothing finished
    };
    for (const Case& c : cases) {
        folder.writeBytes("user/LEVL.DAT", hexBytes(c.record));
        EXPECT_EQ(readLevelProgress(), c.value) << c.record;
        // Reading an existing record never rewrites it.
        EXPECT_EQ(progress(), hexBytes(c.record)) << c.record;
    }
}

TEST_F(Records, ProgressOnlyEverGrows) {
    struct Case {
        const char* before;
        std::int16_t finished;
        const char* after;
    } cases[] = {
        {"00 0C", 9, "00 0C"},                     // a lower level leaves the record alone
        {"00 0C", 12, "00 0C"},                    // the same level writes it again
        {"00 0C", 13, "00 0D"}, {"", 1, "00 01"},  // no record yet
        {"00 63", 99, "00 63"}, {"00 63", 100, "00 64"},
        {"FF FB", -3, "FF FB"},                           // reads as 0: nothing to record
        {"FF FB", 2, "00 02"},  {"00 C8", 100, "00 64"},  // what is written is in range
        {"05", 4, "00 04"},                               // a short record counts as none
    };
    for (const Case& c : cases) {
        if (c.before[0] != '\0')
            folder.writeBytes("user/LEVL.DAT", hexBytes(c.before));
        else
            std::filesystem::remove(folder.path() / "user/LEVL.DAT");
        saveLevelProgress(c.finished);
        EXPECT_EQ(progress(), hexBytes(c.after)) << c.before << " + " << c.finished;
    }
}

TEST_F(Records, ResetMakesTheRecordZero) {
    folder.writeBytes("user/LEVL.DAT", hexBytes("00 2A"));
    resetLevelProgress();
    EXPECT_EQ(progress(), hexBytes("00 00"));
    EXPECT_EQ(readLevelProgress(), 0);
    std::filesystem::remove(folder.path() / "user/LEVL.DAT");
    resetLevelProgress();
    EXPECT_EQ(progress(), hexBytes("00 00"));
}

TEST_F(Records, TheUserFolderIsMadeOnTheFirstSaveAndTheDataFolderIsOnlyRead) {
    std::filesystem::remove_all(folder.path() / "user");
    saveLevelProgress(3);
    EXPECT_EQ(progress(), hexBytes("00 03"));
    EXPECT_EQ((std::filesystem::status(folder.path() / "user").permissions() &
               std::filesystem::perms::all),
              std::filesystem::perms::owner_all);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Data/LEVL.DAT"));
}

TEST_F(Records, RecordsKeptInTheDataFolderAreReadAndCarriedOver) {
    folder.writeBytes("Data/LEVL.DAT", hexBytes("00 2A"));
    folder.writeBytes("Data/PREFS.DAT", hexBytes("00 01 01"));
    // Read while the user has none; nothing is written by reading it.
    EXPECT_EQ(readLevelProgress(), 42);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "user/LEVL.DAT"));
    saveLevelProgress(12);  // lower: nothing to carry yet
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "user/LEVL.DAT"));
    saveLevelProgress(43);
    EXPECT_EQ(progress(), hexBytes("00 2B"));
    EXPECT_EQ(readLevelProgress(), 43);
    // The preferences are carried over as soon as they are read, as a missing record is made.
    play([&](KolbiWindow& window) {
        window.readPrefs();
        EXPECT_FALSE(window.getSoundEffects());
        EXPECT_TRUE(window.getExpertMode());
        EXPECT_EQ(prefs(), hexBytes("00 01 01"));
    });
    // The old records stay as they were.
    EXPECT_EQ(folder.readBytes("Data/LEVL.DAT"), hexBytes("00 2A"));
    EXPECT_EQ(folder.readBytes("Data/PREFS.DAT"), hexBytes("00 01 01"));
}

// What the user's folder holds besides the records: a save that failed leaves nothing behind.
std::vector<std::string> leftovers(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "LEVL.DAT" && name != "PREFS.DAT") names.push_back(name);
    }
    return names;
}

TEST_F(Records, ASaveThatFailsAtAnyStepKeepsTheOldRecordAndSaysSoOnce) {
    using platform::ReplaceStep;
    struct Case {
        ReplaceStep step;
        int error;
        const char* reason;
    } cases[] = {
        {ReplaceStep::Open, EACCES, "creating: Permission denied"},
        {ReplaceStep::Write, ENOSPC, "writing: No space left on device"},
        {ReplaceStep::Sync, EIO, "syncing: Input/output error"},
        {ReplaceStep::Rename, EROFS, "renaming: Read-only file system"},
    };
    for (const Case& c : cases) {
        KolbiRecords::forgetFailures();
        folder.writeBytes("user/LEVL.DAT", hexBytes("00 05"));
        ReportLog reports;
        for (int attempt = 0; attempt < 2; ++attempt) {
            platform::testing::failReplaceStep(c.step, c.error);
            saveLevelProgress(9);
            EXPECT_EQ(progress(), hexBytes("00 05")) << c.reason;
            EXPECT_EQ(readLevelProgress(), 5) << c.reason;
        }
        // One box for the two failures, naming the file and the reason.
        ASSERT_EQ(reports.entries().size(), 1u) << c.reason;
        EXPECT_EQ(reports.entries()[0].kind, platform::ReportKind::Warning);
        EXPECT_EQ(reports.entries()[0].caption, "saveLevelProgress");
        EXPECT_EQ(reports.entries()[0].text, "Kolbi! could not save " + folder.at("user/LEVL.DAT") +
                                                 " (" + c.reason +
                                                 "). What it held before is kept.");
        EXPECT_EQ(leftovers(folder.path() / "user"), std::vector<std::string>{}) << c.reason;
        // The next save that can be made is made.
        saveLevelProgress(9);
        EXPECT_EQ(progress(), hexBytes("00 09")) << c.reason;
    }
    platform::testing::clearFileFaults();
}

TEST_F(Records, PreferencesThatCannotBeSavedKeepTheOldRecordAndAreReported) {
    play([&](KolbiWindow& window) {
        folder.writeBytes("user/PREFS.DAT", hexBytes("00 00 01"));
        window.readPrefs();
        ReportLog reports;
        window.setSoundEffects(true);
        platform::testing::failReplaceStep(platform::ReplaceStep::Write, ENOSPC);
        window.writePrefs();
        EXPECT_EQ(prefs(), hexBytes("00 00 01"));
        ASSERT_EQ(reports.lines().size(), 1u);
        EXPECT_EQ(reports.entries()[0].caption, "KolbiWindow::writePrefs");
        EXPECT_NE(reports.entries()[0].text.find("No space left on device"), std::string::npos);
        EXPECT_TRUE(window.getSoundEffects());  // the option itself stands for this run
    });
}

// A child that saves both records over and over, killed at a random moment, 200 times: each
// record is always one of the two values the child alternates between, never empty or torn.
TEST_F(Records, AKillAtAnyMomentWhileSavingLeavesTheOldOrTheNewRecord) {
    saveLevelProgress(7);
    ASSERT_TRUE(writePrefsRecord(KolbiOptions{true, true, false}));
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> delay(0, 3000);  // microseconds
    int killedMidSave = 0;
    for (int run = 0; run < 200; ++run) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (std::uint32_t i = 0;; ++i) {
                if (i % 2 == 0) {
                    resetLevelProgress();
                    writePrefsRecord(KolbiOptions{false, false, true});
                } else {
                    saveLevelProgress(7);
                    writePrefsRecord(KolbiOptions{true, true, false});
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string level = progress();
        const std::string options = prefs();
        EXPECT_TRUE(level == hexBytes("00 00") || level == hexBytes("00 07")) << run;
        EXPECT_TRUE(options == hexBytes("00 00 01") || options == hexBytes("01 01 00")) << run;
        if (!leftovers(folder.path() / "user").empty()) ++killedMidSave;
        // A temporary file that a kill left is the dead run's own and harmless; cleared here so
        // that the next run starts alike.
        for (const std::string& name : leftovers(folder.path() / "user"))
            std::filesystem::remove(folder.path() / "user" / name);
    }
    // The kills did land inside saves, not only between them.
    EXPECT_GT(killedMidSave, 0);
}

TEST_F(Records, AProgressRecordThatCannotBeWrittenIsNoFailure) {
    // A folder in the record's place: nothing can be created or read there.
    folder.makeFolder("user/LEVL.DAT");
    EXPECT_EQ(readLevelProgress(), 0);
    saveLevelProgress(7);
    resetLevelProgress();
    EXPECT_EQ(readLevelProgress(), 0);
}

TEST_F(Records, AMissingPreferencesRecordIsMadeFromTheDefaults) {
    play([&](KolbiWindow& window) {
        window.readPrefs();
        EXPECT_EQ(prefs(), hexBytes("01 01 00"));
        EXPECT_TRUE(window.getSoundEffects());
        EXPECT_TRUE(window.getBackgroundSounds());
        EXPECT_FALSE(window.getExpertMode());
    });
}

TEST_F(Records, PreferencesAreReadByteByByte) {
    struct Case {
        const char* record;
        bool effects, background, expert;
    } cases[] = {
        {"00 00 01", false, false, true},
        {"01 00 00", true, false, false},
        {"02 02 02", true, true, true},  // any byte but 0 is on
        {"00 FF 00 01", false, true, false},
    };
    play([&](KolbiWindow& window) {
        for (const Case& c : cases) {
            folder.writeBytes("user/PREFS.DAT", hexBytes(c.record));
            window.readPrefs();
            EXPECT_EQ(window.getSoundEffects(), c.effects) << c.record;
            EXPECT_EQ(window.getBackgroundSounds(), c.background) << c.record;
            EXPECT_EQ(window.getExpertMode(), c.expert) << c.record;
            // Reading never rewrites the record.
            EXPECT_EQ(prefs(), hexBytes(c.record));
        }
    });
}

TEST_F(Records, AShortPreferencesRecordLeavesTheOptionsAsTheyAre) {
    play([&](KolbiWindow& window) {
        window.setSoundEffects(false);
        window.setExpertMode(true);
        for (const char* record : {"", "00", "00 00"}) {
            folder.writeBytes("user/PREFS.DAT", hexBytes(record));
            window.readPrefs();
            EXPECT_FALSE(window.getSoundEffects()) << record;
            EXPECT_TRUE(window.getBackgroundSounds()) << record;
            EXPECT_TRUE(window.getExpertMode()) << record;
            EXPECT_EQ(prefs(), hexBytes(record));
        }
        // A folder in the record's place: nothing read, nothing written, no failure.
        std::filesystem::remove(folder.path() / "user/PREFS.DAT");
        folder.makeFolder("user/PREFS.DAT");
        window.readPrefs();
        window.writePrefs();
        EXPECT_FALSE(window.getSoundEffects());
    });
}

TEST_F(Records, WritingPreferencesStoresOneAndZero) {
    play([&](KolbiWindow& window) {
        folder.writeBytes("user/PREFS.DAT", hexBytes("02 02 02 02"));
        window.readPrefs();
        window.setBackgroundSounds(false);
        window.writePrefs();
        EXPECT_EQ(prefs(), hexBytes("01 00 01"));
    });
}
