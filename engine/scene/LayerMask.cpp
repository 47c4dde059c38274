/*
 * Translates between layer names and numbers by searching the current project settings on each
 * call, so results follow the settings in force.
 */
#include "engine/scene/LayerMask.h"

#include "engine/scene/ProjectSettings.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty names, so an empty query would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& layers = ProjectSettings::Get().layers;
    for (int i = 0; i < ProjectSettings::kLayerCount; ++i)
        if (layers[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= ProjectSettings::kLayerCount) return {};
    return ProjectSettings::Get().layers[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // With the default layers, "Water" (4) and "UI" (5) give 16 + 32 = 48.
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return static_cast<int>(mask);
}

}  // namespace engine
