// The file dialog through the real event loop and injected input, on a real folder: choosing a
// file by a double click and by its name, going into folders and up, the extension of a saved
// name, the question before replacing a file, names that are refused, and cancelling.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ZAlert.h"
#include "ZEditText.h"
#include "ZFileDialog.h"
#include "ZLabelEditText.h"
#include "ZListBox.h"
#include "ZMenu.h"
#include "ZPopupMenu.h"
#include "ZStaticText.h"
#include "desktop_testing.h"
#include "menus.h"
#include "synthetic_input.h"
#include "temp_folder.h"
#include "ui_fixture.h"

namespace vk = platform::vk;

namespace {
// levels/: two level texts, a file of another kind, a folder with one level text in it.
struct LevelsFolder {
    TempFolder temp;
    std::string root = temp.at("levels");
    LevelsFolder() {
        temp.writeBytes("levels/bounce.txt", "x");
        temp.writeBytes("levels/ice.txt", "x");
        temp.writeBytes("levels/notes.md", "x");
        temp.writeBytes("levels/drafts/maze.txt", "x");
    }
    std::string at(const std::string& name) const { return root + "/" + name; }
};

ZFileDialog& front() {
    auto* dialog = frontWindowAs<ZFileDialog>();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
}

std::string lines(ZListBox& list) {
    std::string all;
    for (std::int32_t i = 0; i < list.getLineCount(); ++i)
        all += std::string(i > 0 ? "," : "") + list.getLineText(i).getText() +
               (list.getLineMark(i) == ZListBox::FolderMark ? "/" : "");
    return all;
}

// A quick click (pressed and released in one pass) at a window-local point.
void tap(ZWindow& window, int x, int y) {
    ZPoint at(x, y);
    window.localToScreen(at);
    platform::injectPointerMove(at.getX(), at.getY());
    platform::injectButton(vk::LeftButton, true, at.getX(), at.getY());
    platform::injectButton(vk::LeftButton, false, at.getX(), at.getY());
    ShellTest::pumpEvents();
}

void tapLine(ZFileDialog& dialog, std::int32_t line) {
    ZListBox& list = *dialog.getList();
    const ZRectangle area = list.linesRect();
    tap(dialog, area.getLeft() + 30,
        area.getTop() + (line - list.getFirstShown()) * list.getLineHeight() + 6);
}

void doubleClickLine(ZFileDialog& dialog, std::int32_t line) {
    tapLine(dialog, line);
    tapLine(dialog, line);
}

void tapButton(ZFileDialog& dialog, ZControl& button) {
    const ZRectangle& b = button.getBounds();
    tap(dialog, b.getLeft() + b.getWidth() / 2, b.getTop() + b.getHeight() / 2);
}

// The folder menu, once it shows: its items, and its first item chosen with a click.
std::vector<std::string> folderMenuItems;
void chooseFirstFolder(platform::MenuHandle menu, platform::WindowHandle popup) {
    if (!folderMenuItems.empty()) return;
    for (int i = 0; i < platform::menuItemCount(menu); ++i)
        folderMenuItems.push_back(platform::getMenuItemText(menu, i));
    const platform::PixelRect r = platform::menuItemRect(popup, 0);
    const int x = r.left + r.width / 2, y = r.top + r.height / 2;
    platform::injectPointerMove(x, y);
    platform::injectButton(vk::LeftButton, true, x, y);
    platform::injectButton(vk::LeftButton, false, x, y);
}

// Types into the name field as a player does: the field takes the target by a click, its text
// is selected and replaced.
void typeName(ZFileDialog& dialog, const char* name) {
    ZEditText& field = *dialog.getNameField()->getField();
    const ZRectangle& b = field.getBounds();
    tap(dialog, b.getLeft() + 4, b.getTop() + 8);
    field.activate();
    typeKey(vk::Delete);
    platform::injectText(name);
    ShellTest::pumpEvents();
}

// Runs `during` inside the dialog's wait, once it shows; a dialog still waiting afterwards is
// closed, so that a failed step cannot leave the test waiting.
void whileShown(std::function<void(ZFileDialog&)> during) {
    onNextIdle([during] {
        ZFileDialog& dialog = front();
        during(dialog);
        // A dialog that was answered has ended its wait (and closes once this step returns).
        if (dialog.isWaiting()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog.close();
        }
    });
}

// Runs `action`, answering the alert it shows with `key`; answers the alert's text ("" when
// none showed).
std::string answeringAlert(int key, std::function<void()> action) {
    std::string text;
    auto& app = *static_cast<ScenarioApplication*>(gApplication);
    // Idle passes may come before the alert shows: the answer waits for it.
    app.onIdle = [&app, &text, key] {
        ZAlert* alert = frontWindowAs<ZAlert>();
        if (alert == nullptr) return;
        text = alert->getTextControl()->getText().getText();
        // Clearing the step ends this closure: what it needs afterwards is copied first.
        const int answer = key;
        app.onIdle = nullptr;
        typeKey(answer);
    };
    action();
    app.onIdle = nullptr;
    return text;
}
}  // namespace

TEST_F(ShellTest, FileDialogOpensAFileByDoubleClickOrByItsName) {
    LevelsFolder folder;
    runApplication([&] {
        // The folder's folders first, then its level texts; no other kind.
        ZString path;
        whileShown([&](ZFileDialog& dialog) {
            EXPECT_EQ(dialog.getTitle(), ZString("Open Level"));
            EXPECT_EQ(dialog.getChooseButton()->getTitle(), ZString("Open"));
            EXPECT_EQ(lines(*dialog.getList()), "drafts/,bounce.txt,ice.txt");
            EXPECT_EQ(dialog.getKindMenu()->getSelectedText(), ZString("Level texts (*.txt)"));
            EXPECT_EQ(gApplication->getTarget(), dialog.getNameField()->getField());
            // A click puts the name into the field; a double click opens the file.
            tapLine(dialog, 1);
            EXPECT_EQ(dialog.getNameField()->getText(), ZString("bounce.txt"));
            doubleClickLine(dialog, 2);
        });
        EXPECT_TRUE(ZFileDialog::askOpen("Open Level", folder.root.c_str(), ".txt", path,
                                         "Level texts (*.txt)"));
        EXPECT_EQ(std::string(path.getText()), folder.at("ice.txt"));

        // Typed without its extension, with Enter: the level text of that name.
        whileShown([&](ZFileDialog& dialog) {
            typeName(dialog, "bounce");
            typeKey(vk::Return);
        });
        EXPECT_TRUE(ZFileDialog::askOpen("Open Level", folder.root.c_str(), "txt", path));
        EXPECT_EQ(std::string(path.getText()), folder.at("bounce.txt"));

        // A name that is not there: the alert says so and the dialog stays; then Cancel.
        path = "unchanged";
        whileShown([&](ZFileDialog& dialog) {
            typeName(dialog, "missing");
            const std::string said = answeringAlert(vk::Return, [&] { typeKey(vk::Return); });
            EXPECT_EQ(said, "missing\nFile not found. Check the file name and try again.");
            EXPECT_TRUE(dialog.isWaiting());
            tapButton(dialog, *dialog.getCancelButtonControl());
        });
        EXPECT_FALSE(ZFileDialog::askOpen("Open Level", folder.root.c_str(), ".txt", path));
        EXPECT_EQ(std::string(path.getText()), "unchanged");

        // Escape cancels too.
        whileShown([&](ZFileDialog&) { typeKey(vk::Escape); });
        EXPECT_FALSE(ZFileDialog::askOpen("Open Level", folder.root.c_str(), ".txt", path));
        EXPECT_EQ(std::string(path.getText()), "unchanged");
    });
}

TEST_F(ShellTest, FileDialogGoesIntoFoldersAndUp) {
    LevelsFolder folder;
    runApplication([&] {
        ZString path;
        whileShown([&](ZFileDialog& dialog) {
            // A double click on a folder goes into it.
            doubleClickLine(dialog, 0);
            EXPECT_EQ(std::string(dialog.getFolder().getText()), folder.at("drafts"));
            EXPECT_EQ(lines(*dialog.getList()), "maze.txt");
            EXPECT_EQ(dialog.getFolderMenu()->getSelectedText(),
                      ZString(folder.at("drafts").c_str()));
            // Up, back to where it started.
            tapButton(dialog, *dialog.getUpButton());
            EXPECT_EQ(std::string(dialog.getFolder().getText()), folder.root);
            // From the list: Enter on a folder goes into it, Backspace goes up.
            tapLine(dialog, 0);
            typeKey(vk::Return);
            EXPECT_EQ(std::string(dialog.getFolder().getText()), folder.at("drafts"));
            typeKey(vk::Back);
            EXPECT_EQ(std::string(dialog.getFolder().getText()), folder.root);
            // The "Look in:" menu: every folder from the top down to this one; the top one chosen
            // goes there.
            folderMenuItems.clear();
            platform::setMenuObserver(&chooseFirstFolder);
            tapButton(dialog, *dialog.getFolderMenu());
            platform::setMenuObserver(nullptr);
            ASSERT_FALSE(folderMenuItems.empty());
            EXPECT_EQ(folderMenuItems.front(), "/");
            EXPECT_EQ(folderMenuItems.back(), folder.root);
            EXPECT_EQ(std::string(dialog.getFolder().getText()), "/");
            // There Up is off, and a folder of the list goes down again.
            EXPECT_FALSE(dialog.getUpButton()->isEnabled());
            doubleClickLine(dialog, 0);
            EXPECT_NE(std::string(dialog.getFolder().getText()), "/");
            // Up and up to the top again.
            for (int i = 0; i < 64 && dialog.getUpButton()->isEnabled(); ++i)
                tapButton(dialog, *dialog.getUpButton());
            EXPECT_EQ(std::string(dialog.getFolder().getText()), "/");
            typeKey(vk::Escape);
        });
        EXPECT_FALSE(ZFileDialog::askOpen("Open Level", folder.root.c_str(), ".txt", path));

        // A folder gone since it was listed: the alert says so, and the dialog stays where it is.
        whileShown([&](ZFileDialog& dialog) {
            std::filesystem::remove_all(folder.at("drafts"));
            const std::string said =
                answeringAlert(vk::Return, [&] { doubleClickLine(dialog, 0); });
            EXPECT_EQ(said, "The folder " + folder.at("drafts") + " cannot be read.");
            EXPECT_EQ(std::string(dialog.getFolder().getText()), folder.root);
            typeKey(vk::Escape);
        });
        EXPECT_FALSE(ZFileDialog::askOpen("Open Level", folder.root.c_str(), ".txt", path));

        // A folder that is not there: the dialog starts in the nearest one above it.
        whileShown([&](ZFileDialog& dialog) {
            EXPECT_EQ(std::string(dialog.getFolder().getText()), folder.root);
            typeKey(vk::Escape);
        });
        EXPECT_FALSE(ZFileDialog::askOpen("Open Level", (folder.root + "/gone/deeper").c_str(),
                                          ".txt", path));
    });
}

TEST_F(ShellTest, FileDialogShowsAFoldersNameAsItIsAndListsTheKindInAnyCase) {
    TempFolder temp;
    const std::string named = temp.at("A & B_c");
    temp.writeBytes("A & B_c/LEVEL.TXT", "x");
    temp.writeBytes("A & B_c/maze.txt", "x");
    runApplication([&] {
        ZString path;
        whileShown([&](ZFileDialog& dialog) {
            EXPECT_EQ(lines(*dialog.getList()), "LEVEL.TXT,maze.txt");
            // The "&" is no mnemonic: doubled in the menu's item, shown once in the box.
            const platform::MenuHandle menu = dialog.getFolderMenu()->getMenu()->getNativeMenu();
            const int last = platform::menuItemCount(menu) - 1;
            EXPECT_EQ(platform::shownMenuText(platform::getMenuItemText(menu, last)), named);
            EXPECT_EQ(std::string(
                          dialog.getFolderMenu()->getItem()->getTextElement().getText().getText()),
                      named);
            doubleClickLine(dialog, 0);
        });
        EXPECT_TRUE(ZFileDialog::askOpen("Open Level", named.c_str(), ".txt", path));
        EXPECT_EQ(std::string(path.getText()), named + "/LEVEL.TXT");
    });
}

TEST_F(ShellTest, FileDialogSaveAddsTheExtensionAndAsksBeforeReplacing) {
    LevelsFolder folder;
    runApplication([&] {
        ZString path;
        whileShown([&](ZFileDialog& dialog) {
            EXPECT_EQ(dialog.getChooseButton()->getTitle(), ZString("Save"));
            EXPECT_EQ(dialog.getNameField()->getText(), ZString("untitled"));
            typeName(dialog, "spiral");
            typeKey(vk::Return);
        });
        EXPECT_TRUE(
            ZFileDialog::askSave("Save Level As", folder.root.c_str(), "untitled", ".txt", path));
        EXPECT_EQ(std::string(path.getText()), folder.at("spiral.txt"));

        // The name of a file that exists: No goes back to the dialog, Yes takes it.
        whileShown([&](ZFileDialog& dialog) {
            typeName(dialog, "ice");
            const std::string asked = answeringAlert(vk::Escape, [&] { typeKey(vk::Return); });
            EXPECT_EQ(asked, "ice.txt already exists. Do you want to replace it?");
            ASSERT_TRUE(dialog.isWaiting());
            // Back in the dialog, the name is ready to be typed over.
            ZEditText* field = dialog.getNameField()->getField();
            EXPECT_EQ(gApplication->getTarget(), field);
            std::int32_t start = -1, end = -1;
            field->getSelection(start, end);
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, 3);
            EXPECT_EQ(
                answeringAlert(vk::Return, [&] { tapButton(dialog, *dialog.getChooseButton()); }),
                asked);
        });
        EXPECT_TRUE(ZFileDialog::askSave("Save Level As", folder.root.c_str(), "", ".txt", path));
        EXPECT_EQ(std::string(path.getText()), folder.at("ice.txt"));

        // A double click on a file of the list asks the same.
        whileShown([&](ZFileDialog& dialog) {
            EXPECT_EQ(answeringAlert(vk::Return, [&] { doubleClickLine(dialog, 1); }),
                      "bounce.txt already exists. Do you want to replace it?");
        });
        EXPECT_TRUE(ZFileDialog::askSave("Save Level As", folder.root.c_str(), "", ".txt", path));
        EXPECT_EQ(std::string(path.getText()), folder.at("bounce.txt"));
    });
}

TEST_F(ShellTest, FileDialogRefusesNamesThatCannotBeFileNames) {
    LevelsFolder folder;
    folder.temp.makeFolder("levels/old.txt");
    struct Case {
        ZFileDialog::Purpose purpose;
        const char* typed;
        const char* said;
    };
    const Case cases[] = {
        {ZFileDialog::SaveFile, "", "Type the name of a file."},
        {ZFileDialog::OpenFile, "   ", "Type the name of a file."},
        {ZFileDialog::SaveFile, "drafts/maze",
         "drafts/maze is not a valid file name. A name cannot hold a slash (/), and cannot be "
         "\".\" or \"..\"."},
        {ZFileDialog::OpenFile, "..",
         ".. is not a valid file name. A name cannot hold a slash (/), and cannot be \".\" or "
         "\"..\"."},
        {ZFileDialog::SaveFile, "drafts", "drafts is a folder. Type the name of a file."},
        {ZFileDialog::OpenFile, "drafts", "drafts is a folder. Type the name of a file."},
        // Saved with its extension, the name is a folder's.
        {ZFileDialog::SaveFile, "old", "old.txt is a folder. Type the name of a file."},
    };
    runApplication([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            ZString path("unchanged");
            whileShown([&](ZFileDialog& dialog) {
                typeName(dialog, c.typed);
                EXPECT_EQ(answeringAlert(vk::Return, [&] { typeKey(vk::Return); }), c.said);
                EXPECT_TRUE(dialog.isWaiting());
                typeKey(vk::Escape);
            });
            const bool chosen =
                c.purpose == ZFileDialog::SaveFile
                    ? ZFileDialog::askSave("Save", folder.root.c_str(), "", ".txt", path)
                    : ZFileDialog::askOpen("Open", folder.root.c_str(), ".txt", path);
            EXPECT_FALSE(chosen);
            EXPECT_EQ(std::string(path.getText()), "unchanged");
        }
    });
}
