// The editor's menus.
#include "KolbiEditMenus.h"

#include <string>

#include "KolbiEditWindow.h"
#include "KolbiWorldArt.h"
#include "ZAlert.h"

namespace {
// The game's level file for a level text: the level number its name stands for, else 1.
std::string levelFileNameFor(const KolbiEditSession& session) {
    const int number = leveltext::levelNumberOfFileName(session.path());
    return "Level" + std::to_string(number > 0 ? number : 1) + "D.DAT";
}

std::string folderOf(const std::string& path, const std::string& otherwise) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? otherwise : path.substr(0, slash);
}
}  // namespace

// --- File -----------------------------------------------------------------------------------

KolbiEditFileMenu::KolbiEditFileMenu() {
    createMenu("File");
    appendItem("New", 'N', 0, nullptr);
    appendItem("Open...", 'O', 0, nullptr);
    appendItem("Save", 'S', 0, nullptr);
    appendItem("Save As...", 0, 0, nullptr);
    appendSeparator();
    appendItem("Export Level File...", 'E', 0, nullptr);
    appendSeparator();
    appendItem("Test Play", 'T', 0, nullptr);
    appendItem("Can It Be Done?", 0, 0, nullptr);
    appendSeparator();
    appendItem("Quit", 'Q', 0, nullptr);
}

void KolbiEditFileMenu::doMenuItem(std::int32_t item) {
    KolbiEditWindow* window = editWindow;
    if (window == nullptr) return;
    KolbiEditSession& session = window->getSession();
    const std::string levels = window->getPlaces().levelsFolder;
    switch (item) {
        case NewItem:
            window->newLevel();
            break;
        case OpenItem: {
            if (!window->confirmDiscard()) break;
            const std::string path =
                window->askOpenPath != nullptr ? window->askOpenPath(*window) : std::string();
            // The changes were given up already: the open does not ask again.
            if (!path.empty()) {
                session.document().markSaved();
                window->openLevel(path);
            }
            break;
        }
        case SaveItem:
            window->save();
            break;
        case SaveAsItem: {
            if (window->askSavePath == nullptr) break;
            const std::string suggested =
                session.path().empty() ? levels + "/level.txt" : session.path();
            const std::string path = window->askSavePath(*window, suggested, false);
            if (!path.empty()) window->saveAs(path);
            break;
        }
        case ExportItem: {
            if (window->askSavePath == nullptr) break;
            const std::string suggested =
                folderOf(session.path(), levels) + "/" + levelFileNameFor(session);
            const std::string path = window->askSavePath(*window, suggested, true);
            if (!path.empty()) window->exportLevel(path);
            break;
        }
        case TestPlayItem:
            window->testPlay();
            break;
        case CanItBeDoneItem:
            window->canItBeDone();
            break;
        case QuitItem:
            window->requestQuit();
            break;
        default:
            break;
    }
}

// --- Edit -----------------------------------------------------------------------------------

KolbiEditEditMenu::KolbiEditEditMenu() {
    createMenu("Edit");
    appendItem("Undo", 'Z', 0, nullptr);
    appendItem("Redo", 'Y', 0, nullptr);
}

void KolbiEditEditMenu::doMenuItem(std::int32_t item) {
    if (editWindow == nullptr) return;
    if (item == UndoItem) editWindow->undo();
    if (item == RedoItem) editWindow->redo();
}

// --- World ----------------------------------------------------------------------------------

KolbiEditWorldMenu::KolbiEditWorldMenu() {
    createMenu("World");
    for (int world = 1; world <= worldart::kWorldCount; ++world)
        appendItem(worldart::worldName(world), 0, 0, nullptr);
}

void KolbiEditWorldMenu::updateItems() {
    const int current = editWindow != nullptr ? editWindow->getSession().world() : 0;
    for (int world = 1; world <= worldart::kWorldCount; ++world)
        setItemMark(world, world == current);
}

void KolbiEditWorldMenu::doMenuItem(std::int32_t item) {
    if (editWindow != nullptr) editWindow->chooseWorld(item);
}
