#pragma once
// Keys, mouse buttons and pointer position, and touches. Whatever feeds input (the window, a
// script, a test) calls the Set/Script functions at any time; what the game reads is latched once
// per frame, at the input phase, so every reader of a frame sees the same state.
//
// Keys go by name ("a", "space", "left", "[1]", see KeyName). A key pressed and released between
// two frames reads as down and up in the next frame, and not as held. Mouse buttons are 0 (left),
// 1 (right) and 2 (middle). Touches keep their finger id; a touch reads Began in the first frame,
// Moved or Stationary while held and Ended in the frame after its release.
// touchSupported is false unless a feeder says otherwise (the desktop window has a mouse; a test
// or script may pretend to be a phone).
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/InputTypes.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    // ---- What the game reads (this frame's latched state) ----
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool GetKey(KeyCode key) { return GetKey(KeyName(key)); }
    static bool GetKeyDown(KeyCode key) { return GetKeyDown(KeyName(key)); }
    static bool GetKeyUp(KeyCode key) { return GetKeyUp(KeyName(key)); }
    static bool anyKey();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin at the bottom left.
    static glm::vec2 mousePosition();
    static glm::vec2 mouseScrollDelta();

    static bool touchSupported();
    static int touchCount();
    // nullptr-free: an index out of range gives a default touch (and a warning).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // The text typed since the previous frame (UTF-8, printable characters only: editing keys
    // such as "backspace" and "return" arrive as keys).
    static const std::string& inputString();

    // ---- Feeding (applied at the next latch) ----
    static void ScriptKey(std::string_view name, bool held);
    static void ScriptKey(KeyCode key, bool held) { ScriptKey(KeyName(key), held); }
    // The pointer: moves the mouse and holds or releases its left button.
    static void ScriptPointer(glm::vec2 screenPosition, bool pressed);
    static void ScriptMouseButton(int button, bool held);
    static void ScriptMousePosition(glm::vec2 screenPosition);
    static void ScriptScroll(glm::vec2 delta);
    // A finger: down (or moved while down) at a position, or lifted.
    static void ScriptTouch(int fingerId, glm::vec2 screenPosition, bool down);
    static void SetTouchSupported(bool supported);
    // Typed text (the window's text input, or a script), read as inputString in the next frame.
    static void ScriptText(std::string_view utf8);
    // Lifts every key, button and finger (a focus loss, or the end of a scripted step).
    static void ReleaseAll();

    // Latches the fed state; the world's input phase calls this itself once the first feed was made.
    static void Latch();
    // Makes sure the current world latches input each frame (feeding calls it).
    static void EnsureLatched();
};

}  // namespace engine
