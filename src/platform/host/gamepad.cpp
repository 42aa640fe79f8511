// Pads through SDL's game controller interface: opening and closing them as they come and go,
// their buttons as typed keys and key-table entries, the left stick as the steering vector.
#include "gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "clock.h"
#include "gamepad_internal.h"
#include "input.h"
#include "keymap.h"

namespace platform {
namespace detail {
namespace {

// The dead zone of the left stick: the common figure for a pad's left stick (about 24% of the
// travel). Inside it a stick at rest may still report a few thousand.
constexpr double kDeadZone = 7849.0;
constexpr double kFullTravel = 32767.0;

struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    std::array<bool, SDL_CONTROLLER_BUTTON_MAX> held{};
    // Held across a change of mapping: types nothing until released and pressed again.
    std::array<bool, SDL_CONTROLLER_BUTTON_MAX> latched{};
    int stickX = 0, stickY = 0;
};

struct Pads {
    bool started = false;
    std::vector<Pad> pads;
    PadMapping mapping = PadMapping::Navigation;
    std::array<bool, 256> typed{};    // keyboard keys the pads hold down now
    std::array<bool, 256> buttons{};  // pad-button entries of the key table set by the pads
    KeyRepeat keyRepeat;
    // The d-pad direction that repeats while held (0: none) and when it types next.
    int repeating = 0;
    std::uint32_t repeatDue = 0;
};

Pads state;

// The key-table number of a pad button; 0 for buttons the program has no use for (the guide
// button belongs to the desktop, the paddles to their owner's own set-up).
int padKeyOf(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return vk::PadSouth;
        case SDL_CONTROLLER_BUTTON_B:
            return vk::PadEast;
        case SDL_CONTROLLER_BUTTON_X:
            return vk::PadWest;
        case SDL_CONTROLLER_BUTTON_Y:
            return vk::PadNorth;
        case SDL_CONTROLLER_BUTTON_BACK:
            return vk::PadBack;
        case SDL_CONTROLLER_BUTTON_START:
            return vk::PadStart;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return vk::PadLeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return vk::PadRightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return vk::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return vk::PadRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return vk::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return vk::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return vk::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return vk::PadRight;
        default:
            return 0;
    }
}

// The keyboard key a pad button types under the mapping; 0 for none.
int typedKeyOf(int button, PadMapping mapping) {
    const bool play = mapping == PadMapping::Play;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return vk::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return vk::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return vk::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return vk::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return play ? vk::Space : vk::Return;
        case SDL_CONTROLLER_BUTTON_B:
            return play ? 0 : vk::Escape;
        case SDL_CONTROLLER_BUTTON_X:
            return play ? 0 : vk::Tab;
        case SDL_CONTROLLER_BUTTON_Y:
            return play ? 0 : vk::Space;
        case SDL_CONTROLLER_BUTTON_BACK:
            return vk::Escape;
        case SDL_CONTROLLER_BUTTON_START:
            return play ? 'P' : vk::F10;
        default:
            return 0;
    }
}

// The text a typed key brings, as the keyboard's text input would.
const char* typedTextOf(int key) {
    if (key == vk::Space) return " ";
    if (key == 'P') return "p";
    return nullptr;
}

// The pad types a key the way the keyboard does: the host's own key (and text) events, so the
// key table, the messages and the characters follow exactly as for a key on the keyboard.
void typeKey(int key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    if (!sdlKeyFor(key, &e.key.keysym)) return;
    SDL_PushEvent(&e);
    const char* text = down ? typedTextOf(key) : nullptr;
    if (text != nullptr) {
        SDL_Event t{};
        t.type = SDL_TEXTINPUT;
        SDL_strlcpy(t.text.text, text, sizeof t.text.text);
        SDL_PushEvent(&t);
    }
}

bool isDirection(int key) {
    return key == vk::Up || key == vk::Down || key == vk::Left || key == vk::Right;
}

// Brings the typed keys and the pad-button entries of the key table in line with what the pads
// hold now (any pad holding a button holds its key).
void update() {
    std::array<bool, 256> typed{};
    std::array<bool, 256> buttons{};
    for (const Pad& pad : state.pads) {
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
            if (!pad.held[b]) continue;
            if (int code = padKeyOf(b)) buttons[code] = true;
            if (pad.latched[b]) continue;
            if (int key = typedKeyOf(b, state.mapping)) typed[key] = true;
        }
    }
    for (int code = 0; code < 256; ++code) {
        if (buttons[code] != state.buttons[code]) setKeyDown(code, buttons[code]);
        if (typed[code] != state.typed[code]) typeKey(code, typed[code]);
        // Outside play a held direction repeats as a held arrow key does: the last one pressed
        // (play reads the keys' held state and wants no repeats).
        if (typed[code] && !state.typed[code] && isDirection(code) &&
            state.mapping == PadMapping::Navigation && state.keyRepeat.on) {
            state.repeating = code;
            state.repeatDue = clockMilliseconds() + state.keyRepeat.delay;
        }
    }
    if (state.repeating != 0 && !typed[state.repeating]) state.repeating = 0;
    state.buttons = buttons;
    state.typed = typed;
}

Pad* findPad(SDL_JoystickID id) {
    for (Pad& pad : state.pads)
        if (pad.id == id) return &pad;
    return nullptr;
}

void addPad(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (findPad(id) != nullptr) {  // announced twice (at the subsystem's start): already open
        SDL_GameControllerClose(controller);
        return;
    }
    Pad pad;
    pad.controller = controller;
    pad.id = id;
    state.pads.push_back(pad);
}

void removePad(SDL_JoystickID id) {
    auto it = std::find_if(state.pads.begin(), state.pads.end(),
                           [id](const Pad& pad) { return pad.id == id; });
    if (it == state.pads.end()) return;
    SDL_GameControllerClose(it->controller);
    state.pads.erase(it);
    update();  // what it held is let go
}

void setButton(SDL_JoystickID id, int button, bool down, bool focused) {
    Pad* pad = findPad(id);
    if (pad == nullptr || button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return;
    if (down && !focused) return;  // another program has the keyboard
    pad->held[button] = down;
    if (!down) pad->latched[button] = false;
    update();
}

void setAxis(SDL_JoystickID id, int axis, int value) {
    Pad* pad = findPad(id);
    if (pad == nullptr) return;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) pad->stickX = value;
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) pad->stickY = value;
}

}  // namespace

void startGamepads(const KeyRepeat& keyRepeat) {
    if (state.started) return;
    state.keyRepeat = keyRepeat;
    // The host decides itself whether input counts (its own focus state, which tests set too):
    // SDL would otherwise drop pad events whenever it sees no focused window of its own.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // The host reads the pads in its pump (updateGamepads): SDL reading them itself would turn
    // every wait for events into a poll each millisecond while a joystick is plugged in.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    state.started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void updateGamepads() {
    if (state.started) SDL_JoystickUpdate();
}

std::uint32_t gamepadWaitSlice(std::uint32_t milliseconds) {
    return state.pads.empty() ? milliseconds : std::min(milliseconds, kPadReadInterval);
}

void stopGamepads() {
    if (!state.started) return;
    for (Pad& pad : state.pads) SDL_GameControllerClose(pad.controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    state = Pads{};
}

bool handleGamepadEvent(const SDL_Event& e, bool focused) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            addPad(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            removePad(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            setButton(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN,
                      focused);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            setAxis(e.caxis.which, e.caxis.axis, e.caxis.value);
            return true;
        default:
            return false;
    }
}

void repeatHeldPadKeys(bool focused) {
    if (state.repeating == 0) return;
    if (!focused) {  // the keyboard does not repeat into another program either
        state.repeating = 0;
        return;
    }
    const std::uint32_t now = clockMilliseconds();
    if (static_cast<std::int32_t>(now - state.repeatDue) < 0) return;
    typeKey(state.repeating, true, true);
    state.repeatDue += state.keyRepeat.interval;
    // A program that was busy gets one repeat, not the ones it missed.
    if (static_cast<std::int32_t>(now - state.repeatDue) >= 0)
        state.repeatDue = now + state.keyRepeat.interval;
}

std::uint32_t padRepeatWithin(std::uint32_t milliseconds) {
    if (state.repeating == 0) return milliseconds;
    const auto left = static_cast<std::int32_t>(state.repeatDue - clockMilliseconds());
    return left <= 0 ? 0 : std::min(milliseconds, static_cast<std::uint32_t>(left));
}

}  // namespace detail

using detail::state;

void setPadMapping(PadMapping mapping) {
    if (mapping == state.mapping) return;
    state.mapping = mapping;
    for (detail::Pad& pad : state.pads) pad.latched = pad.held;
    detail::update();
}

PadMapping padMapping() {
    return state.mapping;
}

int connectedPads() {
    return static_cast<int>(state.pads.size());
}

void padSteering(int* x, int* y) {
    double bestX = 0, bestY = 0, best = 0;
    for (const detail::Pad& pad : state.pads) {
        double m = std::hypot(static_cast<double>(pad.stickX), static_cast<double>(pad.stickY));
        if (m > best) {
            best = m;
            bestX = pad.stickX;
            bestY = pad.stickY;
        }
    }
    int sx = 0, sy = 0;
    if (best > detail::kDeadZone) {
        // Radial: the direction is kept, the length starts again from 0 at the zone's edge.
        double length =
            std::min(1.0, (best - detail::kDeadZone) / (detail::kFullTravel - detail::kDeadZone));
        double scale = length * kPadSteeringRange / best;
        sx = static_cast<int>(std::lround(bestX * scale));
        sy = static_cast<int>(std::lround(bestY * scale));
    }
    if (x != nullptr) *x = sx;
    if (y != nullptr) *y = sy;
}

}  // namespace platform
