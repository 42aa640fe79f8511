// Game errors the program survives (bad coordinates, a bad level number): "Class::method: message"
// shown with a single OK button, after which the game goes on.
#pragma once

void showGameAlert(const char* method, const char* message);
