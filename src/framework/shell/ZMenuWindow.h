// ZMenuWindow: a window that carries a menu bar. The bar's height counts inside the window's
// requested size or outside it (keepClientSize, the default, keeps the client area as asked and
// grows the window by the bar).
// The window holds its bar and the bar knows the window that carries it.
#pragma once
#include <cstdint>

#include "ZRectangle.h"
#include "ZWindow.h"

class ZMenuBar;

class ZMenuWindow : public ZWindow {
  public:
    ZMenuWindow();
    ~ZMenuWindow() override;

    void open() override;
    // A menu window's bounds are not taken back from the platform.
    void boundsChanged(const ZRectangle& rect) override;
    void setSize(std::int16_t width, std::int16_t height) override;
    using ZWindow::moveTo;
    void moveTo(std::int16_t left, std::int16_t top) override;
    void removeMenuBar() override;
    ZMenuBar* getMenuBar() override;
    bool hasMenuBar() override;

    virtual void attachMenuBar(ZMenuBar* bar, bool keepSize);
    virtual void setBounds(const ZRectangle& rect, bool adjust);
    virtual void setMenuBarInside(bool inside);
    virtual bool isMenuBarInside();

    // Whether the bar's native menu is shown on the platform window (the menu manager takes it
    // off while the bar is hidden).
    bool isMenuBarInstalled() const;

  private:
    // The platform's menu-bar height for this window's styles.
    int menuBarHeight() const;
    // Puts the bar's native menu on the platform window, redraws the bar and updates the window.
    void installNativeMenuBar();
    void removeNativeMenuBar();

    ZMenuBar* menuBar;
    bool keepClientSize;
};
