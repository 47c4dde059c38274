#pragma once
// Resources under content/resources, loaded by path without extension ("Halvern/BuildSetting",
// "text/statics/versions", "templates/Patient"). Loaded things are cached per path until unloaded.
// A path that names nothing, or a file that does not read, gives nullptr and one log line.
//
// What a path can name:
// - "<path>.json" holding {"type": "<registered asset type>", "fields": {...}}: a data asset;
// - "<path>.json" holding {"template": true, "objects": [...]}: a template (object tree in the
//   scene file format), loaded into the world's hidden template scene;
// - any other file ("<path>.txt", "<path>.bytes", "<path>.csv", or "<path>.json" when a TextAsset
//   is asked for): a text asset.
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Object.h"

namespace engine {

class Resources {
public:
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path, TypeOf<T>()));
    }
    // `type` may be nullptr (whatever the path holds). A template's root object is returned as Object.
    static Tracked* Load(std::string_view path, const TypeInfo* type);
    static Object* LoadTemplate(std::string_view path);
    static bool Exists(std::string_view path);
    static void Unload(std::string_view path);
    static void UnloadAll();
    // Every path under the root, without extension, sorted (for sweeps over all content).
    static std::vector<std::string> AllPaths();

    // content/resources by default; tests point it elsewhere.
    static void SetRoot(std::string_view dir);
    static std::string Root();
};

}  // namespace engine
