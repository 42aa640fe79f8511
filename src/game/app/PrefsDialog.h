// PrefsDialog: the three options of the game window ("Titles And Background Sounds", "Sound
// Effects", "Expert Mode") as check boxes under the preferences picture. "OK" gives them to the
// game window and stores them in the preferences record; "Cancel" leaves everything as it was.
#pragma once
#include <cstdint>

#include "ZDialog.h"

class ZButton;
class ZCheckBox;
class ZPictureControl;
class ZStaticText;

class PrefsDialog : public ZDialog {
  public:
    // Builds the controls; the dialog stays closed.
    PrefsDialog();
    ~PrefsDialog() override;

    // Centred on the screen, the boxes checked as the game window's options stand; OK is the
    // default button (Enter), Cancel the cancel button (Escape).
    void open() override;
    // OK: the options set and stored, then closed. Cancel: closed. A check box: its mark turns.
    void doControl(ZControl* control, std::int32_t part) override;

    ZButton* getOkButton() const { return okButton; }
    ZCheckBox* getTitlesBox() const { return titlesBox; }
    ZCheckBox* getEffectsBox() const { return effectsBox; }
    ZCheckBox* getExpertBox() const { return expertBox; }
    ZStaticText* getExplanation() const { return explanation; }

  private:
    ZPictureControl* header;
    ZButton* okButton;
    ZButton* cancelButton;
    ZCheckBox* titlesBox;
    ZCheckBox* effectsBox;
    ZCheckBox* expertBox;
    ZStaticText* explanation;
};
