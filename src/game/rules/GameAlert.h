// Game errors the program survives (bad coordinates, a bad level number): a note alert with the
// text "Class::method: message" and a single OK button, after which the game goes on.
#pragma once

void showGameAlert(const char* method, const char* message);
