/*
 * Turns files under a root folder into text assets, data assets or object-tree templates and keeps
 * the results in one shared cache. A load cleans the path, finds the file by trying extensions,
 * answers from the cache when it can, and otherwise reads and builds. A cache entry owns a data or
 * text asset outright, but a template's objects belong to a world, so the entry keeps only a
 * handle to the root and unloading destroys the tree through that world. Loading and destroying
 * can lead back into this code, so the unload calls take entries out of the cache before they
 * destroy anything.
 */
#include "engine/scene/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

// A loader fills either asset or root, not both. Get gives null for a template whose root is gone,
// which is how a stale entry is noticed.
struct Entry {
    std::unique_ptr<Tracked> asset;  // data and text assets
    Ref<Object> root;                // templates (owned by the world's template scene)
    // Templates: how many handles each object and component of the tree had once it was built,
    // so the tree's own references are told apart from holders outside it.
    std::map<int, long> baseline;
    Tracked* Get() const { return asset ? asset.get() : static_cast<Tracked*>(root.Get()); }
};

// Visits the object, its components, then each child's subtree. The lists are walked live, so f
// must not add or remove components or children.
template <class F>
void ForEachInTree(const Object& o, const F& f) {
    f(static_cast<const Tracked&>(o));
    for (const auto& c : o.components()) f(static_cast<const Tracked&>(*c));
    for (const Transform* child : o.transform().children()) ForEachInTree(child->object(), f);
}

bool Held(const Entry& e) {
    if (e.asset) return e.asset->Handle().use_count() > 1;
    const Object* root = e.root.Get();
    if (!root) return false;
    bool held = false;
    ForEachInTree(*root, [&](const Tracked& t) {
        auto it = e.baseline.find(t.InstanceId());
        // A part counted at 3 when the template was built is held from outside once its count is
        // 4. A part added since then has no baseline and is allowed 1.
        if (t.Handle().use_count() > (it != e.baseline.end() ? it->second : 1)) held = true;
    });
    return held;
}

struct ResourcesState {
    std::string root;  // override; empty for <content>/resources
    std::map<std::string, Entry> cache;
    std::set<std::string> loading;  // paths being read now, to stop a file that refers to itself
};

Static<ResourcesState> g_state;
ResourcesState& TheState() { return g_state.Get(); }

// Tried in this order and the first file found wins, so with both a.json and a.txt present the
// path "a" names the JSON file, even when a TextAsset is asked for.
const char* const kExtensions[] = {".json", ".txt", ".bytes", ".csv", ".yaml"};

// Without this "/text/a" and "text/a" would be cached as two separate assets.
std::string Normalise(std::string_view path) {
    std::string p(path);
    while (!p.empty() && p.front() == '/') p.erase(p.begin());
    return p;
}

// The file a resource path names, or "" when none.
std::string FindFile(const std::string& path) {
    const std::string base = Paths::Combine(Resources::Root(), path);
    for (const char* ext : kExtensions) {
        std::string candidate = base + ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    std::error_code ec;
    // Tried last, so a path written with its extension also works. It is cached under that
    // spelling, apart from the entry for the path without one.
    if (std::filesystem::is_regular_file(base, ec)) return base;
    return {};
}

bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string BaseName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Data assets may name other assets; scene references make no sense in them.
class AssetReadContext : public ReadContext {
public:
    // A component cannot be asked of Load directly, because a template is handed out as its root
    // Object. So the load is untyped and the first matching component on the root is returned;
    // children are not searched.
    Tracked* ResolveAsset(const std::string& path, const TypeInfo* wanted) override {
        std::string error;
        Tracked* t = Resources::Load(path, wanted && wanted->isComponent ? nullptr : wanted, &error);
        if (!t) Fail(error);
        if (t && wanted && wanted->isComponent) {
            if (auto* root = dynamic_cast<Object*>(t))
                for (auto& c : root->components())
                    if (c->Type() && c->Type()->IsA(wanted)) return c.get();
            Fail("the asset '" + path + "' has no " + wanted->name + " component at its root");
            return nullptr;
        }
        return t;
    }
};

std::string TypeLabel(const Tracked* t) {
    if (dynamic_cast<const Object*>(t)) return "a template";
    return t->Type() ? t->Type()->fullName : std::string("an unregistered type");
}

// A template fits only an open request or exactly Object, while an asset fits its own type and its
// bases.
bool Fits(const Tracked* t, const TypeInfo* type) {
    if (!type) return true;
    if (dynamic_cast<const Object*>(t)) return type == TypeOf<Object>();
    return t->Type() && t->Type()->IsA(type);
}

}  // namespace

struct Resources::Loader {
    std::string path;
    const TypeInfo* type;
    std::string* error;

    Tracked* Fail(const std::string& message) {
        if (error) *error = message;
        else Log::Error(message);
        return nullptr;
    }

    // Runs after the thing is cached, so a wrong type fails this request but leaves the entry for
    // a later request with the right one.
    Tracked* Checked(Tracked* t) {
        if (t && !Fits(t, type))
            return Fail("Resources: '" + path + "' holds " + TypeLabel(t) + ", not " + type->fullName);
        return t;
    }

    Tracked* Run() {
        ResourcesState& st = TheState();
        const TypeInfo* textType = TypeRegistry::Register<TextAsset>();
        const bool wantText = type && type->IsA(textType);
        // The file is looked up before the cache because its extension helps decide the key. A
        // cached asset whose file has been removed is therefore reported as missing.
        const std::string file = FindFile(path);
        if (file.empty()) return Fail("Resources: nothing at '" + path + "' under " + Resources::Root());
        const bool isJson = EndsWith(file, ".json");
        // One JSON file can be cached twice, as parsed data under "cfg" and as raw text under
        // "text:cfg". With a single key, whichever came first would make the other request fail
        // its type check.
        const std::string key = (isJson && wantText) ? "text:" + path : path;
        if (auto it = st.cache.find(key); it != st.cache.end()) {
            if (Tracked* t = it->second.Get()) return Checked(t);
            st.cache.erase(it);  // a template whose world has gone
        }
        // This catches templates, whose entry is made only after the build. A data asset is cached
        // before its fields are read, so a cycle through it is answered above.
        if (st.loading.count(key)) return Fail("Resources: '" + path + "' refers to itself while loading");
        auto text = Files::ReadAll(file);
        if (!text) return Fail("Resources: '" + path + "' could not be read");
        const std::string label = SceneLoader::DisplayPath(file);

        if (!isJson || wantText) {
            auto asset = std::make_unique<TextAsset>(std::move(*text));
            asset->SetName(BaseName(path));
            Resources::SetAssetPath(*asset, path);
            Tracked* t = asset.get();
            st.cache[key].asset = std::move(asset);
            return Checked(t);
        }

        std::string parseError;
        auto doc = ParseJson(*text, &parseError);
        if (!doc || !doc->is_object()) {
            return Fail(label + ": not a resource: " +
                        (doc ? std::string("expected an object, found ") + JsonKindName(*doc) : "the text is not JSON (" + parseError + ")"));
        }
        // Only the boolean true marks a template; with false or any other kind of value the
        // document is read as a data asset.
        if (auto tmpl = doc->find("template"); tmpl != doc->end() && tmpl->is_boolean() && tmpl->get<bool>())
            return LoadTemplate(*doc, key, label);
        return LoadDataAsset(*doc, key, label);
    }

    Tracked* LoadTemplate(const Json& doc, const std::string& key, const std::string& label) {
        World* world = World::Current();
        if (!world) return Fail("Resources: the template '" + path + "' needs a world to load into");
        if (!doc.contains("objects") || !doc["objects"].is_array())
            return Fail(label + ": not a template: expected an \"objects\" array");
        ResourcesState& st = TheState();
        st.loading.insert(key);
        SceneLoader::Result r = SceneLoader::Build(*world, world->TemplateScene(), doc, label);
        st.loading.erase(key);
        if (r.roots.empty()) return Fail(label + ": the template has no root object");
        if (r.roots.size() > 1) {
            Log::Error(label + ": a template has one root object; '" + r.roots.front()->name() + "' is used and " +
                       std::to_string(r.roots.size() - 1) + " other root(s) are dropped");
            for (std::size_t i = 1; i < r.roots.size(); ++i) world->DestroyImmediate(*r.roots[i]);
        }
        Object* root = r.roots.front();
        // Made only now, so a template that failed above leaves no entry behind.
        Entry& entry = TheState().cache[key];
        entry.root.Reset(root);
        entry.baseline.clear();
        // Must follow the Reset above: the cache's own handle to the root has to be part of the
        // baseline, or the template would count as held forever.
        ForEachInTree(*root, [&](const Tracked& t) { entry.baseline[t.InstanceId()] = t.Handle().use_count(); });
        return Checked(root);
    }

    Tracked* LoadDataAsset(const Json& doc, const std::string& key, const std::string& label) {
        auto t = doc.find("type");
        if (t == doc.end() || !t->is_string())
            return Fail(label + ": not a resource: expected {\"type\": \"<asset type>\", \"fields\": {...}} or {\"template\": true, \"objects\": [...]}");
        const TypeInfo* assetType = TypeRegistry::Find(t->get<std::string>());
        const TypeInfo* assetBase = TypeRegistry::Register<Asset>();
        if (!assetType) return Fail(label + ": field 'type': unknown type '" + t->get<std::string>() + "'");
        if (!assetType->IsA(assetBase) || !assetType->create)
            return Fail(label + ": field 'type': '" + assetType->fullName + "' is not an asset type that can be made");
        std::unique_ptr<Tracked> made = assetType->create();
        auto* asset = static_cast<Asset*>(made.get());
        asset->SetName(BaseName(path));
        Resources::SetAssetPath(*asset, path);

        // If A names B and B names A, loading B gets A from the cache while A's fields are still
        // being read. B's OnLoaded then runs before A is complete and must not rely on A's fields.
        ResourcesState& st = TheState();
        st.cache[key].asset = std::move(made);  // before the fields, so a cycle resolves to this asset
        st.loading.insert(key);
        AssetReadContext ctx;
        ctx.file = label;
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "type" && it.key() != "fields") {
                ctx.field = it.key();
                ctx.Fail("no such member of a data asset (type, fields)");
            }
        ctx.field.clear();
        if (auto f = doc.find("fields"); f != doc.end()) {
            if (!f->is_object()) {
                ctx.field = "fields";
                ctx.Fail(std::string("expected an object of fields, found ") + JsonKindName(*f));
            } else {
                ReadFields(assetType->fields, asset, *f, ctx);
            }
        }
        TheState().loading.erase(key);
        // Mistakes in fields do not fail the load: they are logged, and the asset stays cached and
        // is returned.
        for (auto& e : ctx.errors) Log::Error(e);
        try {
            asset->OnLoaded();
        } catch (const std::exception& e) {
            Log::Exception(label + ": OnLoaded threw: " + e.what());
        }
        return Checked(asset);
    }
};

Tracked* Resources::Load(std::string_view path, const TypeInfo* type) { return Load(path, type, nullptr); }

Tracked* Resources::Load(std::string_view path, const TypeInfo* type, std::string* error) {
    Loader loader{Normalise(path), type, error};
    if (loader.path.empty()) return loader.Fail("Resources: an empty path names nothing");
    return loader.Run();
}

Object* Resources::LoadTemplate(std::string_view path) {
    Tracked* t = Load(path, TypeOf<Object>());
    auto* root = dynamic_cast<Object*>(t);
    if (t && !root) Log::Error("Resources: '" + std::string(path) + "' holds " + TypeLabel(t) + ", not a template");
    return root;
}

// Looks for the file only, so true does not promise that Load will succeed.
bool Resources::Exists(std::string_view path) { return !FindFile(Normalise(path)).empty(); }

// Drops both the parsed and the raw text entry without asking whether anything still holds them,
// so raw pointers to them are dead afterwards.
void Resources::Unload(std::string_view path) {
    ResourcesState& st = TheState();
    const std::string p = Normalise(path);
    for (const std::string& key : {p, "text:" + p}) {
        auto it = st.cache.find(key);
        if (it == st.cache.end()) continue;
        Entry entry = std::move(it->second);
        st.cache.erase(it);
        if (Object* root = entry.root.Get()) root->world().DestroyImmediate(*root);
    }
}

void Resources::UnloadAll() {
    ResourcesState& st = TheState();
    // Templates are destroyed in the loop, while data and text assets live until this local map
    // goes out of scope, so a destructor in a template can still reach an asset it names.
    auto cache = std::move(st.cache);
    st.cache.clear();
    for (auto& [key, entry] : cache)
        if (Object* root = entry.root.Get()) root->world().DestroyImmediate(*root);
}

// If A holds the only Ref to B, the first pass frees A, the second finds B unheld and frees it,
// the third finds nothing and 2 is returned. Two assets that hold each other by Ref both count as
// held and stay.
int Resources::UnloadUnusedAssets() {
    ResourcesState& st = TheState();
    int unloaded = 0;
    for (;;) {
        // Taken out of the cache before anything is freed: a destructor must not meet a cache
        // that is being walked.
        std::vector<Entry> unused;
        for (auto it = st.cache.begin(); it != st.cache.end();) {
            if (Held(it->second)) {
                ++it;
                continue;
            }
            // An entry whose template is already gone is erased but not counted.
            if (it->second.Get()) unused.push_back(std::move(it->second));
            it = st.cache.erase(it);
        }
        if (unused.empty()) return unloaded;
        for (Entry& entry : unused) {
            if (Object* root = entry.root.Get()) root->world().DestroyImmediate(*root);
            entry.asset.reset();
        }
        unloaded += static_cast<int>(unused.size());
    }
}

std::vector<std::string> Resources::AllPaths() {
    // The set sorts the paths and merges files that differ only in extension, so a.json and a.txt
    // give one "a".
    std::set<std::string> out;
    const std::filesystem::path root = Root();
    std::error_code ec;
    // A missing root or a failed step ends the walk quietly with what was found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::filesystem::path rel = std::filesystem::relative(it->path(), root, ec);
        if (ec || rel.filename().string().starts_with(".")) continue;
        rel.replace_extension();
        out.insert(rel.generic_string());
    }
    return {out.begin(), out.end()};
}

void Resources::SetAssetPath(Asset& asset, const std::string& path) { asset._path = path; }

void Resources::SetRoot(std::string_view dir) { TheState().root = std::string(dir); }

// The default is worked out on each call, so it follows whatever ContentDir returns at that
// moment.
std::string Resources::Root() {
    const std::string& r = TheState().root;
    return r.empty() ? Paths::Combine(ProjectSettings::ContentDir(), "resources") : r;
}

}  // namespace engine
