// The window manager: the order by kind, selection and activation, the platform z-order, and the
// shared window procedure.
#include "ZWindowManager.h"

#include "ZApplication.h"
#include "ZControl.h"
#include "ZGDevice.h"
#include "ZMachine.h"
#include "ZMenuManager.h"
#include "ZMovieManager.h"
#include "ZReport.h"
#include "ZString.h"
#include "ZWindow.h"
#include "input.h"
#include "messages.h"

// While this is null, windowProcedure passes messages to the platform's default and ZWindow's
// activation skips its manager steps. ZWindow::open() and close() use it directly, so a manager
// must exist before a window is opened.
ZWindowManager* gWindowManager = nullptr;

namespace {
constexpr platform::Pixel kWhite = platform::makePixel(0xFF, 0xFF, 0xFF);
// The system window colour of the desktop the framework was made for, and its light grey.
constexpr platform::Pixel kWindowColour = platform::makePixel(0xFF, 0xFF, 0xFF);
constexpr platform::Pixel kLightGrey = platform::makePixel(0xC0, 0xC0, 0xC0);
constexpr platform::Pixel kWindowText = platform::makePixel(0x00, 0x00, 0x00);

// Indexed by ZWindow::Kind, so the rows must keep the enum's order, BackDrop 0 to Alert 4. A new
// kind needs a row here and a wider range in windowClassOf.
const ZWindowManager::WindowClass kClasses[] = {
    {"WindowIsBackDrop", kWhite, &ZWindowManager::windowProcedure},
    {"WindowIsDocument", kWindowColour, &ZWindowManager::windowProcedure},
    {"WindowIsPalette", kWindowColour, &ZWindowManager::windowProcedure},
    {"WindowIsDialog", kLightGrey, &ZWindowManager::windowProcedure},
    {"WindowIsAlert", kLightGrey, &ZWindowManager::windowProcedure},
};

ZWindow* windowAt(const ZBag& windows, std::int32_t index) {
    return static_cast<ZWindow*>(windows.getAt(index));
}

[[noreturn]] void deadLock(const char* caption) {
    showErrorBox(caption, "dead lock");
}
}  // namespace

const ZWindowManager::WindowClass* ZWindowManager::windowClassOf(std::int32_t kind) {
    if (kind < 0 || kind > 4) return nullptr;
    return &kClasses[kind];
}

ZWindowManager::ZWindowManager()
    : modalCount(0),
      frontWindow(nullptr),
      nextControlID(0),
      buttonWasDown(false),
      lastPressedWindow(nullptr),
      lastPressAnswer(platform::hit::Nowhere) {
    // The platform takes a window's class from its description (WindowClass), so registering
    // the five classes cannot fail here; the names are kept as the classes' record.
    for (const WindowClass& windowClass : kClasses) {
        auto* name = new ZString(windowClass.name);
        classNames.append(name);
    }
}

ZWindowManager::~ZWindowManager() = default;

bool ZWindowManager::isSuspended() const {
    return gApplication != nullptr && gApplication->isSuspended();
}

// Follows the next links from the front. The chain cannot be longer than the list, so with three
// windows a fourth step means the links form a loop. Null comes back both for the front window and
// for one outside the chain, which is why unlink tests the front first.
ZWindow* ZWindowManager::predecessorOf(ZWindow& window, const char* caption) {
    std::int32_t steps = 0;
    for (ZWindow* w = frontWindow; w != nullptr; w = w->getNext()) {
        if (++steps > windows.getCount()) deadLock(caption);
        if (w->getNext() == &window) return w;
    }
    return nullptr;
}

// Takes the window out of the stacking chain only and leaves the windows list alone. Its own link
// is cleared so that it no longer leads into the chain.
void ZWindowManager::unlink(ZWindow& window, const char* caption) {
    if (frontWindow == &window) {
        frontWindow = window.getNext();
    } else if (ZWindow* before = predecessorOf(window, caption)) {
        before->setNext(window.getNext());
    }
    window.setNext(nullptr);
}

// Two records are kept: the windows list in order of arrival and the chain of next links in
// stacking order. A window already listed just gets its index back, so the chain and the modal
// count stay correct when append is repeated.
std::int32_t ZWindowManager::append(ZWindow& window) {
    const std::int32_t known = windows.findIndexOf(&window);
    if (known >= 0) return known;
    windows.append(&window);

    if (frontWindow == nullptr) {
        window.setNext(nullptr);
        frontWindow = &window;
    } else if (window.getKind() >= frontWindow->getKind()) {
        window.setNext(frontWindow);
        frontWindow = &window;
    } else {
        // Behind every window of a higher kind, in front of the older ones of its own kind.
        ZWindow* after = frontWindow;
        std::int32_t steps = 0;
        // With Alert, Palette, Document in the chain, a new Dialog stops at the Alert, because the
        // Palette is not of a higher kind, and is linked between those two.
        while (after->getNext() != nullptr && after->getNext()->getKind() > window.getKind()) {
            if (++steps > windows.getCount()) deadLock("ZWindowManager::append");
            after = after->getNext();
        }
        window.setNext(after->getNext());
        after->setNext(&window);
    }

    // The count rises only after the selection, so the first dialog still sees modalCount 0 and
    // select looks for the front document, not a dialog, to deactivate.
    select(&window);
    if (window.getKind() > ZWindow::Palette) ++modalCount;
    return windows.findIndexOf(&window);
}

// Undoes append. The count is lowered by the same kind test that raised it, and the chain is
// repaired while the window still exists, since unlink reads its next link.
void ZWindowManager::remove(ZWindow& window) {
    const std::int32_t index = windows.findIndexOf(&window);
    if (index < 0) showErrorBox("ZWindowManager::remove(ZWindow& Win)", "No Window!");
    if (window.getKind() > ZWindow::Palette) --modalCount;
    unlink(window, "ZWindowManager::remove(ZWindow& Win)");
    // Keeps the remembered press from pointing at a window that may be gone.
    if (lastPressedWindow == &window) lastPressedWindow = nullptr;
    // The list may hold the last reference: the window is not touched after this.
    windows.removeAt(index);

    // While a modal window remains, the front window is selected again. Otherwise the front
    // document takes over; when there is none, select(nullptr) still reapplies the platform order.
    if (modalCount != 0) {
        select(frontWindow);
        return;
    }
    ZWindow* document = getFrontWindow(ZWindow::Document);
    select(document);
    if (document == nullptr && gMenuManager != nullptr) gMenuManager->installDefaultMenuBar();
}

// Activates the window, moves it to the place its kind allows, refreshes its drawing context and
// applies the chain to the platform. ZWindow's activation already deactivates the other listed
// windows, so the deactivating calls in the cases below return early for them. Null only reapplies
// the order.
void ZWindowManager::select(ZWindow* window) {
    if (window == nullptr) {
        applyZOrder();
        return;
    }
    const std::int32_t kind = window->getKind();
    if (kind == ZWindow::BackDrop) {
        sendToBack(*window);
        // A backdrop among other windows is not activated.
        if (windows.getCount() > 1) {
            applyZOrder();
            return;
        }
    }

    window->doProcessActivate(true);
    switch (kind) {
        case ZWindow::Dialog:
        case ZWindow::Alert: {
            ZWindow* previous = modalCount > 0 ? getFrontWindow(ZWindow::Dialog)
                                               : getFrontWindow(ZWindow::Document);
            if (previous != nullptr && previous != window) previous->doProcessActivate(false);
            // A dialog stays behind an open alert: in front of it, the alert could no longer be
            // reached (the windows behind the front modal window ignore the mouse).
            ZWindow* alert = kind == ZWindow::Dialog ? getFirstWindow(ZWindow::Alert) : nullptr;
            if (alert != nullptr)
                sendBehind(window, alert);
            else
                bringToFront(*window);
            break;
        }
        case ZWindow::Palette: {
            // Palettes stay behind the modal layers: behind the backmost dialog, else behind
            // the backmost alert.
            ZWindow* modal = getFirstWindow(ZWindow::Dialog);
            if (modal == nullptr) modal = getFirstWindow(ZWindow::Alert);
            if (modal != nullptr && modal != window)
                sendBehind(window, modal);
            else
                bringToFront(*window);
            break;
        }
        case ZWindow::Document: {
            ZWindow* document = getFrontWindow(ZWindow::Document);
            if (document != nullptr && document != window) document->doProcessActivate(false);
            // Looks for the backmost window of the nearest layer above documents. With Alert,
            // Palette P, Palette Q, Document D, Document E, selecting E finds Q and the order
            // becomes Alert, P, Q, E, D. If the window found is not floating, the document goes in
            // front of everything.
            ZWindow* above = getFirstWindow(ZWindow::Palette);
            if (above == nullptr) above = getFirstWindow(ZWindow::Dialog);
            if (above == nullptr) above = getFirstWindow(ZWindow::Alert);
            if (above != nullptr && above->isFloating())
                sendBehind(window, above);
            else
                bringToFront(*window);
            break;
        }
        case ZWindow::BackDrop:
            sendToBack(*window);
            break;
        default:
            break;
    }
    // Move and Size messages end in a selection, so the window's pixels may have changed since the
    // context was last attached.
    window->prepareDrawing();
    applyZOrder();
}

// Puts w1 directly behind w2. The chain changes even while the application is suspended or a
// window is not open; only the platform call is left out, and a later applyZOrder can make up for
// it.
void ZWindowManager::sendBehind(ZWindow* w1, ZWindow* w2) {
    const char* caption = "ZWindowManager::sendBehind(ZWindow* W1,ZWindow* W2)";
    if (w1 == w2) {
        showWarningBox(caption, "W1==W2");
        return;
    }
    if (w1 == nullptr) {
        showWarningBox(caption, "W1==0");
        return;
    }
    if (w2 == nullptr) {
        showWarningBox(caption, "W2==0");
        return;
    }
    if (w2->getNext() != w1) {
        unlink(*w1, "ZWindowManager::sendBehind");
        w1->setNext(w2->getNext());
        w2->setNext(w1);
    }
    if (!isSuspended() && w1->getNativeWindow() != 0 && w2->getNativeWindow() != 0)
        platform::placeWindowBehind(w1->getNativeWindow(), w2->getNativeWindow());
}

void ZWindowManager::bringToFront(ZWindow& window) {
    if (frontWindow != &window) {
        unlink(window, "ZWindowManager::bringToFront");
        window.setNext(frontWindow);
        frontWindow = &window;
    }
    if (!isSuspended() && window.getNativeWindow() != 0)
        platform::bringWindowToTop(window.getNativeWindow());
}

// A window that is already last is left alone, which also keeps sendBehind from warning about two
// equal windows.
void ZWindowManager::sendToBack(ZWindow& window) {
    ZWindow* last = frontWindow;
    if (last == nullptr) return;
    std::int32_t steps = 0;
    while (last->getNext() != nullptr) {
        if (++steps > windows.getCount()) deadLock("ZWindowManager::sendBehind");
        last = last->getNext();
    }
    if (last != &window) sendBehind(&window, last);
}

// Replays the chain onto the platform. With handles 10, 0 and 30 from front to back, 10 goes to
// the top, the window without a handle is skipped, and 30 is placed behind 10.
void ZWindowManager::applyZOrder() {
    if (gApplication == nullptr || gWindowManager == nullptr || isSuspended()) return;
    if (windows.getCount() < 2) return;
    platform::WindowHandle previous = 0;
    std::int32_t steps = 0;
    for (ZWindow* w = frontWindow; w != nullptr; w = w->getNext()) {
        if (++steps > windows.getCount()) deadLock("ZWindowManager::applyZOrder");
        const platform::WindowHandle handle = w->getNativeWindow();
        if (handle == 0) continue;
        if (previous == 0)
            platform::bringWindowToTop(handle);
        else
            platform::placeWindowBehind(handle, previous);
        previous = handle;
    }
}

ZWindow* ZWindowManager::getFrontWindow(std::int32_t kind) {
    std::int32_t steps = 0;
    for (ZWindow* w = frontWindow; w != nullptr; w = w->getNext()) {
        if (++steps > windows.getCount()) deadLock("ZWindowManager::getFrontWindow");
        if (w->getKind() == kind) return w;
    }
    return nullptr;
}

// Returns the backmost window of the kind, walking on from the frontmost while the next kind is
// not lower. For Dialog, Palette P, Palette Q, Document, asking for Palette gives Q. This relies
// on kinds falling from front to back.
ZWindow* ZWindowManager::getFirstWindow(std::int32_t kind) {
    ZWindow* w = getFrontWindow(kind);
    if (w == nullptr) return nullptr;
    std::int32_t steps = 0;
    while (w->getNext() != nullptr && w->getNext()->getKind() >= kind) {
        if (++steps > windows.getCount()) deadLock("ZWindowManager::getFirstWindow");
        w = w->getNext();
    }
    return w;
}

// Gives the window directly in front of the given one, the opposite direction to ZWindow::getNext.
// The front window has none, so it yields null.
ZWindow* ZWindowManager::getNextWindow(ZWindow* window) {
    if (window == nullptr || window == frontWindow) return nullptr;
    return predecessorOf(*window, "ZWindowManager::getNextWindow");
}

ZWindow* ZWindowManager::findWindow(platform::WindowHandle handle) {
    // Windows that are not open hold handle 0, so a search for 0 would otherwise match one of
    // them.
    if (handle == 0) return nullptr;
    for (std::int32_t i = 0; i < windows.getCount(); ++i) {
        ZWindow* w = windowAt(windows, i);
        if (w->getNativeWindow() == handle) return w;
    }
    return nullptr;
}

ZWindow* ZWindowManager::getActiveWindowOfKind(std::int32_t kind) {
    for (std::int32_t i = 0; i < windows.getCount(); ++i) {
        ZWindow* w = windowAt(windows, i);
        if (w->getKind() == kind && w->isActive()) return w;
    }
    return nullptr;
}

bool ZWindowManager::closeAll() {
    // Each window is asked once: a window whose close only ends a wait of its own (a dialog
    // being waited for) stays in the list, and asking it again would never end.
    ZBag asked;
    // The scan restarts from the beginning after each close, because a close can take entries out
    // and shift the indexes. A window opened meanwhile has not been asked yet and gets its turn
    // too.
    for (;;) {
        ZWindow* candidate = nullptr;
        for (std::int32_t i = 0; i < windows.getCount() && candidate == nullptr; ++i) {
            ZWindow* w = windowAt(windows, i);
            if (asked.findIndexOf(w) < 0) candidate = w;
        }
        if (candidate == nullptr) break;
        asked.append(candidate);
        candidate->close();
    }
    return true;
}

// True means the click was spent on the window order and should go no further. A palette that is
// not in front uses up the click to come forward, whereas a document or backdrop is selected and
// still receives it. With a modal window open, a click on anything but the front window only beeps
// and reselects the front.
bool ZWindowManager::isClickConsumed(ZWindow& window) {
    if (modalCount > 0 && &window != frontWindow) {
        if (gMachine != nullptr) gMachine->beep();
        select(frontWindow);
        return true;
    }
    switch (window.getKind()) {
        case ZWindow::Palette:
            if (&window != frontWindow) {
                select(&window);
                return true;
            }
            return false;
        case ZWindow::Document:
        case ZWindow::BackDrop:
            select(&window);
            return false;
        default:
            return false;
    }
}

ZWindow* ZWindowManager::findWindowOrParent(platform::WindowHandle handle) {
    ZWindow* w = findWindow(handle);
    if (w == nullptr && handle != 0) w = findWindow(platform::getParent(handle));
    return w;
}

// The movie manager gets the first chance at each message, and one it claims ends here with 0. The
// function is static because the platform calls it without an object; the global manager supplies
// one.
std::intptr_t ZWindowManager::windowProcedure(platform::WindowHandle handle, std::uint32_t message,
                                              std::uintptr_t wParam, std::intptr_t lParam) {
    if (gMovieManager != nullptr && gMovieManager->claimMessage(handle, message, wParam, lParam))
        return 0;
    if (gWindowManager == nullptr)
        return platform::defaultWindowProcedure(handle, message, wParam, lParam);
    return gWindowManager->handleMessage(handle, message, wParam, lParam);
}

// A case that breaks falls through to the default procedure at the end. Move, Size and Paint do so
// for a window not in the list, as happens while open() is still creating it.
std::intptr_t ZWindowManager::handleMessage(platform::WindowHandle handle, std::uint32_t message,
                                            std::uintptr_t wParam, std::intptr_t lParam) {
    namespace msg = platform::message;
    switch (message) {
        case msg::Move: {
            ZWindow* w = findWindow(handle);
            if (w == nullptr) break;
            const platform::PixelRect client = platform::getClientRect(handle);
            // Move carries the client origin in lParam and the size has to be asked for; Size
            // below is the reverse. ZWindow's boundsChanged only records the rectangle, so it does
            // not set off another move.
            w->boundsChanged(ZRectangle(platform::pointX(lParam), platform::pointY(lParam),
                                        client.width, client.height));
            select(w);
            return 0;
        }
        case msg::Size: {
            ZWindow* w = findWindow(handle);
            if (w == nullptr) break;
            int left = 0, top = 0;
            platform::clientToScreen(handle, &left, &top);
            // The low word is the width and the high word the height: 0x00FA0190 gives 400 and
            // 250.
            w->boundsChanged(ZRectangle(left, top, lParam & 0xFFFF, (lParam >> 16) & 0xFFFF));
            select(w);
            return 0;
        }
        // Nothing is activated from this message; the framework's own activation runs through
        // select.
        case msg::Activate:
            return 0;
        case msg::Paint: {
            ZWindow* w = findWindow(handle);
            if (w == nullptr) break;
            w->paint();
            return 0;
        }
        case msg::Close:
            // The default procedure is not called, so whether the window goes away is decided by
            // its own close(), which a subclass may override.
            if (ZWindow* w = findWindow(handle)) w->close();
            return 0;
        case msg::ActivateApp:
            // The event loop turns it into suspend or resume.
            platform::postMessage(0, msg::ActivateApp, wParam, lParam);
            return 0;
        case msg::DrawItem:
            if (gMenuManager != nullptr) gMenuManager->drawItem(wParam, lParam);
            return 0;
        case msg::MeasureItem:
            if (gMenuManager != nullptr) gMenuManager->measureItem(wParam, lParam);
            return 0;
        case msg::InitMenu:
            if (gMenuManager != nullptr) gMenuManager->updateMenus();
            return 0;
        case msg::NcHitTest:
            return hitTest(handle, message, wParam, lParam);
        case msg::ControlColourDialog: {
            if (auto* colours = reinterpret_cast<platform::ControlColours*>(wParam)) {
                colours->text = kWindowText;
                colours->background = kLightGrey;
            }
            return 1;
        }
        case msg::ControlColourButton:
        case msg::ControlColourStatic: {
            if (auto* colours = reinterpret_cast<platform::ControlColours*>(wParam)) {
                colours->text = kWindowText;
                colours->transparent = true;
                colours->background = kLightGrey;
            }
            return 1;
        }
        case msg::ControlColourEdit: {
            const auto control = static_cast<platform::WindowHandle>(lParam);
            // lParam names the edit control, which is not in the manager's list, so its window is
            // found through the parent. For an unknown control the answer is 0 and the colours
            // stay as they were.
            ZWindow* w = findWindow(platform::getParent(control));
            ZControl* c = w != nullptr ? w->findControlByHandle(control) : nullptr;
            auto* colours = reinterpret_cast<platform::ControlColours*>(wParam);
            if (c == nullptr || colours == nullptr) return 0;
            ZColor back;
            c->getBackColor(back);
            colours->background = ZGDevice::pixelOf(back);
            return 1;
        }
        default:
            break;
    }
    return platform::defaultWindowProcedure(handle, message, wParam, lParam);
}

// Finds presses and releases by comparing the left button with its state at the previous hit test:
// up, down, down, up gives a press at the second and a release at the fourth. buttonWasDown is
// updated before any return, so one press is not handled twice.
int ZWindowManager::hitTest(platform::WindowHandle handle, std::uint32_t message,
                            std::uintptr_t wParam, std::intptr_t lParam) {
    const bool down = platform::isKeyDown(platform::vk::LeftButton);
    const bool pressed = down && !buttonWasDown;
    const bool released = !down && buttonWasDown;
    buttonWasDown = down;
    const auto platformAnswer = [&] {
        return static_cast<int>(platform::defaultWindowProcedure(handle, message, wParam, lParam));
    };

    ZWindow* w = findWindowOrParent(handle);
    if (w == nullptr) return platformAnswer();

    if (w != frontWindow && modalCount > 0) {
        // Windows behind a dialog or alert ignore the mouse.
        if (pressed) {
            if (gMachine != nullptr) gMachine->beep();
            select(frontWindow);
        }
        return platform::hit::Nowhere;
    }
    if (pressed) {
        lastPressedWindow = w;
        if (w->getKind() == ZWindow::BackDrop) {
            // The platform is asked first because a press on the backdrop's menu must get through.
            // Any other press is answered with Nowhere after the order is reapplied, which keeps
            // the backdrop behind the other windows.
            const int answer = platformAnswer();
            if (answer == platform::hit::Menu) return lastPressAnswer = answer;
            applyZOrder();
            return lastPressAnswer = platform::hit::Nowhere;
        }
        // A press in the window already active among its kind skips the reselection and goes
        // straight to the platform's answer.
        if (getActiveWindowOfKind(w->getKind()) != w) select(w);
        return lastPressAnswer = platformAnswer();
    }
    // The order is applied once more when the button comes up, in case the platform restacked
    // windows during the press.
    if (released) applyZOrder();
    return platformAnswer();
}
