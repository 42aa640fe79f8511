// A movie without its library: every operation that needs a native movie has none to work on.
#include "ZQTMovie.h"

#include "ZMovieManager.h"

ZQTMovie::ZQTMovie() : nativeMovie(nullptr), looping(false), playing(false), controller(nullptr) {}

ZQTMovie::~ZQTMovie() {
    dispose();
}

bool ZQTMovie::isDone() const {
    // A playing movie always holds a native movie and a controller, which only the movie
    // library could provide; without it nothing can be playing.
    return !playing || nativeMovie == nullptr || controller == nullptr;
}

void ZQTMovie::stop() {
    if (nativeMovie == nullptr || !playing) return;
    playing = false;
    if (gMovieManager != nullptr) gMovieManager->remove(this);
}

void ZQTMovie::dispose() {
    if (nativeMovie == nullptr) return;
    nativeMovie = nullptr;
    controller = nullptr;
}

void ZQTMovie::idle() {}

bool ZQTMovie::offerMessage(platform::WindowHandle, std::uint32_t, std::uintptr_t, std::intptr_t) {
    return false;  // no controller to take it
}
