// BestResultsDialog: the best result of every level as the record keeps it, one row per world
// with its ten levels, each with the shortest time to the exit and the most energy left there
// (in per cent of a full bar). The "Expert Mode" box switches between the normal and the
// expert results, as do the Left and Right arrow keys; OK (Enter or Escape) closes it.
#pragma once
#include <cstdint>

#include "KolbiBestResults.h"
#include "ZDialog.h"

class ZButton;
class ZCheckBox;

class BestResultsDialog : public ZDialog {
  public:
    // Reads the record; the dialog stays closed.
    BestResultsDialog();
    ~BestResultsDialog() override;

    // Centred on the screen, showing the results of the mode the game is set to.
    void open() override;
    // The table of the chosen mode, over the dialog's grey.
    void drawContent() override;
    // Left and Right switch the mode; everything else as in any dialog.
    bool doProcessKey(std::int8_t code, std::int16_t modifiers) override;
    // OK closes; the check box switches the mode.
    void doControl(ZControl* control, std::int32_t part) override;

    bool isShowingExpert() const { return expert; }
    const KolbiBestResults& getResults() const { return results; }
    ZButton* getOkButton() const { return okButton; }
    ZCheckBox* getExpertBox() const { return expertBox; }
    // The texts of one level's cell as drawn: time ("-" when none) and energy ("" when none).
    static ZString timeText(const KolbiBestResults::Best& best);
    static ZString energyText(const KolbiBestResults::Best& best);

  private:
    void showMode(bool expertMode);

    KolbiBestResults results;
    bool expert;
    ZButton* okButton;
    ZCheckBox* expertBox;
};
