// Menu bars: the menus in order, the Help menu kept last, the native bar.
#include "ZMenuBar.h"

#include "ZClass.h"
#include "ZMenu.h"
#include "ZReport.h"
#include "ZWindow.h"

ZMenuBar::ZMenuBar()
    : helpMenu(nullptr), aboutIndex(0), nativeMenuBar(platform::createMenuBar()), window(nullptr) {}

ZMenuBar::~ZMenuBar() {
    helpMenu = ZThing::unassign(helpMenu);
    if (nativeMenuBar != 0) {
        // Destroying a native bar destroys the menus still on it; they belong to their ZMenus
        // (which may outlive the bar), so they are taken off first.
        for (std::int32_t position = platform::menuItemCount(nativeMenuBar) - 1; position >= 0;
             --position)
            platform::removeMenuItem(nativeMenuBar, position);
        platform::destroyMenu(nativeMenuBar);
        nativeMenuBar = 0;
    }
}

ZClass* ZMenuBar::getClass() {
    static ZClass* record = nullptr;
    if (record == nullptr) record = ZClass::findClassNamed("ZMenuBar");
    // Its stream is a bag's: until it has a record of its own it reads back as one.
    return record != nullptr ? record : ZBag::getClass();
}

void ZMenuBar::redraw() {
    if (window != nullptr && window->isOpen()) platform::drawMenuBar(window->getNativeWindow());
}

void ZMenuBar::makeHelpMenu() {
    if (helpMenu != nullptr) return;
    helpMenu = ZThing::assign(new ZMenu());
    helpMenu->createMenu("Help");
    platform::appendSubMenu(nativeMenuBar, helpMenu->getNativeMenu(), "Help");
}

void ZMenuBar::takeOffHelpMenu() {
    if (helpMenu == nullptr) return;
    for (std::int32_t position = platform::menuItemCount(nativeMenuBar) - 1; position >= 0;
         --position) {
        if (platform::getSubMenu(nativeMenuBar, position) == helpMenu->getNativeMenu()) {
            platform::removeMenuItem(nativeMenuBar, position);
            return;
        }
    }
}

void ZMenuBar::append(ZMenu* menu) {
    if (menu == nullptr) return;
    if (nativeMenuBar == 0) showErrorBox("ZMenuBar::append", "Invalid NativeMenu!");
    ZBag::append(menu);
    takeOffHelpMenu();
    const bool named = menu->getTitle().getLength() > 0;
    ZString shown("&");
    shown += named ? menu->getTitle() : ZString("No Name");
    platform::appendSubMenu(nativeMenuBar, menu->getNativeMenu(), shown.getText());
    if (helpMenu != nullptr)
        platform::appendSubMenu(nativeMenuBar, helpMenu->getNativeMenu(), "&Help");
    if (!named) showErrorBox("ZMenuBar::append", "No Menu Name");
    redraw();
}

void ZMenuBar::setAboutItem(const ZString& text) {
    if (helpMenu != nullptr)
        helpMenu->appendSeparator();
    else
        makeHelpMenu();
    aboutText = text;
    helpMenu->appendItem(text, 0, 0, nullptr);
    aboutIndex = static_cast<std::int16_t>(helpMenu->getItemCount());
    redraw();
}

void ZMenuBar::setHelpItem(const ZString& text) {
    makeHelpMenu();
    helpText = text;
    const bool withAbout = aboutIndex != 0;
    // The About item put there before goes (with the separator in front of it, when a help item
    // came first), and comes back after the help item.
    if (withAbout) {
        helpMenu->removeItem(aboutIndex);
        if (aboutIndex > 1) helpMenu->removeItem(aboutIndex - 1);
    }
    helpMenu->appendItem(text, 0, 0, nullptr);
    if (withAbout) {
        helpMenu->appendSeparator();
        helpMenu->appendItem(aboutText, 0, 0, nullptr);
        aboutIndex = static_cast<std::int16_t>(helpMenu->getItemCount());
    }
    redraw();
}
