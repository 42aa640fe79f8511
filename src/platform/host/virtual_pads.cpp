// Virtual pads over SDL's virtual joystick, laid out as SDL's standard controller (button and
// axis numbers in SDL's order), which SDL's controller database then maps by itself.
#include "virtual_pads.h"

#include <SDL.h>

#include <vector>

#include "gamepad.h"

namespace platform {
namespace {

// By pad number. Kept by identity, not by pointer: stopping the host closes every joystick,
// and a pad of an earlier run then simply answers nothing.
std::vector<SDL_JoystickID> joysticks;

SDL_Joystick* joystickOf(int pad) {
    if (pad < 0 || pad >= static_cast<int>(joysticks.size())) return nullptr;
    return SDL_JoystickFromInstanceID(joysticks[static_cast<std::size_t>(pad)]);
}

int buttonOf(int padKey) {
    switch (padKey) {
        case vk::PadSouth:
            return SDL_CONTROLLER_BUTTON_A;
        case vk::PadEast:
            return SDL_CONTROLLER_BUTTON_B;
        case vk::PadWest:
            return SDL_CONTROLLER_BUTTON_X;
        case vk::PadNorth:
            return SDL_CONTROLLER_BUTTON_Y;
        case vk::PadBack:
            return SDL_CONTROLLER_BUTTON_BACK;
        case vk::PadStart:
            return SDL_CONTROLLER_BUTTON_START;
        case vk::PadLeftStick:
            return SDL_CONTROLLER_BUTTON_LEFTSTICK;
        case vk::PadRightStick:
            return SDL_CONTROLLER_BUTTON_RIGHTSTICK;
        case vk::PadLeftShoulder:
            return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
        case vk::PadRightShoulder:
            return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
        case vk::PadUp:
            return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case vk::PadDown:
            return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case vk::PadLeft:
            return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case vk::PadRight:
            return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        default:
            return -1;
    }
}

}  // namespace

int attachVirtualPad() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return -1;
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) return -1;
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    if (joystick == nullptr) {
        SDL_JoystickDetachVirtual(index);
        return -1;
    }
    // Stays open (the host's own opening comes with the next pump) so that it can be moved now.
    joysticks.push_back(SDL_JoystickInstanceID(joystick));
    return static_cast<int>(joysticks.size()) - 1;
}

void setVirtualPadButton(int pad, int padKey, bool down) {
    SDL_Joystick* joystick = joystickOf(pad);
    int button = buttonOf(padKey);
    if (joystick != nullptr && button >= 0)
        SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void setVirtualPadStick(int pad, int x, int y) {
    SDL_Joystick* joystick = joystickOf(pad);
    if (joystick == nullptr) return;
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
}

void detachVirtualPad(int pad) {
    SDL_Joystick* joystick = joystickOf(pad);
    if (joystick == nullptr) return;
    // SDL detaches by device index, which moves as devices come and go: find it by identity.
    SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
    SDL_JoystickClose(joystick);
}

}  // namespace platform
