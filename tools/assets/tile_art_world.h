// The shared shape of a world's tile art: a palette, a way of rendering icons and one drawing
// operation per tile kind. The kinds have common designs here; each world gives its own floors
// and overrides the kinds where its style asks for more.
#pragma once
#include "tile_art.h"
#include "tile_art_paint.h"

namespace tileart {

// How a world renders icons and symbols: raised enamel, carved into stone, flat pixels, neon
// tubes.
enum class Look { Emboss, Carved, Pixel, Neon };

enum class Dir { Right, Left, Up, Down };
double dirAngle(Dir d);

struct Palette {
    Rgb floor;    // the typical floor colour
    Rgb ink;      // outlines of icons
    Rgb accent;   // slider chevrons
    Rgb plate;    // sliders' and pads' plates
    Rgb rim;      // rims of holes and pads
    Rgb pit;      // the inside of a hole
    Rgb outlet;   // the light of a hole exit
    Rgb ice;      // the ice colour
    Rgb pyramid;  // the pyramid's material
    Rgb eaterLip, eaterTooth, eaterGlow;
    Rgb tele;                           // teleporter glow
    Rgb start;                          // the start pad's colour
    Rgb goalLight, goalDark, goalGlow;  // the exit's checkers and light
    Rgb speed, jump, energy, stop, life;
};

class WorldArt {
  public:
    WorldArt(const Palette& palette, Look look) : pal(palette), look(look) {}
    virtual ~WorldArt() = default;

    // Draws one picture of the set (by its file name) onto the canvas.
    void draw(Canvas& c, const TilePicture& picture) const;

    virtual void floor(Canvas& c) const = 0;
    virtual void rough(Canvas& c) const = 0;
    virtual void ice(Canvas& c) const;
    virtual void pyramid(Canvas& c) const;
    virtual void holeIn(Canvas& c, bool deeper) const;
    virtual void holeOut(Canvas& c) const;
    virtual void eater(Canvas& c, double t) const;  // t: loop phase 0..1
    virtual void slider(Canvas& c, Dir d) const;
    virtual void teleport(Canvas& c, int number) const;  // 2 is the rest picture
    virtual void start(Canvas& c) const;
    virtual void exit(Canvas& c, double s) const;  // s: ping-pong phase 0..1
    virtual void speed(Canvas& c, double t) const;
    virtual void jump(Canvas& c, double s) const;
    virtual void energy(Canvas& c, double s) const;
    virtual void stop(Canvas& c) const;
    virtual void life(Canvas& c, double t) const;

  protected:
    // What pickups, pads and obstacles stand on: the floor unless a world says otherwise.
    virtual void base(Canvas& c) const { floor(c); }
    // A multiplier near 1 that gives solid objects (pyramid faces, rims) the world's material.
    virtual double grain(double /*x*/, double /*y*/) const { return 1.0; }
    // Runs after every picture (the 1994 world reduces its colours here).
    virtual void finish(Canvas& /*c*/) const {}

    // A symbol in the world's look; `raised` ones (pickups lying on the floor) stand up even in
    // the worlds that carve their symbols.
    void icon(Canvas& c, const PathFn& path, Rgb colour, bool raised = false) const;
    // The dark, faintly glowing ground of the eater.
    void lair(Canvas& c, double t) const;
    // A round rim (hole, pad) of outer radius r and width w around the tile centre.
    void rimRing(Canvas& c, double r, double w) const;
    // The four faces of a pyramid over the square (x0, y0)-(x1, y1), lit from the top left.
    void pyramidFaces(Canvas& c, double x0, double y0, double x1, double y1, Rgb colour) const;
    // The eater's toothed maw and eyes, animated over the loop phase t.
    void drawMaw(Canvas& c, double t) const;
    // Applies grain() to the pixels inside a path.
    void applyGrain(Canvas& c, const PathFn& path) const;

    Palette pal;
    Look look;
};

const WorldArt& worldArt(int world);

// The ten worlds.
const WorldArt& metallicArt();
const WorldArt& woodArt();
const WorldArt& marbleArt();
const WorldArt& mayaArt();
const WorldArt& retroArt();
const WorldArt& underwaterArt();
const WorldArt& stonehengeArt();
const WorldArt& solarisArt();
const WorldArt& chessArt();
const WorldArt& blackArt();

}  // namespace tileart
