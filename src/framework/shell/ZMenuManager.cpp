// The menu manager before menus exist: no installed menu, no bar.
#include "ZMenuManager.h"

ZMenuManager* gMenuManager = nullptr;

ZMenuManager::ZMenuManager() : activeMenuBar(nullptr), defaultMenuBar(nullptr) {}

ZMenuManager::~ZMenuManager() = default;

ZMenu* ZMenuManager::findMenu(std::int32_t) {
    return nullptr;
}

void ZMenuManager::updateMenus() {}

void ZMenuManager::setActiveMenuBar(ZMenuBar* bar) {
    if (bar == activeMenuBar) return;
    activeMenuBar = bar;
}

void ZMenuManager::installDefaultMenuBar() {
    if (defaultMenuBar != nullptr) setActiveMenuBar(defaultMenuBar);
}

ZWindow* ZMenuManager::getActiveMenuBarWindow() {
    return nullptr;
}

bool ZMenuManager::isActiveHelpMenu(ZMenu*) {
    return false;
}
std::int16_t ZMenuManager::getActiveAboutIndex() {
    return 0;
}
std::int32_t ZMenuManager::getItemCount(ZMenu*) {
    return 0;
}
void ZMenuManager::chooseItem(ZMenu*, std::int32_t) {}

void ZMenuManager::measureItem(std::uintptr_t, std::intptr_t) {}
void ZMenuManager::drawItem(std::uintptr_t, std::intptr_t) {}
