/*
 * Turns input fed at arbitrary moments into one steady picture per frame. The Script functions
 * write the fed half of InputState: what is held now, plus edges for what went down or up since
 * the last latch. Latch copies that into the latched half, which the getters read, and resets the
 * edges. The first feed in a world registers Latch in its input phase through EnsureLatched.
 * Touches need more care, since a finger reports a single phase per frame and a quick tap must be
 * spread over two.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace engine {

std::string_view KeyName(KeyCode key) {
    // Indexed by KeyCode, so the order must match the enum entry for entry; a key inserted there
    // needs its name at the same place here.
    static constexpr std::string_view names[] = {
        "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u",
        "v", "w", "x", "y", "z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "[0]", "[1]", "[2]", "[3]",
        "[4]", "[5]", "[6]", "[7]", "[8]", "[9]", "[.]", "space", "return", "escape", "tab", "backspace",
        "left shift", "right shift", "left ctrl", "right ctrl", "up", "down", "left", "right"};
    auto i = static_cast<std::size_t>(key);
    return i < std::size(names) ? names[i] : std::string_view();
}

namespace {

// Two edge flags stand beside the current state because down alone would lose a tap made and
// lifted between two latches.
struct FedTouch {
    int id;
    glm::vec2 position;
    bool down;
    bool pressed = false;   // went down since the last latch
    bool released = false;  // went up since the last latch
};

struct InputState {
    // Fed
    std::vector<std::string> heldKeys, pressedKeys, releasedKeys;
    std::array<bool, 3> mouseHeld{}, mousePressed{}, mouseReleased{};
    glm::vec2 mousePos{0.f}, scroll{0.f};
    std::vector<FedTouch> fedTouches;
    std::string typed;
    bool touchSupported = false;
    // Latched
    std::vector<std::string> keys, keysDown, keysUp;
    std::array<bool, 3> mouse{}, mouseDown{}, mouseUp{};
    glm::vec2 latchedMouse{0.f}, latchedScroll{0.f};
    std::vector<Touch> touches;
    std::string inputString;
    // Instance id of the app host whose world already runs Latch.
    int drivenWorld = 0;
};

Static<InputState> g_state;
InputState& TheState() { return g_state.Get(); }

std::string Normal(std::string_view name) {
    std::string s(name);
    // The unsigned cast is needed because tolower is undefined for negative char values, such as
    // UTF-8 bytes where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool Has(const std::vector<std::string>& v, std::string_view s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// Held names are stored lower-case; a query compares without making a lower-case copy.
bool HasNamed(const std::vector<std::string>& v, std::string_view name) {
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    for (const std::string& k : v)
        if (k.size() == name.size() && std::equal(k.begin(), k.end(), name.begin(), [&](char a, char b) { return a == lower(b); }))
            return true;
    return false;
}

void AddOnce(std::vector<std::string>& v, const std::string& s) {
    if (!Has(v, s)) v.push_back(s);
}

}  // namespace

void Input::EnsureLatched() {
    World* w = World::Current();
    // Without a world the feed is still stored by the caller and waits for a later latch.
    if (!w) return;
    InputState& s = TheState();
    int id = w->AppHost().InstanceId();
    // Registering once per world matters: a second Latch in the same frame would find the edges
    // already reset and wipe out that frame's down and up states.
    if (s.drivenWorld == id) return;
    s.drivenWorld = id;
    w->AddSystem(Phase::Input, [] { Input::Latch(); });
}

bool Input::GetKey(std::string_view name) { return HasNamed(TheState().keys, name); }
bool Input::GetKeyDown(std::string_view name) { return HasNamed(TheState().keysDown, name); }
bool Input::GetKeyUp(std::string_view name) { return HasNamed(TheState().keysUp, name); }
// Counts keys and mouse buttons; touches do not make it true.
bool Input::anyKey() {
    auto& s = TheState();
    return !s.keys.empty() || s.mouse[0] || s.mouse[1] || s.mouse[2];
}

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && TheState().mouse[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && TheState().mouseDown[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && TheState().mouseUp[static_cast<std::size_t>(b)]; }
glm::vec2 Input::mousePosition() { return TheState().latchedMouse; }
glm::vec2 Input::mouseScrollDelta() { return TheState().latchedScroll; }

bool Input::touchSupported() { return TheState().touchSupported; }
int Input::touchCount() { return static_cast<int>(TheState().touches.size()); }
const std::vector<Touch>& Input::touches() { return TheState().touches; }
Touch Input::GetTouch(int index) {
    auto& t = TheState().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Log::Warning("Input.GetTouch: index " + std::to_string(index) + " is out of range (" +
                     std::to_string(t.size()) + " touches)");
        return {};
    }
    return t[static_cast<std::size_t>(index)];
}

void Input::ScriptKey(std::string_view name, bool held) {
    EnsureLatched();
    auto& s = TheState();
    std::string n = Normal(name);
    // Only a change of state leaves an edge, so feeding held again and again gives one press. A
    // press and release before the next latch leaves both edges and no held key.
    bool was = Has(s.heldKeys, n);
    if (held && !was) {
        s.heldKeys.push_back(n);
        AddOnce(s.pressedKeys, n);
    } else if (!held && was) {
        std::erase(s.heldKeys, n);
        AddOnce(s.releasedKeys, n);
    }
}

void Input::ScriptMouseButton(int button, bool held) {
    if (button < 0 || button >= 3) return;
    EnsureLatched();
    auto& s = TheState();
    auto b = static_cast<std::size_t>(button);
    // Both edges compare against the old state, so mouseHeld is written last.
    if (held && !s.mouseHeld[b]) s.mousePressed[b] = true;
    if (!held && s.mouseHeld[b]) s.mouseReleased[b] = true;
    s.mouseHeld[b] = held;
}

void Input::ScriptMousePosition(glm::vec2 p) {
    EnsureLatched();
    TheState().mousePos = p;
}

void Input::ScriptPointer(glm::vec2 p, bool pressed) {
    ScriptMousePosition(p);
    ScriptMouseButton(0, pressed);
}

void Input::ScriptScroll(glm::vec2 delta) {
    EnsureLatched();
    // Adds up until the next latch: feeds of 1 and 2 read as 3. The mouse position, in contrast,
    // keeps just the last value.
    TheState().scroll += delta;
}

void Input::ScriptTouch(int fingerId, glm::vec2 p, bool down) {
    EnsureLatched();
    auto& s = TheState();
    for (auto& t : s.fedTouches) {
        if (t.id == fingerId) {
            // Flags are raised here and not lowered, so a lift does not erase the press before it.
            if (down && !t.down) t.pressed = true;
            if (!down && t.down) t.released = true;
            t.position = p;
            t.down = down;
            return;
        }
    }
    // A lift of an unknown finger is ignored.
    if (down) s.fedTouches.push_back({fingerId, p, true, true, false});
}

void Input::SetTouchSupported(bool supported) { TheState().touchSupported = supported; }

const std::string& Input::inputString() { return TheState().inputString; }

void Input::ScriptText(std::string_view utf8) {
    EnsureLatched();
    TheState().typed.append(utf8);
}

void Input::ReleaseAll() {
    auto& s = TheState();
    // The releases are noted before the held list is emptied, so the game sees an up edge for each
    // key at the next latch.
    for (auto& k : s.heldKeys) AddOnce(s.releasedKeys, k);
    s.heldKeys.clear();
    for (std::size_t b = 0; b < 3; ++b) {
        if (s.mouseHeld[b]) s.mouseReleased[b] = true;
        s.mouseHeld[b] = false;
    }
    for (auto& t : s.fedTouches) {
        if (t.down) t.released = true;
        t.down = false;
    }
}

void Input::Latch() {
    auto& s = TheState();
    s.keys = s.heldKeys;
    s.keysDown = std::move(s.pressedKeys);
    s.keysUp = std::move(s.releasedKeys);
    // A moved-from vector has unspecified contents, so it is cleared before new edges go in.
    s.pressedKeys.clear();
    s.releasedKeys.clear();
    for (std::size_t b = 0; b < 3; ++b) {
        s.mouse[b] = s.mouseHeld[b];
        s.mouseDown[b] = s.mousePressed[b];
        s.mouseUp[b] = s.mouseReleased[b];
        // Resetting the edges here makes a down or up last one frame.
        s.mousePressed[b] = s.mouseReleased[b] = false;
    }
    s.latchedMouse = s.mousePos;
    s.latchedScroll = s.scroll;
    s.scroll = glm::vec2(0.f);
    s.inputString = std::move(s.typed);
    s.typed.clear();

    // A finger reads one phase a frame: a tap pressed and lifted between two frames reads Began,
    // then Ended in the next frame; lifted and pressed again, it reads Ended, then Began.
    std::vector<Touch> next;
    for (auto& f : s.fedTouches) {
        auto prev = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == f.id; });
        // Asks whether the game currently sees this finger down. One that read Ended last frame
        // counts as new, so its id can begin again.
        bool known = prev != s.touches.end() && prev->phase != TouchPhase::Ended && prev->phase != TouchPhase::Canceled;
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        if (!known) {
            if (!f.pressed && !f.down) continue;
            t.phase = TouchPhase::Began;
            f.pressed = false;
            // A finger already lifted still owes an Ended. Press and lift before one latch give
            // Began here with released set; the next latch reads Ended and the record goes.
            f.released = !f.down;
        } else {
            // Measured from the position the game last saw, however many feeds came between.
            t.deltaPosition = f.position - prev->position;
            if (f.released || !f.down) {
                t.phase = TouchPhase::Ended;
                f.released = false;
                f.pressed = f.down;  // pressed again after the lift: Began in the next frame
            } else {
                t.phase = t.deltaPosition != glm::vec2(0.f) ? TouchPhase::Moved : TouchPhase::Stationary;
                f.pressed = false;
            }
        }
        next.push_back(t);
    }
    // Dropping records on !down alone would lose the Ended that a quick tap still owes.
    std::erase_if(s.fedTouches, [](const FedTouch& f) { return !f.down && !f.pressed && !f.released; });
    // Replaced after the loop, because prev points into the old list and the phases depend on it.
    s.touches = std::move(next);
}

}  // namespace engine
