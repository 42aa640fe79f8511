// The application object: singletons, class registration, the system window, the polling event
// loop with its classification of messages, keys, presses on controls, the target and idling.
#include "ZApplication.h"

#include "ZArray.h"
#include "ZBag.h"
#include "ZClass.h"
#include "ZClipboard.h"
#include "ZColor.h"
#include "ZControl.h"
#include "ZFile.h"
#include "ZKeyboard.h"
#include "ZMachine.h"
#include "ZMemory.h"
#include "ZMenu.h"
#include "ZMenuBar.h"
#include "ZMenuManager.h"
#include "ZMouse.h"
#include "ZMovieManager.h"
#include "ZNumber.h"
#include "ZPath.h"
#include "ZPoint.h"
#include "ZRectangle.h"
#include "ZReport.h"
#include "ZSoundManager.h"
#include "ZSpeech.h"
#include "ZStyleInfo.h"
#include "ZStyledText.h"
#include "ZTimer.h"
#include "ZWindow.h"
#include "ZWindowManager.h"
#include "clock.h"
#include "host.h"
#include "input.h"
#include "menus.h"
#include "process.h"

ZApplication* gApplication = nullptr;

namespace {
namespace msg = platform::message;

// The loop's process-wide state: the message being handled, its kind, the mouse-down code.
platform::Message currentMessage;
ZApplication::EventKind currentKind = ZApplication::NoEvent;
ZApplication::MouseDownCode mouseDownCode = ZApplication::NoMouseDown;

constexpr platform::Pixel kSystemWindowColour = platform::makePixel(0xFF, 0xFF, 0xFF);

ZControl* controlAt(const ZBag& controls, std::int32_t index) {
    return static_cast<ZControl*>(controls.getAt(index));
}

ZWindow* frameworkWindowOf(platform::WindowHandle handle) {
    if (gWindowManager == nullptr || handle == 0) return nullptr;
    ZWindow* window = gWindowManager->findWindow(handle);
    if (window == nullptr) window = gWindowManager->findWindow(platform::getParent(handle));
    return window;
}

void applyZOrder() {
    if (gWindowManager != nullptr) gWindowManager->applyZOrder();
}

template <class T>
T* makeSingleton() {
    return ZThing::assign(new T());
}
}  // namespace

ZApplication::ZApplication()
    : running(false),
      suspended(false),
      idleEnabled(true),
      name("Fenwix"),
      target(nullptr),
      mainWindow(nullptr),
      iconID(4095),
      systemWindowGone(false),
      systemWindow(0),
      mainMenu(0),
      quitCalled(false) {
    gApplication = this;
}

ZApplication::~ZApplication() {
    releaseSingletons();
    platform::endProgram(0);
}

void ZApplication::releaseSingletons() {
    gClipboard = ZThing::unassign(gClipboard);
    gSpeech = ZThing::unassign(gSpeech);
    gMovieManager = ZThing::unassign(gMovieManager);
    gSoundManager = ZThing::unassign(gSoundManager);
    gWindowManager = ZThing::unassign(gWindowManager);
    gMenuManager = ZThing::unassign(gMenuManager);
    gTimerManager = ZThing::unassign(gTimerManager);
    gMachine = ZThing::unassign(gMachine);
    gKeyboard = ZThing::unassign(gKeyboard);
    gMouse = ZThing::unassign(gMouse);
    gMemory = ZThing::unassign(gMemory);
}

// --- The virtual operations' defaults -------------------------------------------------------

void ZApplication::doAboutItem() {
    showInformationBox("About Fenwix", "Fenwix, the application framework of Kolbi.");
}

void ZApplication::doHelpItem() {
    showInformationBox(name.getText(),
                       "Overload ZApplication::doHelpItem() To Handle\rYour Own Application Help.");
}

void ZApplication::doStartup() {}
void ZApplication::doShutdown() {}
void ZApplication::doIdle() {}
void ZApplication::doSuspend() {}

void ZApplication::doResume() {
    applyZOrder();
}

void ZApplication::minimizeWindows() {
    if (gWindowManager == nullptr) return;
    // A copy: minimising runs window procedures, which may change the list.
    ZBag windows(gWindowManager->getWindows());
    for (std::int32_t i = 0; i < windows.getCount(); ++i) {
        auto* window = static_cast<ZWindow*>(windows.getAt(i));
        if (window->getNativeWindow() != 0)
            platform::showWindow(window->getNativeWindow(), platform::ShowCommand::Minimize);
    }
}

void ZApplication::restoreWindows() {
    if (gWindowManager == nullptr) return;
    ZBag windows(gWindowManager->getWindows());
    for (std::int32_t i = 0; i < windows.getCount(); ++i) {
        auto* window = static_cast<ZWindow*>(windows.getAt(i));
        const platform::WindowHandle handle = window->getNativeWindow();
        if (handle != 0 && platform::isMinimized(handle))
            platform::showWindow(handle, platform::ShowCommand::Restore);
    }
    applyZOrder();
}

// --- Start and end --------------------------------------------------------------------------

void ZApplication::createSingletons() {
    gMemory = makeSingleton<ZMemory>();
    gMouse = makeSingleton<ZMouse>();
    gKeyboard = makeSingleton<ZKeyboard>();
    gMachine = makeSingleton<ZMachine>();
    gTimerManager = makeSingleton<ZTimerManager>();
    gMenuManager = makeSingleton<ZMenuManager>();
    gWindowManager = makeSingleton<ZWindowManager>();
    gSoundManager = makeSingleton<ZSoundManager>();
    gMovieManager = makeSingleton<ZMovieManager>();
    gSpeech = makeSingleton<ZSpeech>();
    gClipboard = makeSingleton<ZClipboard>();
}

void ZApplication::registerClasses() {
    // A class that a program registered before the application started keeps its record.
    ZClass::registerClassOnce("ZArray", ZClass::createDefault<ZArray>, 1);
    ZClass::registerClassOnce("ZBag", ZClass::createDefault<ZBag>, 1);
    ZClass::registerClassOnce("ZColor", ZClass::createDefault<ZColor>, 1);
    ZClass::registerClassOnce("ZNumber", ZClass::createDefault<ZNumber>, 1);
    ZClass::registerClassOnce("ZThing", ZClass::createDefault<ZThing>, 1);
    ZClass::registerClassOnce("ZFile", ZClass::createDefault<ZFile>, 1);
    ZClass::registerClassOnce("ZStyleInfo", ZClass::createDefault<ZStyleInfo>, 1);
    ZClass::registerClassOnce("ZStyledText", ZClass::createDefault<ZStyledText>, 1);
    ZClass::registerClassOnce("ZPoint", ZClass::createDefault<ZPoint>, 1);
    ZClass::registerClassOnce("ZRectangle", ZClass::createDefault<ZRectangle>, 1);
    ZClass::registerClassOnce("ZSize", ZClass::createDefault<ZSize>, 1);
    ZClass::registerClassOnce("ZString", ZClass::createDefault<ZString>, 1);
}

void ZApplication::registerFileKinds() {
    ZPath::registerFileKind("BMP", "PIC", "ttxt", "PICT");
    ZPath::registerFileKind("WAV", "AIF", "sSnd", "AIFF");
    ZPath::registerFileKind("MOV", "MOV", "TVOD", "MooV");
}

void ZApplication::run() {
    createSingletons();
    registerClasses();
    createSystemWindow();
    registerFileKinds();
    doStartup();
    // A quit during doStartup leaves running false: the loop then makes one pass and ends.
    if (!quitCalled) running = true;
    do {
        doOneEvent();
    } while (running);
    doShutdown();
    platform::postQuitMessage(0);
}

void ZApplication::quit() {
    running = false;
    quitCalled = true;
    if (gWindowManager != nullptr) gWindowManager->closeAll();
    if (!systemWindowGone && systemWindow != 0) {
        // The system window's procedure answers its destruction: the main menu goes, the
        // system window is marked gone and quit runs once more (with nothing left to do).
        platform::destroyWindow(systemWindow);
    }
}

void ZApplication::createSystemWindow() {
    platform::WindowDescription description;
    description.title = name.getText();
    description.style = platform::style::OverlappedWindow;
    // The platform's default place and size for an overlapped window; it is never shown.
    description.outer = platform::makeRect(32, 32, 440, 320);
    description.procedure = &ZApplication::systemWindowProcedure;
    description.background = kSystemWindowColour;
    const platform::WindowHandle created = platform::createWindow(description);
    if (created == 0) showErrorBox("createSystemWindow", "could not create main window handle");
    if (platform::getWindowPixels(created).empty())
        showErrorBox("createSystemWindow", "could not create main window device context");
    systemWindow = created;
    mainMenu = platform::createMenuBar();
    if (mainMenu == 0) showErrorBox("createSystemWindow", "could not create main menu");
    platform::setWindowMenu(systemWindow, mainMenu);
    platform::drawMenuBar(systemWindow);
    platform::updateWindow(systemWindow);
}

std::intptr_t ZApplication::systemWindowProcedure(platform::WindowHandle handle,
                                                  std::uint32_t message, std::uintptr_t wParam,
                                                  std::intptr_t lParam) {
    switch (message) {
        case msg::Create:
            return 0;
        case msg::Destroy:
            if (gApplication != nullptr) {
                platform::destroyMenu(gApplication->mainMenu);
                gApplication->mainMenu = 0;
                gApplication->systemWindowGone = true;
                gApplication->quit();
            }
            platform::postQuitMessage(0);
            return 0;
        case msg::Paint: {
            const platform::PaintSession session = platform::beginPaint(handle);
            platform::endPaint(session);
            return 0;
        }
        default:
            return platform::defaultWindowProcedure(handle, message, wParam, lParam);
    }
}

void ZApplication::setMainWindow(ZWindow* window) {
    mainWindow = window;
    if (window != nullptr && window->getTitle().getLength() == 0) window->setTitle(name);
}

// --- The loop -------------------------------------------------------------------------------

const platform::Message& ZApplication::getCurrentMessage() {
    return currentMessage;
}

ZApplication::EventKind ZApplication::getCurrentEventKind() {
    return currentKind;
}

ZApplication::EventKind ZApplication::classify(const platform::Message& m) {
    switch (m.message) {
        case msg::Activate:
        case msg::Enable:
        case msg::MouseActivate:
        case msg::LButtonDoubleClick:
        case msg::RButtonDoubleClick:
        case msg::MButtonDoubleClick:
        case msg::NcLButtonDoubleClick:
        case msg::NcRButtonDoubleClick:
        case msg::NcMButtonDoubleClick:
            return NoEvent;
        case msg::InitMenu:
            if (gMenuManager != nullptr) gMenuManager->updateMenus();
            return NoEvent;
        case msg::LButtonDown:
        case msg::NcLButtonDown:
            return MouseDownEvent;
        case msg::RButtonDown:
            return RightMouseDownEvent;
        case msg::LButtonUp:
        case msg::NcLButtonUp:
            return MouseUpEvent;
        case msg::MouseMove:
        case msg::NcMouseMove:
            return MouseMoveEvent;
        case msg::MouseWheel:
            return MouseWheelEvent;
        case msg::Paint:
            return UpdateEvent;
        case msg::KeyDown:
        case msg::Char:
        case msg::DeadChar:
        case msg::SysChar:
        case msg::SysDeadChar:
            return KeyDownEvent;
        case msg::KeyUp:
            return KeyUpEvent;
        case msg::Command:
        case msg::MenuSelect:
        case msg::HotKey:
            return CommandEvent;
        case msg::ActivateApp:
            return ActivateEvent;
        default:
            platform::dispatchMessage(m);
            return NoEvent;
    }
}

void ZApplication::handleEvent(EventKind kind) {
    switch (kind) {
        case MouseDownEvent:
            translateMouseDownCode();
            doProcessMouseDown();
            break;
        case MouseWheelEvent:
            doProcessMouseWheel();
            break;
        case RightMouseDownEvent:
            doProcessRightMouseDown();
            break;
        case UpdateEvent:
            updateWindow();
            break;
        case KeyDownEvent:
            doProcessKeyDown();
            break;
        case KeyUpEvent:
            applyZOrder();
            break;
        case CommandEvent:
            if (currentMessage.message == msg::HotKey)
                doMenuCommand(static_cast<std::int32_t>(currentMessage.wParam & 0xFFFF));
            else
                doProcessEvent();
            break;
        case ActivateEvent:
            // suspended changes first, so that the z-order that doResume sets again reaches the
            // platform (the window manager leaves it alone while suspended).
            if (currentMessage.wParam != 0) {
                suspended = false;
                doResume();
            } else {
                doSuspend();
                suspended = true;
            }
            break;
        case NoEvent:
        case MouseUpEvent:
        case MouseMoveEvent:
            break;
    }
}

bool ZApplication::doOneEvent() {
    platform::Message m;
    if (!platform::takeMessage(&m)) {
        doProcessIdle();
        return false;
    }
    currentMessage = m;
    platform::translateMessage(m);
    currentKind = classify(m);
    handleEvent(currentKind);
    return true;
}

void ZApplication::doPendingEvents() {
    do {
        platform::wakeWithin(0);
    } while (doOneEvent());
}

namespace {
// A take that finds nothing pauses, and a pause waits for input (up to a second) when nothing
// is due. Taking what is pending must not wait: the program goes on at once after it.
bool takePending(platform::Message* m, std::uint32_t first, std::uint32_t last) {
    platform::wakeWithin(0);
    return platform::takeMessage(m, 0, first, last);
}
}  // namespace

void ZApplication::flushUpdates() {
    platform::Message m;
    while (takePending(&m, msg::Paint, msg::Paint)) {
        currentMessage = m;
        currentKind = UpdateEvent;
        updateWindow();
    }
}

void ZApplication::flushInput() {
    platform::Message m;
    while (takePending(&m, msg::MouseFirst, msg::MouseLast)) classify(m);
    while (takePending(&m, msg::KeyFirst, msg::KeyLast)) classify(m);
}

void ZApplication::updateWindow() {
    ZWindow* window =
        gWindowManager != nullptr ? gWindowManager->findWindow(currentMessage.window) : nullptr;
    if (window != nullptr) {
        window->paint();
        return;
    }
    platform::dispatchMessage(currentMessage);
    applyZOrder();
}

void ZApplication::doProcessKeyDown() {
    const platform::Message& m = currentMessage;
    if (m.message == msg::KeyDown) {
        if (ZKeyboard::isKeyPressed(platform::vk::Menu)) {
            // Alt combinations open the menus of the active menu bar's window.
            platform::Message copy = m;
            ZWindow* barWindow =
                gMenuManager != nullptr ? gMenuManager->getActiveMenuBarWindow() : nullptr;
            if (barWindow != nullptr && barWindow->getNativeWindow() != 0)
                copy.window = barWindow->getNativeWindow();
            platform::dispatchMessage(copy);
        }
        // Letters and digits reach the framework only as the characters made from them.
        if (m.wParam >= '0' && m.wParam <= 'Z') return;
    }
    const auto code = static_cast<std::int8_t>(m.wParam & 0xFF);
    std::int16_t modifiers = 0;
    if (ZKeyboard::isKeyPressed(platform::vk::Shift)) modifiers |= kShiftKey;
    if (ZKeyboard::isKeyPressed(platform::vk::Control)) modifiers |= kControlKey;
    if (ZKeyboard::isKeyPressed(platform::vk::Menu)) modifiers |= kAltKey;

    if (target != nullptr) {
        // Held for the call: handling a key may move the target away from this control.
        ZControl* control = ZThing::assign(target);
        const bool used = control->doProcessKey(code, modifiers);
        ZThing::unassign(control);
        if (used) return;
    }
    if (gWindowManager != nullptr)
        if (ZWindow* front = gWindowManager->getFrontWindow()) front->doProcessKey(code, modifiers);
}

void ZApplication::translateMouseDownCode() {
    const platform::Message& m = currentMessage;
    mouseDownCode = NoMouseDown;
    if (m.message == msg::NcLButtonDown) {
        // Moving, sizing and the frame's boxes are the platform's.
        platform::dispatchMessage(m);
        return;
    }
    if (frameworkWindowOf(m.window) != nullptr) {
        mouseDownCode = InFrameworkWindow;
        return;
    }
    if (m.window == systemWindow) {
        platform::dispatchMessage(m);
        applyZOrder();
        return;
    }
    showErrorBox("ZApplication::translateMouseDownCode()", "WM_LBUTTONDOWN - W=NULL");
}

void ZApplication::doProcessRightMouseDown() {
    const platform::Message m = currentMessage;
    // The platform's own handling first, as for every message the loop does not sort.
    platform::dispatchMessage(m);
    ZWindow* window = frameworkWindowOf(m.window);
    if (window == nullptr || gWindowManager->isClickConsumed(*window)) return;
    std::int16_t modifiers = 0;
    if ((m.wParam & platform::buttonFlag::Control) != 0) modifiers |= kControlKey;
    if ((m.wParam & platform::buttonFlag::Shift) != 0) modifiers |= kShiftKey;
    window->prepareDrawing();
    ZPoint point(m.x, m.y);
    window->screenToLocal(point);
    std::int32_t part = 0;
    if (window->findControl(point, part) != nullptr) return;
    ZThing::assign(window);
    window->doContentRightClick(point, modifiers);
    applyZOrder();
    ZThing::unassign(window);
}

void ZApplication::doProcessMouseDown() {
    if (mouseDownCode != InFrameworkWindow) return;
    const platform::Message m = currentMessage;
    std::int16_t modifiers = 0;
    if ((m.wParam & platform::buttonFlag::Control) != 0) modifiers |= kControlKey;
    if ((m.wParam & platform::buttonFlag::Shift) != 0) modifiers |= kShiftKey;

    ZWindow* window = frameworkWindowOf(m.window);
    if (window == nullptr || gWindowManager->isClickConsumed(*window)) return;

    window->prepareDrawing();
    ZPoint point(m.x, m.y);
    window->screenToLocal(point);

    std::int32_t part = 0;
    ZControl* control = window->findControl(point, part);
    if (control == nullptr) {
        window->doContentClick(point, modifiers);
        applyZOrder();
        return;
    }
    if (!control->isVisible() || !control->isEnabled()) return;
    // Both stay alive for the whole press, whatever the idle passes of the tracking do.
    ZThing::assign(control);
    ZThing::assign(window);

    if (control->wantsTarget()) setTarget(control);
    const std::int32_t pressedPart = part;
    std::int32_t lastPart = part;
    if (control->tracksItself()) {
        control->doControlTrack(point, modifiers, pressedPart);
    } else {
        control->hilite(pressedPart, point);
        control->trackBegin(point, modifiers, pressedPart);
        ZPoint last(-1, -1);
        ZPoint where(point);
        // A press whose release came in with it (a tap on a touchpad, a synthetic click) finds
        // the button up already. It still gets the one pass that the shortest held press gets,
        // at its own point, so that it places the caret or steps a value as a slow click does.
        const bool releasedWithThePress = !gMouse->isButtonDown();
        bool firstPass = true;
        while (firstPass || gMouse->isButtonDown()) {
            if (firstPass && releasedWithThePress) {
                // Only the track step at the press's point: the press is over, nothing waits.
                where = point;
            } else {
                doProcessIdle();
                // The press may last: give the processor back (and time to the simulated
                // clock) on every pass, as the loop's own empty polls do, and show what the
                // press changed (a pressed button, a stepped value) as they do.
                platform::presentDisplay();
                platform::idlePause();
                gMouse->getPosition(window, where);
            }
            firstPass = false;
            if (where == last && !control->isContinuous(pressedPart)) continue;
            std::int32_t currentPart = 0;
            control->hitTest(where, currentPart);
            lastPart = currentPart;
            if (currentPart != pressedPart && !control->keepsHilite(pressedPart)) {
                control->unhilite(pressedPart, where);
            } else {
                control->hilite(pressedPart, where);
                if (pressedPart != 0) control->doControlTrack(where, modifiers, pressedPart);
            }
            last = where;
        }
        control->trackEnd(pressedPart);
        control->unhilite(pressedPart, where);
    }
    if (lastPart == pressedPart) control->clicked(pressedPart);
    control->afterTrack(pressedPart);
    ZThing::unassign(window);
    ZThing::unassign(control);
}

void ZApplication::doProcessMouseWheel() {
    const platform::Message m = currentMessage;
    ZWindow* window = frameworkWindowOf(m.window);
    // The windows behind the front one (behind a dialog above all) take no input.
    if (window == nullptr || window != gWindowManager->getFrontWindow()) return;
    ZPoint point(platform::pointX(m.lParam), platform::pointY(m.lParam));
    window->screenToLocal(point);
    std::int32_t part = 0;
    ZControl* control = window->findControl(point, part);
    if (control == nullptr || !control->isVisible()) return;
    const auto distance = static_cast<std::int16_t>((m.wParam >> 16) & 0xFFFF);
    // Held for the call: scrolling may redraw and run what the control's window does.
    ZThing::assign(control);
    control->doMouseWheel(distance / 120);
    ZThing::unassign(control);
}

void ZApplication::doProcessEvent() {
    const platform::Message& m = currentMessage;
    // Menu selections come as command-kind messages too; only commands carry work.
    if (m.message != msg::Command) return;
    if (m.lParam != 0) {
        showInformationBox("message from a Control", "doProcessEvent");
        return;
    }
    const std::uintptr_t source = (m.wParam >> 16) & 0xFFFF;
    if (source == 0)
        doMenuCommand(static_cast<std::int32_t>(m.wParam & 0xFFFF));
    else if (source == 1)
        showInformationBox("message from an Accelerator", "message from an Accelerator");
}

void ZApplication::doMenuCommand(std::int32_t command) {
    if (gMenuManager == nullptr) return;
    // The command is the 16-bit number menu ID x 256 + item, so every menu ID 0..255 is found.
    const std::int32_t number = command & 0xFFFF;
    ZMenu* menu = gMenuManager->findMenu(number >> 8);
    if (menu == nullptr) return;
    const std::int32_t item = number & 0xFF;
    // A command for an item the menu does not have (a stray or stale one) chooses nothing.
    if (item < 1 || item > menu->getItemCount()) return;
    ZMenuBar* bar = gMenuManager->getActiveMenuBar();
    if (bar != nullptr && bar->getHelpMenu() != nullptr && bar->getHelpMenu() == menu) {
        if (item == bar->getAboutIndex())
            doAboutItem();
        else
            doHelpItem();
        return;
    }
    // Held for the call: handling the item may take the menu off its bar.
    ZThing::assign(menu);
    menu->doMenuItem(item);
    // Every item's callback, the last item's too; looked up again, as the items may have changed.
    if (ZMenu::ItemCallback callback = menu->getItemCallback(item)) callback(*menu, item);
    ZThing::unassign(menu);
}

void ZApplication::doProcessIdle() {
    if (!idleEnabled) return;
    if (gTimerManager != nullptr) gTimerManager->run();
    if (gWindowManager != nullptr) {
        const ZBag& windows = gWindowManager->getWindows();
        for (std::int32_t i = 0; i < windows.getCount(); ++i)
            static_cast<ZWindow*>(windows.getAt(i))->doIdle();
    }
    if (target != nullptr) target->doIdle();
    if (gSoundManager != nullptr) gSoundManager->update();
    if (gMovieManager != nullptr) gMovieManager->update();
    doIdle();
}

// --- The target -----------------------------------------------------------------------------

void ZApplication::setTarget(ZControl* control) {
    if (control == nullptr || control->isTarget() || !control->wantsTarget()) return;
    if (target != nullptr) {
        target->loseTarget();
        target = ZThing::unassign(target);
    }
    target = ZThing::assign(control);
    control->becomeTarget();
}

void ZApplication::clearTarget() {
    if (target == nullptr) return;
    target->loseTarget();
    target = ZThing::unassign(target);
}

void ZApplication::selectFirstTarget(bool select) {
    selectFirstTargetIn(gWindowManager != nullptr ? gWindowManager->getFrontWindow() : nullptr,
                        select);
}

void ZApplication::selectFirstTargetIn(ZWindow* window, bool select) {
    if (window == nullptr) return;
    const ZBag& controls = window->getControls();
    for (std::int32_t i = 0; i < controls.getCount(); ++i) {
        ZControl* control = controlAt(controls, i);
        if (!control->wantsTarget()) continue;
        setTarget(control);
        if (select) control->activate();
        return;
    }
}

void ZApplication::selectTargetStep(bool select, int step) {
    ZWindow* front = gWindowManager != nullptr ? gWindowManager->getFrontWindow() : nullptr;
    if (front == nullptr) return;
    const ZBag& controls = front->getControls();
    const std::int32_t count = controls.getCount();
    const std::int32_t here = target != nullptr ? controls.findIndexOf(target) : -1;
    if (here < 0) {
        selectFirstTarget(select);
        return;
    }
    for (std::int32_t k = 1; k <= count; ++k) {
        ZControl* control = controlAt(controls, ((here + step * k) % count + count) % count);
        if (!control->wantsTarget()) continue;
        setTarget(control);
        if (select) control->activate();
        return;
    }
}

void ZApplication::selectNextTarget(bool select) {
    selectTargetStep(select, 1);
}

void ZApplication::selectPreviousTarget(bool select) {
    selectTargetStep(select, -1);
}

void ZApplication::pushTarget() {
    if (target != nullptr) targetStack.append(target);
}

void ZApplication::popTarget() {
    const std::int32_t count = targetStack.getCount();
    if (count == 0) return;
    auto* saved = static_cast<ZControl*>(targetStack.getAt(count - 1));
    if (saved != target) setTarget(saved);
    targetStack.removeAt(count - 1);
}
