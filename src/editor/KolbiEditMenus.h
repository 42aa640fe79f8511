// The level editor's menus: File (New, Open, Save, Save As, the export of the game's level file,
// Test Play, Can It Be Done?, Quit), Edit (Undo, Redo) and World (the ten worlds' art, the one
// in use checked). Each command goes to the editor's window (editWindow).
#pragma once
#include <cstdint>

#include "ZMenu.h"

class KolbiEditFileMenu : public ZMenu {
  public:
    enum Item : std::int32_t {
        NewItem = 1,
        OpenItem = 2,
        SaveItem = 3,
        SaveAsItem = 4,
        ExportItem = 6,
        TestPlayItem = 8,
        CanItBeDoneItem = 9,
        QuitItem = 11,
    };
    KolbiEditFileMenu();
    // Test Play and Can It Be Done? follow their buttons: greyed when the program is missing.
    void updateItems() override;
    void doMenuItem(std::int32_t item) override;
};

class KolbiEditEditMenu : public ZMenu {
  public:
    enum Item : std::int32_t { UndoItem = 1, RedoItem = 2 };
    KolbiEditEditMenu();
    // With nothing to undo (or redo) the command does nothing. The items stay enabled, so that
    // their Ctrl shortcuts (registered only for enabled items) never go stale.
    void doMenuItem(std::int32_t item) override;
};

class KolbiEditWorldMenu : public ZMenu {
  public:
    // Item n is world n.
    KolbiEditWorldMenu();
    // The world in use checked.
    void updateItems() override;
    void doMenuItem(std::int32_t item) override;
};
