/*
 * Keeps the path format for each component type and turns a format plus an id into the path that
 * GetPrefab loads.
 */
#include "sdk/foundation/loader/PrefabLoader.h"

#include "engine/core/Statics.h"

namespace Halvern {

namespace {
engine::Static<PrefabLoader> g_instance;
}  // namespace

PrefabLoader& PrefabLoader::Instance() { return g_instance.Get(); }

void PrefabLoader::AddResourcePathes(const std::vector<std::type_index>& types,
                                     const std::vector<std::string>& pathFormats) {
    // Checked before the loop, so a bad call registers none of its pairs. A new format does not
    // affect templates already kept, since GetPrefab looks at those first.
    if (types.empty() || pathFormats.empty() || types.size() != pathFormats.size()) {
        engine::Log::Error("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
        return;
    }
    for (std::size_t i = 0; i < types.size(); ++i) _resourcePathSet.insert_or_assign(types[i], pathFormats[i]);
}

std::string PrefabLoader::PathOf(const std::string& format, int id) {
    const std::string number = std::to_string(id);
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        // Inserted digits are not scanned again; "{0}/{0}_a" with 12 gives "12/12_a".
        if (format.compare(i, 3, "{0}") == 0) {
            out += number;
            i += 3;
        } else {
            out += format[i++];
        }
    }
    return out;
}

}  // namespace Halvern
