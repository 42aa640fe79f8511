// Drawing helpers shared by the worlds' tile art: colours, the 32 x 32 canvas a picture is drawn
// on, seamless noise, soft masks for glows and shadows, and the shapes several worlds use.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>

namespace tileart {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(uint32_t v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}
double clamp01(double v);
Rgb mix(Rgb a, Rgb b, double t);
Rgb operator*(Rgb a, double k);
Rgb operator+(Rgb a, Rgb b);
Rgb lighten(Rgb a, double t);  // towards white
Rgb darken(Rgb a, double t);   // towards black
double luma(Rgb a);
void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);
double smoothstep(double e0, double e1, double x);
// Smooth 0..1..0 easing of a ping-pong phase s in 0..1 (slow at both turns).
double ease(double s);

constexpr double kPi = 3.14159265358979323846;

// The 32 x 32 picture being drawn: a cairo context for shapes and direct pixel access for
// textures. Pixels wrap around, so textures that use neighbours stay seamless.
class Canvas {
  public:
    Canvas();
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    Rgb pixel(int x, int y);
    void setPixel(int x, int y, Rgb c);
    void blendPixel(int x, int y, Rgb c, double alpha);
    // Sets every pixel to f(x, y).
    void fill(const std::function<Rgb(int, int)>& f);
    // Replaces every pixel by f(x, y, current colour).
    void modify(const std::function<Rgb(int, int, Rgb)>& f);
    // Copies the other canvas' pixels.
    void copyFrom(Canvas& other);

  private:
    uint32_t* row(int y);
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Hash of integer lattice coordinates to 0..1, the base of all noise here.
double hash01(int x, int y, int seed);
// Value noise over the tile that repeats every 32 pixels: `cells` lattice cells across.
double tileNoise(double x, double y, int cells, int seed);
// The same with different cell counts across and down (streaks, grain).
double tileNoiseXY(double x, double y, int cellsX, int cellsY, int seed);
// Sum of `octaves` noise layers, each with twice the cells of the one before; result 0..1.
double tileFbm(double x, double y, int cells, int octaves, int seed);
// Distance to the nearest of `count` jittered points per row of a `count` x `count` grid over
// the tile (repeating): 0 at a point. second receives the distance to the second nearest.
double tileCells(double x, double y, int count, int seed, double* second = nullptr,
                 int* nearestId = nullptr);

using PathFn = std::function<void(cairo_t*)>;

// A soft grey mask the size of the tile: draw into it with cairo, blur it, then paint a colour
// through it onto a canvas. Used for glows and soft shadows.
class Mask {
  public:
    Mask();
    ~Mask();
    Mask(const Mask&) = delete;
    Mask& operator=(const Mask&) = delete;
    cairo_t* cr() const { return cr_; }
    void blur(int radius, int passes = 2);
    void paint(Canvas& canvas, Rgb colour, double alpha = 1.0);

  private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Soft shadow of a shape, offset to the bottom right (light comes from the top left).
void dropShadow(Canvas& c, const PathFn& path, double dx = 1.2, double dy = 1.6, int blur = 1,
                double alpha = 0.5);
// Glow around a shape: its fill (or its stroke of the given width) blurred and painted.
void glow(Canvas& c, const PathFn& path, Rgb colour, int blur, double alpha,
          double strokeWidth = 0);
// Fills a shape with a top-left to bottom-right gradient around `base`.
void shadedFill(cairo_t* cr, const PathFn& path, Rgb base, double light = 0.35, double dark = 0.3);
// Bevel inside a shape: `top` along its top-left edges, `bottom` along its bottom-right edges.
// Raised shapes take light on top; carved ones take it at the bottom.
void innerBevel(cairo_t* cr, const PathFn& path, Rgb top, double topAlpha, Rgb bottom,
                double bottomAlpha, double width = 1.0);
// Straight bevel of the whole tile: light top and left edges, dark bottom and right.
void tileBevel(Canvas& c, int inset, int width, Rgb light, double lightAlpha, Rgb dark,
               double darkAlpha);
// Builds a path in a coordinate system turned by `angle` around the tile centre, while the
// drawing that follows keeps the untouched light direction.
void rotatedPath(cairo_t* cr, double angle, const PathFn& path);

// Shapes (they add to the current path).
void pathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void pathCircle(cairo_t* cr, double cx, double cy, double r);
void pathPolygon(cairo_t* cr, const double* xy, int points);
void pathOctagon(cairo_t* cr, double cx, double cy, double r);
void pathHeart(cairo_t* cr, double cx, double cy, double size);
void pathBolt(cairo_t* cr, double cx, double cy, double size);
void pathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation);
// Chevron pointing right, centred on (cx, cy), `size` tall, arms `thick` wide.
void pathChevron(cairo_t* cr, double cx, double cy, double size, double thick);
// Arrow pointing right: shaft and head, centred on (cx, cy).
void pathArrow(cairo_t* cr, double cx, double cy, double length, double head, double shaft);

}  // namespace tileart
