// KolbiEditApplication: the level editor's application object. Its start-up checks the data
// folder, sizes the display for the board and the panel, builds the menu bar and opens the one
// editor window, with the file given on the command line or a new level.
#pragma once
#include <string>

#include "KolbiEditPlaces.h"
#include "ZApplication.h"

class KolbiEditWindow;
class ZMenuBar;

class KolbiEditApplication : public ZApplication {
  public:
    explicit KolbiEditApplication(const KolbiEditPlaces& places);

    // The level text to open at start-up (a path of this system; a missing file is a new level
    // that saves there).
    void setStartFile(const std::string& path) { startFile = path; }

    void doStartup() override;
    void doAboutItem() override;
    void doHelpItem() override;

    KolbiEditWindow* getEditWindow() const { return window; }
    ZMenuBar* getMenuBar() const { return menuBar; }

  private:
    KolbiEditPlaces places;
    std::string startFile;
    KolbiEditWindow* window = nullptr;
    ZMenuBar* menuBar = nullptr;
};
