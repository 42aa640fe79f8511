// The application framework on its own: a document window to draw in and a palette of colours,
// both drawn through the drawing device, clicks on controls and content and typed keys through
// the event loop, and quitting.
//
//   framework_demo                      until Escape, the palette's Quit or closing the window
//   framework_demo --seconds N          quits by itself after N seconds
//   framework_demo --self-test          drives itself with injected input and checks what arrived
//   framework_demo --screenshot FILE    writes the display to FILE (PNG) before it quits
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ZApplication.h"
#include "ZControl.h"
#include "ZMouse.h"
#include "ZWindow.h"
#include "ZWindowManager.h"
#include "clock.h"
#include "host.h"
#include "input.h"
#include "process.h"
#include "synthetic_input.h"

namespace {

// The defaults stand for a plain run: zero seconds sets no time limit, and an empty screenshot
// name means no picture is written.
struct Options {
    bool selfTest = false;
    long seconds = 0;
    std::string screenshot;
};

// Each channel runs from 0 to 0xFFFF, so 0xC000 is three quarters of full brightness.
const ZColor kBlack(0, 0, 0);
const ZColor kWhite(0xFFFF, 0xFFFF, 0xFFFF);
const ZColor kLightGrey(0xC000, 0xC000, 0xC000);
const ZColor kShadow(0x8900, 0x8900, 0x8900);

void say(const std::string& line) {
    std::fprintf(stderr, "framework_demo: %s\n", line.c_str());
}

// Starts from the default font on each call, so a size or bold style left in a reused font does
// not carry over, and bold only ever has to be added.
void setTextFont(ZFont& font, std::int16_t points, bool bold) {
    font.setToDefault();
    font.setSize(points);
    if (bold) font.setStyle(ZFont::Bold);
}

// --- The palette's controls -----------------------------------------------------------------

// A colour to draw with: a filled square with its name; pressed, it shows inverted.
class Swatch : public ZControl {
  public:
    Swatch(const char* swatchName, const ZColor& swatchColor, const ZColor& labelColor)
        : name(swatchName), color(swatchColor), label(labelColor) {}

    // The selected swatch gets a black frame, or a white one if it is black itself, where a black
    // frame would not show. The others get light grey, the palette's background, so their frame
    // blends in. The pen width and background mode are put back afterwards, as later drawing in
    // the same window shares them.
    void redraw() override {
        ZWindow* window = getWindow();
        if (window != nullptr && isVisible()) {
            const ZRectangle& r = getBounds();
            window->fillRect(r, color);
            window->setPenWidth(2);
            const ZColor& mark = color == kBlack ? kWhite : kBlack;
            window->frameRectInColor(r, selected ? mark : kLightGrey);
            window->setPenWidth(1);
            ZFont font;
            setTextFont(font, 8, selected);
            // Centres a 16 pixel line of text on the swatch: one 36 high with its top at 12 gets
            // its text from 12 + 18 - 7 = 23.
            ZRectangle textRect(r.getLeft(), r.getTop() + r.getHeight() / 2 - 7, r.getWidth(), 16);
            window->setBackgroundMode(ZGDevice::BackgroundMode::Transparent);
            window->drawText(name.c_str(), font, 1, label, color, textRect);
            window->setBackgroundMode(ZGDevice::BackgroundMode::Opaque);
        }
        ZControl::redraw();
    }
    // Inverting is its own undo, so a repeated call for the same part must not invert again. The
    // old part has to be compared before the base class is given the new one.
    void hilite(std::int32_t part, const ZPoint& point) override {
        if (part != getHilitedPart() && getWindow() != nullptr)
            getWindow()->invertRect(getBounds());
        ZControl::hilite(part, point);
    }
    void unhilite(std::int32_t part, const ZPoint& point) override {
        // Inverts back only if a part is hilited; without this test a stray call would leave the
        // control looking pressed.
        if (getHilitedPart() != 0 && getWindow() != nullptr) getWindow()->invertRect(getBounds());
        ZControl::unhilite(part, point);
    }

    std::string name;
    ZColor color;
    ZColor label;
    bool selected = false;
};

// A raised button with a caption.
class PushButton : public Swatch {
  public:
    explicit PushButton(const char* caption) : Swatch(caption, kLightGrey, kBlack) {}

    void redraw() override {
        ZWindow* window = getWindow();
        if (window != nullptr && isVisible()) {
            const ZRectangle& r = getBounds();
            window->fillRect(r, kLightGrey);
            const long right = r.getRight() - 1, bottom = r.getBottom() - 1;
            // One continuous path from the bottom left corner: white up the left side and along
            // the top, then grey down the right side and back along the bottom. The grey part has
            // no moveTo of its own, so it relies on the pen resting where the white part ended.
            window->setForeColor(kWhite);
            window->moveTo(ZPoint(r.getLeft(), bottom));
            window->lineTo(ZPoint(r.getLeft(), r.getTop()));
            window->lineTo(ZPoint(right, r.getTop()));
            window->setForeColor(kShadow);
            window->lineTo(ZPoint(right, bottom));
            window->lineTo(ZPoint(r.getLeft(), bottom));
            window->setForeColor(kBlack);
            ZFont font;
            setTextFont(font, 8, false);
            window->drawText(name.c_str(), font, 1, kBlack, kLightGrey,
                             ZRectangle(r.getLeft() + 2, r.getTop() + r.getHeight() / 2 - 7,
                                        r.getWidth() - 4, 16));
        }
        ZControl::redraw();
    }
};

// --- The windows ----------------------------------------------------------------------------

class SketchWindow : public ZWindow {
  public:
    // The size of both mark arrays; doContentClick stops adding when it is reached.
    static constexpr int kMostMarks = 64;

    SketchWindow() {
        setTitle("Sketch");
        setFrameFlags(SystemMenu | Resizable);
        setBounds(ZRectangle(24, 48, 400, 300), true);
    }

    // Rebuilds the whole content from the stored marks and text, so what the user drew survives a
    // repaint. Later marks cover earlier ones, and the typed line comes last, over any mark that
    // reaches into it.
    void drawContent() override {
        ZRectangle local;
        getLocalRect(local);
        fillRect(local, kWhite);
        ZFont heading;
        setTextFont(heading, 10, true);
        drawText("Fenwix", heading, -2, kBlack, kWhite,
                 ZRectangle(10, 8, local.getWidth() - 20, 18));
        ZFont body;
        setTextFont(body, 8, false);
        drawText(
            "Pick a colour in the palette, click here to draw, type to write. "
            "Escape or the palette's Quit ends the demo.",
            body, -2, kShadow, kWhite, ZRectangle(10, 28, local.getWidth() - 20, 30));
        for (int i = 0; i < markCount; ++i) drawMark(i);
        drawTypedLine();
    }

    // Keeps the colour with the point, so choosing another colour later does not change marks
    // already made. Once 64 marks are stored, further clicks are ignored.
    void doContentClick(const ZPoint& point, std::int16_t) override {
        if (markCount == kMostMarks) return;
        marks[markCount] = point;
        markColors[markCount] = pen;
        // The new mark's own index is passed on, and the count grows past it in the same step.
        drawMark(markCount++);
        say("mark at " + std::to_string(point.getX()) + "," + std::to_string(point.getY()));
    }

    // Handles Escape on its key-down message and text on character messages. Escape's other
    // messages are claimed without a second quit; any other key message returns false.
    bool doProcessKey(std::int8_t code, std::int16_t) override {
        const platform::Message& m = ZApplication::getCurrentMessage();
        if (code == 27) {
            if (m.message == platform::message::KeyDown) gApplication->quit();
            return true;
        }
        if (m.message != platform::message::Char) return false;
        // The code arrives signed, so a character such as 0xE9 would be -23 and fail the test
        // against 32; as an unsigned value it is 233.
        const auto c = static_cast<unsigned char>(code);
        // Backspace copies all but the last character: "Fenwix" becomes "Fenwi". On empty text it
        // falls through to the next test, where 8 is below 32, and nothing changes. Text stops
        // growing at 48 characters.
        if (c == 8 && typed.getLength() > 0) {
            ZString shorter;
            for (std::int32_t i = 0; i + 1 < typed.getLength(); ++i) shorter += typed.charAt(i);
            typed = shorter;
        } else if (c >= 32 && typed.getLength() < 48) {
            typed += static_cast<char>(c);
            say(std::string("key ") + static_cast<char>(c));
        }
        drawTypedLine();
        return true;
    }

    void close() override {
        // The quit is requested only while the application is running, so a close that comes after
        // it has stopped does not ask again.
        ZWindow::close();
        // The demo ends with its document (the application holds this window).
        if (gApplication->isRunning()) gApplication->quit();
    }

    void setPen(const ZColor& color) { pen = color; }
    const ZColor& getPen() const { return pen; }
    int getMarkCount() const { return markCount; }
    const ZString& getTyped() const { return typed; }

  private:
    // The odd sizes centre the mark on the clicked point: for a click at 120,120 the fill covers
    // 114 to 126, and the frame lies one pixel outside it.
    void drawMark(int i) {
        const ZPoint& p = marks[i];
        fillRect(ZRectangle(p.getX() - 6, p.getY() - 6, 13, 13), markColors[i]);
        frameRect(ZRectangle(p.getX() - 7, p.getY() - 7, 15, 15));
    }

    // Placed from the bottom edge, so it follows a resize: with a local height of 300 the box
    // spans 270 to 290. It clears the box before drawing, because text shortened by a backspace
    // would otherwise leave its last letter behind.
    void drawTypedLine() {
        ZRectangle local;
        getLocalRect(local);
        const ZRectangle line(10, local.getHeight() - 30, local.getWidth() - 20, 20);
        fillRect(line, kWhite);
        drawSunkenFrame(line, true);
        ZFont font;
        setTextFont(font, 10, false);
        drawText(typed, font, -2, kBlack, kWhite,
                 ZRectangle(line.getLeft() + 4, line.getTop() + 2, line.getWidth() - 8, 16));
    }

    // Parallel arrays: entry i of each describes the same mark, and only entries below markCount
    // are in use.
    ZPoint marks[kMostMarks];
    ZColor markColors[kMostMarks];
    int markCount = 0;
    ZColor pen = kBlack;
    ZString typed;
};

// Keeps a reference to the sketch window, to which it passes colours and keys, so that window must
// be created first and outlive this one.
class PaletteWindow : public ZWindow {
  public:
    explicit PaletteWindow(SketchWindow& document) : sketch(document) {
        setKind(Palette);
        setFrameType(2);
        setTitle("Colours");
        setBounds(ZRectangle(452, 48, 136, 236), true);
    }

    // After opening: the controls live on the open window.
    void addControls() {
        const struct {
            const char* name;
            ZColor color, label;
        } swatches[] = {{"Red", ZColor(0xD000, 0x2000, 0x2000), kWhite},
                        {"Green", ZColor(0x2000, 0xA000, 0x3000), kWhite},
                        {"Blue", ZColor(0x2000, 0x4000, 0xD000), kWhite},
                        {"Black", kBlack, kWhite}};
        // Each swatch is 36 high with a gap of 8, which puts the tops at 12, 56, 100 and 144. The
        // self-test's click positions and swatch indexes depend on this layout and order.
        for (int i = 0; i < 4; ++i) {
            auto* swatch = new Swatch(swatches[i].name, swatches[i].color, swatches[i].label);
            swatch->setBounds(ZRectangle(12, 12 + i * 44, 112, 36));
            // Black starts selected to match the sketch window's initial pen.
            swatch->selected = i == 3;
            swatch->attach(*this);
        }
        auto* quit = new PushButton("Quit");
        quit->setBounds(ZRectangle(12, 196, 112, 28));
        quit->attach(*this);
        quitButton = quit;
    }

    void drawContent() override {
        ZRectangle local;
        getLocalRect(local);
        fillRect(local, kLightGrey);
    }

    // The palette floats in front of the document, so keys come here first (there is no target
    // control): they belong to the document.
    bool doProcessKey(std::int8_t code, std::int16_t modifiers) override {
        return sketch.doProcessKey(code, modifiers);
    }

    // Quit is dealt with first, as it carries no drawing colour. The unchecked casts below hold
    // because addControls attaches only Swatch objects and a PushButton, which is one too; a
    // control of another kind would break them.
    void doControl(ZControl* control, std::int32_t part) override {
        if (control == quitButton) {
            say("quit pressed");
            gApplication->quit();
            return;
        }
        auto* chosen = static_cast<Swatch*>(control);
        say("colour " + chosen->name + " (part " + std::to_string(part) + ")");
        sketch.setPen(chosen->color);
        // Only one swatch may be selected, so all are updated and redrawn, which also clears the
        // frame of the previous choice.
        const ZBag& all = getControls();
        for (std::int32_t i = 0; i < all.getCount(); ++i) {
            auto* swatch = static_cast<Swatch*>(all.getAt(i));
            if (swatch == quitButton) continue;
            swatch->selected = swatch == chosen;
            swatch->redraw();
        }
    }

    Swatch* getSwatch(int i) { return static_cast<Swatch*>(getControls().getAt(i)); }
    ZControl* getQuitButton() { return quitButton; }

  private:
    SketchWindow& sketch;
    ZControl* quitButton = nullptr;
};

// --- The application ------------------------------------------------------------------------

class DemoApplication : public ZApplication {
  public:
    explicit DemoApplication(Options chosen) : options(std::move(chosen)) {}

    // The palette needs the sketch window to refer to, and its controls need the palette to be
    // open. The time limit counts from after both windows are up.
    void doStartup() override {
        sketch = ZThing::assign(new SketchWindow());
        sketch->open();
        setMainWindow(sketch);
        palette = ZThing::assign(new PaletteWindow(*sketch));
        palette->open();
        palette->addControls();
        startTime = platform::clockMilliseconds();
        platform::setHostCloseHandler([] { gApplication->quit(); });
    }

    void doIdle() override {
        if (options.selfTest) {
            selfTestStep();
            return;
        }
        // With --seconds 5 this fires on the first idle pass more than 5000 milliseconds after
        // startup. The picture is taken before quitting, while the windows are still open.
        if (options.seconds > 0 && platform::clockMilliseconds() - startTime >
                                       static_cast<std::uint32_t>(options.seconds) * 1000) {
            takeScreenshot();
            quit();
        }
    }

    void doShutdown() override {
        // Covers the run that has neither a time limit nor a self-test; a timed run takes its
        // picture in doIdle when the time is up, and the self-test in its step 6.
        if (!options.selfTest && !options.screenshot.empty() && options.seconds == 0)
            takeScreenshot();
        say(failure.empty() ? (options.selfTest ? "self-test passed" : "done")
                            : "self-test failed: " + failure);
        // Makes a failed self-test visible to the caller as exit status 1.
        if (!failure.empty()) platform::endProcess(1);
    }

  private:
    // Takes coordinates local to the window. The events are only injected here; their effect can
    // be checked from the next step on.
    static void clickAt(ZWindow& window, int x, int y) {
        ZPoint p(x, y);
        window.localToScreen(p);
        platform::injectPointerMove(p.getX(), p.getY());
        platform::injectButton(platform::vk::LeftButton, true, p.getX(), p.getY());
        platform::injectButton(platform::vk::LeftButton, false, p.getX(), p.getY());
    }

    // Keeps the first failure only, since later ones may merely follow from it.
    void check(bool condition, const char* what) {
        if (!condition && failure.empty()) failure = what;
    }

    void takeScreenshot() {
        if (options.screenshot.empty()) return;
        platform::presentDisplay();
        if (platform::writeDisplayImage(options.screenshot))
            say("screenshot " + options.screenshot);
        else
            say("could not write " + options.screenshot);
    }

    // One step per idle pass: the idle pass runs only when every injected event has been handled.
    void selfTestStep() {
        // A pass that comes while the button is held uses up no step, so no check runs between a
        // click's press and its release.
        if (gMouse->isButtonDown()) return;
        switch (step++) {
            case 0:
                break;
            case 1:
                // The middle of the second swatch: its top is at 12 + 44 = 56, and half its height
                // is 18.
                clickAt(*palette, 40, 12 + 44 + 18);
                break;  // Green
            case 2:
                check(sketch->getPen() == palette->getSwatch(1)->color, "the green swatch's click");
                clickAt(*sketch, 120, 120);
                clickAt(*sketch, 200, 150);
                clickAt(*sketch, 280, 110);
                break;
            case 3:
                check(sketch->getMarkCount() == 3, "three clicks on the content");
                for (const char* c = "Fenwix"; *c != '\0'; ++c) {
                    const char text[2] = {*c, '\0'};
                    const bool upper = *c >= 'A' && *c <= 'Z';
                    if (upper) platform::injectKey(platform::vk::Shift, true);
                    // Letter keys have the capital's code whichever case is typed, so "e" is sent
                    // as the key "E" with the text "e". Only the "F" is wrapped in Shift.
                    platform::injectKeyStroke(upper ? *c : *c - 'a' + 'A', text);
                    if (upper) platform::injectKey(platform::vk::Shift, false);
                }
                break;
            case 4:
                check(sketch->getTyped() == ZString("Fenwix"), "the typed keys");
                clickAt(*palette, 40, 12 + 2 * 44 + 18);  // Blue, for the marks that follow
                break;
            case 5:
                clickAt(*sketch, 160, 200);
                clickAt(*sketch, 240, 190);
                break;
            case 6:
                // Three marks from step 2 and two from step 5.
                check(sketch->getMarkCount() == 5, "the marks in blue");
                takeScreenshot();
                clickAt(*palette, 60, 210);  // Quit
                break;
            default:
                // The Quit click should end the run before this. The step has already been
                // advanced by the switch, so the test first holds on the pass that entered with
                // 200, and a button that does not work ends in a failure instead of an endless
                // run.
                if (step > 200) {
                    check(false, "the Quit button");
                    quit();
                }
                break;
        }
    }

    Options options;
    SketchWindow* sketch = nullptr;
    PaletteWindow* palette = nullptr;
    std::uint32_t startTime = 0;
    int step = 0;
    std::string failure;
};

// An option that needs a value is accepted only if another argument follows, so a trailing
// --seconds prints the usage text. A value that is not a number reads as 0, which means no limit.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--self-test") == 0) {
            options.selfTest = true;
        } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            options.seconds = std::strtol(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            options.screenshot = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: framework_demo [--self-test] [--seconds N] [--screenshot FILE]\n");
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return 2;
    // Chosen before the host starts and before the application first reads the clock for its start
    // time.
    if (options.selfTest) platform::useSimulatedClock();
    platform::startHost("Fenwix Demo");
    auto* application = new DemoApplication(options);
    application->setName("Fenwix Demo");
    application->run();
    // The application's destructor ends the process.
    delete application;
    return 0;
}
