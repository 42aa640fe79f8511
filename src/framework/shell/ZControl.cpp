// The control base class: its defaults for the press protocol, the target, drawing, enabling,
// showing, moving, and attaching to a window.
#include "ZControl.h"

#include "ZApplication.h"
#include "ZMachine.h"
#include "ZReport.h"
#include "ZWindow.h"
#include "fonts.h"
#include "messages.h"

namespace {
// The fallback builds full white from three 16-bit components at their maximum, 65535, so a
// control can be constructed while gMachine is null.
ZColor standardWhite() {
    return gMachine != nullptr ? gMachine->white : ZColor(65535, 65535, 65535);
}
}  // namespace

// A new control is detached, hidden and without a native window. Its placeholder bounds are 80
// wide and 20 high at (20, 20), and visible stays 0 until attach calls show.
ZControl::ZControl()
    : nativeWindow(0),
      bounds(20, 20, 80, 20),
      hilitedPart(0),
      enabled(1),
      visible(0),
      color(standardWhite()),
      window(nullptr) {
    font.setToSystemDefault();
}

ZControl::~ZControl() {
    // A control dies only after it left its window (the window holds it while attached).
    if (nativeWindow != 0) platform::destroyWindow(nativeWindow);
    // Gives back the reference to the window that attach took with assign.
    if (window != nullptr) window = ZThing::unassign(window);
}

// Runs changeBounds twice, so the control briefly has its new position with its old size. Going
// from (20, 20, 80, 20) to (50, 60, 100, 30) passes through (50, 60, 80, 20).
void ZControl::setBounds(const ZRectangle& rect) {
    moveTo(rect.getLeft(), rect.getTop());
    resize(rect.getWidth(), rect.getHeight());
}

// Only the bounds decide the hit; visible and enabled are not consulted. The part is written on a
// miss too, so callers need not preset it.
bool ZControl::hitTest(const ZPoint& point, std::int32_t& part) {
    if (bounds.contains(point)) {
        part = InsideControl;
        return true;
    }
    part = NoPart;
    return false;
}

bool ZControl::tracksItself() {
    return false;
}
bool ZControl::isContinuous(std::int32_t) {
    return false;
}
bool ZControl::keepsHilite(std::int32_t) {
    return false;
}
void ZControl::trackBegin(const ZPoint&, std::int16_t, std::int32_t) {}
void ZControl::trackEnd(std::int32_t) {}
// Only records the part; nothing is repainted here.
void ZControl::hilite(std::int32_t part, const ZPoint&) {
    hilitedPart = part;
}
void ZControl::unhilite(std::int32_t, const ZPoint&) {
    hilitedPart = 0;
}

// Does nothing while detached. Without a native window this only prepares the window for drawing,
// so such a control has to add its own painting.
void ZControl::redraw() {
    if (window == nullptr) return;
    window->prepareDrawing();
    if (nativeWindow != 0) platform::updateWindow(nativeWindow);
}

void ZControl::copy() {}
void ZControl::cut() {}
void ZControl::clear() {}
void ZControl::paste() {}

bool ZControl::wantsTarget() {
    return false;
}

bool ZControl::isTarget() {
    return gApplication != nullptr && gApplication->getTarget() == this;
}

bool ZControl::loseTarget() {
    return false;
}
bool ZControl::becomeTarget() {
    return false;
}

void ZControl::setFont(const ZFont& newFont) {
    font.copyFrom(newFont);
    // The description is sized for the 96-dpi display, the resolution native controls draw at.
    // Native controls realise it when they create their window.
    if (platform::FontDescription* native = font.getNative()) {
        // Must follow copyFrom, which brings in the description of the other font.
        native->height = platform::fontHeightForPoints(font.getSize(), 96);
        native->width = 0;
        if (nativeWindow != 0) platform::invalidateRect(nativeWindow, nullptr, true);
    }
}

void ZControl::setJustification(std::int32_t) {}
void ZControl::setTextStyle(std::uint16_t bits) {
    font.setStyle(bits);
}
void ZControl::setTextSize(std::int16_t points) {
    font.setSize(points);
}
// The base keeps no text colour: this ignores its argument, and getTextColor leaves the caller's
// colour untouched, so callers should initialise it first.
void ZControl::setTextColor(const ZColor&) {}
void ZControl::setBackColor(const ZColor& newColor) {
    color = newColor;
}
void ZControl::getFont(ZFont& out) {
    out.copyFrom(font);
}
std::int32_t ZControl::getJustification() {
    return 0;
}
std::uint16_t ZControl::getTextStyle() {
    return font.getStyle();
}
std::int16_t ZControl::getTextSize() {
    return font.getSize();
}
void ZControl::getTextColor(ZColor&) {}
void ZControl::getBackColor(ZColor& out) {
    out = color;
}
void ZControl::setSelection(std::int32_t, std::int32_t) {}
void ZControl::activate() {}
// Leaves both arguments as the caller set them.
void ZControl::getSelection(std::int32_t&, std::int32_t&) {}

// Only 0 and 1 reach the native window. Any other value, such as 2, is stored in enabled while the
// native state stays as it was.
void ZControl::setEnabled(std::uint8_t flag) {
    enabled = flag;
    if (flag == 1) enable();
    if (flag == 0) disable();
}

void ZControl::enable() {
    enabled = 1;
    enableNative();
}

void ZControl::disable() {
    enabled = 0;
    disableNative();
}

void ZControl::enableNative() {
    if (nativeWindow == 0) return;
    platform::enableWindow(nativeWindow, true);
    platform::invalidateRect(nativeWindow, nullptr, true);
    // Paints the invalidated area now instead of waiting for the loop to reach the paint message.
    platform::updateWindow(nativeWindow);
}

void ZControl::disableNative() {
    if (nativeWindow == 0) return;
    platform::enableWindow(nativeWindow, false);
    platform::invalidateRect(nativeWindow, nullptr, true);
    platform::updateWindow(nativeWindow);
}

// Without a native window each call redraws, even if the control is already visible. With one,
// only the change from hidden to visible acts, and it leaves the active window as it is.
void ZControl::show() {
    if (nativeWindow == 0) {
        visible = 1;
        redraw();
        return;
    }
    if (visible == 0) {
        visible = 1;
        platform::showWindow(nativeWindow, platform::ShowCommand::ShowNoActivate);
    }
}

void ZControl::hide() {
    if (nativeWindow == 0) {
        visible = 0;
        // No native window exists to vanish by itself, so the control's area is erased from the
        // owner's surface.
        if (window != nullptr) window->eraseRect(bounds);
        return;
    }
    if (visible != 0) {
        visible = 0;
        platform::showWindow(nativeWindow, platform::ShowCommand::Hide);
    }
}

// All moves and resizes in this class end here. The old area is erased and invalidated before
// bounds is overwritten, since afterwards its position is lost and the old image would stay on
// screen. The new area is invalidated last so that the control appears there.
void ZControl::changeBounds(const ZRectangle& rect) {
    if (nativeWindow != 0)
        platform::moveWindow(nativeWindow, rect.getLeft(), rect.getTop(), rect.getWidth(),
                             rect.getHeight(), true);
    if (window != nullptr) {
        window->eraseRect(bounds);
        window->invalidate(bounds);
    }
    bounds = rect;
    if (window != nullptr) window->invalidate(bounds);
}

void ZControl::moveTo(std::int16_t x, std::int16_t y) {
    changeBounds(ZRectangle(x, y, bounds.getWidth(), bounds.getHeight()));
}

void ZControl::resize(std::int16_t width, std::int16_t height) {
    changeBounds(ZRectangle(bounds.getLeft(), bounds.getTop(), width, height));
}

void ZControl::doIdle() {}
bool ZControl::doProcessKey(std::int8_t, std::int16_t) {
    return false;
}
void ZControl::afterTrack(std::int32_t) {}
bool ZControl::doMouseWheel(std::int32_t) {
    return false;
}

// Passes the press to the owning window, which runs the tracking; a detached control drops it.
void ZControl::doControlTrack(const ZPoint& point, std::int16_t modifiers, std::int32_t part) {
    if (window != nullptr) window->doControlMouseDown(this, point, modifiers, part);
}

void ZControl::clicked(std::int32_t part) {
    if (window != nullptr) window->doControl(this, part);
}

void ZControl::attach(ZWindow& target) {
    if (window != nullptr) showErrorBox("ZControl::attach(const ZWindow& W)", "Already Attached.");
    // Set before show, because redraw returns early while window is null.
    window = ZThing::assign(&target);
    target.addControl(this);
    show();
    // A control takes the target only if no other holds it, so the first willing control attached
    // gets the keys and later ones leave it alone.
    if (gApplication != nullptr && gApplication->getTarget() == nullptr && wantsTarget()) {
        gApplication->setTarget(this);
        activate();
    }
}

// Undoes attach, and does nothing if already detached. The target is cleared first so that the
// application stops sending keys here, and the area is erased while the owner is still known.
void ZControl::detach() {
    if (window == nullptr) return;
    // The window's list may hold the last reference: keep this control alive to the end.
    ZThing::assign(this);
    if (isTarget()) gApplication->clearTarget();
    ZWindow* owner = window;
    owner->eraseRect(bounds);
    owner->invalidate(bounds);
    owner->removeControl(this);
    window = ZThing::unassign(window);
    if (nativeWindow != 0) {
        platform::destroyWindow(nativeWindow);
        // Cleared so that the destructor does not destroy the same handle again.
        nativeWindow = 0;
    }
    // With the native handle gone, this resets visible to 0. Otherwise a later show on a new
    // native window would take the control for visible and skip showing it.
    hide();
    // Balances the assign above and may release the last reference, so no member may be touched
    // after it.
    ZThing::unassign(this);
}
