// The editor's start-up, About box and help.
#include "KolbiEditApplication.h"

#include "KolbiEditMenus.h"
#include "KolbiEditWindow.h"
#include "ZAlert.h"
#include "ZFile.h"
#include "ZMachine.h"
#include "ZMenuBar.h"
#include "ZPath.h"
#include "ZReport.h"
#include "kolbi_version.h"
#include "menus.h"

// The constructor only keeps the places, which doStartup later hands to the editor window.
// Start-up runs in a fixed order: look for the background picture, size the display, build the
// menu bar, then create, place and open the window that carries it. The About and Help items each
// show a note and change no state here.
KolbiEditApplication::KolbiEditApplication(const KolbiEditPlaces& where) : places(where) {}

// The bar height is read once and used for both the display and the window's top edge, so the two
// stay in step. A start file has to be set before this runs, as it is looked at only here.
void KolbiEditApplication::doStartup() {
    // The board is drawn with the game's pictures: without them there is nothing to edit with.
    ZPath back;
    back.appendFolder("Data");
    back.setFileName("Back");
    back.setExtension(ZPath::PictureFile);
    ZFile picture;
    picture.setName(back.getFullPath());
    if (!picture.exists())
        showErrorBox("Data Folder Missing!",
                     "Re-Install Kolbi!, or start Kolbi Edit beside the game.");

    // The display holds the window and its menu bar exactly.
    const int barHeight = platform::menuBarHeight();
    // Adding the heights gives an int, hence the cast back to the 16 bits of a coordinate.
    gMachine->changeDisplayMode(
        ZRectangle(0, 0, KolbiEditWindow::kWidth,
                   static_cast<std::int16_t>(KolbiEditWindow::kHeight + barHeight)));

    menuBar = new ZMenuBar();
    menuBar->setAboutItem("About Kolbi Edit...");
    menuBar->setHelpItem("Help On Kolbi Edit");
    menuBar->append(new KolbiEditFileMenu());
    menuBar->append(new KolbiEditEditMenu());
    menuBar->append(new KolbiEditWorldMenu());

    window = new KolbiEditWindow(places);
    window->setBounds(ZRectangle(0, static_cast<std::int16_t>(barHeight), KolbiEditWindow::kWidth,
                                 KolbiEditWindow::kHeight),
                      true);
    window->attachMenuBar(menuBar, true);
    window->open();
    setMainWindow(window);
    // With no start file, startWith is skipped and the window stays as open left it.
    if (!startFile.empty()) window->startWith(startFile);
    doPendingEvents();
}

void KolbiEditApplication::doAboutItem() {
    // Starting from a std::string makes each + join text.
    const std::string text = std::string("Kolbi Edit ") + kKolbiVersion +
                             "\nThe level editor of Kolbi!: make levels of your own, play them "
                             "in the game's My Levels.";
    (new ZAlert())->showNote(text.c_str());
}

void KolbiEditApplication::doHelpItem() {
    (new ZAlert())
        ->showNote(
            "Choose a tile in the palette and paint with the left button (drag for a stroke); the "
            "right button paints a gap. Shift+click fills an area. Save into the levels folder to "
            "find the level in the game's My Levels.");
}
