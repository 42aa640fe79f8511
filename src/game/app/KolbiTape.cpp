// The tape's text form: header lines, one line per input event, the end line.
#include "KolbiTape.h"

#include <sstream>

#include "ZFile.h"
#include "ZString.h"
#include "input.h"
#include "level_text.h"

namespace {
using platform::InputKind;
namespace vk = platform::vk;

// In bytes, 16 MiB; load compares the file's size with it before making a buffer of that size.
constexpr int kLongestTape = 16 * 1024 * 1024;

// Keys a player uses in play have names; every other key is written as its number.
struct KeyName {
    int key;
    const char* name;
};
// Read in both directions, by keyName when a tape is written and by keyOfName when it is parsed,
// so renaming a key here makes tapes with the old name unreadable.
constexpr KeyName kKeyNames[] = {
    {vk::Left, "left"},
    {vk::Right, "right"},
    {vk::Up, "up"},
    {vk::Down, "down"},
    {vk::Space, "space"},
    {vk::Escape, "escape"},
    {vk::Return, "return"},
    {vk::LeftButton, "left-button"},
    {vk::RightButton, "right-button"},
    {vk::MiddleButton, "middle-button"},
};

std::string keyName(int key) {
    for (const KeyName& k : kKeyNames)
        if (k.key == key) return k.name;
    return std::to_string(key);
}

// The named keys are tried first, then a decimal number from 0 to 255. The limit of three digits
// keeps stoi from overflowing. A number such as 300 is stored in key before the answer is false,
// so key means something only after true.
bool keyOfName(const std::string& name, int& key) {
    for (const KeyName& k : kKeyNames)
        if (name == k.name) {
            key = k.key;
            return true;
        }
    if (name.empty() || name.size() > 3 ||
        name.find_first_not_of("0123456789") != std::string::npos)
        return false;
    key = std::stoi(name);
    return key >= 0 && key <= 255;
}

struct KindName {
    InputKind kind;
    const char* name;
};
// Also used both ways, by kindName and parseEvent; these words are part of the tape format.
constexpr KindName kKindNames[] = {
    {InputKind::KeyDown, "key-down"},
    {InputKind::KeyUp, "key-up"},
    {InputKind::Text, "text"},
    {InputKind::PointerMove, "move"},
    {InputKind::ButtonDown, "button-down"},
    {InputKind::ButtonUp, "button-up"},
    {InputKind::Focus, "focus"},
};

const char* kindName(InputKind kind) {
    for (const KindName& k : kKindNames)
        if (k.kind == kind) return k.name;
    return "?";
}

// Typed text as hexadecimal bytes, so that a space or a line end cannot break the line.
std::string hexOf(const std::string& text) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // Unsigned, because a negative char would give a negative index into the digits. A space
    // becomes "20", and the two bytes c3 a9 become "c3a9".
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Takes 1 to 32 bytes, two digits each, in either letter case. After a false answer the text may
// hold the bytes read up to the bad digit.
bool textOfHex(const std::string& hex, std::string& text) {
    if (hex.empty() || hex.size() % 2 != 0 || hex.size() > 64) return false;
    text.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int value = 0;
        for (std::size_t j = i; j < i + 2; ++j) {
            const char c = hex[j];
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0) return false;
            // For "4a" the value goes from 4 to 4 * 16 + 10 = 74.
            value = value * 16 + d;
        }
        text += static_cast<char>(value);
    }
    return true;
}

// A whole decimal number in 0..limit.
bool readNumber(std::istringstream& in, unsigned long long limit, unsigned long long& value) {
    // Ten digits are enough for 4294967295 and too few to overflow stoull, and the digit test
    // shuts out signs, which stoull would accept. As in keyOfName, a number above the limit is
    // stored although the answer is false.
    std::string word;
    if (!(in >> word) || word.empty() || word.size() > 10 ||
        word.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoull(word);
    return value <= limit;
}

bool readOnOff(std::istringstream& in, bool& value) {
    std::string word;
    if (!(in >> word)) return false;
    if (word != "on" && word != "off") return false;
    value = word == "on";
    return true;
}

// Spaces may remain, another word may not. The parsers finish with this, so a line with something
// extra at its end is refused rather than partly understood.
bool atLineEnd(std::istringstream& in) {
    std::string rest;
    return !(in >> rest);
}

// Reads back what describe writes, such as "finished time 1500 energy 200 lives 3", with the words
// in exactly that order. Each limit is the largest value of the field it goes into, so the casts
// below lose nothing.
bool parseEnd(std::istringstream& in, KolbiTapeEnd& end) {
    std::string word;
    unsigned long long time = 0, energy = 0, lives = 0;
    if (!(in >> word) || (word != "finished" && word != "unfinished")) return false;
    end.finished = word == "finished";
    if (!(in >> word) || word != "time" || !readNumber(in, 0xFFFFFFFFull, time)) return false;
    if (!(in >> word) || word != "energy" || !readNumber(in, 0x7FFFFFFFull, energy)) return false;
    if (!(in >> word) || word != "lives" || !readNumber(in, 0x7FFF, lives)) return false;
    end.time = static_cast<std::uint32_t>(time);
    end.energy = static_cast<std::int32_t>(energy);
    end.lives = static_cast<std::int16_t>(lives);
    return atLineEnd(in);
}

// The time in front has already been taken off the line by parse; what is left here is the kind
// and its values, in the order format writes them.
bool parseEvent(std::istringstream& in, KolbiTapeEvent& event) {
    std::string kind;
    if (!(in >> kind)) return false;
    platform::InputEvent& e = event.input;
    bool known = false;
    for (const KindName& k : kKindNames)
        if (kind == k.name) {
            e.kind = k.kind;
            known = true;
        }
    if (!known) return false;
    unsigned long long x = 0, y = 0, clicks = 1;
    std::string word;
    switch (e.kind) {
        case InputKind::KeyDown:
        case InputKind::KeyUp:
            if (!(in >> word) || !keyOfName(word, e.key)) return false;
            // The word "repeat" is optional, and its absence leaves the event's repeat flag as it
            // was.
            if (in >> word) {
                if (word != "repeat") return false;
                e.repeat = true;
            }
            return atLineEnd(in);
        case InputKind::Text:
            return (in >> word) && textOfHex(word, e.text) && atLineEnd(in);
        case InputKind::PointerMove:
            if (!readNumber(in, 4095, x) || !readNumber(in, 4095, y)) return false;
            e.x = static_cast<int>(x);
            e.y = static_cast<int>(y);
            return atLineEnd(in);
        case InputKind::ButtonDown:
        case InputKind::ButtonUp:
            if (!(in >> word) || !keyOfName(word, e.key)) return false;
            // keyOfName accepts every key name and number, so the key has to be narrowed to the
            // three buttons here.
            if (e.key != vk::LeftButton && e.key != vk::RightButton && e.key != vk::MiddleButton)
                return false;
            if (!readNumber(in, 4095, x) || !readNumber(in, 4095, y) || !readNumber(in, 3, clicks))
                return false;
            e.x = static_cast<int>(x);
            e.y = static_cast<int>(y);
            e.clicks = static_cast<int>(clicks);
            return atLineEnd(in);
        case InputKind::Focus: {
            bool gained = false;
            if (!readOnOff(in, gained)) return false;
            // A focus event has no field of its own for this: the key carries 1 for gained and 0
            // for lost, and format turns it back into on or off.
            e.key = gained ? 1 : 0;
            return atLineEnd(in);
        }
    }
    return false;
}
}  // namespace

// Has no "end" in front; format adds that word, and parse takes it off again before parseEnd sees
// the rest.
std::string KolbiTapeEnd::describe() const {
    return std::string(finished ? "finished" : "unfinished") + " time " + std::to_string(time) +
           " energy " + std::to_string(energy) + " lives " + std::to_string(lives);
}

// The tape line has to come first and the end line last, since parse refuses any other order for
// these two. Events are written as they stand in the vector and must already be in order of time
// to be read back.
std::string KolbiTape::format() const {
    std::ostringstream out;
    auto onOff = [](bool value) { return value ? "on" : "off"; };
    out << "kolbi-tape 1\n";
    out << "level " << level << "\n";
    // Cuts the board into rows of kBoardColumns characters, 260 of them giving 13 lines. An empty
    // board writes no line, and characters beyond the last full row are not written.
    for (std::size_t row = 0; row + kBoardColumns <= board.size(); row += kBoardColumns)
        out << "board " << board.substr(row, kBoardColumns) << "\n";
    out << "seed " << seed << "\n";
    out << "expert-mode " << onOff(expertMode) << "\n";
    out << "sound-effects " << onOff(soundEffects) << "\n";
    out << "background-sounds " << onOff(backgroundSounds) << "\n";
    for (const KolbiTapeEvent& event : events) {
        const platform::InputEvent& e = event.input;
        out << event.time << " " << kindName(e.kind);
        switch (e.kind) {
            case InputKind::KeyDown:
            case InputKind::KeyUp:
                out << " " << keyName(e.key) << (e.repeat ? " repeat" : "");
                break;
            case InputKind::Text:
                out << " " << hexOf(e.text);
                break;
            case InputKind::PointerMove:
                out << " " << e.x << " " << e.y;
                break;
            case InputKind::ButtonDown:
            case InputKind::ButtonUp:
                out << " " << keyName(e.key) << " " << e.x << " " << e.y << " " << e.clicks;
                break;
            case InputKind::Focus:
                out << " " << onOff(e.key != 0);
                break;
        }
        out << "\n";
    }
    if (hasEnd) out << "end " << end.describe() << "\n";
    return out.str();
}

// Starts from a fresh tape, so nothing of an earlier one remains. A failure returns at once with
// the fields read so far still set, so the tape is to be used only after true.
bool KolbiTape::parse(const std::string& text, std::string& error) {
    *this = KolbiTape();
    std::istringstream lines(text);
    std::string line;
    // Counts blank lines and comments too, so the number in an error is the line's place in the
    // text.
    int number = 0;
    bool sawMagic = false, sawLevel = false, sawSeed = false;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        // getline removes only the line feed, so the carriage return of a CRLF line end is taken
        // off here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::string word;
        in >> word;
        // Blank lines and comments may stand before it, but the first line with content must name
        // the format and version 1.
        if (!sawMagic) {
            unsigned long long version = 0;
            if (word != "kolbi-tape" || !readNumber(in, 1, version) || version != 1 ||
                !atLineEnd(in))
                return fail("not a tape (the first line is \"kolbi-tape 1\")");
            sawMagic = true;
            continue;
        }
        if (hasEnd) return fail("nothing may follow the end line");
        unsigned long long value = 0;
        if (word == "level") {
            if (!readNumber(in, 100, value) || value < 1 || !atLineEnd(in))
                return fail("the level is a number from 1 to 100");
            level = static_cast<std::int16_t>(value);
            sawLevel = true;
        } else if (word == "board") {
            std::string row;
            in >> row;
            bool known = row.size() == static_cast<std::size_t>(kBoardColumns);
            for (char c : row) known = known && leveltext::codeOfCharacter(c) >= 0;
            // The size test refuses a fourteenth row; too few rows can be noticed only after the
            // last line.
            if (!known || !atLineEnd(in) || board.size() >= static_cast<std::size_t>(kBoardCells))
                return fail("a board line holds one of 13 rows of 20 level characters");
            board += row;
        } else if (word == "seed") {
            if (!readNumber(in, 0xFFFFFFFFull, value) || !atLineEnd(in))
                return fail("the seed is a number from 0 to 4294967295");
            seed = static_cast<std::uint32_t>(value);
            sawSeed = true;
        } else if (word == "expert-mode" || word == "sound-effects" ||
                   word == "background-sounds") {
            // A reference to the tape's own field, so readOnOff sets it directly. An option
            // without a line keeps its default, and of several lines for the same option the last
            // one counts.
            bool& option = word == "expert-mode"     ? expertMode
                           : word == "sound-effects" ? soundEffects
                                                     : backgroundSounds;
            if (!readOnOff(in, option) || !atLineEnd(in)) return fail(word + " is on or off");
        } else if (word == "end") {
            if (!parseEnd(in, end))
                return fail(
                    "the end line reads \"end finished|unfinished time T energy E lives L\"");
            hasEnd = true;
        } else if (!word.empty() && word.find_first_not_of("0123456789") == std::string::npos &&
                   word.size() <= 10 && std::stoull(word) <= 0xFFFFFFFFull) {
            KolbiTapeEvent event;
            // The branch condition has already limited the word to ten digits and 32 bits, so
            // neither stoull nor the cast can overflow.
            event.time = static_cast<std::uint32_t>(std::stoull(word));
            // Events at the same time are allowed and keep the order of their lines.
            if (!events.empty() && event.time < events.back().time)
                return fail("events go forward in time");
            if (!parseEvent(in, event)) return fail("an event this tape format does not have");
            events.push_back(event);
        } else {
            return fail("unknown line \"" + word + "\"");
        }
    }
    // Reached without the tape line when the text is empty or holds only blank lines and comments.
    if (!sawMagic) return fail("not a tape (the first line is \"kolbi-tape 1\")");
    // These two are required; the board, the options, the events and the end line may all be
    // absent.
    if (!sawLevel || !sawSeed) return fail("a tape names its level and its seed");
    if (!board.empty() && board.size() != static_cast<std::size_t>(kBoardCells))
        return fail("a board has 13 rows");
    return true;
}

// The whole file is read into memory and handed to parse. The tape itself is untouched until then,
// so a file that cannot be opened or read leaves it as it was.
bool KolbiTape::load(const std::string& path, std::string& error) {
    ZFile file;
    file.setName(ZString(path.c_str()));
    file.open();
    if (!file.isOpen()) {
        error = "cannot be opened";
        return false;
    }
    const std::int32_t size = file.getSize();
    if (size < 0 || size > kLongestTape) {
        file.close();
        error = "is not a tape (too large)";
        return false;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    // An empty file skips the read and goes on to parse, which reports that it is not a tape.
    const std::int32_t got = size > 0 ? file.readBytes(text.data(), size) : 0;
    file.close();
    if (got != size) {
        error = "cannot be read";
        return false;
    }
    return parse(text, error);
}

bool KolbiTape::save(const std::string& path) const {
    const std::string text = format();
    ZFile file;
    file.setName(ZString(path.c_str()));
    file.create();
    if (!file.isOpen()) return false;
    const auto size = static_cast<std::int32_t>(text.size());
    // A short write counts as a failure even if the file reports no error.
    const bool complete = file.writeBytes(text.data(), size) == size;
    file.close();
    // The error is asked for after the close, so that one recorded while closing counts as well.
    return complete && file.getError() == ZFile::NoError;
}
