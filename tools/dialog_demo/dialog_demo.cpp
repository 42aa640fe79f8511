// The framework's dialogs and controls on their own: a dialog with one of every control (push
// buttons, check boxes, static text, a picture, an icon, an edit field with its label, a value
// field with its arrows, a pop-up menu), an alert over it, and the file dialog.
//
//   dialog_demo                      until the dialog's OK or Cancel, or closing the window
//   dialog_demo --open FOLDER        the Open dialog on FOLDER for level texts (*.txt); prints
//   dialog_demo --save FOLDER        the chosen path (or "cancelled") and quits; --save is the
//                                    Save As dialog, its name field starting with "untitled"
//   dialog_demo --screenshots DIR    writes the display with the dialog (DIR/dialog.png), with
//                                    its pop-up menu open (DIR/menu.png), with an alert over
//                                    it (DIR/alert.png), and the Save As dialog on a folder of
//                                    sample levels made in DIR/levels (DIR/file.png), and quits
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
#include "ZFileDialog.h"
#include "ZIcon.h"
#include "ZIconControl.h"
#include "ZLabelEditText.h"
#include "ZListBox.h"
#include "ZMachine.h"
#include "ZMenu.h"
#include "ZPath.h"
#include "ZPicture.h"
#include "ZPictureControl.h"
#include "ZPopupMenu.h"
#include "ZStaticText.h"
#include "ZWindowManager.h"
#include "files.h"
#include "game_resources.h"
#include "host.h"
#include "input.h"
#include "menus.h"
#include "process.h"
#include "synthetic_input.h"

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
        card = made<ZPopupMenu>(ZRectangle(10, 148, 250, 16));
        effects = made<ZCheckBox>(ZRectangle(10, 176, 200, 20));
        expert = made<ZCheckBox>(ZRectangle(10, 198, 200, 20));
        ok = made<ZButton>(ZRectangle(324, 264, 80, 20));
        cancel = made<ZButton>(ZRectangle(230, 264, 80, 20));
    }

    ~ControlsDialog() override {
        for (ZControl* c : std::initializer_list<ZControl*>{picture, icon, text, name, copies, card,
                                                            effects, expert, ok, cancel})
            ZThing::unassign(c);
        if (menu != nullptr) ZThing::unassign(menu);
    }

    void open() override {
        centerOnScreen();
        ZDialog::open();

        ZPath path;
        path.appendFolder("Data");
        path.setFileName("PREFS");
        path.setExtension(ZPath::PictureFile);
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
        menu = ZThing::assign(new ZMenu());
        menu->createMenu("Cards");
        menu->appendItem("VISA", 0, 0, nullptr);
        menu->appendItem("MasterCard", 0, 0, nullptr);
        card->setMenu(menu);
        card->setLabelWidth(64);
        card->setSelected(2);
        effects->setTitle("Sound Effects");
        effects->setChecked(1);
        expert->setTitle("Expert Mode");
        ok->setTitle("OK");
        cancel->setTitle("Cancel");

        name->attach(*this);
        copies->attach(*this);
        card->attach(*this);
        effects->attach(*this);
        expert->attach(*this);
        ok->attach(*this);
        cancel->attach(*this);
        picture->attach(*this);
        icon->attach(*this);
        text->attach(*this);
        text->setText("Every control of the framework's dialogs, in one place.");
        card->setLabel("Card:");
        setDefaultButton(ok);
        setCancelButton(cancel);
        if (gApplication != nullptr) gApplication->selectFirstTarget(true);
    }

    // Opens the pop-up menu as a press on it does.
    void openCardMenu() { card->doControlTrack(ZPoint(0, 0), 0, ZControl::PopupItem); }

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
    ZPopupMenu* card;
    ZCheckBox* effects;
    ZCheckBox* expert;
    ZButton* ok;
    ZButton* cancel;
    ZMenu* menu = nullptr;
};

// A folder of sample level texts beside two folders and a file of another kind, for the file
// dialog's picture.
std::string makeSampleFolder(const std::string& under) {
    const std::string folder = under + "/levels";
    const platform::ReplaceOptions options{0666, true};
    for (const char* name :
         {"Bounce Back.txt", "Cold Feet.txt", "Ice Maze.txt", "Long Way Home.txt", "Pyramids.txt",
          "Slider Alley.txt", "Teleport Tangle.txt", "The Last Hole.txt", "Twin Exits.txt",
          "notes.md"}) {
        const std::string text = "sample\n";
        platform::saveFileAt(folder + "/" + name, text.data(), text.size(), options);
    }
    for (const char* sub : {"drafts", "shared"})
        platform::saveFileAt(folder + "/" + sub + "/keep.md", "x", 1, options);
    return folder;
}

class DemoApplication : public ZApplication {
  public:
    DemoApplication(std::string folder, std::string fileMode, std::string fileFolder)
        : screenshots(std::move(folder)),
          fileDialogMode(std::move(fileMode)),
          fileDialogFolder(std::move(fileFolder)) {}

    void doStartup() override {
        ZRectangle screen(0, 0, 640, 480);
        gMachine->changeDisplayMode(screen);
        // Held by the window manager while it is open, and let go as the demo quits.
        auto* desk = new ZBackDropWindow();
        // The desktop's teal.
        desk->setBackgroundColor(ZColor(0, 0x8080, 0x8080));
        desk->open();
        platform::setHostCloseHandler([] { gApplication->quit(); });
        if (!fileDialogMode.empty()) {
            askForFile();
            quit();
            return;
        }
        dialog = ZThing::assign(new ControlsDialog());
        dialog->open();
        if (screenshots.empty()) return;
        for (int i = 0; i < 50; ++i) doOneEvent();
        write(screenshots + "/dialog.png");
        // The pop-up menu runs the platform's menu loop; its screenshot is taken once it shows.
        platform::setMenuObserver([](platform::MenuHandle, platform::WindowHandle) {
            auto* app = static_cast<DemoApplication*>(gApplication);
            write(app->screenshots + "/menu.png");
            platform::injectKeyStroke(platform::vk::Escape, nullptr);
        });
        dialog->openCardMenu();
        platform::setMenuObserver(nullptr);
        // The alert runs its own loop; its screenshot is taken from inside it.
        showingAlert = true;
        (new ZAlert())->confirm("Reset Levels Already Played ?");
        showingAlert = false;
        // The file dialog, a file of its list selected; its picture is taken from inside its wait.
        dialog->close();
        showingFileDialog = true;
        ZString chosen;
        ZFileDialog::askSave("Save Level As", makeSampleFolder(screenshots).c_str(), "untitled",
                             ".txt", chosen, "Level texts (*.txt)");
        showingFileDialog = false;
        quit();
    }

    void doIdle() override {
        if (showingFileDialog) {
            // A file of the list chosen by a click, as a player would; the picture once the
            // click has shown.
            auto* front = dynamic_cast<ZFileDialog*>(gWindowManager->getFrontWindow());
            if (front == nullptr) return;
            const std::int32_t wanted = front->getFolderCount() + 3;
            if (front->getList()->getSelected() != wanted) {
                if (!clicked) clickLine(*front, wanted);
                clicked = true;
            } else if (clicked) {
                clicked = false;
                write(screenshots + "/file.png");
                platform::injectKeyStroke(platform::vk::Escape, nullptr);
            }
            return;
        }
        // The first idle pass of the alert's loop comes after it was drawn (paint messages go
        // first); the loop may wait for input after that, so nothing counts passes.
        if (!showingAlert || dynamic_cast<ZAlert*>(gWindowManager->getFrontWindow()) == nullptr)
            return;
        showingAlert = false;
        write(screenshots + "/alert.png");
        platform::injectKeyStroke(platform::vk::Escape, nullptr);
    }

  private:
    // A click on the list's line `line`.
    static void clickLine(ZFileDialog& front, std::int32_t line) {
        ZListBox* list = front.getList();
        const ZRectangle lines = list->linesRect();
        const std::int32_t row = line - list->getFirstShown();
        ZPoint at(lines.getLeft() + 30, lines.getTop() + row * list->getLineHeight() + 8);
        front.localToScreen(at);
        platform::injectPointerMove(at.getX(), at.getY());
        platform::injectButton(platform::vk::LeftButton, true, at.getX(), at.getY());
        platform::injectButton(platform::vk::LeftButton, false, at.getX(), at.getY());
    }

    // The Open or Save As dialog alone; the answer on standard output.
    void askForFile() {
        ZString chosen;
        const bool save = fileDialogMode == "save";
        const ZString folder(fileDialogFolder.c_str());
        const bool answered = save ? ZFileDialog::askSave("Save Level As", folder, "untitled",
                                                          ".txt", chosen, "Level texts (*.txt)")
                                   : ZFileDialog::askOpen("Open Level", folder, ".txt", chosen,
                                                          "Level texts (*.txt)");
        std::fprintf(stdout, "%s\n", answered ? chosen.getText() : "cancelled");
        std::fflush(stdout);
    }

    static void write(const std::string& file) {
        platform::presentDisplay();
        if (platform::writeDisplayImage(file))
            say("screenshot " + file);
        else
            say("could not write " + file);
    }

    std::string screenshots;
    std::string fileDialogMode;
    std::string fileDialogFolder;
    ControlsDialog* dialog = nullptr;
    bool showingAlert = false;
    bool showingFileDialog = false;
    bool clicked = false;
};

}  // namespace

int main(int argc, char** argv) {
    std::string screenshots, fileMode, fileFolder;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshots") == 0 && i + 1 < argc) {
            screenshots = argv[++i];
        } else if ((std::strcmp(argv[i], "--open") == 0 || std::strcmp(argv[i], "--save") == 0) &&
                   i + 1 < argc) {
            fileMode = argv[i] + 2;
            fileFolder = argv[++i];
        } else {
            std::fprintf(
                stderr, "usage: dialog_demo [--screenshots DIR | --open FOLDER | --save FOLDER]\n");
            return 2;
        }
    }
    registerGameResources();
    platform::startHost("Fenwix Dialogs");
    auto* application = new DemoApplication(screenshots, fileMode, fileFolder);
    application->setName("Fenwix Dialogs");
    application->run();
    delete application;  // ends the process
    return 0;
}
