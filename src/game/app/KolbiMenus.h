// The game's menus: the File menu on the menu bar ("Enter World", "Enter Level (N)", "Reset...",
// "Preferences...", "Quit") and the world menu inside it, one item per world. Every choice is made
// from the title picture: while a game is in progress the items are greyed and a command that
// arrives all the same is ignored.
#pragma once
#include <cstdint>

#include "KolbiWorldArt.h"
#include "ZMenu.h"

class KolbiFileMenu : public ZMenu {
  public:
    // Item numbers.
    enum Item : std::int32_t {
        EnterWorldItem = 1,
        EnterLevelItem = 2,
        ResetItem = 3,
        PreferencesItem = 5,
        BestResultsItem = 6,
        QuitItem = 8,
    };

    // Titled "File"; makes the world menu and appends the items in order.
    KolbiFileMenu();
    ~KolbiFileMenu() override;

    // While a game runs: the commands greyed. Otherwise "Enter Level (" + the level after the
    // highest one finished + ")", and the commands enabled.
    void updateItems() override;
    void doMenuItem(std::int32_t item) override;

    ZMenu* getWorldMenu() const { return worldMenu; }

  private:
    // Held by this menu's sub-menus as well; kept here for asking.
    ZMenu* worldMenu;
};

class KolbiLevMenu : public ZMenu {
  public:
    static constexpr std::int32_t kWorldCount = worldart::kWorldCount;
    // After the worlds and a separator: the player's own levels.
    static constexpr std::int32_t kMyLevelsItem = kWorldCount + 2;

    // A sub-menu (titled "Enter World" by the File menu) with the ten worlds in order, then a
    // separator and "My Levels".
    KolbiLevMenu();
    ~KolbiLevMenu() override;

    // Every world and "My Levels" enabled.
    void updateItems() override;
    // World n starts at its first level, (n - 1) x 10 + 1, whatever progress is recorded;
    // "My Levels" starts the player's own levels after the last one finished.
    void doMenuItem(std::int32_t item) override;

    // The world's name, 1..10 ("Metallic" .. "Black"); empty outside.
    static const char* worldName(std::int32_t world);
};
