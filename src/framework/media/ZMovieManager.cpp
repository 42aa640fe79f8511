// The movie service without its library: an empty list that nothing fills.
#include "ZMovieManager.h"

#include "ZMachine.h"

ZMovieManager* gMovieManager = nullptr;

ZMovieManager::ZMovieManager() : libraryAvailable(ZMachine::hasFeature(ZMachine::MovieLibrary, 1)) {
    playingMovies.setMinSize(8);
}

ZMovieManager::~ZMovieManager() {
    libraryAvailable = false;
}

void ZMovieManager::update() {
    if (!libraryAvailable) return;
}

bool ZMovieManager::claimMessage(platform::WindowHandle, std::uint32_t, std::uintptr_t,
                                 std::intptr_t) {
    // No movie is ever created, so no controller can take a message.
    return false;
}
