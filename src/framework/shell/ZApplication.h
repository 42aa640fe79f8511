// ZApplication: the one application object. It creates the framework's singletons, registers the
// streamable classes, creates the hidden system window, and runs the polling event loop: each
// pass takes at most one platform message, sorts it into an event kind and hands it to the
// window, control or menu concerned; a pass that finds no message runs the idle pass. It also
// keeps the control that receives keys (the target) and tracks presses on controls.
//
// The destructor releases the singletons in reverse order and ends the process (exit code 0).
#pragma once
#include <cstdint>

#include "ZBag.h"
#include "ZString.h"
#include "ZThing.h"
#include "desktop_windows.h"
#include "menus.h"
#include "messages.h"

class ZControl;
class ZWindow;

class ZApplication : public ZThing {
  public:
    // Event kinds of a classified message.
    enum EventKind : std::int32_t {
        NoEvent = 0,
        MouseDownEvent = 2,
        MouseUpEvent = 3,
        MouseMoveEvent = 4,
        UpdateEvent = 5,
        KeyDownEvent = 6,
        KeyUpEvent = 7,
        CommandEvent = 9,
        ActivateEvent = 10,
        MouseWheelEvent = 11,
        RightMouseDownEvent = 12,
    };
    // What translateMouseDownCode found under a left press.
    enum MouseDownCode : std::int32_t { NoMouseDown = 0, InFrameworkWindow = 1 };
    // Modifier bits of keys and presses.
    static constexpr std::int16_t kShiftKey = 0x200;
    static constexpr std::int16_t kAltKey = 0x800;
    static constexpr std::int16_t kControlKey = 0x1000;

    ZApplication();
    // Releases the singletons in reverse order of creation and ends the process at once.
    ~ZApplication() override;

    // The framework's default: an alert with the framework's credits.
    virtual void doAboutItem();
    virtual void doHelpItem();
    virtual void doStartup();
    virtual void doShutdown();
    virtual void doIdle();
    virtual void doSuspend();
    // Sets the window manager's platform z-order again.
    virtual void doResume();
    virtual void minimizeWindows();
    virtual void restoreWindows();

    // Singletons, classes, system window, file kinds, doStartup, the loop until quit,
    // doShutdown.
    void run();
    // Ends the loop after the current pass, closes every window and the system window.
    void quit();
    // One pass: a message handled, or the idle pass. Answers whether a message was taken.
    bool doOneEvent();
    // Passes until one finds no message (what opening the windows posted, their first paints).
    // The last pass does not wait for input: the caller goes on at once.
    void doPendingEvents();
    // Handles every pending paint message now.
    void flushUpdates();
    // Drops every pending click and key press (what the platform itself handles still reaches
    // it).
    void flushInput();
    void doProcessIdle();

    // Parts of the loop, for the current message.
    void doProcessKeyDown();
    void translateMouseDownCode();
    void doProcessMouseDown();
    // The wheel goes to the control under the pointer in the front window.
    void doProcessMouseWheel();
    // A right press in a framework window's content: its doContentRightClick.
    void doProcessRightMouseDown();
    void doProcessEvent();
    // A menu command: menu ID x 256 + item number.
    void doMenuCommand(std::int32_t command);

    void createSystemWindow();
    // The destructor's release of the singletons, in reverse order of creation, with their
    // global pointers cleared. For programs (tests) that run more than one application in one
    // process and so never destroy one.
    static void releaseSingletons();

    void setName(const ZString& newName) { name = newName; }
    const ZString& getName() const { return name; }
    void setIconID(std::int32_t id) { iconID = id; }
    std::int32_t getIconID() const { return iconID; }
    void setIdleEnabled(bool enabled) { idleEnabled = enabled; }
    bool isIdleEnabled() const { return idleEnabled; }
    // Records the main window; an untitled one takes the application's name.
    void setMainWindow(ZWindow* window);
    ZWindow* getMainWindow() const { return mainWindow; }
    bool isRunning() const { return running; }
    // quit was called (the windows are closing or closed).
    bool hasQuit() const { return quitCalled; }
    bool isSuspended() const { return suspended; }
    platform::WindowHandle getSystemWindow() const { return systemWindow; }

    // The target: the control that receives keys first.
    void setTarget(ZControl* control);
    void clearTarget();
    ZControl* getTarget() const { return target; }
    // The first control of the front window that wants the target; `select` also activates it.
    void selectFirstTarget(bool select);
    // The same within the given window's controls.
    void selectFirstTargetIn(ZWindow* window, bool select);
    // The next (previous) control of the front window that wants the target, wrapping around.
    void selectNextTarget(bool select);
    void selectPreviousTarget(bool select);
    void pushTarget();
    void popTarget();

    // The message the loop is handling, and its kind.
    static const platform::Message& getCurrentMessage();
    static EventKind getCurrentEventKind();

  private:
    static std::intptr_t systemWindowProcedure(platform::WindowHandle handle, std::uint32_t message,
                                               std::uintptr_t wParam, std::intptr_t lParam);
    // Sorts the message into its kind; a message outside the table is dispatched to the
    // platform at once (kind none).
    EventKind classify(const platform::Message& message);
    void handleEvent(EventKind kind);
    void updateWindow();
    void selectTargetStep(bool select, int step);
    void createSingletons();
    void registerClasses();
    void registerFileKinds();

    bool running;
    bool suspended;
    bool idleEnabled;
    ZString name;
    ZBag targetStack;
    ZControl* target;
    ZWindow* mainWindow;
    std::int32_t iconID;
    bool systemWindowGone;
    platform::WindowHandle systemWindow;
    // The empty menu bar of the system window.
    platform::MenuHandle mainMenu;
    // quit was called (also before the loop started, as from doStartup).
    bool quitCalled;
};

extern ZApplication* gApplication;
