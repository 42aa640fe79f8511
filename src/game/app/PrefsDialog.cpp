// The preferences dialog.
#include "PrefsDialog.h"

#include "KolbiWindow.h"
#include "ZApplication.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZFont.h"
#include "ZPath.h"
#include "ZPicture.h"
#include "ZPictureControl.h"
#include "ZStaticText.h"

namespace {
constexpr std::int16_t kWidth = 300;
constexpr std::int16_t kHeight = 216;

// The control comes back already assigned, so every pointer filled from here must be given one
// unassign, which the destructor does. ZThing is named because this is a free function, not a
// member.
template <class Control>
Control* makeControl(const char* title, const ZRectangle& bounds) {
    auto* control = ZThing::assign(new Control());
    control->setTitle(title);
    control->setBounds(bounds);
    return control;
}

// A nonzero state counts as checked and becomes 0; 0 becomes 1. doControl calls this for a click
// on a box, and the new state stays in the dialog until OK.
void toggle(ZCheckBox* box) {
    box->setChecked(box->isChecked() != 0 ? 0 : 1);
}
}  // namespace

PrefsDialog::PrefsDialog()
    : header(nullptr),
      okButton(nullptr),
      cancelButton(nullptr),
      titlesBox(nullptr),
      effectsBox(nullptr),
      expertBox(nullptr),
      explanation(nullptr) {
    setTitle("Preferences");
    setBounds(ZRectangle(0, 0, kWidth, kHeight), true);

    // The header is a picture file of the data folder, not the preferences record.
    header = assign(new ZPictureControl());
    header->setBounds(ZRectangle(0, 0, 300, 50));
    ZPath path;
    path.appendFolder("Data");
    path.setFileName("PREFS");
    path.setExtension(ZPath::PictureFile);
    ZPicture picture;
    picture.loadFile(path);
    header->setPicture(picture);

    // Rectangles are left, top, width, height: OK ends at 204 + 80 = 284, 16 short of the dialog's
    // 300, and Cancel ends at 190, leaving 14 between them.
    okButton = makeControl<ZButton>("OK", ZRectangle(204, 188, 80, 20));
    cancelButton = makeControl<ZButton>("Cancel", ZRectangle(110, 188, 80, 20));
    titlesBox = makeControl<ZCheckBox>("Titles And Background Sounds", ZRectangle(10, 70, 260, 20));
    effectsBox = makeControl<ZCheckBox>("Sound Effects", ZRectangle(10, 90, 200, 20));
    expertBox = makeControl<ZCheckBox>("Expert Mode", ZRectangle(10, 110, 200, 20));

    explanation = assign(new ZStaticText());
    // Three lines of the 9-point font: a little higher and taller than two lines would need, and
    // still clear of the buttons.
    explanation->setBounds(ZRectangle(10, 136, 280, 48));
    ZFont font;
    font.setToDefault();
    font.setSize(9);
    explanation->getTextElement().setFont(font);
    explanation->setText(
        "When Expert Mode is checked you need to get all lives in a level before "
        "accessing the next one.");
}

// Gives back the one hold the constructor took on each control; a control added there needs its
// line here as well.
PrefsDialog::~PrefsDialog() {
    header = unassign(header);
    okButton = unassign(okButton);
    cancelButton = unassign(cancelButton);
    titlesBox = unassign(titlesBox);
    effectsBox = unassign(effectsBox);
    expertBox = unassign(expertBox);
    explanation = unassign(explanation);
}

void PrefsDialog::open() {
    centerOnScreen();
    ZDialog::open();
    if (gameWindow != nullptr) {
        // Read again at each opening, so ticks abandoned with Cancel don't reappear. Without a
        // game window the boxes keep the state they had.
        titlesBox->setChecked(gameWindow->getBackgroundSounds() ? 1 : 0);
        effectsBox->setChecked(gameWindow->getSoundEffects() ? 1 : 0);
        expertBox->setChecked(gameWindow->getExpertMode() ? 1 : 0);
    }
    okButton->attach(*this);
    cancelButton->attach(*this);
    effectsBox->attach(*this);
    expertBox->attach(*this);
    header->attach(*this);
    titlesBox->attach(*this);
    explanation->attach(*this);
    setDefaultButton(okButton);
    setCancelButton(cancelButton);
    if (gApplication != nullptr) gApplication->selectFirstTargetIn(this, true);
}

// The sender is recognised by its pointer, and the second argument is ignored.
void PrefsDialog::doControl(ZControl* control, std::int32_t) {
    if (control == okButton) {
        if (gameWindow != nullptr) {
            gameWindow->setBackgroundSounds(titlesBox->isChecked() != 0);
            gameWindow->setSoundEffects(effectsBox->isChecked() != 0);
            // The window's bestMode reads this flag on each call, so best times are looked up and
            // kept under the newly chosen mode from here on.
            gameWindow->setExpertMode(expertBox->isChecked() != 0);
            // The setters change only the window's fields; this stores them, so it has to follow
            // all three.
            gameWindow->writePrefs();
        }
        close();
    } else if (control == cancelButton) {
        // Nothing was passed to the window while boxes were being ticked, so there is nothing to
        // undo.
        close();
    } else if (control == titlesBox || control == effectsBox || control == expertBox) {
        // The cast holds because the pointer has just matched one of the three check boxes;
        // another kind of control added to this branch would break it.
        toggle(static_cast<ZCheckBox*>(control));
    }
}
