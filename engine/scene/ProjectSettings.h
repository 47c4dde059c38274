#pragma once
// The project's settings from content/project.json: identity, build list, layers, tags, the
// layer collision matrix, execution order, fixed delta, the headless screen and the stand-ins'
// settings (kept as written for the service stand-ins).
//
// Get() loads the file on first use. A missing or malformed file logs one error and leaves the
// defaults; a member of the wrong kind logs one error naming it and keeps that member's default.
// The content folder is HOSPITAL_CONTENT_DIR (fixed at build time), overridden by the environment
// variable HOSPITAL_CONTENT or by SetContentDir.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"

namespace engine {

class World;

// A rectangle in screen pixels, origin at the bottom left.
struct SafeArea {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const SafeArea&, const SafeArea&) = default;
};

struct ScreenSettings {
    int width = 1080;    // [Units: px]
    int height = 1920;   // [Units: px]
    float dpi = 420.f;
    SafeArea safeArea{0, 0, 1080, 1920};
};

class ProjectSettings {
public:
    static constexpr int kLayerCount = 32;

    std::string productName = "Hospital";
    std::string companyName = "Hospital";
    std::string version = "0.1.0";
    std::string identifier = "com.hospital.game";
    // Per-platform values are picked by this text.
    std::string platform = "Android";
    // Scene files relative to the content folder (or absolute); the index is the build index.
    std::vector<std::string> buildScenes;
    // Index = layer number; unnamed layers are empty.
    std::array<std::string, kLayerCount> layers{};
    std::vector<std::string> tags;
    // Bit b of row a: layers a and b collide. Every pair collides unless ignored.
    std::array<std::uint32_t, kLayerCount> collisionMatrix{};
    // Type name (full or short) to priority; lower wakes and updates first.
    std::map<std::string, int> executionOrder;
    double fixedDeltaTime = 0.02;  // [Limit: > 0] [Units: s]
    int targetFrameRate = 60;      // [Units: frames per second; -1: the platform default]
    ScreenSettings screen;
    Json standIns = Json::object();

    ProjectSettings();

    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    bool HasTag(std::string_view tag) const;
    // Build index of a scene by base name ("Boot") or by its path as listed; -1 when absent.
    int BuildIndexOf(std::string_view nameOrPath) const;
    // The listed path made absolute against the content folder.
    std::string ScenePath(int buildIndex) const;

    // Execution order and fixed delta go to the world.
    void ApplyTo(World& world) const;

    // The settings in use, loaded from <content>/project.json on first use.
    static ProjectSettings& Get();
    // Replaces the settings in use (tests; the loaded file otherwise).
    static void Set(ProjectSettings settings);
    // Reads settings from JSON text; `file` names it in error lines. Never fails: mistakes are
    // logged and defaults kept.
    static ProjectSettings FromText(std::string_view text, const std::string& file);
    static ProjectSettings FromFile(const std::string& path);

    static std::string ContentDir();
    // An empty dir returns to the environment or build default.
    static void SetContentDir(std::string_view dir);
};

}  // namespace engine
