// ZWindowManager: every open window in a list and in a front-to-back order that stays sorted by
// kind, activation and deactivation, the platform z-order, and the one window procedure that all
// framework windows share (with the hit testing that keeps windows behind a modal window from
// being clicked).
#pragma once
#include <cstdint>

#include "ZBag.h"
#include "ZThing.h"
#include "desktop_windows.h"
#include "pixels.h"

class ZWindow;

class ZWindowManager : public ZThing {
  public:
    // What the platform needs of a window class: its name, its background and its procedure.
    struct WindowClass {
        const char* name;
        platform::Pixel background;
        platform::WindowProcedure procedure;
    };
    // The class of the windows of a kind (0..4); null for any other kind.
    static const WindowClass* windowClassOf(std::int32_t kind);

    ZWindowManager();
    ~ZWindowManager() override;

    // Adds an opened window to the list and to the order (in front of the older windows of its
    // kind), selects it and counts it when modal. Answers its index in the list.
    std::int32_t append(ZWindow& window);
    // Takes a closed window out of the list and the order and selects the window that follows.
    void remove(ZWindow& window);
    // Brings the window forward by the kind rules and activates it; null only re-applies the
    // platform order.
    void select(ZWindow* window);
    // Places w1 directly behind w2.
    void sendBehind(ZWindow* w1, ZWindow* w2);
    void bringToFront(ZWindow& window);
    void sendToBack(ZWindow& window);
    // Imposes the order on the platform windows (not while the application is suspended).
    void applyZOrder();

    // The first window of the kind from the front; null if none.
    ZWindow* getFrontWindow(std::int32_t kind);
    // The backmost window of the kind.
    ZWindow* getFirstWindow(std::int32_t kind);
    // The window directly in front of the given one (null for the front window).
    ZWindow* getNextWindow(ZWindow* window);
    ZWindow* findWindow(platform::WindowHandle handle);
    // The first window in list order of the kind whose active flag is set.
    ZWindow* getActiveWindowOfKind(std::int32_t kind);
    ZWindow* getFrontWindow() const { return frontWindow; }
    // Closes every window; answers true.
    bool closeAll();

    // Whether a press on the window is used up by the window order: a window behind a modal
    // one beeps, a palette that is not in front comes forward; a document or backdrop is
    // selected and the press goes on.
    bool isClickConsumed(ZWindow& window);

    const ZBag& getWindows() const { return windows; }
    std::int32_t getWindowCount() const { return windows.getCount(); }
    std::int32_t getModalCount() const { return modalCount; }
    // A fresh platform control number (0, 1, 2, ...).
    std::int32_t getNextControlID() { return nextControlID++; }

    // The procedure of every framework window.
    static std::intptr_t windowProcedure(platform::WindowHandle handle, std::uint32_t message,
                                         std::uintptr_t wParam, std::intptr_t lParam);

  private:
    std::intptr_t handleMessage(platform::WindowHandle handle, std::uint32_t message,
                                std::uintptr_t wParam, std::intptr_t lParam);
    int hitTest(platform::WindowHandle handle, std::uint32_t message, std::uintptr_t wParam,
                std::intptr_t lParam);
    // The framework window of a platform window, else of its parent.
    ZWindow* findWindowOrParent(platform::WindowHandle handle);
    // Takes the window out of the order (the window in front of it takes its next).
    void unlink(ZWindow& window, const char* caption);
    // The window directly in front of `window` in the order, null when it is the front one or
    // not in the order; a walk longer than the list is the "dead lock" error box.
    ZWindow* predecessorOf(ZWindow& window, const char* caption);
    bool isSuspended() const;

    ZBag windows;
    ZBag classNames;
    std::int32_t modalCount;
    ZWindow* frontWindow;
    std::int32_t nextControlID;

    // Hit testing: the left button at the previous test, the window pressed last and the answer
    // given for that press.
    bool buttonWasDown;
    ZWindow* lastPressedWindow;
    int lastPressAnswer;
};

extern ZWindowManager* gWindowManager;
