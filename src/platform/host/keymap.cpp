// The key table between SDL and Windows virtual keys. Letters, digits and punctuation follow
// the keyboard layout (SDL's key codes), everything else the key's position (scan codes), which
// is how Win32 assigns its virtual keys too.
#include "keymap.h"

#include <iterator>

namespace platform::detail {
namespace {

struct ScanKey {
    SDL_Scancode scan;
    int vk;
};

// Two scan codes may share one virtual key: left and right Shift both give 16. The order of rows
// matters for the way back, because sdlKeyFor takes the first match: 13 becomes the main Return
// key and not the keypad's Enter.
constexpr ScanKey kScanKeys[] = {
    {SDL_SCANCODE_BACKSPACE, 8},     {SDL_SCANCODE_TAB, 9},
    {SDL_SCANCODE_RETURN, 13},       {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_LSHIFT, 16},       {SDL_SCANCODE_RSHIFT, 16},
    {SDL_SCANCODE_LCTRL, 17},        {SDL_SCANCODE_RCTRL, 17},
    {SDL_SCANCODE_LALT, 18},         {SDL_SCANCODE_RALT, 18},
    {SDL_SCANCODE_PAUSE, 19},        {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, 27},       {SDL_SCANCODE_SPACE, 32},
    {SDL_SCANCODE_PAGEUP, 33},       {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},          {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, 37},         {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_RIGHT, 39},        {SDL_SCANCODE_DOWN, 40},
    {SDL_SCANCODE_PRINTSCREEN, 44},  {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, 46},       {SDL_SCANCODE_LGUI, 91},
    {SDL_SCANCODE_RGUI, 92},         {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_KP_0, 96},         {SDL_SCANCODE_KP_1, 97},
    {SDL_SCANCODE_KP_2, 98},         {SDL_SCANCODE_KP_3, 99},
    {SDL_SCANCODE_KP_4, 100},        {SDL_SCANCODE_KP_5, 101},
    {SDL_SCANCODE_KP_6, 102},        {SDL_SCANCODE_KP_7, 103},
    {SDL_SCANCODE_KP_8, 104},        {SDL_SCANCODE_KP_9, 105},
    {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, 109},    {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_DIVIDE, 111},   {SDL_SCANCODE_F1, 112},
    {SDL_SCANCODE_F2, 113},          {SDL_SCANCODE_F3, 114},
    {SDL_SCANCODE_F4, 115},          {SDL_SCANCODE_F5, 116},
    {SDL_SCANCODE_F6, 117},          {SDL_SCANCODE_F7, 118},
    {SDL_SCANCODE_F8, 119},          {SDL_SCANCODE_F9, 120},
    {SDL_SCANCODE_F10, 121},         {SDL_SCANCODE_F11, 122},
    {SDL_SCANCODE_F12, 123},         {SDL_SCANCODE_NUMLOCKCLEAR, 144},
    {SDL_SCANCODE_SCROLLLOCK, 145},
};

struct CharKey {
    SDL_Keycode code;
    int vk;
};

// Punctuation keys (the VK_OEM_ numbers of a US keyboard).
constexpr CharKey kCharKeys[] = {
    {SDLK_SEMICOLON, 0xBA},    {SDLK_EQUALS, 0xBB},      {SDLK_COMMA, 0xBC},
    {SDLK_MINUS, 0xBD},        {SDLK_PERIOD, 0xBE},      {SDLK_SLASH, 0xBF},
    {SDLK_BACKQUOTE, 0xC0},    {SDLK_LEFTBRACKET, 0xDB}, {SDLK_BACKSLASH, 0xDC},
    {SDLK_RIGHTBRACKET, 0xDD}, {SDLK_QUOTE, 0xDE},
};

}  // namespace

// Position is tried first, so the keypad's 1 gives 97 and not the digit '1' (49). Then the
// layout's key code decides, and last the US position.
int virtualKeyFor(const SDL_Keysym& key) {
    for (const ScanKey& k : kScanKeys)
        if (k.scan == key.scancode) return k.vk;
    SDL_Keycode code = key.sym;
    // SDL's letter codes are lower case, virtual keys upper case: 'q' (113) becomes 'Q' (81).
    // Passed on unchanged, 113 would read as F2.
    if (code >= 'a' && code <= 'z') return static_cast<int>(code - 'a' + 'A');
    if (code >= '0' && code <= '9') return static_cast<int>(code);
    for (const CharKey& k : kCharKeys)
        if (k.code == code) return k.vk;
    // A layout whose key gives no Latin letter: fall back to the key's US position.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return 'A' + (key.scancode - SDL_SCANCODE_A);
    // SDL numbers the digit row 1 to 9 and then 0, so 0 cannot be part of this range and has its
    // own test below.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
        return '1' + (key.scancode - SDL_SCANCODE_1);
    if (key.scancode == SDL_SCANCODE_0) return '0';
    // No row of either table uses 0, so it stands for a key without a virtual key here.
    return 0;
}

// The way back from virtualKeyFor, for building a key event from a virtual key. `key` must not be
// null; it is cleared first, so on false it holds an empty key, and the modifiers stay empty on
// success.
bool sdlKeyFor(int vk, SDL_Keysym* key) {
    *key = SDL_Keysym{};
    // The scan code is the letter's US position whatever the layout, while the key code is the
    // letter itself. virtualKeyFor finds no letter position in its scan table and goes by the key
    // code, so 'A' comes back as 'A' on other layouts too.
    if (vk >= 'A' && vk <= 'Z') {
        key->scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (vk - 'A'));
        key->sym = 'a' + (vk - 'A');
        return true;
    }
    if (vk >= '1' && vk <= '9') {
        key->scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (vk - '1'));
        key->sym = vk;
        return true;
    }
    if (vk == '0') {
        key->scancode = SDL_SCANCODE_0;
        key->sym = '0';
        return true;
    }
    for (const ScanKey& k : kScanKeys) {
        if (k.vk == vk) {
            key->scancode = k.scan;
            key->sym = SDL_GetKeyFromScancode(k.scan);
            // When the layout assigns no key code to this position, the code is derived from the
            // scan code, so the key is not left unknown.
            if (key->sym == SDLK_UNKNOWN) key->sym = SDL_SCANCODE_TO_KEYCODE(k.scan);
            return true;
        }
    }
    for (const CharKey& k : kCharKeys) {
        if (k.vk == vk) {
            key->sym = k.code;
            // This looks the character up in the current layout and gives an unknown scan code if
            // no key there produces it. The key code alone is then still enough for virtualKeyFor
            // to return the same number.
            key->scancode = SDL_GetScancodeFromKey(k.code);
            return true;
        }
    }
    return false;
}

}  // namespace platform::detail
