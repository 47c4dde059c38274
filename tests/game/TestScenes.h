/*
 * Builds the JSON for a transition animator, a level asset and a complete hospital scene, so that
 * tests can write them as resources or load them. The helpers only join strings: ids and names go
 * in unescaped, and the assets that a scene names by path must be written by the test itself.
 */
#pragma once
// Small hospital scenes for the level-flow and transition tests.
#include <string>

namespace hospital::testing {

// A transition controller; without the event the slide-in never reports that it has covered.
inline std::string TransitionController(bool withEvent = true) {
    // The event sits at 0.1 s, the very end of the slide-in. SlideIn has no transition of its own,
    // so it holds until code moves on, while SlideOut returns to Hidden by itself.
    std::string events = withEvent ? R"([{"time": 0.1, "functionName": "FinishSlideIn"}])" : "[]";
    return R"({"type": "engine.AnimatorController", "fields": {"parameters": [], "layers": [{"name": "Base",
      "defaultState": "Hidden", "states": [{"name": "Hidden", "length": 1, "loop": true},
        {"name": "SlideIn", "length": 0.1, "events": )" + events + R"(},
        {"name": "SlideOut", "length": 0.1, "transitions": [{"to": "Hidden", "hasExitTime": true, "exitTime": 1}]}],
      "anyStateTransitions": []}]}})";
}

inline std::string LevelData(int index) {
    return R"({"type": "hospital.LevelData", "fields": {"LevelName": "H)" + std::to_string(index) +
           R"(", "LevelIndex": )" + std::to_string(index) + "}}";
}

// The parent is inserted as it stands, so an id has to bring its own quotes, as "canvas" does
// below, while the default null goes without. Several components are passed as one string
// separated by commas.
inline std::string Obj(const std::string& id, const std::string& name, const std::string& components,
                       const std::string& parent = "null") {
    return R"({"id": ")" + id + R"(", "name": ")" + name + R"(", "parent": )" + parent +
           R"(, "active": true, "components": [)" + components + "]}";
}

// A hospital with the loader, the transition canvas, the stat controller, the game manager and a
// level manager whose level data is "levels/H<n>".
inline std::string HospitalScene(int n) {
    // The scene expects "anim/Transition" and this level asset to exist. The light and the HUD are
    // empty objects, there only so that the level manager's references resolve.
    std::string level = "levels/H" + std::to_string(n);
    return R"({"objects": [)" +
           Obj("loader", "SceneLoader", R"({"type": "hospital.SceneLoader", "fields": {}})") + "," +
           Obj("canvas", "UniversalCanvas",
               R"({"type": "hospital.UniversalCanvas", "fields": {"transitionCanvas": {"ref": "slide", "component": "engine.Animator"}}})") + "," +
           Obj("slide", "Slide",
               R"({"type": "engine.Animator", "fields": {"controller": {"asset": "anim/Transition"}}},
                  {"type": "hospital.TransitionAnimEventController", "fields": {}})", R"("canvas")") + "," +
           Obj("stats", "StatController", R"({"type": "hospital.StatController", "fields": {}})") + "," +
           Obj("game", "GameManager", R"({"type": "hospital.GameManager", "fields": {}})") + "," +
           Obj("light", "Light", "") + "," + Obj("hud", "MainCanvas", "") + "," +
           Obj("level", "LevelManager",
               R"({"type": "hospital.LevelManager", "fields": {"_currentLevelData": {"asset": ")" + level +
                   R"("}, "_mainLight": {"ref": "light"}, "_mainCanvases": {"ref": "hud"}}})") +
           "]}";
}

}  // namespace hospital::testing
