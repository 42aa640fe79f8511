// ZMovieManager: the list of playing movies. The movie library of the original platform does not
// exist here, so the library is never available, the list stays empty, the idle pass returns at
// once and no window message is ever claimed by a movie.
#pragma once
#include <cstdint>

#include "ZBag.h"
#include "ZThing.h"
#include "desktop_windows.h"

class ZQTMovie;

class ZMovieManager : public ZThing {
  public:
    ZMovieManager();
    ~ZMovieManager() override;

    // The application's idle pass, after the sound manager's update: gives the playing movies
    // idle time and stops those that are done.
    void update();
    // Takes the movie out of the playing movies (only while the library is available).
    void remove(ZQTMovie* movie);
    // Offered every message of the shared window procedure before it handles it: true when a
    // playing movie's controller took the message (the procedure then answers 0).
    bool claimMessage(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                      std::intptr_t lParam);

    bool isLibraryAvailable() const { return libraryAvailable; }
    std::int32_t getPlayingCount() const { return playingMovies.getCount(); }

  private:
    ZQTMovie* movieAt(std::int32_t index) const;

    ZBag playingMovies;
    bool libraryAvailable;
};

extern ZMovieManager* gMovieManager;
