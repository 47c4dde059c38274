#pragma once
// Enums of input: key codes with their names, touch phases.
#include <string_view>

#include "engine/core/EnumName.h"

namespace engine {

// Keys by code; each has the name Input takes ("a", "space", "[1]" for the keypad's 1, ...).
enum class KeyCode {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, KeypadPeriod,
    Space, Return, Escape, Tab, Backspace, LeftShift, RightShift, LeftControl, RightControl,
    UpArrow, DownArrow, LeftArrow, RightArrow
};

// The key's name as Input takes it.
std::string_view KeyName(KeyCode key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace engine

ENGINE_ENUM_NAMES(engine::TouchPhase, {engine::TouchPhase::Began, "Began"}, {engine::TouchPhase::Moved, "Moved"},
                  {engine::TouchPhase::Stationary, "Stationary"}, {engine::TouchPhase::Ended, "Ended"},
                  {engine::TouchPhase::Canceled, "Canceled"})
