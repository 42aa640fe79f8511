// The file dialog: its controls and layout, listing a folder, moving between folders, and
// checking the name that is chosen.
#include "ZFileDialog.h"

#include <string>
#include <vector>

#include "ZAlert.h"
#include "ZApplication.h"
#include "ZBag.h"
#include "ZButton.h"
#include "ZEditText.h"
#include "ZFont.h"
#include "ZKeys.h"
#include "ZLabelEditText.h"
#include "ZListBox.h"
#include "ZMenu.h"
#include "ZPopupMenu.h"
#include "files.h"
#include "folder_files.h"

namespace {
// Sizes are in pixels. With these values the right edge of the controls is 424 - 10 = 414, so the
// buttons beside the fields start at 334 and the fields, 314 wide, end at 324.
constexpr std::int16_t kWidth = 424;
constexpr std::int16_t kMargin = 10;
constexpr std::int16_t kButtonWidth = 80;
constexpr std::int16_t kButtonHeight = 20;
constexpr std::int16_t kLabelWidth = 84;
constexpr std::int32_t kListLines = 8;
// The longest file name the system takes, in bytes.
constexpr std::int32_t kLongestName = 255;
// The folder menu shows paths at most this wide (the box is a little wider).
constexpr std::int32_t kWidestFolderItem = 270;

// Makes a control and takes a reference on it. The member that keeps the pointer owes that
// reference back, which the destructor settles with release. Bounds are set before the control is
// attached to a window.
template <class T>
T* made(const ZRectangle& bounds) {
    T* control = ZThing::assign(new T());
    control->setBounds(bounds);
    return control;
}

// Null is passed over, so the destructor can call this for the two menus even when open never ran
// to make them.
template <class T>
void release(T*& held) {
    if (held != nullptr) held = ZThing::unassign(held);
}

std::string text(const ZString& s) {
    return std::string(s.getText(), static_cast<std::size_t>(s.getLength()));
}

// File names and paths hold no zero byte.
ZString fromText(const std::string& s) {
    return ZString(s.c_str());
}

// Only A to Z change. Bytes above 0x7F pass through untouched, so the parts of a UTF-8 letter are
// compared exactly.
char lowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// With ".txt", both "cave.txt" and "cave.TXT" match. An empty ending counts as no match; fileFor
// then appends an empty string, which leaves the name as it was.
bool endsWithAnyCase(const std::string& name, const std::string& ending) {
    if (ending.empty() || name.size() < ending.size()) return false;
    for (std::size_t i = 0; i < ending.size(); ++i)
        if (lowerLetter(name[name.size() - ending.size() + i]) != lowerLetter(ending[i]))
            return false;
    return true;
}

// Only spaces are removed, at both ends; a name of nothing but spaces becomes empty. A tab stays,
// and checkedName then refuses it as a control character.
std::string trimmed(const std::string& s) {
    std::size_t start = 0, end = s.size();
    while (start < end && s[start] == ' ') ++start;
    while (end > start && s[end - 1] == ' ') --end;
    return s.substr(start, end - start);
}

bool hasControlCharacter(const std::string& s) {
    // The cast matters where char is signed: a byte such as 0xE9 would be negative there, and an
    // accented letter would pass for a control character.
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

// The folder shown as text no wider than `width` in `font`: its end kept, "..." before it.
ZString fittedPath(const std::string& path, const ZFont& font, std::int32_t width) {
    const std::string shown = platform::fileNameAsText(path);
    if (font.getTextWidth(fromText(shown)) <= width) return fromText(shown);
    // Characters are cut from the front one at a time until the rest fits, so the longest ending
    // that fits wins. "/home/ann/levels" with cut at 5 gives ".../ann/levels". When even the last
    // character with its dots is too wide, the whole path is returned.
    for (std::size_t cut = 1; cut < shown.size(); ++cut) {
        const ZString candidate = fromText("..." + shown.substr(cut));
        if (font.getTextWidth(candidate) <= width) return candidate;
    }
    return fromText(shown);
}

// A menu item that shows `s` as it is: each "&" doubled, so that none marks a mnemonic.
ZString asMenuItem(const ZString& s) {
    // "Rock & Roll" becomes "Rock && Roll". The doubling comes after fittedPath has measured the
    // text, so the extra "&" does not count towards the width.
    std::string doubled;
    for (const char c : text(s)) doubled += c == '&' ? "&&" : std::string(1, c);
    return fromText(doubled);
}

// The bags store pointers, so each name needs a heap string of its own; entryName and doControl
// cast the pointers back to ZString.
ZString* heapCopy(const std::string& s) {
    return new ZString(s.c_str());
}
}  // namespace

// --- Asking -----------------------------------------------------------------------------------

bool ZFileDialog::askOpen(const ZString& caption, const ZString& folder, const ZString& extension,
                          ZString& chosenPath, const ZString& kindName) {
    // The reference taken here keeps the dialog alive after it closes, until its path has been
    // read.
    auto* dialog =
        ZThing::assign(new ZFileDialog(OpenFile, caption, folder, ZString(), extension, kindName));
    dialog->open();
    // Only finish sets the result to 1; Cancel sets 0. The path is copied out before unassign,
    // since getChosenPath returns a reference to a member of the dialog.
    const bool chosen = dialog->wait() == 1;
    if (chosen) chosenPath = dialog->getChosenPath();
    ZThing::unassign(dialog);
    return chosen;
}

bool ZFileDialog::askSave(const ZString& caption, const ZString& folder,
                          const ZString& suggestedName, const ZString& extension,
                          ZString& chosenPath, const ZString& kindName) {
    // Runs as askOpen does, with a starting name for the field. The question about replacing a
    // file has been answered by the time wait returns 1.
    auto* dialog = ZThing::assign(
        new ZFileDialog(SaveFile, caption, folder, suggestedName, extension, kindName));
    dialog->open();
    const bool chosen = dialog->wait() == 1;
    if (chosen) chosenPath = dialog->getChosenPath();
    ZThing::unassign(dialog);
    return chosen;
}

// --- Building ---------------------------------------------------------------------------------

ZFileDialog::ZFileDialog(Purpose purposeWanted, const ZString& caption, const ZString& startFolder,
                         const ZString& suggested, const ZString& extensionWanted,
                         const ZString& kind)
    : purpose(purposeWanted),
      suggestedName(suggested),
      folderPopup(nullptr),
      folderMenu(nullptr),
      upButton(nullptr),
      list(nullptr),
      nameField(nullptr),
      kindPopup(nullptr),
      kindMenu(nullptr),
      chooseButton(nullptr),
      cancelButton(nullptr),
      names(ZThing::assign(new ZBag())),
      menuFolders(ZThing::assign(new ZBag())),
      folderCount(0) {
    setTitle(caption);
    names->setGrowSize(64);

    // "txt" becomes ".txt", while an empty extension stays empty and gets no dot. The rest of the
    // class relies on this form when it lists files and appends the ending.
    std::string ending = text(extensionWanted);
    if (!ending.empty() && ending[0] != '.') ending = "." + ending;
    extension = fromText(ending);
    kindName = kind.getLength() > 0 ? kind : fromText("*" + ending + " files");

    // The nearest folder that exists, from the one asked for upwards.
    std::string start = platform::absolutePath(text(startFolder));
    while (start != "/" && !platform::folderExists(start)) start = platform::parentFolder(start);
    // An absolute path that ends at "/" at the latest. rebuildFolderMenu depends on that, as its
    // climb stops only at "/".
    folder = fromText(start);

    const std::int16_t right = kWidth - kMargin;
    folderPopup = made<ZPopupMenu>(ZRectangle(kMargin, 12, right - 70 - kMargin, 16));
    upButton = made<ZButton>(ZRectangle(right - 60, 10, 60, kButtonHeight));
    // Made without the helper because its height depends on its own line height, known once it
    // exists. With a line height of 18, the list is 4 + 8 * 18 = 148 high, which puts the name
    // field at 40 + 148 + 12 = 200.
    list = ZThing::assign(new ZListBox());
    const std::int16_t listHeight =
        static_cast<std::int16_t>(4 + kListLines * list->getLineHeight());
    list->setBounds(ZRectangle(kMargin, 40, kWidth - 2 * kMargin, listHeight));
    const std::int16_t nameTop = static_cast<std::int16_t>(40 + listHeight + 12);
    const std::int16_t kindTop = static_cast<std::int16_t>(nameTop + 30);
    const std::int16_t fieldsWidth = right - kButtonWidth - 10 - kMargin;
    nameField = made<ZLabelEditText>(ZRectangle(kMargin, nameTop, fieldsWidth, kButtonHeight));
    chooseButton =
        made<ZButton>(ZRectangle(right - kButtonWidth, nameTop, kButtonWidth, kButtonHeight));
    // The kind's box lines up with the name field's (a pop-up menu leaves 2 pixels after its
    // label, a labelled field 4).
    kindPopup = made<ZPopupMenu>(ZRectangle(kMargin, kindTop + 2, fieldsWidth, 16));
    cancelButton =
        made<ZButton>(ZRectangle(right - kButtonWidth, kindTop, kButtonWidth, kButtonHeight));
    // The height follows from the rows above: the top of the last row, its button and 12 pixels of
    // margin. With nameTop at 200, that is 230 + 20 + 12 = 262.
    setBounds(ZRectangle(0, 0, kWidth, kindTop + kButtonHeight + 12), true);
}

// Gives back the references taken in the constructor, in open and in rebuildFolderMenu.
ZFileDialog::~ZFileDialog() {
    release(folderPopup);
    release(folderMenu);
    release(upButton);
    release(list);
    release(nameField);
    release(kindPopup);
    release(kindMenu);
    release(chooseButton);
    release(cancelButton);
    release(names);
    release(menuFolders);
}

void ZFileDialog::open() {
    centerOnScreen();
    ZDialog::open();

    folderPopup->setLabelWidth(64);
    // Gives the pop-up menu its items before it is attached; showFolder builds them again below,
    // once the folder has been listed.
    rebuildFolderMenu();
    upButton->setTitle("Up");
    nameField->setLabelWidth(kLabelWidth);
    nameField->setLabel("File name:");
    nameField->getField()->setText(suggestedName);
    chooseButton->setTitle(purpose == SaveFile ? "Save" : "Open");
    cancelButton->setTitle("Cancel");
    kindMenu = ZThing::assign(new ZMenu());
    kindMenu->createMenu("Files of type");
    kindMenu->appendItem(kindName, 0, 0, nullptr);
    kindPopup->setMenu(kindMenu);
    kindPopup->setLabelWidth(kLabelWidth + 2);
    // Menu items count from 1, and the kind is the only item.
    kindPopup->setSelected(1);

    // Attached in the order Tab goes through them.
    folderPopup->attach(*this);
    folderPopup->setLabel(purpose == SaveFile ? "Save in:" : "Look in:");
    upButton->attach(*this);
    list->attach(*this);
    nameField->attach(*this);
    chooseButton->attach(*this);
    kindPopup->attach(*this);
    kindPopup->setLabel("Files of type:");
    cancelButton->attach(*this);
    setDefaultButton(chooseButton);
    setCancelButton(cancelButton);
    // Must follow the attaching: showFolder sets the state of the "Up" button only when that
    // button has a window, and an alert about an unreadable folder returns to the name field only
    // when the field has one.
    showFolder(folder);

    if (gApplication != nullptr) {
        gApplication->setTarget(nameField->getField());
        nameField->activate();
    }
}

// --- The folder shown -------------------------------------------------------------------------

ZString ZFileDialog::entryName(std::int32_t line) const {
    // A line outside the list, such as a negative one for no selection, gives an empty name
    // instead of reaching into the bag.
    if (line < 0 || line >= names->getCount()) return ZString();
    return *static_cast<ZString*>(names->getAt(line));
}

bool ZFileDialog::showFolder(const ZString& wanted) {
    const std::string path = text(wanted);
    // Tested before anything is changed, so a refusal leaves the folder, the list and its names as
    // they were.
    if (!platform::canListFolder(path)) {
        refuse(fromText("The folder " + platform::fileNameAsText(path) + " cannot be read."));
        // Picking an unreadable folder in the pop-up menu has already moved its selection;
        // building the menu again puts it back on the folder still shown.
        rebuildFolderMenu();
        return false;
    }
    folder = wanted;
    // The list and names are emptied and filled together, so that line i of the list and entry i
    // of names stand for the same file or folder. A change to one needs the same change to the
    // other.
    list->removeAllLines();
    names->clear();
    const std::vector<std::string> folders = platform::foldersInFolder(path);
    const std::vector<std::string> files = platform::filesInFolder(path, text(extension));
    for (const std::string& name : folders) {
        names->append(heapCopy(name));
        list->appendLine(fromText(platform::fileNameAsText(name)), ZListBox::FolderMark);
    }
    for (const std::string& name : files) {
        names->append(heapCopy(name));
        list->appendLine(fromText(platform::fileNameAsText(name)));
    }
    folderCount = static_cast<std::int32_t>(folders.size());
    list->redraw();
    if (upButton->getWindow() != nullptr) upButton->setEnabled(path != "/" ? 1 : 0);
    rebuildFolderMenu();
    return true;
}

void ZFileDialog::rebuildFolderMenu() {
    // The folder and every folder above it, from the top down, as Windows' "Look in:" box.
    std::vector<std::string> chain;
    // For "/games/levels" the chain becomes "/", "/games", "/games/levels": each parent is put in
    // front of what is already there.
    for (std::string f = text(folder);; f = platform::parentFolder(f)) {
        chain.insert(chain.begin(), f);
        if (f == "/") break;
    }
    ZMenu* fresh = ZThing::assign(new ZMenu());
    fresh->createMenu("Folders");
    menuFolders->clear();
    ZFont font;
    font.setToDefault();
    font.setSize(11);
    for (const std::string& f : chain) {
        menuFolders->append(heapCopy(f));
        fresh->appendItem(asMenuItem(fittedPath(f, font, kWidestFolderItem)), 0, 0, nullptr);
    }
    // The pop-up menu gets the new menu before the old one is released, so it does not go on
    // pointing at a menu that may be gone.
    folderPopup->setMenu(fresh);
    // The folder shown is the last item, and items count from 1, so its number equals the length
    // of the chain: 3 for "/games/levels".
    folderPopup->setSelected(static_cast<std::int16_t>(chain.size()));
    if (folderMenu != nullptr) ZThing::unassign(folderMenu);
    folderMenu = fresh;
}

void ZFileDialog::goUp() {
    const std::string path = text(folder);
    // The root has no folder above it. Backspace can still lead here when the "Up" button is
    // disabled.
    if (path == "/") return;
    showFolder(fromText(platform::parentFolder(path)));
}

// --- Events -----------------------------------------------------------------------------------

void ZFileDialog::doControl(ZControl* control, std::int32_t part) {
    // Returns before the reference is taken. The branches below must not return early, or the
    // unassign at the end would be missed.
    if (control == nullptr) return;
    // What follows may close the dialog, whose window manager may hold the last reference.
    ZThing::assign(this);
    if (control == chooseButton) {
        choose();
    } else if (control == cancelButton) {
        setResult(0);
        close();
    } else if (control == upButton) {
        goUp();
    } else if (control == list) {
        // A selection only fills in the name, while a chosen line enters a folder or finishes the
        // dialog.
        if (part == ZControl::ListSelectionChanged) lineSelected();
        if (part == ZControl::ListLineChosen) lineChosen();
    } else if (control == folderPopup) {
        const std::int32_t item = folderPopup->getSelected();
        if (item >= 1 && item <= menuFolders->getCount()) {
            // A copy, not a reference, because showFolder rebuilds the menu and clears menuFolders
            // before it returns. Picking the folder already shown does nothing.
            const ZString wanted = *static_cast<ZString*>(menuFolders->getAt(item - 1));
            if (wanted != folder) showFolder(wanted);
        }
    }
    // May destroy the dialog, so no member can be touched after it.
    ZThing::unassign(this);
}

bool ZFileDialog::doProcessKey(std::int8_t code, std::int16_t modifiers) {
    // Code 8 is Backspace, both as a virtual key and as a character. Leaving the key-down to the
    // base class makes one press go up one folder, not two. The target must be the list, since in
    // the name field Backspace deletes text.
    if (code == 8 && !keys::isKeyDownMessage() && gApplication != nullptr &&
        gApplication->getTarget() == list) {
        goUp();
        return true;
    }
    return ZDialog::doProcessKey(code, modifiers);
}

void ZFileDialog::lineSelected() {
    const std::int32_t line = list->getSelected();
    // Selecting a folder leaves the typed name alone, so a name to save under survives a walk
    // through the folders. A negative line is below folderCount and is ignored too.
    if (line >= folderCount) nameField->getField()->setText(list->getLineText(line));
}

void ZFileDialog::lineChosen() {
    const std::int32_t line = list->getSelected();
    if (line < 0) return;
    if (line < folderCount) {
        showFolder(fromText(platform::pathInFolder(text(folder), text(entryName(line)))));
        return;
    }
    nameField->getField()->setText(list->getLineText(line));
    // Uses the system name of the line itself, not the text put into the field, so checkedName is
    // not needed. When saving, fileFor still asks before a file is replaced.
    const ZString path = fileFor(entryName(line));
    if (path.getLength() > 0) finish(path);
}

void ZFileDialog::choose() {
    const std::int32_t line = list->getSelected();
    // Enter in the list goes into a selected folder. When the target is elsewhere, the field's
    // name counts even if a folder is still selected.
    if (gApplication != nullptr && gApplication->getTarget() == list && line >= 0 &&
        line < folderCount) {
        lineChosen();
        return;
    }
    const ZString name = checkedName();
    // Empty means the user has been told why, here and after fileFor, so the dialog just stays
    // open.
    if (name.getLength() == 0) return;
    const ZString path = fileFor(name);
    if (path.getLength() > 0) finish(path);
}

// --- The name chosen --------------------------------------------------------------------------

void ZFileDialog::refuse(const ZString& message) {
    (new ZAlert())->showWarning(message);
    backToName();
}

void ZFileDialog::backToName() {
    // Coming back to the front after an alert gives the target to the dialog's first control;
    // the name is what is to be typed again, selected to be typed over.
    if (gApplication == nullptr || nameField->getWindow() == nullptr) return;
    gApplication->setTarget(nameField->getField());
    nameField->activate();
}

ZString ZFileDialog::checkedName() {
    // The text is trimmed before the tests, so a field of spaces is treated as empty.
    const std::string typed = trimmed(text(nameField->getField()->getText()));
    if (typed.empty()) {
        refuse("Type the name of a file.");
        return ZString();
    }
    if (typed.find('/') != std::string::npos || typed == "." || typed == ".." ||
        hasControlCharacter(typed)) {
        refuse(fromText(typed + " is not a valid file name. A name cannot hold a slash (/), and "
                                "cannot be \".\" or \"..\"."));
        return ZString();
    }
    // A file of the list under the name it shows: its own name, whatever the text could hold.
    std::string name = platform::fileNameFromText(typed);
    // Starts at folderCount to pass over the folders. The text shown may not convert back to the
    // same system name, so a match takes the name kept for that line.
    for (std::int32_t i = folderCount; i < list->getLineCount(); ++i)
        if (text(list->getLineText(i)) == typed) name = text(entryName(i));
    if (platform::folderExists(platform::pathInFolder(text(folder), name))) {
        refuse(fromText(typed + " is a folder. Type the name of a file."));
        return ZString();
    }
    // Measures the system name in bytes, not the typed text: a letter that takes two bytes in
    // UTF-8 counts twice.
    if (name.size() > static_cast<std::size_t>(kLongestName)) {
        refuse(fromText("The name " + typed + " is too long for a file name."));
        return ZString();
    }
    return fromText(name);
}

ZString ZFileDialog::fileFor(const ZString& checked) {
    std::string name = text(checked);
    const std::string ending = text(extension);
    const std::string shown = platform::fileNameAsText(name);
    if (purpose == OpenFile) {
        const std::string path = platform::pathInFolder(text(folder), name);
        // The name as given goes first. For "cave" with ".txt", a file "cave" is opened if there
        // is one, otherwise "cave.txt"; "cave.txt" itself is not tried as "cave.txt.txt".
        if (platform::fileExists(path)) return fromText(path);
        const std::string withEnding = path + ending;
        if (!endsWithAnyCase(name, ending) && platform::fileExists(withEnding))
            return fromText(withEnding);
        refuse(fromText(shown + "\nFile not found. Check the file name and try again."));
        return ZString();
    }
    // "cave" becomes "cave.txt", "cave.TXT" stays, and "cave.dat" becomes "cave.dat.txt".
    if (!endsWithAnyCase(name, ending)) name += ending;
    const std::string path = platform::pathInFolder(text(folder), name);
    const std::string named = platform::fileNameAsText(name);
    // Length and folder are tested again because the ending may have changed the name: 253 bytes
    // pass checkedName, but with ".txt" they make 257. Likewise "cave" may be free while
    // "cave.txt" is a folder.
    if (name.size() > static_cast<std::size_t>(kLongestName)) {
        refuse(fromText("The name " + named + " is too long for a file name."));
        return ZString();
    }
    if (platform::folderExists(path)) {
        refuse(fromText(named + " is a folder. Type the name of a file."));
        return ZString();
    }
    if (platform::fileExists(path)) {
        const std::int32_t answer =
            (new ZAlert())->ask(fromText(named + " already exists. Do you want to replace it?"));
        // Only the first button agrees to replace the file; another answer returns to the field
        // without a further alert.
        if (answer != ZAlert::FirstButton) {
            backToName();
            return ZString();
        }
    }
    return fromText(path);
}

void ZFileDialog::finish(const ZString& path) {
    // The path and the result are stored before close, since askOpen and askSave read both once
    // wait returns.
    chosenPath = path;
    setResult(1);
    close();
}
