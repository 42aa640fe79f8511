// The framework's dialogs and controls on their own: a dialog with one of every control (push
// buttons, check boxes, static text, a picture, an icon, an edit field with its label, a value
// field with its arrows), and an alert over it.
//
//   dialog_demo                         until the dialog's OK or Cancel, or closing the window
//   dialog_demo --screenshot FILE ALERT writes the display with the dialog to FILE and with an
//                                       alert over it to ALERT (PNGs), and quits
//
// Run it from the build folder: the picture comes from Data/PREFS.BMP there.
#include <cstdio>
#include <cstring>
#include <string>

#include "ZAlert.h"
#include "ZApplication.h"
#include "ZBackDropWindow.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZDialog.h"
#include "ZEditValueScroll.h"
#include "ZIcon.h"
#include "ZIconControl.h"
#include "ZLabelEditText.h"
#include "ZMachine.h"
#include "ZPath.h"
#include "ZPicture.h"
#include "ZPictureControl.h"
#include "ZStaticText.h"
#include "game_resources.h"
#include "host.h"
#include "input.h"
#include "process.h"

namespace {

void say(const std::string& line) {
    std::fprintf(stderr, "dialog_demo: %s\n", line.c_str());
}

template <class T>
T* made(const ZRectangle& bounds) {
    T* control = ZThing::assign(new T());
    control->setBounds(bounds);
    return control;
}

// A dialog of every control, laid out as the game's preferences and order form are.
class ControlsDialog : public ZDialog {
  public:
    ControlsDialog() {
        setTitle("Every Control");
        setBounds(ZRectangle(0, 0, 420, 300), true);
        picture = made<ZPictureControl>(ZRectangle(10, 10, 300, 50));
        icon = made<ZIconControl>(ZRectangle(336, 18, 32, 32));
        text = made<ZStaticText>(ZRectangle(10, 66, 400, 20));
        name = made<ZLabelEditText>(ZRectangle(10, 92, 300, 20));
        copies = made<ZEditValueScroll>(ZRectangle(10, 120, 128, 16));
        effects = made<ZCheckBox>(ZRectangle(10, 176, 200, 20));
        expert = made<ZCheckBox>(ZRectangle(10, 198, 200, 20));
        ok = made<ZButton>(ZRectangle(324, 264, 80, 20));
        cancel = made<ZButton>(ZRectangle(230, 264, 80, 20));
    }

    ~ControlsDialog() override {
        for (ZControl* c : std::initializer_list<ZControl*>{picture, icon, text, name, copies,
                                                            effects, expert, ok, cancel})
            ZThing::unassign(c);
    }

    void open() override {
        centerOnScreen();
        ZDialog::open();

        ZPath path;
        path.appendFolder("Data");
        path.setFileName("PREFS");
        path.setExtension(0);
        ZPicture header;
        header.loadFile(path);
        picture->setPicture(header);
        ZIcon information;
        information.setIconId(ZIcon::InformationIcon);
        icon->setIcon(information);
        ZFont font;
        font.setToSystemDefault();
        font.setSize(9);
        text->getTextElement().setFont(font);
        name->setLabelWidth(96);
        name->setLabel("First Name:");
        name->getField()->setText("Ada");
        copies->setLabel("Copies:");
        copies->setLabelWidth(80);
        copies->setRange(1, 99);
        copies->setValue(3);
        copies->setArrowStyle(1);
        effects->setTitle("Sound Effects");
        effects->setChecked(1);
        expert->setTitle("Expert Mode");
        ok->setTitle("OK");
        cancel->setTitle("Cancel");

        name->attach(*this);
        copies->attach(*this);
        effects->attach(*this);
        expert->attach(*this);
        ok->attach(*this);
        cancel->attach(*this);
        picture->attach(*this);
        icon->attach(*this);
        text->attach(*this);
        text->setText("Every control of the framework's dialogs, in one place.");
        setDefaultButton(ok);
        setCancelButton(cancel);
        if (gApplication != nullptr) gApplication->selectFirstTarget(true);
    }

    void doControl(ZControl* control, std::int32_t part) override {
        ZDialog::doControl(control, part);
        if (control == effects || control == expert) {
            auto* box = static_cast<ZCheckBox*>(control);
            box->setChecked(box->isChecked() != 0 ? 0 : 1);
        } else if (control == ok || control == cancel) {
            close();
            if (gApplication != nullptr) gApplication->quit();
        }
    }

  private:
    ZPictureControl* picture;
    ZIconControl* icon;
    ZStaticText* text;
    ZLabelEditText* name;
    ZEditValueScroll* copies;
    ZCheckBox* effects;
    ZCheckBox* expert;
    ZButton* ok;
    ZButton* cancel;
};

class DemoApplication : public ZApplication {
  public:
    DemoApplication(std::string dialogFile, std::string alertFile)
        : screenshot(std::move(dialogFile)), alertScreenshot(std::move(alertFile)) {}

    void doStartup() override {
        ZRectangle screen(0, 0, 640, 480);
        gMachine->changeDisplayMode(screen);
        auto* desk = ZThing::assign(new ZBackDropWindow());
        // The desktop's teal.
        desk->setBackgroundColor(ZColor(0, 0x8080, 0x8080));
        desk->open();
        dialog = ZThing::assign(new ControlsDialog());
        dialog->open();
        platform::setHostCloseHandler([] { gApplication->quit(); });
        if (screenshot.empty()) return;
        for (int i = 0; i < 50; ++i) doOneEvent();
        write(screenshot);
        // The alert runs its own loop; its screenshot is taken from inside it.
        showingAlert = true;
        (new ZAlert())->confirm("Reset Levels Already Played ?");
        showingAlert = false;
        quit();
    }

    void doIdle() override {
        if (!showingAlert || ++passes != 50) return;
        write(alertScreenshot);
        platform::injectKeyStroke(platform::vk::Escape, nullptr);
    }

  private:
    static void write(const std::string& file) {
        platform::presentDisplay();
        if (platform::writeDisplayImage(file))
            say("screenshot " + file);
        else
            say("could not write " + file);
    }

    std::string screenshot;
    std::string alertScreenshot;
    ControlsDialog* dialog = nullptr;
    bool showingAlert = false;
    int passes = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::string screenshot, alertScreenshot;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 2 < argc) {
            screenshot = argv[++i];
            alertScreenshot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: dialog_demo [--screenshot FILE ALERT]\n");
            return 2;
        }
    }
    registerGameResources();
    platform::startHost("Fenwix Dialogs");
    auto* application = new DemoApplication(screenshot, alertScreenshot);
    application->setName("Fenwix Dialogs");
    application->run();
    delete application;  // ends the process
    return 0;
}
