// Include lines the layering check must find, one per library and spelling (never compiled).
// clang-format off
#include <SDL.h>
#  include "SDL_mixer.h"
#include <SDL2/SDL_video.h>
#include <cairo-pdf.h>
#include <pango/pangocairo.h>
#include <fontconfig/fontconfig.h>
#include <cups/cups.h>
// Not library headers:
#include "host.h"
#include <cstdio>
// #include <SDL.h> in a comment
// clang-format on
