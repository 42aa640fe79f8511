#include "GameAlert.h"

#include "ZReport.h"

// The warning box carries the method as caption and the message as text, so its standard-error
// line reads "Class::method: message", the alert's text.
void showGameAlert(const char* method, const char* message) { showWarningBox(method, message); }
