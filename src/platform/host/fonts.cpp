// Font descriptions: the 60-byte LOGFONTA layout, the system GUI font, face fallback through
// fontconfig, and measuring through pango (realised fonts are cached, not rebuilt per call).
#include "fonts.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "font_engine.h"

namespace platform {
namespace {

// Stores the low byte first whatever the byte order of the machine: -11 becomes F5 FF FF FF. The
// cast to unsigned gives a negative value its two's complement bits before the shifts.
void put32(unsigned char* p, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    p[0] = v & 0xFF;
    p[1] = (v >> 8) & 0xFF;
    p[2] = (v >> 16) & 0xFF;
    p[3] = (v >> 24) & 0xFF;
}

// Inverse of put32. Each byte is widened to an unsigned 32-bit value first; a plain byte would be
// promoted to int, and a top byte of 0x80 or more would be shifted into the sign bit.
std::int32_t get32(const unsigned char* p) {
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                                     (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24));
}

// The family fontconfig chooses for a name or a generic family ("sans-serif").
std::string matchedFamily(const char* name) {
    std::string result;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(""));
    if (pattern == nullptr) return result;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    // FcFontMatch expects both substitutions beforehand: the first applies the configuration's
    // rules (aliases for the generic names among them), the second fills in properties left unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult status = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &status);
    FcChar8* family = nullptr;
    // The family string belongs to the matched pattern, so it is copied into the result before
    // that pattern is destroyed.
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
        result = reinterpret_cast<const char*>(family);
    }
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return result;
}

// The installed family of exactly that name (fontconfig compares without regard to case), or "".
std::string installedFamily(const char* name) {
    std::string result;
    if (name[0] == '\0') return result;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (pattern != nullptr && objects != nullptr) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
        FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
        if (fonts != nullptr) {
            for (int i = 0; i < fonts->nfont && result.empty(); ++i) {
                FcChar8* family = nullptr;
                // One font may carry several family names, for instance in different languages, so
                // the index runs until fontconfig has no further value.
                for (int k = 0;
                     FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &family) == FcResultMatch;
                     ++k) {
                    if (strcasecmp(reinterpret_cast<const char*>(family), name) == 0) {
                        result = reinterpret_cast<const char*>(family);
                        break;
                    }
                }
            }
            FcFontSetDestroy(fonts);
        }
    }
    if (objects != nullptr) FcObjectSetDestroy(objects);
    if (pattern != nullptr) FcPatternDestroy(pattern);
    return result;
}

// Remembers the answer for each generic name, so the match runs once per name. The reference
// points into the vector: a later call that adds an entry can move it, so copy the string if it is
// to be kept.
const std::string& defaultFamily(const char* generic) {
    static std::vector<std::pair<std::string, std::string>> known;
    for (const auto& k : known) {
        if (k.first == generic) return k.second;
    }
    std::string family = matchedFamily(generic);
    // With no match at all a fixed name is remembered in its place, so the family returned is not
    // empty.
    if (family.empty()) family = "DejaVu Sans";
    known.emplace_back(generic, std::move(family));
    return known.back().second;
}

const std::string& interfaceFamily() {
    // The interface's pixel layouts (labels of 80 pixels, a status line 12 pixels high) were
    // made for the narrow sans faces of the desktop they come from. A face with those metrics
    // keeps every label whole; fontconfig's default sans (often a wider one) is the fallback.
    static const std::string family = [] {
        // The order is the preference: the first installed candidate wins. The lambda returns a
        // string by value, so the result kept in the static does not depend on the list in
        // defaultFamily.
        for (const char* candidate : {"Liberation Sans", "Arimo"}) {
            std::string installed = installedFamily(candidate);
            if (!installed.empty()) return installed;
        }
        return defaultFamily("sans-serif");
    }();
    return family;
}

// Face name -> the family that draws it; looked up once per distinct name and pitch.
const std::string& resolveFace(const char* face, std::uint8_t pitchAndFamily) {
    static std::vector<std::pair<std::string, std::string>> known;
    // The pitch byte is part of the key because a missing face resolves differently with it: the
    // same name can end as monospace, serif or the interface face.
    std::string key(face);
    key += '\x01';
    key += static_cast<char>(pitchAndFamily);
    for (const auto& k : known) {
        if (k.first == key) return k.second;
    }
    std::string family = installedFamily(face);
    if (family.empty()) {
        // The low two bits are the pitch, the high four the family. Fixed pitch is tested first
        // and outweighs the family: 0x11 (fixed, roman) gives monospace, 0x12 (variable, roman)
        // serif, 0x22 (variable, swiss) sans-serif.
        const std::uint8_t pitch = pitchAndFamily & 3, kind = pitchAndFamily & 0xF0;
        const char* generic = pitch == fontpitch::Fixed || kind == fontpitch::FamilyModern
                                  ? "monospace"
                              : kind == fontpitch::FamilyRoman ? "serif"
                                                               : "sans-serif";
        // A sans face that is not here (the desktop's dialog faces among them) is drawn in the
        // interface face.
        family =
            std::strcmp(generic, "sans-serif") == 0 ? interfaceFamily() : defaultFamily(generic);
    }
    known.emplace_back(std::move(key), std::move(family));
    return known.back().second;
}

// The length is bounded by the field, so a name that fills all 32 bytes without a terminator is
// not read past its end.
std::string terminatedFace(const FontDescription& font) {
    return std::string(font.faceName, strnlen(font.faceName, sizeof font.faceName));
}

}  // namespace

// --- the stored form ---

void writeFontDescription(const FontDescription& font, unsigned char out[fontDescriptionBytes]) {
    // The offsets are the stored format: five 32-bit values at 0 to 19, eight single bytes at 20
    // to 27, the name at 28 to 59. readFontDescription must use the same ones.
    put32(out + 0, font.height);
    put32(out + 4, font.width);
    put32(out + 8, font.escapement);
    put32(out + 12, font.orientation);
    put32(out + 16, font.weight);
    out[20] = font.italic;
    out[21] = font.underline;
    out[22] = font.strikeOut;
    out[23] = font.charSet;
    out[24] = font.outPrecision;
    out[25] = font.clipPrecision;
    out[26] = font.quality;
    out[27] = font.pitchAndFamily;
    // All 32 bytes are written, including whatever follows the terminator.
    std::memcpy(out + 28, font.faceName, 32);
}

FontDescription readFontDescription(const unsigned char in[fontDescriptionBytes]) {
    FontDescription font;
    font.height = get32(in + 0);
    font.width = get32(in + 4);
    font.escapement = get32(in + 8);
    font.orientation = get32(in + 12);
    font.weight = get32(in + 16);
    font.italic = in[20];
    font.underline = in[21];
    font.strikeOut = in[22];
    font.charSet = in[23];
    font.outPrecision = in[24];
    font.clipPrecision = in[25];
    font.quality = in[26];
    font.pitchAndFamily = in[27];
    std::memcpy(font.faceName, in + 28, 32);
    font.faceName[31] = '\0';
    return font;
}

// The field is cleared before the name is read, so the name must not point into the same
// description's faceName. Copying at most 31 bytes leaves the last one zero as terminator.
void setFaceName(FontDescription& font, const char* name) {
    std::memset(font.faceName, 0, sizeof font.faceName);
    if (name != nullptr) std::memcpy(font.faceName, name, strnlen(name, sizeof font.faceName - 1));
}

FontDescription systemGuiFont() {
    FontDescription font;
    font.height = -11;
    font.weight = 400;
    font.charSet = 0;
    font.pitchAndFamily = fontpitch::Variable | fontpitch::FamilySwiss;
    setFaceName(font, interfaceFamily().c_str());
    return font;
}

int mulDivRounded(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    long long product = static_cast<long long>(number) * numerator;
    // The sign is moved to the product, so that half the divisor can be added to a magnitude and
    // halves round away from zero. 8 * 96 / 72 is (768 + 36) / 72 = 11; -5 * 1 / 2 is -((5 + 1) /
    // 2) = -3.
    long long d = denominator;
    if (d < 0) {
        d = -d;
        product = -product;
    }
    const long long magnitude = ((product < 0 ? -product : product) + d / 2) / d;
    const long long result = product < 0 ? -magnitude : magnitude;
    // A quotient that does not fit an int also gives -1, which a caller cannot tell from a true
    // result of -1.
    if (result > INT_MAX || result < INT_MIN) return -1;
    return static_cast<int>(result);
}

int fontHeightForPoints(int points, int dotsPerInch) {
    // The minus sign makes it a character height (em); a positive value would be taken as a cell
    // height and give a smaller font.
    return -mulDivRounded(points, dotsPerInch, 72);
}

const char* resolvedFaceName(const FontDescription& font) {
    // The temporary name may die here: the pointer leads into the list kept by resolveFace, not
    // into the temporary. As that list can grow, use or copy the name before resolving another
    // face.
    return resolveFace(terminatedFace(font).c_str(), font.pitchAndFamily).c_str();
}

// --- the engine ---

namespace fontengine {
namespace {

constexpr int defaultEm = 12;
// Larger fonts than this are drawn at this size: a streamed description may hold any height.
constexpr int largestEm = 2048;
// When more than this many different fonts are used in turn, each use can push out the one needed
// next, and fonts are built again and again.
constexpr int cacheSize = 16;

struct Engine {
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    PangoLayout* measuring = nullptr;  // one layout for every measurement

    Engine() {
        FcInit();
        fontMap = pango_cairo_font_map_new();
        context = pango_font_map_create_context(fontMap);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        // The sizes set in build are absolute (device units), so this resolution does not scale
        // them.
        pango_cairo_context_set_resolution(context, 96.0);
        measuring = pango_layout_new(context);
    }
    ~Engine() {
        g_object_unref(measuring);
        g_object_unref(context);
        g_object_unref(fontMap);
    }
};

// Built on first use and shared from then on, so fontconfig and the font map are not set up until
// some text is measured or drawn.
Engine& engine() {
    static Engine e;
    return e;
}

// The key holds just the fields that build reads. Descriptions that differ only in width,
// escapement or character set share one slot. If build comes to depend on another field, it must
// be added here, in sameKey and to the copies in build.
struct Slot {
    bool used = false;
    unsigned long lastUse = 0;
    // What the realised font depends on.
    std::int32_t height = 0, weight = 0;
    std::uint8_t italic = 0, underline = 0, strikeOut = 0, pitchAndFamily = 0;
    char face[32] = {};
    RealisedFont font;
};

Slot slots[cacheSize];
unsigned long useCounter = 0;

bool sameKey(const Slot& s, const FontDescription& f) {
    return s.used && s.height == f.height && s.weight == f.weight && s.italic == f.italic &&
           s.underline == f.underline && s.strikeOut == f.strikeOut &&
           s.pitchAndFamily == f.pitchAndFamily && std::strncmp(s.face, f.faceName, 32) == 0;
}

// Clears the pointers after releasing, so that a slot never filled, or already dropped, can be
// passed again.
void dropFont(RealisedFont& r) {
    if (r.description != nullptr) pango_font_description_free(r.description);
    if (r.attributes != nullptr) pango_attr_list_unref(r.attributes);
    r.description = nullptr;
    r.attributes = nullptr;
}

// Line height, ascent and the advance of 'x' of one description, from a one-line layout.
FontMetrics measureDescription(PangoFontDescription* description) {
    PangoLayout* layout = engine().measuring;
    // The layout is shared with characterAdvance. Each user sets attributes, font, width and text
    // itself, so nothing left from an earlier measurement counts. Width -1 means no wrapping.
    pango_layout_set_attributes(layout, nullptr);
    pango_layout_set_font_description(layout, description);
    pango_layout_set_width(layout, -1);
    pango_layout_set_text(layout, "x", 1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    FontMetrics m;
    // PANGO_PIXELS rounds to the nearest pixel. The descent is taken as the difference rather than
    // rounded by itself, so ascent + descent equals the height exactly.
    m.height = PANGO_PIXELS(logical.height);
    m.ascent = PANGO_PIXELS(pango_layout_get_baseline(layout));
    m.descent = m.height - m.ascent;
    m.averageWidth = PANGO_PIXELS(logical.width);
    return m;
}

// Refills a slot. The old pango objects go first, which is what ends the life of a reference
// handed out earlier by realise.
void build(Slot& s, const FontDescription& f) {
    dropFont(s.font);
    s.height = f.height;
    s.weight = f.weight;
    s.italic = f.italic;
    s.underline = f.underline;
    s.strikeOut = f.strikeOut;
    s.pitchAndFamily = f.pitchAndFamily;
    std::memcpy(s.face, f.faceName, 32);
    s.face[31] = '\0';

    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, resolvedFaceName(f));
    // Zero and negative weights count as 400; others are held within 100 to 1000, so 50 becomes
    // 100 and 1200 becomes 1000.
    pango_font_description_set_weight(
        d, static_cast<PangoWeight>(f.weight <= 0 ? 400 : std::clamp<int>(f.weight, 100, 1000)));
    pango_font_description_set_style(d, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // Widened before negating, since the smallest 32-bit height has no positive counterpart in 32
    // bits.
    long long em = f.height < 0 ? -static_cast<long long>(f.height) : f.height;
    if (em == 0) em = defaultEm;
    em = std::min<long long>(em, largestEm);
    pango_font_description_set_absolute_size(d, static_cast<double>(em) * PANGO_SCALE);
    if (f.height > 0) {
        // A positive height is the cell (ascent + descent): the largest em whose cell fits it,
        // starting from the proportional guess (hinting rounds ascent and descent apart).
        const FontMetrics cell = measureDescription(d);
        if (cell.height > 0) {
            // Leaves the description at the size it tried, hence the final setting of the size
            // after the search.
            auto cellAt = [&](long long size) {
                pango_font_description_set_absolute_size(d,
                                                         static_cast<double>(size) * PANGO_SCALE);
                return measureDescription(d).height;
            };
            // For a height of 20 whose em of 20 measures a cell of 23, the guess is (400 + 11) /
            // 23 = 17. The loops then step down while the cell is too tall, or up while the next
            // size still fits, at most 8 steps each and not below 1.
            long long size = std::max<long long>(1, (em * em + cell.height / 2) / cell.height);
            for (int step = 0; step < 8 && size > 1 && cellAt(size) > f.height; ++step) --size;
            for (int step = 0; step < 8 && cellAt(size + 1) <= f.height; ++step) ++size;
            pango_font_description_set_absolute_size(d, static_cast<double>(size) * PANGO_SCALE);
        }
    }
    // The slot owns the description from here; dropFont frees it.
    s.font.description = d;
    // Characters are placed by their own advances, without kerning or ligatures, as GDI places
    // them: so drawn text is exactly as wide as the sum of its measured advances.
    s.font.attributes = pango_attr_list_new();
    // The list takes ownership of each attribute inserted, so none is freed separately.
    pango_attr_list_insert(s.font.attributes,
                           pango_attr_font_features_new("kern 0, liga 0, clig 0"));
    if (f.underline) {
        pango_attr_list_insert(s.font.attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    if (f.strikeOut) pango_attr_list_insert(s.font.attributes, pango_attr_strikethrough_new(TRUE));
    s.font.metrics = measureDescription(d);
    // The marker is -1 because 0 is a real advance (control characters). The array has no initial
    // values of its own, so this must run before characterAdvance reads it.
    std::fill(std::begin(s.font.advances), std::end(s.font.advances), -1);
    s.used = true;
}

// Code page 1252 at 0x80..0x9F; the other bytes are their own code points.
constexpr char16_t windows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes at most three bytes, enough for code points below 0x10000; the table above goes no higher
// than 0x2122. 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t codePoint(unsigned char c) {
    return c >= 0x80 && c < 0xA0 ? windows1252[c - 0x80] : c;
}

}  // namespace

PangoContext* context() {
    return engine().context;
}

RealisedFont& realise(const FontDescription& font) {
    engine();
    ++useCounter;
    // A match in any slot ends the search. Otherwise an unused slot is preferred, and once one is
    // chosen no used slot replaces it; with all in use, the one with the smallest lastUse is
    // rebuilt.
    Slot* oldest = &slots[0];
    for (Slot& s : slots) {
        if (sameKey(s, font)) {
            s.lastUse = useCounter;
            return s.font;
        }
        if (!s.used || (oldest->used && s.lastUse < oldest->lastUse)) oldest = &s;
    }
    build(*oldest, font);
    oldest->lastUse = useCounter;
    return oldest->font;
}

void fromUtf8(const char* text, std::size_t length, std::string& out) {
    // The output is cleared before the input is read, so `text` must not point into `out`.
    out.clear();
    for (std::size_t i = 0; i < length;) {
        const auto c = static_cast<unsigned char>(text[i++]);
        if ((c & 0xC0) == 0x80 || c >= 0xF8) continue;  // not the start of a character
        char32_t cp = c;
        int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 3;
        // Keeps the value bits of the lead byte: 5, 4 or 3 for one, two or three following bytes.
        // E2 82 AC starts as 2, grows to 0x82 and then 0x20AC, which the table finds at index 0:
        // byte 0x80.
        if (extra > 0) cp = c & (0x3F >> extra);
        // Stops at the first byte that is not a continuation without consuming it, so after a
        // sequence cut short the next character is still read from its own start.
        for (int k = 0; k < extra && i < length && (text[i] & 0xC0) == 0x80; ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        // Must come before the copy below: code point 0x85 passed through as a byte would turn
        // into the ellipsis that the code page has there.
        if (cp == 0 || (cp >= 0x80 && cp < 0xA0)) continue;  // C1 controls have no place
        if (cp < 0x100) {
            out += static_cast<char>(cp);
            continue;
        }
        for (int b = 0; b < 32; ++b)
            if (windows1252[b] == cp) out += static_cast<char>(0x80 + b);
    }
}

void toUtf8(const char* text, std::size_t length, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Each input byte yields exactly one character; a zero byte becomes a space.
        appendUtf8(out, c == 0 ? char32_t(' ') : codePoint(c));
    }
}

}  // namespace fontengine

FontMetrics measureFont(const FontDescription& font) {
    // The metrics are returned by value, so they stay good after the slot is reused.
    return fontengine::realise(font).metrics;
}

int characterAdvance(const FontDescription& font, unsigned char character) {
    fontengine::RealisedFont& r = fontengine::realise(font);
    // Refers into the cached font, so realise must not be called again before the result is
    // stored: it could give the slot to another font.
    int& advance = r.advances[character];
    if (advance >= 0) return advance;
    const char32_t c = fontengine::codePoint(character);
    // Tested on the code point, not the byte: byte 0x80 is 0x20AC and gets measured, while byte
    // 0x81, which maps to itself, counts as a control character.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
        advance = 0;
        return advance;
    }
    std::string utf8;
    fontengine::appendUtf8(utf8, c);
    PangoLayout* layout = fontengine::engine().measuring;
    pango_layout_set_attributes(layout, nullptr);
    pango_layout_set_font_description(layout, r.description);
    pango_layout_set_width(layout, -1);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    // A negative width would look like "not measured yet" in the cache, so 0 is the least stored.
    advance = std::max(0, PANGO_PIXELS(logical.width));
    return advance;
}

int textAdvance(const FontDescription& font, const char* text, std::size_t length) {
    if (text == nullptr) return 0;
    // Summed in 64 bits and capped at INT_MAX, so a very long text cannot wrap to a negative
    // width.
    long long sum = 0;
    for (std::size_t i = 0; i < length; ++i) {
        sum += characterAdvance(font, static_cast<unsigned char>(text[i]));
    }
    return static_cast<int>(std::min<long long>(sum, INT_MAX));
}

namespace {
// Strict UTF-8: no stray continuation byte, no sequence cut short, no overlong form, nothing
// beyond U+10FFFF and no surrogate.
bool isUtf8(const std::string& text) {
    // Indexed by the number of following bytes: the smallest code point that needs that many. C0
    // AF decodes to 0x2F, below 0x80, and is refused as overlong.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80             ? 0
                          : (c & 0xE0) == 0xC0 ? 1
                          : (c & 0xF0) == 0xE0 ? 2
                          : (c & 0xF8) == 0xF0 ? 3
                                               : -1;
        // Compares with the bytes that remain, so the loop below cannot index past the end. A lone
        // E9 at the end needs three bytes, has one, and fails.
        if (extra < 0 || text.size() - i < static_cast<std::size_t>(extra) + 1) return false;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}
}  // namespace

std::string systemTextAsText(const std::string& text) {
    // The two bytes C3 A9 are valid UTF-8 and become the single byte E9; a lone E9 is not valid
    // and stays. The test sees only the bytes, so 8-bit text that happens to form valid UTF-8 is
    // converted too.
    if (!isUtf8(text)) return text;
    std::string out;
    fontengine::fromUtf8(text.data(), text.size(), out);
    return out;
}

}  // namespace platform

// fontconfig loses a few hundred bytes while it parses its configuration, once per process.
// Sanitizer builds would report that as our leak; this tells the leak checker otherwise (the
// function is only ever called by the sanitizer runtime).
extern "C" const char* __lsan_default_suppressions() {
    // Applies to any leak whose call stack passes through that library, so a pattern or font set
    // that the functions above failed to destroy would go unreported as well. Keep each create and
    // destroy paired by hand.
    return "leak:libfontconfig.so\n";
}
