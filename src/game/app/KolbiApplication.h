// KolbiApplication: the game's application object. It checks the data folder and the platform at
// start-up, sets the display, builds the menu bar and the one game window, shows the title picture
// and the About box; it puts the display back at the end, shows the help screens, and pauses the
// game while the program is in the background.
#pragma once
#include <cstdint>

#include <string>

#include "ZApplication.h"
#include "ZRectangle.h"
#include "ZString.h"

class KolbiTape;
class KolbiTapePlayer;
class KolbiTapeRecorder;
class ZBackDropWindow;
class ZMenuBar;

class KolbiApplication : public ZApplication {
  public:
    // The window and the display the game asks for.
    static constexpr std::int16_t kScreenWidth = 640;
    static constexpr std::int16_t kScreenHeight = 480;
    static constexpr std::int32_t kBestDepth = 16;
    static constexpr std::int32_t kIconID = 256;

    KolbiApplication();
    ~KolbiApplication() override;

    // The About dialog with the picture Data\ABOUT and its order button.
    void doAboutItem() override;
    // The two help pictures, each until a click or a key, then the title again.
    void doHelpItem() override;
    // The checks, the display, the menu bar, the game window, the title and the About dialog;
    // with a level file given, that level is played instead of the About dialog (and the About
    // dialog opens when it cannot be played).
    void doStartup() override;
    // The colour depth and the screen as they were found at start-up.
    void doShutdown() override;
    // A game in progress pauses, then every window is minimised.
    void doSuspend() override;
    // Every window comes back, then a game in progress goes on.
    void doResume() override;

    // Recorded input. Either is set before run. With a tape to record, the first game played is
    // written to `path` when its first level ends; with a tape to replay (held by the caller),
    // the program starts straight into its level, plays it from the tape, and quits when the
    // level has ended. Both want the simulated clock (kept at a player's pace).
    void recordTapeTo(const std::string& path) { tapePath = path; }
    void replayTape(const KolbiTape* tape) { tapeToReplay = tape; }
    // After a replay: how the level ended ("finished time ... energy ... lives ..."), and whether
    // that is the end the tape was recorded with.
    const std::string& getReplayResult() const { return replayResult; }
    bool didReplayMatch() const { return replayMatched; }
    // The recording, and the replay once it has ended.
    void doIdle() override;

    // Whether the display holds 640 x 480, so that the game window fills it and carries the menu
    // bar; without it a backdrop covers the screen and carries the bar.
    bool isFullScreen() const { return fullScreen; }
    ZMenuBar* getMenuBar() const { return menuBar; }
    ZBackDropWindow* getBackDrop() const { return backDrop; }
    const ZRectangle& getSavedScreenRect() const { return savedScreenRect; }
    std::int16_t getSavedDepth() const { return savedDepth; }

    // A level text to play at start-up (kolbi --level FILE): a framework path or an absolute
    // system path; empty for none.
    void setLevelFile(const ZString& path) { levelFile = path; }

  private:
    void checkDataFolder();
    void checkPlatform();
    void setColourDepth();
    void buildMenuBar();
    void setDisplayMode();

    ZRectangle savedScreenRect;
    std::int16_t savedDepth;
    bool fullScreen;
    // The bar and the backdrop are held by the windows that carry them; these are for asking.
    ZMenuBar* menuBar;
    ZBackDropWindow* backDrop;
    ZString levelFile;

    std::string tapePath;
    const KolbiTape* tapeToReplay = nullptr;
    KolbiTapeRecorder* recorder = nullptr;
    KolbiTapePlayer* player = nullptr;
    std::uint32_t replayEndedAt = 0;
    std::string replayResult;
    bool replayMatched = false;
    bool recordingAnnounced = false;
};
