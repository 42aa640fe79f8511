// The editor's menus.
#include "KolbiEditMenus.h"

#include <string>
#include <utility>

#include "KolbiEditWindow.h"
#include "KolbiWorldArt.h"
#include "ZAlert.h"
#include "ZButton.h"

// --- File -----------------------------------------------------------------------------------

KolbiEditFileMenu::KolbiEditFileMenu() {
    // Items are numbered from one in the order they are appended, and a separator uses up a number
    // too: Export comes after the first separator (5) and is 6, Test Play comes after the second
    // (7) and is 8. A line added, removed or moved here must be matched in the Item enum.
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

void KolbiEditFileMenu::updateItems() {
    if (editWindow == nullptr) return;
    // The menu looks at no files itself: it copies the state buildPanel gave the two buttons.
    const std::pair<std::int32_t, ZButton*> follow[] = {
        {TestPlayItem, editWindow->getTestPlayButton()},
        {CanItBeDoneItem, editWindow->getCanItBeDoneButton()}};
    for (const auto& [item, button] : follow) {
        if (button->isEnabled())
            enableItem(item);
        else
            disableItem(item);
    }
}

// The numbers of the separators (5, 7 and 10) fall through to the default. The results of the
// window's commands are dropped, because the window itself reports what went wrong.
void KolbiEditFileMenu::doMenuItem(std::int32_t item) {
    KolbiEditWindow* window = editWindow;
    if (window == nullptr) return;
    switch (item) {
        case NewItem:
            window->newLevel();
            break;
        case OpenItem:
            window->openWithDialog();
            break;
        case SaveItem:
            window->save();
            break;
        case SaveAsItem:
            window->saveAsWithDialog();
            break;
        case ExportItem:
            window->exportWithDialog();
            break;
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
    // Starting at world 1 with no separator between keeps item and world numbers equal, so neither
    // method below needs a table.
    createMenu("World");
    for (int world = 1; world <= worldart::kWorldCount; ++world)
        appendItem(worldart::worldName(world), 0, 0, nullptr);
}

void KolbiEditWorldMenu::updateItems() {
    // Without a window the current world is 0, which equals no item, so every mark is taken off.
    const int current = editWindow != nullptr ? editWindow->getSession().world() : 0;
    for (int world = 1; world <= worldart::kWorldCount; ++world)
        setItemMark(world, world == current);
}

void KolbiEditWorldMenu::doMenuItem(std::int32_t item) {
    // The item number goes on unchecked: KolbiEditSession::setWorld ignores one outside the range
    // of worlds.
    if (editWindow != nullptr) editWindow->chooseWorld(item);
}
