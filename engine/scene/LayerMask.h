#pragma once
// Layer names and masks from the project settings' 32 layers.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    // The layer number of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" when it is unnamed or out of range.
    static std::string LayerToName(int layer);
    // A bit per named layer; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace engine
