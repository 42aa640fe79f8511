// The two help screens: what the game is about, its controls, and every tile with its picture
// (world 1's) and name. Page 1: goal, controls and the ground; page 2: the tiles that move the
// top, the pickups and expert mode.
#include <cmath>
#include <string>

#include "pictures.h"
#include "piece_art.h"
#include "scene_art.h"
#include "text_art.h"

namespace art {

namespace {

// Lays out and paints the two help screens as finished pictures. drawHelpPage takes the ground,
// title and footer from page, puts two panels over them and fills each column from top to bottom.
// A running y carries the layout: text and entries return the height they used, and the caller
// adds it before placing the next item. The positions are fixed pixels and no step checks the
// lower edge of a panel, so longer text or a new entry must be measured against the room left in
// its column.
const TextStyle kHeading{"DejaVu Sans Bold", 15, kGold};
const TextStyle kName{"DejaVu Sans Bold", 12, 0xF4EEDF};
// Shared by one-line labels and wrapped paragraphs. Code that needs a column width sets it on a
// copy, so this one stays without a width.
const TextStyle kBody{"DejaVu Sans", 11, 0xC9CCD6};

// Names a picture by the two values tileImage takes; a null base stands for the gap, which has no
// tile picture.
struct Tile {
    const char* base;
    int number;
};

void columnPanel(cairo_t* cr, double x, double y, double w, double h) {
    double r = 8;
    // Starts a fresh path, so that no line runs from an earlier current point to the first arc.
    // The arcs go clockwise from the top right corner, and cairo joins the end of one to the start
    // of the next, which makes the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.06, 0.07, 0.11, 0.82);
    // Keeps the path after filling, so the outline below follows the same shape.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.45, 0.52, 0.70, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A tile picture in a thin dark frame; the gap is shown as a square of the abyss.
void tileAt(cairo_t* cr, double x, double y, const Tile& t) {
    // The square starts one pixel up and left and is 34 wide, which leaves a one-pixel border
    // round a 32-pixel picture.
    cairo_rectangle(cr, x - 1, y - 1, 34, 34);
    setColour(cr, 0x000000);
    cairo_fill(cr);
    // Must come before tileImage, which would otherwise be handed the null base.
    if (t.base == nullptr) {
        paintImage(cr, drawAbyss(32, 32, 4), x, y);
        return;
    }
    paintImage(cr, tileImage(1, t.base, t.number), x, y);
}

// One entry: its pictures at the left, the name and the explanation beside them.
double entry(cairo_t* cr, double x, double y, double width, std::initializer_list<Tile> tiles,
             const char* name, const char* text) {
    double tx = x;
    for (const Tile& t : tiles) {
        tileAt(cr, tx, y, t);
        // 32 pixels of picture and 4 of space.
        tx += 36;
    }
    // One picture gives x + 44 by either term. Four pictures move tx to x + 144, so the text
    // starts at x + 152.
    double left = std::max(x + 44, tx + 8);
    drawText(cr, name, left, y - 1, kName);
    TextStyle body = kBody;
    // The text gets what the pictures leave: in a column 270 wide, four pictures leave 270 - 152 =
    // 118 pixels, so such an entry wraps sooner and grows taller.
    body.width = width - (left - x);
    double h = drawText(cr, text, left, y + 15, body);
    // The explanation starts 15 below y and 8 pixels of space follow it. The minimum of 40 is the
    // 32-pixel picture plus the same space: a text 13 high would give 36, so 40 is returned, while
    // one 30 high gives 53.
    return std::max(40.0, 15 + h + 8);
}

void keycap(cairo_t* cr, double x, double y, double w, const char* label) {
    const double h = 20, r = 3;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    // The gradient is tied to the cap's own top and bottom, so the shading is the same wherever
    // the cap stands.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.92, 0.92, 0.90);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.66, 0.67, 0.70);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference while the pattern is its source, so this only gives up
    // ours.
    cairo_pattern_destroy(g);
    setColour(cr, 0x202228);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    drawText(cr, label, x + w / 2, y + 3,
             TextStyle{"DejaVu Sans Bold", 11, 0x202228, Align::Centre});
}

// A line of the controls: key caps, then what they do.
void control(cairo_t* cr, double x, double y,
             std::initializer_list<std::pair<double, const char*>> keys, const char* text) {
    double kx = x;
    for (const auto& k : keys) {
        // A width of 0 marks a plain word such as "or", drawn without a cap. Its measured width
        // decides where the next item begins.
        if (k.first == 0) {
            drawText(cr, k.second, kx, y + 3, kBody);
            double w;
            measureText(cr, k.second, kBody, &w, nullptr);
            kx += w + 5;
            continue;
        }
        keycap(cr, kx, y, k.first, k.second);
        kx += k.first + 4;
    }
    // Explanations line up at x + 130 unless the keys reach beyond x + 124. Four caps of 20 end at
    // x + 96, so their text stays in line.
    drawText(cr, text, std::max(x + 130, kx + 6), y + 3, kBody);
}

// What a move costs on each ground, as bars (a full bar lasts about two minutes on floor).
void energyChart(cairo_t* cr, double x, double y, double width) {
    drawText(cr, "Energy per move", x, y, kHeading);
    y += 24;
    struct Row {
        const char* name;
        int cost;
        std::uint32_t colour;
    };
    // These costs are written out here, and the texts on page 1 repeat their ratios: rough floor
    // 100 / 40 = 2.5 times, eater 200 / 40 = 5 times. Change them together.
    const Row rows[] = {{"Ice", 20, 0x8FD0F0},
                        {"Floor", 40, 0xC8CCD4},
                        {"Rough floor", 100, 0xE0A040},
                        {"Eater", 200, 0xE05040}};
    // 84 pixels are kept for the names and 34 for the number after the longest bar. The divisor is
    // the highest cost in the table: at width 270 the scale is 152 / 200 = 0.76, so Eater is 152
    // pixels long and Floor about 30. A higher cost would run into the space for its number.
    const double barLeft = x + 84, scale = (width - 84 - 34) / 200.0;
    for (const Row& r : rows) {
        drawText(cr, r.name, x, y - 2, kBody);
        cairo_rectangle(cr, barLeft, y + 1, r.cost * scale, 9);
        setColour(cr, r.colour);
        cairo_fill(cr);
        std::string n = std::to_string(r.cost);
        drawText(cr, n.c_str(), barLeft + r.cost * scale + 5, y - 2, kBody);
        y += 15;
    }
}

Image page(int number, const char* title) {
    // The number changes the seed, so the two pages get different grounds: 34 for page 1 and 35
    // for page 2.
    Image ground = drawAbyss(kScreenWidth, kScreenHeight, 33 + number);
    Canvas c(kScreenWidth, kScreenHeight);
    cairo_t* cr = c.cr();
    paintImage(cr, ground, 0, 0);
    drawWordmark(cr, 20, 8, 34);
    drawText(cr, title, 150, 18, TextStyle{"DejaVu Sans Bold", 22, kTextColour});
    std::string n = "Help " + std::to_string(number) + " of 2";
    drawText(cr, n.c_str(), 620, 24, TextStyle{"DejaVu Sans", 12, kLabelColour, Align::Right});
    setColour(cr, 0x3B4457);
    // Runs from 20 to 620, the outer edges of the two panels below it.
    cairo_rectangle(cr, 20, 56, 600, 1);
    cairo_fill(cr);
    drawText(
        cr,
        number == 1 ? "Click or press a key for the next page" : "Click or press a key to return",
        320, 458, TextStyle{"DejaVu Sans", 12, kLabelColour, Align::Centre});
    return c.toImage();
}

}  // namespace

// Expects 1 or 2; any other number would get the layout and texts of page 2 under its own "Help"
// number.
Image drawHelpPage(int number) {
    Image base = page(number, number == 1 ? "How to play" : "Moving tiles and pickups");
    Canvas c(kScreenWidth, kScreenHeight);
    cairo_t* cr = c.cr();
    paintImage(cr, base, 0, 0);
    // Page 1 gives the tiles the wider column; page 2 splits evenly.
    const double top = 68, bottom = 446, pad = 12;
    const double lx = 20, lw = number == 1 ? 252 : 294;
    // The right column takes what is left up to 620. Page 1: rx = 20 + 252 + 12 = 284 and rw =
    // 336. Page 2: rx = 326 and rw = 294.
    const double rx = lx + lw + 12, rw = 620 - rx;
    columnPanel(cr, lx, top, lw, bottom - top);
    columnPanel(cr, rx, top, rw, bottom - top);
    // The text width inside the left panel, 228 on page 1 and 270 on page 2. It is set again for
    // the right column, so what belongs to the left must be drawn before that.
    double w = lw - 2 * pad;

    if (number == 1) {
        double y = top + 10;
        drawText(cr, "The goal", lx + pad, y, kHeading);
        y += 24;
        TextStyle body = kBody;
        body.width = w;
        y += drawText(
            cr,
            "Steer the spinning top from the <b>start</b> to the <b>exit</b> of each board. "
            "Every move costs energy: watch the bar at the top left. When it runs out, "
            "or the top falls off the board, a life is lost and the board starts again. "
            "You begin with five lives; ten boards make a world.",
            lx + pad, y, body);
        y += 16;
        drawText(cr, "Controls", lx + pad, y, kHeading);
        // The lines below step by 26: a cap 20 high and 6 pixels of space.
        y += 26;
        double x = lx + pad;
        control(cr, x, y,
                {{20, "\xE2\x86\x90"},
                 {20, "\xE2\x86\x91"},
                 {20, "\xE2\x86\x93"},
                 {20, "\xE2\x86\x92"}},
                "steer the top");
        y += 26;
        control(cr, x, y, {{0, "or"}, {54, "mouse"}}, "move it to steer");
        y += 26;
        control(cr, x, y, {{52, "button"}, {0, "or"}, {44, "Space"}}, "use the pickup");
        y += 26;
        control(cr, x, y, {{22, "P"}}, "pause and go on");
        y += 26;
        control(cr, x, y, {{22, "S"}}, "sound on or off");
        y += 26;
        control(cr, x, y, {{34, "Esc"}}, "give up the piece");
        y += 26;
        control(cr, x, y, {{22, "Q"}}, "end the game");

        // Back to the top for the right column; y and w both have to change before its first
        // entry.
        y = top + 10;
        w = rw - 2 * pad;
        drawText(cr, "The ground", rx + pad, y, kHeading);
        y += 26;
        double ex = rx + pad;
        y += entry(cr, ex, y, w, {{"FIELD", 1}}, "Floor",
                   "Safe ground; each move costs a little energy.");
        y += entry(cr, ex, y, w, {{"HFIELD", 1}}, "Rough floor",
                   "Shakes the top and costs over twice as much.");
        y += entry(cr, ex, y, w, {{"ICE", 1}}, "Ice",
                   "Cheap, but the top slides: no steering on it.");
        y += entry(cr, ex, y, w, {{"EATER", 1}}, "Eater",
                   "Devours energy five times as fast as floor.");
        y += entry(cr, ex, y, w, {{nullptr, 0}}, "Gap",
                   "Nothing there: the top falls, a life is lost.");
        y += entry(cr, ex, y, w, {{"PYRAMID", 1}}, "Pyramid",
                   "Bounces the top back; jump onto it to crush it.");
        y += entry(cr, ex, y, w, {{"START", 1}}, "Start", "The top appears here.");
        entry(cr, ex, y, w, {{"END", 1}}, "Exit", "Reach it to finish the board.");
    } else {
        double y = top + 10;
        double ex = lx + pad;
        drawText(cr, "On the move", ex, y, kHeading);
        y += 26;
        y += entry(cr, ex, y, w, {{"HOLEIN", 1}, {"HOLEOUT", 1}}, "Hole, hole exit",
                   "The top drops in and comes out at a hole exit.");
        y += entry(cr, ex, y, w, {{"SLIDER", 1}, {"SLIDEL", 1}, {"SLIDEU", 1}, {"SLIDED", 1}},
                   "Sliders", "Carry the top in their arrow's direction.");
        y += entry(cr, ex, y, w, {{"TELE", 1}}, "Teleporter",
                   "Throws the top onto a floor tile anywhere on the board.");
        y += 8;
        drawText(cr, "Expert Mode", ex, y, kHeading);
        y += 24;
        y +=
            entry(cr, ex, y, w, {{"LIFE", 1}}, "Collect every life",
                  "Turn it on in File \xE2\x96\xB8 Preferences: then the exit lets the top through "
                  "only once every life on the board has been taken.");
        y += 2;
        // Still uses the left column's width, so it has to stay above the new value of w.
        energyChart(cr, ex, y, w);

        y = top + 10;
        ex = rx + pad;
        w = rw - 2 * pad;
        drawText(cr, "Pickups", ex, y, kHeading);
        y += 24;
        // A new copy, because its width must be that of the right column.
        TextStyle body = kBody;
        body.width = w;
        y += drawText(cr,
                      "Roll over a pickup to hold it: it shows in the HELD box at the top. Use it "
                      "with the mouse button or Space. A new pickup replaces the one you hold.",
                      ex, y, body);
        y += 12;
        y += entry(cr, ex, y, w, {{"JUMP", 1}}, "Jump",
                   "A leap: while the top is in the air no tile acts on it. Jump gaps and eaters.");
        y += entry(cr, ex, y, w, {{"SPEED", 1}}, "Speed",
                   "The top may go faster, for the rest of this piece.");
        y += entry(cr, ex, y, w, {{"NRG", 1}}, "Energy", "Fills a tenth of the energy bar.");
        y += entry(cr, ex, y, w, {{"STOP", 1}}, "Stop", "Halts the top on the spot.");
        entry(cr, ex, y, w, {{"LIFE", 1}}, "Life", "Taken at once: one more life, up to thirteen.");
    }
    return c.toImage();
}

}  // namespace art
