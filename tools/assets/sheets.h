// Contact sheets for reviewing the art at a glance.
#pragma once
#include <string>

namespace art {

// Every piece frame over a floor tile and over black, each with its mask, enlarged.
bool writePieceSheet(const std::string& path);

}  // namespace art

namespace art {

// A level screen put together as the game window does it (background, tiles, piece, energy
// bar, lives, held pickup, status line), for judging the pictures together.
bool writeGameMockup(const std::string& path, int world);

}  // namespace art
