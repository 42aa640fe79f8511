// ZIcon: one of the system's standard icons (0 error, 1 information, 2 warning) or an icon
// resource of the program ("ICON", an icon group), drawn scaled through its mask.
#pragma once
#include <cstdint>

#include "ZGraphicElement.h"
#include "icon.h"

class ZIcon : public ZGraphicElement {
  public:
    enum StandardId : std::int16_t { ErrorIcon = 0, InformationIcon = 1, WarningIcon = 2 };

    ZIcon();
    // A copy: unload, the other's id, load.
    ZIcon(const ZIcon& other);
    ZIcon& operator=(const ZIcon& other);
    ~ZIcon() override;

    // Records the id, but only while no icon is loaded.
    void setIconId(std::int16_t id);
    std::int16_t getIconId() const { return iconId; }
    // Loads the icon of the id unless one is loaded: the standard icon, or the 32 x 32 image of
    // the icon resource. None found is the warning "No Icon Loaded.".
    void load();
    // Forgets the icon; size (0, 0).
    void unload();
    bool isLoaded() const { return !icon.empty(); }
    // A loaded icon scaled into `rect` through its mask; nothing otherwise.
    void draw(ZGDevice& device, const ZRectangle& rect) override;

    const platform::MaskedIcon& getImage() const { return icon; }

  private:
    platform::MaskedIcon icon;
    std::int16_t iconId;
};
