// ZQTMovie: one movie of the movie library, drawn as a graphic element. The library does not
// exist on this platform and nothing creates or starts a movie, so a movie never holds a native
// movie or a controller: it is never playing and always done.
#pragma once
#include <cstdint>

#include "ZFile.h"
#include "ZGraphicElement.h"
#include "desktop_windows.h"

class ZQTMovie : public ZGraphicElement {
  public:
    ZQTMovie();
    ~ZQTMovie() override;

    // True when the movie is not playing, or its controller's time has reached its duration.
    bool isDone() const;
    // Halts a playing movie and takes it out of the movie manager's list.
    void stop();
    // Releases the native movie and its controller.
    void dispose();
    // Lets the controller advance and show the movie (the movie manager's idle pass).
    void idle();
    // Offers a window message to the controller: true when it took the message.
    bool offerMessage(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                      std::intptr_t lParam);

    bool isPlaying() const { return playing; }
    bool isLooping() const { return looping; }
    const ZFile& getMovieFile() const { return movieFile; }

  private:
    void* nativeMovie;  // the library's handles: null without the library
    ZFile movieFile;
    bool looping;
    bool playing;
    void* controller;
};
