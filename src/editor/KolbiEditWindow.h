// KolbiEditWindow: the level editor's one window. On the left the board as the game shows it
// (640 x 480: the game's background, the level's tiles in the chosen world's art, animated as
// in play), with the level's title and world in the head-up boxes and a status line; on the
// right the panel: the tile palette, the fill tool, the title field and the buttons that play the
// level and ask whether it can be done.
//
// The left button paints the chosen tile (a drag is one stroke, undone as one), the right button
// paints the gap; with the fill tool, or Shift held, a click fills the connected area. The
// window also carries out the menus' commands (KolbiEditMenus.h).
#pragma once
#include <cstdint>
#include <string>

#include "KolbiEditPlaces.h"
#include "KolbiEditSession.h"
#include "ObjectCode.h"
#include "ZSpriteWindow.h"
#include "ZTimer.h"

class KolbiTilePalette;
class ZBitMap;
class ZButton;
class KolbiToolSwitch;
class ZLabelEditText;
class ZSprite;

class KolbiEditWindow : public ZSpriteWindow {
  public:
    static constexpr std::int16_t kBoardWidth = 640;
    static constexpr std::int16_t kPanelWidth = 240;
    static constexpr std::int16_t kWidth = kBoardWidth + kPanelWidth;
    static constexpr std::int16_t kHeight = 480;
    // The board's cells start below the head-up strip, as in the game.
    static constexpr std::int16_t kBoardTop = 48;

    explicit KolbiEditWindow(const KolbiEditPlaces& places);
    ~KolbiEditWindow() override;

    // The panel's controls, the world's art and the board.
    void open() override;
    void close() override;
    void drawContent() override;
    void doIdle() override;
    void doContentClick(const ZPoint& point, std::int16_t modifiers) override;
    void doContentRightClick(const ZPoint& point, std::int16_t modifiers) override;
    void doControl(ZControl* control, std::int32_t part) override;

    KolbiEditSession& getSession() { return session; }
    KolbiTilePalette* getPalette() const { return palette; }
    ZButton* getTestPlayButton() const { return testButton; }
    ZButton* getCanItBeDoneButton() const { return solveButton; }
    KolbiToolSwitch* getFillBox() const { return fillBox; }
    ZLabelEditText* getTitleField() const { return titleField; }
    const KolbiEditPlaces& getPlaces() const { return places; }

    // --- Commands (the menus, the buttons and the tests call them) -----------------------------
    // Each that would drop unsaved changes asks first (confirmDiscard) and does nothing when the
    // author keeps them.
    void newLevel();
    // Reads the level text; a file that cannot be read is reported and changes nothing.
    bool openLevel(const std::string& path);
    // `kolbi-edit FILE`: the file when it exists, else a new level that saves to it.
    void startWith(const std::string& path);
    // The level's file again, or (never saved) a file asked for. Before writing, the rules of
    // the game are checked: a level that cannot be played is named cell by cell in an alert and
    // written only when the author keeps it as a draft. Answers whether it was written.
    bool save();
    bool saveAs(const std::string& path);
    // The 1,040-byte level file of the game; only a level that can be played.
    bool exportLevel(const std::string& path);
    void undo();
    void redo();
    void chooseWorld(int world);
    // The game on this level (kolbi --level), back here when it ends.
    void testPlay();
    // The autopilot's answer on this level, in an alert.
    void canItBeDone();
    // True when there is nothing unsaved, or the author agrees to lose it.
    bool confirmDiscard();
    // The program ends (File > Quit, the window's close box) once unsaved changes are saved
    // or given up.
    void requestQuit();

    // The cell under a window point (false off the board).
    static bool cellAt(const ZPoint& point, int& x, int& y);
    static ZRectangle cellRect(int x, int y);
    // The file dialogs' commands: File > Open..., Save As... and Export Level File..., each in
    // the folder of the level's file (the player's levels folder for a new level, made when it
    // is missing). Cancelling changes nothing.
    void openWithDialog();
    bool saveAsWithDialog();
    bool exportWithDialog();

  private:
    void buildPanel();
    void loadArt(int world);
    void releaseArt();
    // The whole board drawn again from the document (after opening, undo, a fill...).
    void showLevel();
    // One cell drawn again from the document, on the screen at once.
    void refreshCell(int x, int y);
    void placeCell(int x, int y);
    void drawHeader();
    void drawStatus();
    void drawChosenTile();
    void showArea(const ZRectangle& rect);
    // A press on the board with the code it paints, the button held down until release.
    void paintStroke(const ZPoint& point, ObjectCode code, bool rightButton);
    void takeTitle();
    void showTitleInField();
    // The rules checked before a level is written: true to go on (playable, or kept as a
    // draft when `draftAllowed`).
    bool checkBeforeWriting(const char* action, bool draftAllowed);
    // The level text written for the game and the autopilot to read; empty when it cannot be.
    std::string writeScratchLevel();
    void reportProblem(const std::string& text);
    // Where the file dialogs start.
    std::string dialogFolder();

    KolbiEditPlaces places;
    KolbiEditSession session;
    ZSprite* tiles[Life - Field + 1];   // held: the world's templates
    ZSprite* cellSprites[kBoardCells];  // not held: the sprite window holds them
    ZBitMap* backPicture;               // held
    int loadedWorld;
    KolbiTilePalette* palette;
    KolbiToolSwitch* fillBox;
    ZLabelEditText* titleField;
    ZButton* testButton;
    ZButton* solveButton;
    ZTimer titleTimer;
    bool quitting = false;
    int hoverX = -1;
    int hoverY = -1;
    std::string statusNote;  // a moment's message in the status line, replacing the hints
};

// The editor's one window, while it is open (the menus reach it through this).
extern KolbiEditWindow* editWindow;
