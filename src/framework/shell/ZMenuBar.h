// ZMenuBar: the ordered row of menus a window carries along its top (the bag holds them in
// order), with a Help menu of its own that always stays last and holds the application's help
// item and About item.
#pragma once
#include <cstdint>

#include "ZBag.h"
#include "ZString.h"
#include "menus.h"

class ZMenu;
class ZWindow;

class ZMenuBar : public ZBag {
  public:
    // Creates the native menu bar.
    ZMenuBar();
    // Releases the Help menu and destroys the native bar (the menus keep their own).
    ~ZMenuBar() override;
    ZMenuBar(const ZMenuBar&) = delete;
    ZMenuBar& operator=(const ZMenuBar&) = delete;

    // Streams as a bag, under its own class record once "ZMenuBar" is registered.
    ZClass* getClass() override;

    // Appends the menu before the Help menu, titled "&" + its title. A menu without a title
    // ("No Menu Name") or a bar without a native bar ("Invalid NativeMenu!") ends the process.
    void append(ZMenu* menu);
    // The About item ends the Help menu; the help item comes first. Either order of the two
    // calls gives: help item, separator, About item (aboutIndex 3).
    void setAboutItem(const ZString& text);
    void setHelpItem(const ZString& text);

    ZMenu* getHelpMenu() const { return helpMenu; }
    // The About item's number in the Help menu; 0 when there is none.
    std::int16_t getAboutIndex() const { return aboutIndex; }
    const ZString& getAboutText() const { return aboutText; }
    const ZString& getHelpText() const { return helpText; }
    platform::MenuHandle getNativeMenuBar() const { return nativeMenuBar; }

    // The window that carries the bar (the menu window sets it when the bar is attached).
    void setWindow(ZWindow* carrier) { window = carrier; }
    ZWindow* getWindow() const { return window; }

  private:
    // Creates the Help menu and puts it on the native bar, when it does not exist yet.
    void makeHelpMenu();
    // Takes the Help menu off the native bar (it stays this bar's).
    void takeOffHelpMenu();
    // Draws the carrying window's bar again.
    void redraw();

    ZMenu* helpMenu;
    ZString aboutText;
    ZString helpText;
    std::int16_t aboutIndex;
    platform::MenuHandle nativeMenuBar;
    ZWindow* window;
};
