// ZWindow: a framework window, a drawing device with a platform window behind it, a client
// rectangle in screen coordinates, a title, a list of controls and a kind that decides its place
// in the window manager's stacking order (alerts above dialogs above palettes above documents
// above backdrops).
#pragma once
#include <cstdint>

#include "ZBag.h"
#include "ZCoordinateFrame.h"
#include "ZGDevice.h"
#include "ZPoint.h"
#include "ZRectangle.h"
#include "ZString.h"
#include "desktop_windows.h"
#include "drawing.h"

class ZControl;
class ZMenuBar;

class ZWindow : public ZGDevice, public ZCoordinateFrame {
  public:
    // Window kinds, lowest in the stacking order first; kinds above Palette are modal.
    enum Kind : std::int32_t { BackDrop = 0, Document = 1, Palette = 2, Dialog = 3, Alert = 4 };
    // frameFlags bits.
    enum FrameFlag : std::int16_t { SystemMenu = 1, ZoomBox = 2, Resizable = 4 };

    ZWindow();
    ~ZWindow() override;

    // Drawing devices.
    void prepareDrawing() override;
    // A window's drawable area is its bounds.
    ZRectangle getDeviceRect() override;

    // The size grip of a resizable window, then every control's redraw in list order.
    virtual void draw();
    virtual void open();
    virtual void close();
    // The platform moved or resized the window.
    virtual void boundsChanged(const ZRectangle& rect);
    virtual void getLocalRect(ZRectangle& rect);
    // The platform window's outer rectangle; without one, getFrameRect(rect, false).
    virtual void getWindowRect(ZRectangle& rect);
    // The outer rectangle the platform computes for the bounds with this window's styles, with
    // a menu bar when withMenu is set, the window is open and has a menu bar.
    virtual void getFrameRect(ZRectangle& rect, bool withMenu);
    virtual void setSize(std::int16_t width, std::int16_t height);
    using ZGDevice::moveTo;
    virtual void moveTo(std::int16_t left, std::int16_t top);
    virtual void drawContent();
    virtual void doProcessActivate(bool becomeActive);
    virtual bool doProcessKey(std::int8_t code, std::int16_t modifiers);
    virtual void doContentClick(const ZPoint& point, std::int16_t modifiers);
    // A right-button press on the content outside every control; nothing by default (a
    // drawing surface, such as the level editor's board, gives it a meaning).
    virtual void doContentRightClick(const ZPoint& point, std::int16_t modifiers);
    virtual void doIdle();
    // A control of this window was clicked (its part).
    virtual void doControl(ZControl* control, std::int32_t part);
    // A control of this window is held down.
    virtual void doControlMouseDown(ZControl* control, const ZPoint& point, std::int16_t modifiers,
                                    std::int32_t part);
    // Menu bars belong to menu windows; a plain window refuses them.
    virtual void setMenuBar(ZMenuBar* menuBar);
    virtual void removeMenuBar();
    virtual ZMenuBar* getMenuBar();
    virtual bool hasMenuBar();

    // Mouse positions (ZMouse) and the press handling convert through the platform window;
    // nothing changes while the window is not open.
    void screenToLocal(ZPoint& point) override;
    void localToScreen(ZPoint& point) override;

    void setTitle(const ZString& newTitle);
    const ZString& getTitle() const { return title; }
    void addControl(ZControl* control);
    void removeControl(ZControl* control);
    // The first enabled control in list order whose rectangle holds the point, with its part.
    ZControl* findControl(const ZPoint& point, std::int32_t& part);
    ZControl* findControlByHandle(platform::WindowHandle handle);
    const ZBag& getControls() const { return controls; }
    // Asks the platform to repaint the rectangle (client coordinates), with erasing.
    void invalidate(const ZRectangle& rect);
    // adjust: setSize then moveTo with the rectangle's values; otherwise bounds = rect.
    void setBounds(const ZRectangle& rect, bool adjust);
    const ZRectangle& getBounds() const { return bounds; }

    // Only while the window has no device context (before it is opened).
    void setKind(std::int32_t newKind);
    void setFrameFlags(std::int16_t flags);
    void setFrameType(std::int32_t type);
    std::int32_t getKind() const { return kind; }
    std::int16_t getFrameFlags() const { return frameFlags; }
    std::int32_t getFrameType() const { return frameType; }
    void setFloating(bool flag) { floating = flag; }
    bool isFloating() const { return floating; }
    bool isActive() const { return active; }
    bool isOpen() const { return handle != 0; }
    bool isClosing() const { return closing; }
    platform::WindowHandle getNativeWindow() const { return handle; }

    // The platform window's styles for this window (from frameType, kind, frameFlags, title).
    std::uint32_t windowStyle() const;
    std::uint32_t extendedWindowStyle() const;

    // Paints the window in answer to a paint message: drawContent and draw inside the platform's
    // paint session (clipped to the area to repaint), then the whole window is valid.
    void paint();

    // The manager's order: the window behind this one.
    ZWindow* getNext() const { return next; }
    void setNext(ZWindow* window) { next = window; }

  protected:
    ZRectangle bounds;

  private:
    // Keeps the drawing context on the platform window's current pixels (they move when the
    // window is resized) and tells the display what drawing outside a paint touches.
    void refreshContext();

    platform::WindowHandle handle;
    ZString title;
    bool floating;
    bool active;
    ZBag controls;
    std::int32_t kind;
    std::int16_t frameFlags;
    std::int32_t frameType;
    ZWindow* next;
    bool closing;

    static void announceDrawing(void* user, const platform::PixelRect& area);

    platform::DrawingContext context;
    bool painting;
};
