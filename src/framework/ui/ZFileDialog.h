// ZFileDialog: the dialog that asks for the name of a file to open or to save, in the Windows 95
// manner. It shows one folder ("Look in:" / "Save in:", whose pop-up menu goes back to any folder
// above it, and an "Up" button for the folder just above), the folders and the files of one kind
// in that folder in a list, a "File name:" field, the kind ("Files of type:"), and the buttons
// "Open" or "Save" and "Cancel".
//
// A click on a file puts its name into the field; a double click on a folder (or Enter on it in
// the list) goes into it, Backspace in the list goes up; a double click on a file chooses it.
// What is typed into the field must be a file name in the folder shown: a name that is empty,
// holds a slash or a control character, is "." or "..", is too long, or names a folder is refused
// with an alert, and the dialog stays. To open, the file must exist (the name without the kind's
// extension is tried with it too). To save, a name without the extension gets it, and a file
// that exists already is replaced only when the user answers "Yes" to "NAME already exists. Do
// you want to replace it?"; "No" goes back to the dialog.
//
// Use the two static operations: each runs the dialog modally (over the windows of the
// application, which go on drawing and idling) and answers true with the chosen file's absolute
// path, or false when the user cancelled (the "Cancel" button, Escape, closing the dialog), in
// which case `chosenPath` is left as it was. Paths are the system's (POSIX, UTF-8), as
// platform::openFile and saveFileAt take them; the names the dialog shows are the framework's
// 8-bit text.
//
//   ZString path;
//   if (ZFileDialog::askOpen("Open Level", levelsFolder, ".txt", path, "Level texts (*.txt)"))
//       load(path);
//   if (ZFileDialog::askSave("Save Level As", levelsFolder, "untitled.txt", ".txt", path))
//       save(path);
//
// `folder` is where the dialog starts: absolute, or relative to the current folder ("" is the
// current folder); a folder that does not exist is replaced by the nearest folder above it that
// does. `extension` is the kind's file name ending with its dot (".txt"; "txt" is taken as
// ".txt"); the list shows the files that end with it. `kindName` is what "Files of type:" shows
// ("Level texts (*.txt)"; "" shows "*.txt files"). `suggestedName` is the name the Save dialog's
// field starts with (it may be "", and gets no extension until it is chosen).
#pragma once
#include <cstdint>

#include "ZDialog.h"
#include "ZString.h"

class ZBag;
class ZButton;
class ZLabelEditText;
class ZListBox;
class ZMenu;
class ZPopupMenu;

class ZFileDialog : public ZDialog {
  public:
    enum Purpose : std::int32_t { OpenFile = 0, SaveFile = 1 };

    static bool askOpen(const ZString& caption, const ZString& folder, const ZString& extension,
                        ZString& chosenPath, const ZString& kindName = ZString());
    static bool askSave(const ZString& caption, const ZString& folder, const ZString& suggestedName,
                        const ZString& extension, ZString& chosenPath,
                        const ZString& kindName = ZString());

    // A dialog to open() and wait() on (what the static operations do); the client area is
    // 424 x 262, centred on the screen when opened.
    ZFileDialog(Purpose purpose, const ZString& caption, const ZString& folder,
                const ZString& suggestedName, const ZString& extension, const ZString& kindName);
    ~ZFileDialog() override;

    // Builds and attaches the controls, lists the folder, and gives the field the target with
    // its text selected.
    void open() override;
    // The buttons, the list's choices and the folder menu.
    void doControl(ZControl* control, std::int32_t part) override;
    // Backspace that the list leaves goes up a folder; then the dialog keys.
    bool doProcessKey(std::int8_t code, std::int16_t modifiers) override;

    // Shows the folder (an absolute path) and lists it; false, with an alert, when it cannot be
    // read (the folder shown stays).
    bool showFolder(const ZString& folder);
    void goUp();
    // What the default button does: go into the folder selected in the list when the list has
    // the target, otherwise take the field's name (refused with an alert, or asked about).
    void choose();

    Purpose getPurpose() const { return purpose; }
    const ZString& getFolder() const { return folder; }
    // After a wait that answered 1: the chosen file's absolute path.
    const ZString& getChosenPath() const { return chosenPath; }
    ZListBox* getList() const { return list; }
    ZLabelEditText* getNameField() const { return nameField; }
    ZButton* getChooseButton() const { return chooseButton; }
    ZButton* getCancelButtonControl() const { return cancelButton; }
    ZButton* getUpButton() const { return upButton; }
    ZPopupMenu* getFolderMenu() const { return folderPopup; }
    ZPopupMenu* getKindMenu() const { return kindPopup; }
    // The folders of the list come first: lines 0 .. count - 1.
    std::int32_t getFolderCount() const { return folderCount; }

  private:
    // The system name of a list line (the text shown may differ).
    ZString entryName(std::int32_t line) const;
    void lineSelected();
    void lineChosen();
    void rebuildFolderMenu();
    // The name in the field as the system's file name, checked; "" (after an alert) when it
    // cannot be one.
    ZString checkedName();
    // The file to open or save for the checked name, "" (after an alert or a "No") when none.
    ZString fileFor(const ZString& name);
    void finish(const ZString& path);
    // An alert with the message; then the name field has the target, its text selected.
    void refuse(const ZString& message);
    void backToName();

    Purpose purpose;
    ZString folder;
    ZString extension;
    ZString kindName;
    ZString suggestedName;
    ZString chosenPath;
    ZPopupMenu* folderPopup;
    ZMenu* folderMenu;
    ZButton* upButton;
    ZListBox* list;
    ZLabelEditText* nameField;
    ZPopupMenu* kindPopup;
    ZMenu* kindMenu;
    ZButton* chooseButton;
    ZButton* cancelButton;
    // The system names of the list's lines, and of the folders of the folder menu (item n is
    // the folder at index n - 1).
    ZBag* names;
    ZBag* menuFolders;
    std::int32_t folderCount;
};
