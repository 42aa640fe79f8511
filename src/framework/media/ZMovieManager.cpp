// The movie service without its library: an empty list that nothing fills.
#include "ZMovieManager.h"

#include "ZMachine.h"
#include "ZQTMovie.h"

ZMovieManager* gMovieManager = nullptr;

ZMovieManager::ZMovieManager() : libraryAvailable(ZMachine::hasFeature(ZMachine::MovieLibrary, 1)) {
    playingMovies.setMinSize(8);
}

ZMovieManager::~ZMovieManager() {
    libraryAvailable = false;
}

ZQTMovie* ZMovieManager::movieAt(std::int32_t index) const {
    return static_cast<ZQTMovie*>(playingMovies.getAt(index));
}

void ZMovieManager::update() {
    if (!libraryAvailable) return;
    std::int32_t i = 0;
    std::int32_t n = playingMovies.getCount();
    while (i < n) {
        ZQTMovie* movie = movieAt(i);
        if (!movie->isDone()) {
            movie->idle();
            ++i;
        } else if (!movie->isLooping()) {
            movie->stop();  // takes it out of the list: the next movie moves into place i
            n = playingMovies.getCount();
            if (i < n && movieAt(i) == movie) ++i;  // one that cannot be stopped is passed
        } else {
            ++i;  // a looping movie at its end is left as it is (none ever loops here)
        }
    }
}

void ZMovieManager::remove(ZQTMovie* movie) {
    if (libraryAvailable) playingMovies.remove(movie);
}

bool ZMovieManager::claimMessage(platform::WindowHandle window, std::uint32_t message,
                                 std::uintptr_t wParam, std::intptr_t lParam) {
    // Made whether or not the library is available: without it the list is empty.
    for (std::int32_t i = 0; i < playingMovies.getCount(); ++i) {
        if (movieAt(i)->offerMessage(window, message, wParam, lParam)) return true;
    }
    return false;
}
