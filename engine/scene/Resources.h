#pragma once
// Resources under content/resources, loaded by path without extension ("Halvern/BuildSetting",
// "text/statics/versions", "templates/Patient"). Loaded things are cached per path until unloaded.
// A path that names nothing, or a file that does not read, gives nullptr and one log line.
//
// What a path can name:
// - "<path>.json" holding {"type": "<registered asset type>", "fields": {...}}: a data asset;
// - "<path>.json" holding {"template": true, "objects": [...]}: a template (object tree in the
//   scene file format), loaded into the world's hidden template scene;
//   Data and text assets are owned here and need no world; templates need the current world.
// - any other file ("<path>.txt", "<path>.bytes", "<path>.csv", or "<path>.json" when a TextAsset
//   is asked for): a text asset.
#include <string>
#include <string_view>
#include <vector>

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
    // The same, but a failure is reported through `error` instead of the log (for callers that
    // name the place that asked, such as a scene field). Mistakes inside the loaded file are
    // still logged, naming that file.
    static Tracked* Load(std::string_view path, const TypeInfo* type, std::string* error);
    static Object* LoadTemplate(std::string_view path);
    static bool Exists(std::string_view path);
    static void Unload(std::string_view path);
    static void UnloadAll();
    // Unloads every loaded asset and template that nothing holds a handle to (a Ref, such as a
    // scene field or a cache that keeps its assets by Ref, or a Delegate), pass after pass until
    // none goes, so what only an unloaded asset held goes too. A template counts as held when
    // anything in its tree is held from outside it (its own references do not count). Whoever
    // keeps an asset by raw pointer across this call must keep a Ref instead. Returns how many went.
    static int UnloadUnusedAssets();
    // Every path under the root, without extension, sorted (for sweeps over all content).
    static std::vector<std::string> AllPaths();

    // content/resources by default; tests point it elsewhere.
    static void SetRoot(std::string_view dir);
    static std::string Root();

private:
    struct Loader;
    static void SetAssetPath(Asset& asset, const std::string& path);
};

}  // namespace engine
