// Helpers of the dialog and control tests.
#include "ui_fixture.h"

#include <map>

#include "ZApplication.h"
#include "host.h"

namespace {
std::map<const ZControl*, std::string>& names() {
    static auto* all = new std::map<const ZControl*, std::string>();
    return *all;
}
}  // namespace

RecordingDialog::RecordingDialog(ZRectangle rect) {
    setTitle("dialog");
    setBounds(rect, true);
}

void RecordingDialog::doControl(ZControl* control, std::int32_t part) {
    logCall("dialog:doControl " + controlName(control) + " " + std::to_string(part));
    ZDialog::doControl(control, part);
    if (closesOnButtons && control != nullptr &&
        (control == getDefaultButton() || control == getCancelButton()))
        close();
}

bool RecordingDialog::doProcessKey(std::int8_t code, std::int16_t modifiers) {
    logCall("dialog:key " + std::to_string(code));
    return ZDialog::doProcessKey(code, modifiers);
}

void nameControl(ZControl* control, const std::string& name) {
    names()[control] = name;
}

std::string controlName(ZControl* control) {
    auto it = names().find(control);
    return it != names().end() ? it->second : "?";
}

std::string rectText(const ZRectangle& r) {
    return std::to_string(r.getLeft()) + "," + std::to_string(r.getTop()) + "," +
           std::to_string(r.getWidth()) + "," + std::to_string(r.getHeight());
}

ZButton* attachButton(ZWindow& window, const char* title, ZRectangle rect) {
    auto* button = new ZButton();
    button->setTitle(title);
    button->setBounds(rect);
    button->attach(window);
    nameControl(button, title);
    return button;
}

void queueKey(int virtualKey, const char* text) {
    platform::injectKeyStroke(virtualKey, text);
}

void typeKey(int virtualKey, const char* text) {
    queueKey(virtualKey, text);
    ShellTest::pumpEvents();
}

void onNextIdle(std::function<void()> step) {
    auto& app = *static_cast<ScenarioApplication*>(gApplication);
    app.onIdle = [&app, step] {
        // The step may run loops of its own (and their idle passes): it runs once.
        auto once = step;
        app.onIdle = nullptr;
        once();
    };
}
