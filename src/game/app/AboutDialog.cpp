// The About box and its way to the order form.
#include "AboutDialog.h"

#include "ZButton.h"
#include "ZFile.h"
#include "ZOrderFormDialog.h"
#include "ZPath.h"
#include "ZPicture.h"
#include "ZPictureControl.h"

namespace {
constexpr std::int16_t kWidth = 420;
constexpr std::int16_t kHeight = 340;

ZButton* makeButton(const char* title, const ZRectangle& bounds) {
    auto* button = ZThing::assign(new ZButton());
    button->setTitle(title);
    button->setBounds(bounds);
    return button;
}
}  // namespace

AboutDialog::AboutDialog() : okButton(nullptr), orderButton(nullptr), picture(nullptr) {
    setTitle("About Kolbi!");
    setBounds(ZRectangle(0, 0, kWidth, kHeight), true);
    okButton = makeButton("OK", ZRectangle(324, 304, 80, 20));
    orderButton = makeButton("Order Form...", ZRectangle(150, 304, 160, 20));
    picture = assign(new ZPictureControl());
    picture->setBounds(ZRectangle(0, 0, 420, 280));
}

AboutDialog::~AboutDialog() {
    okButton = unassign(okButton);
    orderButton = unassign(orderButton);
    picture = unassign(picture);
}

void AboutDialog::open() {
    ZPath path;
    path.appendFolder("Data");
    path.setFileName("ABOUT");
    path.setExtension(ZPath::PictureFile);
    openWithPicture(true, path.getFullPath());
}

void AboutDialog::openWithPicture(bool showOrder, const ZString& picturePath) {
    centerOnScreen();
    // The picture control reads the file when it first draws it, and keeps it while the box is
    // open: nothing here needs its size, so it is not read before.
    ZFile file;
    file.setName(picturePath);
    ZPicture about;
    about.setFile(file);
    picture->setPicture(about);
    ZDialog::open();
    okButton->attach(*this);
    if (showOrder) orderButton->attach(*this);
    picture->attach(*this);
    setDefaultButton(okButton);
}

void AboutDialog::doContentClick(const ZPoint&, std::int16_t) {}

void AboutDialog::doControl(ZControl* control, std::int32_t) {
    if (control == okButton) {
        close();
    } else if (control == orderButton) {
        auto* form = new ZOrderFormDialog();
        form->setUnitPrice(kPricePerCopy);
        form->open();
    }
}
