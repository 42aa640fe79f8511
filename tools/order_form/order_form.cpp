// The order form on its own, as the About box opens it (at the game's price of 20.00), over the
// build's Data folder.
//
//   order_form                        the form, until it is printed, cancelled or closed
//   order_form --fill                 with a sample order typed in
//   order_form --screenshot FILE      writes the display to FILE (PNG) once the form shows, then
//                                     quits
//   order_form --print-to FILE        fills in the sample order and prints it with "Save as PDF"
//                                     into FILE, then quits; exits 1 when nothing was written
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "ZApplication.h"
#include "ZCheckBox.h"
#include "ZEditText.h"
#include "ZEditValueScroll.h"
#include "ZLabelEditText.h"
#include "ZOrderFormDialog.h"
#include "ZPopupMenu.h"
#include "game_resources.h"
#include "host.h"
#include "print_dialogs.h"
#include "process.h"

namespace {

struct Options {
    bool fill = false;
    std::string screenshot;
    std::string printTo;
};
Options options;
int exitCode = 0;

// What names the file on disk now: a saved document is a new file put in place by a rename, so
// its inode differs from any older file's of that name.
struct FileMark {
    bool exists = false;
    ino_t inode = 0;
    bool operator==(const FileMark&) const = default;
};
FileMark markOf(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return {};
    return {true, info.st_ino};
}

void say(const std::string& line) {
    std::fprintf(stderr, "order_form: %s\n", line.c_str());
}

bool saveAsPdf(platform::PrintSettings& settings) {
    settings.printer = platform::saveAsPdfName;
    settings.toFile = true;
    settings.filePath = options.printTo;
    return true;
}

void fillIn(ZOrderFormDialog& form) {
    const std::pair<ZLabelEditText*, const char*> fields[] = {
        {form.getFirstName(), "Ada"},           {form.getLastName(), "Lovelace"},
        {form.getAddress(), "12 Example Road"}, {form.getZipCode(), "12345"},
        {form.getCityState(), "Testville"},     {form.getCountry(), "Nowhere"},
        {form.getNameOnCard(), "A. Lovelace"},  {form.getCardNumber(), "4111 1111 1111 1111"},
        {form.getExpiryDate(), "12/99"},        {form.getEmail(), "ada@example.org"},
    };
    for (const auto& [field, text] : fields) field->getField()->setText(text);
    form.getCopies()->setValue(3);
    form.doControl(form.getCopies(),
                   ZControl::UpArrow);  // the prices follow, as after a step of the arrows
    form.getCardType()->setSelected(1);
    form.getRegister()->setChecked(1);
}

class OrderFormApplication : public ZApplication {
  public:
    void doStartup() override {
        form = ZThing::assign(new ZOrderFormDialog());
        form->setUnitPrice(20.0);
        form->open();
        if (options.fill || !options.printTo.empty()) fillIn(*form);
    }

    void doIdle() override {
        ++passes;
        if (form == nullptr) return;
        // A few passes first, so that everything has been painted once.
        if (passes == 20 && !options.screenshot.empty()) {
            platform::presentDisplay();
            say(platform::writeDisplayImage(options.screenshot)
                    ? "screenshot " + options.screenshot
                    : "could not write " + options.screenshot);
            form->close();
        }
        if (passes == 20 && !options.printTo.empty()) {
            platform::setPrintDialogResponder(saveAsPdf);
            const FileMark before = markOf(options.printTo);
            form->flashButton(form->getPrintButton());
            const FileMark after = markOf(options.printTo);
            if (after.exists && !(after == before)) {
                say("printed to " + options.printTo);
            } else {
                say("nothing was written to " + options.printTo);
                exitCode = 1;
            }
        }
        if (!form->isDialogOpen()) {
            form = ZThing::unassign(form);
            quit();
        }
    }

  private:
    ZOrderFormDialog* form = nullptr;
    int passes = 0;
};

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fill") == 0) {
            options.fill = true;
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            options.screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--print-to") == 0 && i + 1 < argc) {
            options.printTo = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: order_form [--fill] [--screenshot FILE] [--print-to FILE]\n");
            return 2;
        }
    }
    // Output paths as given, from where the tool was started; the Data folder is the build's,
    // one folder up from build/tools.
    char here[4096];
    const std::string start = getcwd(here, sizeof here) != nullptr ? here : ".";
    auto absolute = [&](std::string& path) {
        if (!path.empty() && path[0] != '/') path = start + "/" + path;
    };
    absolute(options.screenshot);
    absolute(options.printTo);
    if (!platform::enterProgramFolder() || chdir("..") != 0) say("the build folder is not found");
    registerGameResources();
    platform::startHost("Kolbi Order Form");
    auto* application = new OrderFormApplication();
    application->setName("Kolbi Order Form");
    application->run();
    platform::endProcess(exitCode);
}
