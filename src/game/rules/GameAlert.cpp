// The game's alert reports, shown through the framework's alert.
#include "GameAlert.h"

#include "ZAlert.h"
#include "ZApplication.h"
#include "ZReport.h"
#include "ZString.h"
#include "ZWindowManager.h"

void showGameAlert(const char* method, const char* message) {
    // Without a running application (the level tools, tests of the rules alone) there is no
    // window to show an alert in: the report box says the same, "Class::method: message".
    if (gApplication == nullptr || gWindowManager == nullptr) {
        showWarningBox(method, message);
        return;
    }
    ZString text(method);
    text += ": ";
    text += message;
    (new ZAlert())->showNote(text);
}
