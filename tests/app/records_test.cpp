// The two records of the data folder: the level progress (LEVL.DAT, one big-endian 16-bit number)
// and the preferences (PREFS.DAT, three option bytes), as the game reads, grows, resets and
// writes them, and what it makes of records that are missing, short or odd.
#include <gtest/gtest.h>

#include <filesystem>

#include "KolbiProgress.h"
#include "game_fixture.h"
#include "hex_bytes.h"

class Records : public GameTest {
  protected:
    std::string progress() const { return folder.readBytes("Data/LEVL.DAT"); }
    std::string prefs() const { return folder.readBytes("Data/PREFS.DAT"); }
};

TEST_F(Records, AMissingProgressRecordReadsAsNoneAndIsCreated) {
    EXPECT_EQ(readLevelProgress(), 0);
    EXPECT_EQ(progress(), hexBytes("00 00"));
}

TEST_F(Records, ProgressIsReadAsItStands) {
    struct Case {
        const char* record;
        std::int16_t value;
    } cases[] = {
        {"00 0C", 12},     {"00 C8", 200},  // no range check: the start brings it into 1..100
        {"FF FB", -5},                      // signed
        {"01 00 FF", 256},                  // only the first two bytes count
        {"07", 0},                          // cut short: no progress
        {"", 0},
    };
    for (const Case& c : cases) {
        folder.writeBytes("Data/LEVL.DAT", hexBytes(c.record));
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
        {"00 0C", 9, "00 0C"},                           // a lower level leaves the record alone
        {"00 0C", 12, "00 0C"},                          // the same level writes it again
        {"00 0C", 13, "00 0D"}, {"", 1, "00 01"},        // no record yet
        {"00 63", 99, "00 63"}, {"FF FB", -3, "00 00"},  // never below 0
        {"05", 4, "00 04"},                              // a short record counts as none
    };
    for (const Case& c : cases) {
        if (c.before[0] != '\0')
            folder.writeBytes("Data/LEVL.DAT", hexBytes(c.before));
        else
            std::filesystem::remove(folder.path() / "Data/LEVL.DAT");
        saveLevelProgress(c.finished);
        EXPECT_EQ(progress(), hexBytes(c.after)) << c.before << " + " << c.finished;
    }
}

TEST_F(Records, ResetMakesTheRecordZero) {
    folder.writeBytes("Data/LEVL.DAT", hexBytes("00 2A"));
    resetLevelProgress();
    EXPECT_EQ(progress(), hexBytes("00 00"));
    EXPECT_EQ(readLevelProgress(), 0);
    std::filesystem::remove(folder.path() / "Data/LEVL.DAT");
    resetLevelProgress();
    EXPECT_EQ(progress(), hexBytes("00 00"));
}

TEST_F(Records, AProgressRecordThatCannotBeWrittenIsNoFailure) {
    // A folder in the record's place: nothing can be created or read there.
    folder.makeFolder("Data/LEVL.DAT");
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
            folder.writeBytes("Data/PREFS.DAT", hexBytes(c.record));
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
            folder.writeBytes("Data/PREFS.DAT", hexBytes(record));
            window.readPrefs();
            EXPECT_FALSE(window.getSoundEffects()) << record;
            EXPECT_TRUE(window.getBackgroundSounds()) << record;
            EXPECT_TRUE(window.getExpertMode()) << record;
            EXPECT_EQ(prefs(), hexBytes(record));
        }
        // A folder in the record's place: nothing read, nothing written, no failure.
        std::filesystem::remove(folder.path() / "Data/PREFS.DAT");
        folder.makeFolder("Data/PREFS.DAT");
        window.readPrefs();
        window.writePrefs();
        EXPECT_FALSE(window.getSoundEffects());
    });
}

TEST_F(Records, WritingPreferencesStoresOneAndZero) {
    play([&](KolbiWindow& window) {
        folder.writeBytes("Data/PREFS.DAT", hexBytes("02 02 02 02"));
        window.readPrefs();
        window.setBackgroundSounds(false);
        window.writePrefs();
        EXPECT_EQ(prefs(), hexBytes("01 00 01"));
    });
}
