// Edit fields: the native field, its text read back at most 255 characters long, the character
// format of the whole text, the filter and the keys.
#include "ZEditText.h"

#include <cstring>

#include "ZApplication.h"
#include "ZGDevice.h"
#include "ZKeys.h"
#include "ZMachine.h"
#include "ZReport.h"
#include "ZWindow.h"
#include "ZWindowManager.h"
#include "controls.h"
#include "messages.h"

namespace {
constexpr std::int8_t kBackspace = 8;
// Twips per point: the character format's height unit.
constexpr std::int32_t kTwipsPerPoint = 20;

// Without a machine object the refusal is silent; the key is dropped all the same.
void beep() {
    if (gMachine != nullptr) gMachine->beep();
}

// Before the machine object exists a literal stands in. Channels are 16 bits wide, so 0 is none
// and 65535 is full intensity.
ZColor standardBlack() {
    return gMachine != nullptr ? gMachine->black : ZColor(0, 0, 0);
}

ZColor standardWhite() {
    return gMachine != nullptr ? gMachine->white : ZColor(65535, 65535, 65535);
}

// Hands the message being handled to the field, as if it had been addressed to it (a press on
// another window of the dialog comes with its point converted to the field's coordinates).
void passToField(platform::WindowHandle field, const platform::Message& message) {
    // The current message is shared and arrives as a const reference, so the readdressing is done
    // on a copy and other readers still see the original window and point.
    platform::Message copy = message;
    if (copy.window != field) {
        // An lParam is treated as a point only within the mouse range; for a key message it holds
        // other data, which the conversion would garble.
        if (copy.message >= platform::message::MouseFirst &&
            copy.message <= platform::message::MouseLast) {
            // The two windows have different origins, so the point goes through screen
            // coordinates. With the source window's client area at screen (100, 200) and the
            // field's at (120, 205), a press at (30, 12) becomes (130, 212) on the screen and (10,
            // 7) in the field.
            int x = platform::pointX(copy.lParam), y = platform::pointY(copy.lParam);
            platform::clientToScreen(copy.window, &x, &y);
            platform::screenToClient(field, &x, &y);
            copy.lParam = platform::packPoint(x, y);
        }
        copy.window = field;
    }
    platform::dispatchMessage(copy);
}
}  // namespace

// The values here are records that need no native window: setters used before attach change them,
// and attach sends them to the field once it exists. The control ID stays -1 until then.
ZEditText::ZEditText()
    : controlID(-1),
      maximumLength(kMaximumLength),
      editable(1),
      framed(1),
      textColor(0, 0, 0),
      justification(-2) {}

ZEditText::~ZEditText() = default;

// Both halves are needed, because attach stores the native handle before ZControl::attach runs.
// The format methods test this and do nothing otherwise, which is what lets their setters be
// called at any time.
bool ZEditText::hasLiveField() const {
    return getNativeWindow() != 0 && getWindow() != nullptr;
}

void ZEditText::copy() {
    if (getNativeWindow() != 0) platform::copyEditSelection(getNativeWindow());
}

void ZEditText::cut() {
    if (getNativeWindow() != 0) platform::cutEditSelection(getNativeWindow());
}

// Removes the selected characters, not the whole text. Like cut and paste it changes the native
// field alone; the recorded text catches up at the next getText.
void ZEditText::clear() {
    if (getNativeWindow() != 0) platform::clearEditSelection(getNativeWindow());
}

void ZEditText::paste() {
    if (getNativeWindow() != 0) platform::pasteIntoEdit(getNativeWindow());
}

bool ZEditText::wantsTarget() {
    return true;
}

bool ZEditText::loseTarget() {
    return false;
}

// The answer tells the caller whether there was a native window to receive the focus.
bool ZEditText::becomeTarget() {
    if (getNativeWindow() == 0) return false;
    platform::setFocus(getNativeWindow());
    return true;
}

// With everything selected, the next typed character replaces the old text. ZEditValueScroll
// relies on this after stepping its number.
void ZEditText::activate() {
    setSelection(0, -1);
}

void ZEditText::setSelection(std::int32_t start, std::int32_t end) {
    if (getNativeWindow() != 0) platform::setEditSelection(getNativeWindow(), start, end);
}

// Both ends are zeroed first, so a caller without a native field gets an empty selection at the
// start rather than unset values.
void ZEditText::getSelection(std::int32_t& start, std::int32_t& end) {
    start = end = 0;
    if (getNativeWindow() != 0) platform::getEditSelection(getNativeWindow(), &start, &end);
}

void ZEditText::redraw() {
    ZWindow* window = getWindow();
    if (getNativeWindow() != 0 && window != nullptr && isVisible()) {
        window->setPenWidth(1);
        // A copy is outset, so the control's own bounds stay as they are. The border lies outside
        // the native window and therefore has to be painted in the owning window.
        ZRectangle field = getBounds();
        field.outset(2, 2);
        // The fill comes before the frame, which it would otherwise paint over.
        window->fillRect(field, standardWhite());
        window->setForeColor(standardBlack());
        if (framed != 0) window->drawSunkenFrame(field, true);
        // The native field paints its own interior, so it is marked for repainting, background
        // included, rather than drawn here.
        platform::invalidateRect(getNativeWindow(), nullptr, true);
    }
    ZControl::redraw();
}

// Sends the control's whole font in one format. Callers must have updated the control's font
// first, since everything is read from there; a font with no native description leaves the field
// unchanged.
void ZEditText::applyFontFormat() {
    const platform::FontDescription* description = controlFont().getNative();
    if (!hasLiveField() || description == nullptr) return;
    platform::CharacterFormat format;
    // The mask names the attributes the field is to take over, and the effects give their values.
    // An attribute in the mask whose effect bit is clear is switched off, so going from a bold
    // font to a plain one removes the bold.
    format.mask = platform::charFormat::Bold | platform::charFormat::Italic |
                  platform::charFormat::Underline | platform::charFormat::StrikeOut |
                  platform::charFormat::Offset | platform::charFormat::CharSet |
                  platform::charFormat::Face | platform::charFormat::Size;
    // The weight must be exactly 700 to count as bold; 600 gives plain text.
    if (description->weight == 700) format.effects |= platform::charFormat::Bold;
    if (description->italic == 1) format.effects |= platform::charFormat::Italic;
    if (description->underline == 1) format.effects |= platform::charFormat::Underline;
    if (description->strikeOut == 1) format.effects |= platform::charFormat::StrikeOut;
    // An 11-point font gives 11 x 20 = 220 twips.
    format.heightTwips = controlFont().getSize() * kTwipsPerPoint;
    format.offsetTwips = 0;
    format.charSet = description->charSet;
    format.pitchAndFamily = description->pitchAndFamily;
    // The byte count is the size of the destination, so the description's face name array must be
    // at least as large.
    std::memcpy(format.faceName, description->faceName, sizeof format.faceName);
    platform::setEditCharacterFormat(getNativeWindow(), format);
}

// Size, face and colour are left out of the mask and so keep their values in the field. Bits of 5,
// for example, turn bold (1) and underline (4) on, and italic and strike-out off.
void ZEditText::applyStyleFormat(std::uint16_t bits) {
    if (!hasLiveField()) return;
    platform::CharacterFormat format;
    format.mask = platform::charFormat::Bold | platform::charFormat::Italic |
                  platform::charFormat::Underline | platform::charFormat::StrikeOut;
    if ((bits & ZFont::Bold) != 0) format.effects |= platform::charFormat::Bold;
    if ((bits & ZFont::Italic) != 0) format.effects |= platform::charFormat::Italic;
    if ((bits & ZFont::Underline) != 0) format.effects |= platform::charFormat::Underline;
    if ((bits & ZFont::StrikeOut) != 0) format.effects |= platform::charFormat::StrikeOut;
    platform::setEditCharacterFormat(getNativeWindow(), format);
}

// Touches nothing but the height: 9 points become 180 twips, while face, style and colour stay.
void ZEditText::applySizeFormat(std::int16_t points) {
    if (!hasLiveField()) return;
    platform::CharacterFormat format;
    format.mask = platform::charFormat::Size;
    format.heightTwips = points * kTwipsPerPoint;
    platform::setEditCharacterFormat(getNativeWindow(), format);
}

void ZEditText::applyColorFormat() {
    if (!hasLiveField()) return;
    platform::CharacterFormat format;
    format.mask = platform::charFormat::Colour;
    // The colour is kept with 16-bit channels and converted to the platform's pixel form just
    // before it is sent.
    format.colour = ZGDevice::pixelOf(textColor);
    platform::setEditCharacterFormat(getNativeWindow(), format);
}

void ZEditText::applyJustification() {
    if (!hasLiveField()) return;
    const platform::TextAlignment alignment = justification == -2 ? platform::TextAlignment::Left
                                              : justification == -1
                                                  ? platform::TextAlignment::Right
                                                  : platform::TextAlignment::Centre;
    platform::setEditAlignment(getNativeWindow(), alignment);
}

void ZEditText::applyEditable() {
    // The typed characters are refused here; the native field refuses what comes through it
    // (pasting with Control+V) itself.
    if (hasLiveField()) platform::setEditReadOnly(getNativeWindow(), editable == 0);
}

// The flag is recorded even without a live field; attach applies it later.
void ZEditText::setEditable(std::uint8_t flag) {
    editable = flag;
    applyEditable();
}

void ZEditText::applyBackColor() {
    if (!hasLiveField()) return;
    ZColor back;
    getBackColor(back);
    platform::setEditBackground(getNativeWindow(), ZGDevice::pixelOf(back));
}

// The control's font has to change first, because applyFontFormat reads it back from there.
void ZEditText::setFont(const ZFont& font) {
    ZControl::setFont(font);
    applyFontFormat();
}

// The number is kept as given, and getJustification returns it unchanged: a 5 shows centred but is
// still answered as 5.
void ZEditText::setJustification(std::int32_t newJustification) {
    justification = newJustification;
    applyJustification();
}

void ZEditText::setTextStyle(std::uint16_t bits) {
    ZControl::setTextStyle(bits);
    applyStyleFormat(bits);
}

void ZEditText::setTextSize(std::int16_t points) {
    ZControl::setTextSize(points);
    applySizeFormat(points);
}

void ZEditText::setTextColor(const ZColor& color) {
    textColor = color;
    applyColorFormat();
}

// The order matters: applyBackColor asks the control for its colour, so the new one must already
// be stored.
void ZEditText::setBackColor(const ZColor& color) {
    ZControl::setBackColor(color);
    applyBackColor();
}

std::int32_t ZEditText::getJustification() {
    return justification;
}

// The bits are rebuilt from the native font description, with the control's own record used when
// there is none.
std::uint16_t ZEditText::getTextStyle() {
    const platform::FontDescription* description = controlFont().getNative();
    if (description == nullptr) return ZControl::getTextStyle();
    std::uint16_t bits = 0;
    if (description->weight == 700) bits |= ZFont::Bold;
    if (description->italic != 0) bits |= ZFont::Italic;
    if (description->underline != 0) bits |= ZFont::Underline;
    if (description->strikeOut != 0) bits |= ZFont::StrikeOut;
    return bits;
}

void ZEditText::getTextColor(ZColor& color) {
    color = textColor;
}

// Characters are compared exactly, so a filter of "abc" refuses "A".
bool ZEditText::passesFilter(char character) const {
    // Backspace is editing, not text: a filtered field can still take back what was typed.
    if (filter.getLength() == 0 || character == kBackspace) return true;
    for (std::int32_t i = 0; i < filter.getLength(); ++i)
        if (filter.charAt(i) == character) return true;
    return false;
}

// Returns true when the key is dealt with here and false to let the caller go on with it. A key
// can come twice, as a key-down and then as a character; the tests for editing, Tab and filter
// apply to the character.
bool ZEditText::doProcessKey(std::int8_t character, std::int16_t modifiers) {
    if (!hasLiveField()) return true;
    const platform::Message& message = ZApplication::getCurrentMessage();
    // A key-down stands for a key, not for text, so it goes to the field before any character
    // test. Caret keys thus work in a filtered field.
    if (keys::isKeyDownMessage()) {
        passToField(getNativeWindow(), message);
        return true;
    }
    if (character == keys::Enter || character == keys::Escape) return false;
    // Control combinations skip the tests below. Control+C arrives as character 3, which a filter
    // of digits would otherwise refuse with a beep.
    if (!keys::hasControl(modifiers)) {
        // Tab is let past so that the user can still leave a field that is not editable.
        if (editable == 0 && character != keys::Tab) {
            beep();
            return true;
        }
        // Tab is used up here even without an application, so it reaches neither the filter nor
        // the native field.
        if (character == keys::Tab) {
            if (gApplication != nullptr) {
                if (keys::hasShift(modifiers))
                    gApplication->selectPreviousTarget(true);
                else
                    gApplication->selectNextTarget(true);
            }
            return true;
        }
        if (!passesFilter(static_cast<char>(character))) {
            beep();
            return true;
        }
    }
    passToField(getNativeWindow(), message);
    return true;
}

// The arguments are ignored: the field needs the original mouse message, with its own point, so
// this must run while that press is still the current message.
void ZEditText::doControlTrack(const ZPoint&, std::int16_t, std::int32_t) {
    if (getNativeWindow() != 0) passToField(getNativeWindow(), ZApplication::getCurrentMessage());
}

void ZEditText::attach(ZWindow& window) {
    // A second attach would otherwise create another native window and lose the handle of the
    // first.
    if (getNativeWindow() != 0) return;
    controlID = gWindowManager != nullptr ? gWindowManager->getNextControlID() : 0;
    // Created with the recorded text, so a setText made before attaching is already in place. The
    // bounds must be set by now, as they give the native window its rectangle.
    const platform::WindowHandle handle = platform::createEditField(
        window.getNativeWindow(), ZGDevice::pixelRectOf(getBounds()), text.getText(), controlID);
    if (handle == 0) showErrorBox("ZEditText::attach", "Control == NULL");
    // Stored before ZControl::attach, because becomeTarget and the selection calls do nothing
    // while the handle is 0.
    setNativeWindow(handle);
    platform::showWindow(handle, platform::ShowCommand::ShowNoActivate);
    platform::updateWindow(handle);
    // Must precede the formatting below, which hasLiveField skips until the control has its
    // window.
    ZControl::attach(window);
    // This replaces a font, size or style chosen earlier; a caller who wants another one sets it
    // after attach.
    ZFont font;
    font.setToDefault();
    font.setSize(11);
    setFont(font);
    // The field was made with the text; setting it again would only lose the selection that
    // becoming the target gave it.
    if (platform::getControlText(getNativeWindow()) != text.getText())
        platform::setControlText(getNativeWindow(), text.getText());
    // What was set before attaching shows from the start.
    applyEditable();
    applyJustification();
    applyColorFormat();
    applyBackColor();
}

void ZEditText::detach() {
    if (getWindow() == nullptr) return;
    // Called for its side effect: the user's text is recorded while the native field can still be
    // read. Later getText calls answer from that record, and a new attach starts with it.
    getText();
    ZControl::detach();
}

// Records the text as well, so it is there for a later attach or for getText without a native
// field.
void ZEditText::setText(const ZString& newText) {
    if (getNativeWindow() != 0) platform::setControlText(getNativeWindow(), newText.getText());
    text = newText;
}

// The reference is to the member, which the next getText or setText may change, so copy it to keep
// a value. Reading also cuts: of 300 characters in the native field the first 255 are recorded,
// while a text of 5 comes back whole.
const ZString& ZEditText::getText() {
    if (getNativeWindow() != 0)
        text = platform::getControlText(getNativeWindow())
                   .substr(0, static_cast<std::size_t>(maximumLength))
                   .c_str();
    return text;
}
