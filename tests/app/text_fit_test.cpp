// Every text the game lays out fits its box in the interface face: the labels, prices and notes
// of the order form, the About and preferences dialogs' buttons, boxes and texts, and the status
// line at the bottom of the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AboutDialog.h"
#include "PrefsDialog.h"
#include "ZApplication.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZFont.h"
#include "ZOrderFormDialog.h"
#include "ZStaticText.h"
#include "drawing.h"
#include "fonts.h"
#include "game_fixture.h"
#include "host.h"
#include "text.h"

namespace {
int red(platform::Pixel p) {
    return static_cast<int>((p >> 16) & 0xFF);
}
int green(platform::Pixel p) {
    return static_cast<int>((p >> 8) & 0xFF);
}
int blue(platform::Pixel p) {
    return static_cast<int>(p & 0xFF);
}

void pump() {
    for (int i = 0; i < 100000 && gApplication->doOneEvent(); ++i) {
    }
}

std::string describe(const ZRectangle& r) {
    return std::to_string(r.getLeft()) + "," + std::to_string(r.getTop()) + " " +
           std::to_string(r.getWidth()) + "x" + std::to_string(r.getHeight());
}

// Each text of the window's controls against its box. A static text shows all its lines within
// its box, and one laid out one line high shows its text on that one line; a button's title and
// a check box's title (the interface face at 8 points) leave room for the frame or the box.
void expectTextsFit(ZWindow& window, const char* windowName) {
    const ZBag& controls = window.getControls();
    int texts = 0;
    for (std::int32_t i = 0; i < controls.getCount(); ++i) {
        auto* control = static_cast<ZControl*>(controls.getAt(i));
        const ZRectangle& box = control->getBounds();
        if (auto* staticText = dynamic_cast<ZStaticText*>(control)) {
            const ZString& text = staticText->getText();
            if (text.getLength() == 0) continue;
            ++texts;
            ZFont& font = staticText->getTextElement().getFont();
            const platform::FontDescription* native = font.getNative();
            ASSERT_NE(native, nullptr);
            const platform::TextExtent extent =
                platform::measureText(*native, text.getText(),
                                      static_cast<std::size_t>(text.getLength()), box.getWidth());
            const int lineHeight = platform::measureFont(*native).height;
            EXPECT_LE(extent.width, box.getWidth())
                << windowName << ": \"" << text.getText() << "\" in " << describe(box);
            if (box.getHeight() < 2 * lineHeight) {
                // One line high: the whole text on that line.
                EXPECT_EQ(extent.lines, 1)
                    << windowName << ": \"" << text.getText() << "\" wraps in " << describe(box);
            } else {
                EXPECT_LE(extent.height, box.getHeight())
                    << windowName << ": \"" << text.getText() << "\" in " << describe(box);
            }
            continue;
        }
        const ZString* title = nullptr;
        int room = 0;
        if (auto* box2 = dynamic_cast<ZCheckBox*>(control)) {
            title = &box2->getTitle();
            room = box.getWidth() - 20;  // the 13-pixel box and the gap after it
        } else if (auto* button = dynamic_cast<ZButton*>(control)) {
            title = &button->getTitle();
            room = box.getWidth() - 8;  // the frame and the focus mark
        }
        if (title == nullptr || title->getLength() == 0) continue;
        ++texts;
        const platform::FontDescription font = platform::systemGuiFont();
        const platform::TextExtent extent = platform::measureText(
            font, title->getText(), static_cast<std::size_t>(title->getLength()), 0);
        EXPECT_LE(extent.width, room)
            << windowName << ": \"" << title->getText() << "\" in " << describe(box);
        EXPECT_LE(platform::measureFont(font).height, box.getHeight())
            << windowName << ": \"" << title->getText() << "\" in " << describe(box);
    }
    EXPECT_GT(texts, 0) << windowName;
}

// The rows of the display's area that hold yellow ink the background picture does not have.
int inkRowsShown(int left, int top, int width, int height) {
    const platform::PixelView display = platform::displayPixels();
    int rows = 0;
    for (int y = top; y < top + height && y < display.height; ++y) {
        bool ink = false;
        for (int x = left; x < left + width && !ink; ++x) {
            const platform::Pixel shown = platform::pixelRGB(display.row(y)[x]);
            ink = shown != GameTest::picturePixel("Back", x, y) && red(shown) > 0xC0 &&
                  green(shown) > 0xC0 && blue(shown) < 0x40;
        }
        if (ink) ++rows;
    }
    return rows;
}

// The rows of ink of the text drawn where nothing cuts it.
int inkRowsOfText(const char* text, const platform::FontDescription& font) {
    platform::DrawingContext context;
    EXPECT_TRUE(context.createBitmap(200, 60));
    platform::TextStyle style;
    style.font = font;
    style.colour = platform::makePixel(0xFF, 0xFF, 0);
    platform::drawText(context, text, std::char_traits<char>::length(text),
                       platform::makeRect(10, 10, 180, 40), style);
    const platform::PixelView pixels = context.pixels();
    int rows = 0;
    for (int y = 0; y < pixels.height; ++y) {
        bool ink = false;
        for (int x = 0; x < pixels.width && !ink; ++x) ink = red(pixels.row(y)[x]) > 0xC0;
        if (ink) ++rows;
    }
    return rows;
}
}  // namespace

class TextFit : public GameTest {};

TEST_F(TextFit, EveryTextOfTheDialogsFitsItsBox) {
    play([&](KolbiWindow&) {
        auto* about = new AboutDialog();
        about->open();
        pump();
        expectTextsFit(*about, "About");
        auto* form = new ZOrderFormDialog();
        form->setUnitPrice(AboutDialog::kPricePerCopy);
        form->open();
        pump();
        expectTextsFit(*form, "order form");
        EXPECT_STREQ(form->getUnitPriceText()->getText().getText(), "Unit Price: $20.00");
        form->close();
        about->close();
        auto* prefs = ZThing::assign(new PrefsDialog());
        prefs->open();
        pump();
        expectTextsFit(*prefs, "preferences");
        prefs->close();
        ZThing::unassign(prefs);
        pump();
    });
}

TEST_F(TextFit, TheStatusLineShowsItsTextsWhole) {
    std::vector<std::string> rows(kBoardRows, std::string(kBoardColumns, '#'));
    rows[6][2] = 'S';
    writeLevel(100, rows);
    play([&](KolbiWindow& window) {
        window.setExpertMode(true);
        window.setLevelNumber(100);
        window.startGame();
        ZFont font;
        font.setToDefault();
        font.setSize(9);
        ASSERT_NE(font.getNative(), nullptr);
        // "Expert Mode" reaches below its baseline (p); the level number stands on it.
        EXPECT_EQ(inkRowsShown(16, 440, 120, 40), inkRowsOfText("Expert Mode", *font.getNative()));
        EXPECT_EQ(inkRowsShown(620, 440, 20, 40), inkRowsOfText("100", *font.getNative()));
    });
}

TEST_F(TextFit, ALevelTextIsNamedByItsTitleAtTheLeftOfTheStatusLineShortenedToItsBox) {
    std::string rows;
    for (int y = 0; y < kBoardRows; ++y)
        rows += y == 6 ? "##SX################\n" : "####################\n";
    const struct {
        const char* title;
        const char* shown;  // nullptr: shortened
    } cases[] = {
        {"Jumpy", "Jumpy"},
        {"Caf\xC3\xA9", "Caf\xE9"},  // a title in UTF-8, as text editors write it
        {"A title far too long for the strip left of the key hints, in any face", nullptr},
    };
    for (const auto& c : cases) {
        folder.writeBytes("own.txt", std::string("; ") + c.title + "\n" + rows);
        play([&](KolbiWindow& window) {
            ASSERT_TRUE(window.startLevelFile(folder.at("own.txt").c_str()));
            ZFont font;
            font.setToDefault();
            font.setSize(9);
            ASSERT_NE(font.getNative(), nullptr);
            if (c.shown != nullptr) {
                EXPECT_STREQ(window.getLevelText().title.getText(), c.shown);
                EXPECT_EQ(inkRowsShown(16, 440, 148, 40),
                          inkRowsOfText(c.shown, *font.getNative()));
            } else {
                EXPECT_GT(inkRowsShown(16, 440, 148, 40), 0) << c.title;
            }
            // Nothing of it over the key hints and the best time, no number, no label "LEVEL".
            EXPECT_EQ(inkRowsShown(164, 440, 476, 40), 0) << c.title;
            const platform::PixelView display = platform::displayPixels();
            for (int y = 464; y < 480; ++y)
                for (int x = 582; x < 640; ++x)
                    ASSERT_EQ(platform::pixelRGB(display.row(y)[x]),
                              platform::pixelRGB(display.row(y)[150]))
                        << x << "," << y;
        });
    }
}
