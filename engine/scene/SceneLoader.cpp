/*
 * Builds world objects from a scene or template document, collecting mistakes as messages and
 * carrying on with the rest. A scene file is read as a tape, with a full JSON parse as the
 * fallback, and both forms sit behind views with the same interface so that one function template
 * does the building. It first makes objects with their components and poses in file order, then
 * links parents that were not known in time, and reads component fields last, when refs can reach
 * any object. The read context goes through all steps with the id table, the current place for
 * messages and the error list.
 */
#include "engine/scene/SceneLoader.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/io/Files.h"
#include "engine/io/JsonTape.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

// Members outside these lists are reported as mistakes. A new object member needs an entry here as
// well as a branch in the member walk of BuildFrom.
const char* const kObjectKeys[] = {"id", "name", "parent", "active", "layer", "tag", "transform", "components"};
const char* const kComponentKeys[] = {"type", "enabled", "fields"};
const char* const kTransformKeys[] = {"position", "rotation", "scale"};

// The array size is deduced, so a table can grow without a count to keep in step.
template <std::size_t N>
bool Known(std::string_view key, const char* const (&keys)[N]) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

// Resolves references among the objects of one file, and assets through Resources.
class SceneReadContext : public ReadContext {
public:
    // Filled while objects are created and read by the later passes. A duplicate id keeps its
    // first object.
    std::unordered_map<std::string, Object*> ids;

    // What a ref gives depends on the field. For {"ref": "door"}, a field wanting a component type
    // gets the first such component on that object, and otherwise the object itself is the
    // candidate. An explicit "component" member takes the place of the wanted type in the search,
    // and its result must still fit the field.
    Tracked* ResolveRef(const Json& value, const TypeInfo* wanted) override {
        auto ref = value.find("ref");
        if (ref == value.end()) {
            Fail("expected {\"ref\": \"<object id>\"}, found no \"ref\"");
            return nullptr;
        }
        const Json& id = *ref;
        if (!id.is_string()) {
            Fail(std::string("expected {\"ref\": \"<object id>\"}, found a ref of ") + JsonKindName(id));
            return nullptr;
        }
        const std::string& name = id.get_ref<const std::string&>();
        auto it = ids.find(name);
        if (it == ids.end()) {
            Fail("no object with id '" + name + "' in this file");
            return nullptr;
        }
        Object* o = it->second;
        const TypeInfo* componentType = nullptr;
        if (auto c = value.find("component"); c != value.end()) {
            if (!c->is_string()) {
                Fail(std::string("expected a component type name, found ") + JsonKindName(*c));
                return nullptr;
            }
            const std::string& typeName = c->get_ref<const std::string&>();
            componentType = TypeRegistry::Find(typeName);
            if (!componentType || !componentType->isComponent) {
                Fail("unknown component type '" + typeName + "' in a ref");
                return nullptr;
            }
        } else if (wanted && wanted->isComponent) {
            componentType = wanted;
        }
        // Strict on purpose of the message: a misspelled "component" would otherwise be ignored
        // and the ref could quietly resolve to something else.
        for (auto& k : value.items())
            if (k.key() != "ref" && k.key() != "component") {
                Fail("unexpected member '" + k.key() + "' in a ref");
                return nullptr;
            }
        Tracked* found = o;
        if (componentType) {
            found = nullptr;
            // IsA lets a derived component answer for its base type; with several matches the
            // first in component order is taken.
            for (auto& c : o->components()) {
                if (c->Type() && c->Type()->IsA(componentType)) {
                    found = c.get();
                    break;
                }
            }
            if (!found) {
                Fail("object '" + name + "' has no " + componentType->name + " component");
                return nullptr;
            }
        }
        // Needed even after a component was found, since an explicit "component" may name a type
        // that the field cannot hold. Without a wanted type anything found is accepted.
        if (wanted && !(found->Type() && found->Type()->IsA(wanted))) {
            Fail("the ref names " + (found->Type() ? found->Type()->name : std::string("an object")) + ", not a " +
                 wanted->name);
            return nullptr;
        }
        return found;
    }

    // Load hands its failure back through error, so the message is recorded with the object and
    // field that asked instead of being logged on its own. For a component type the path must name
    // a template, and only its root is searched.
    Tracked* ResolveAsset(const std::string& path, const TypeInfo* wanted) override {
        std::string error;
        const bool component = wanted && wanted->isComponent;
        Tracked* t = Resources::Load(path, component ? nullptr : wanted, &error);
        if (!t) {
            Fail(error);
            return nullptr;
        }
        if (component) {
            auto* root = dynamic_cast<Object*>(t);
            if (root)
                for (auto& c : root->components())
                    if (c->Type() && c->Type()->IsA(wanted)) return c.get();
            Fail("the asset '" + path + "' has no " + wanted->name + " component at its root");
            return nullptr;
        }
        return t;
    }
};

// The parsed document as the loader reads it: nlohmann's tree (templates, test scenes) or the
// tape of a scene file. Both give the same kinds, names and messages.
class JsonView {
public:
    // An empty view stands for an absent member. Apart from the bool test its methods follow the
    // pointer, so a view from Find has to be tested before use.
    JsonView() = default;
    explicit JsonView(const Json& j) : _j(&j) {}
    explicit operator bool() const { return _j != nullptr; }
    bool IsNull() const { return _j->is_null(); }
    bool IsBool() const { return _j->is_boolean(); }
    // Goes by how the number was written: 3 is an integer, 3.0 is not.
    bool IsInteger() const { return _j->is_number_integer(); }
    bool IsString() const { return _j->is_string(); }
    bool IsArray() const { return _j->is_array(); }
    bool IsObject() const { return _j->is_object(); }
    bool Bool() const { return _j->get<bool>(); }
    long long Integer() const { return _j->get<long long>(); }
    // Points into the document's own string, so the text is valid only as long as the document.
    // The value must be a string, or get_ref throws.
    std::string_view Text() const { return _j->get_ref<const std::string&>(); }
    std::size_t Size() const { return _j->size(); }
    const char* KindName() const { return JsonKindName(*_j); }
    // On a value that is not an object, find gives end, so the result is an empty view and not an
    // exception.
    JsonView Find(std::string_view key) const {
        auto it = _j->find(key);
        return it == _j->end() ? JsonView() : JsonView(*it);
    }
    template <class F>
    void ForEachMember(F&& f) const {
        // Iterator keys exist only for objects; asking for one on another kind of value throws.
        if (!_j->is_object()) return;
        for (auto it = _j->begin(); it != _j->end(); ++it) f(std::string_view(it.key()), JsonView(*it));
    }
    template <class F>
    void ForEachItem(F&& f) const {
        if (!_j->is_array()) return;
        for (const Json& item : *_j) f(JsonView(item));
    }
    // The value as engine::Json; `storage` is not needed here.
    const Json& AsJson(Json&) const { return *_j; }

private:
    const Json* _j = nullptr;
};

// Has the same interface as JsonView, so the building templates accept either. The values refer to
// a tape, which has to outlive the views and any list that keeps them.
class TapeView {
public:
    TapeView() = default;
    explicit TapeView(JsonTape::Value v) : _v(v) {}
    explicit operator bool() const { return static_cast<bool>(_v); }
    bool IsNull() const { return _v.IsNull(); }
    bool IsBool() const { return _v.IsBool(); }
    bool IsInteger() const { return _v.IsInteger(); }
    bool IsString() const { return _v.IsString(); }
    bool IsArray() const { return _v.IsArray(); }
    bool IsObject() const { return _v.IsObject(); }
    bool Bool() const { return _v.Bool(); }
    long long Integer() const { return _v.Integer(); }
    std::string_view Text() const { return _v.Text(); }
    std::size_t Size() const { return _v.Size(); }
    const char* KindName() const { return _v.KindName(); }
    TapeView Find(std::string_view key) const { return TapeView(_v.Find(key)); }
    template <class F>
    void ForEachMember(F&& f) const {
        _v.ForEachMember([&](std::string_view k, const JsonTape::Value& v) { f(k, TapeView(v)); });
    }
    template <class F>
    void ForEachItem(F&& f) const {
        _v.ForEachItem([&](const JsonTape::Value& v) { f(TapeView(v)); });
    }
    // Builds a Json tree into the caller's storage. The returned reference is that storage, so its
    // content lasts only until the storage is used again.
    const Json& AsJson(Json& storage) const {
        storage = _v.ToJson();
        return storage;
    }
    // Three numbers that fit a float, read without building a Json; false for anything else.
    bool FastVec3(glm::vec3& out) const {
        // False can leave out partly written: [1, 2, "x"] sets two numbers before it fails. The
        // caller must then read the value again or drop it.
        if (!_v.IsArray() || _v.Size() != 3) return false;
        int i = 0;
        bool ok = true;
        _v.ForEachItem([&](const JsonTape::Value& item) {
            // The walk is not stopped early, so after the first bad item the remaining ones are
            // skipped by this test.
            if (!ok || !item.IsNumber()) {
                ok = false;
                return;
            }
            const double d = item.Number();
            // Written as a negated comparison so that NaN is refused too. A double such as 1e39 is
            // beyond the range of float, and converting it would be undefined.
            if (!(std::fabs(d) <= std::numeric_limits<float>::max())) {
                ok = false;
                return;
            }
            out[i++] = static_cast<float>(d);
        });
        return ok;
    }

private:
    JsonTape::Value _v;
};

// Reads a vector member of a transform; the codec words every mistake.
bool ReadVec3(glm::vec3& v, const JsonView& j, SceneReadContext& ctx) {
    Json unused;
    return FieldCodec<glm::vec3>::Read(v, j.AsJson(unused), ctx);
}
// Anything the fast read turns down goes through the codec, so the wording of mistakes is the same
// as for a Json tree. The tree is built only in that case.
bool ReadVec3(glm::vec3& v, const TapeView& j, SceneReadContext& ctx) {
    if (j.FastVec3(v)) return true;
    Json storage;
    return FieldCodec<glm::vec3>::Read(v, j.AsJson(storage), ctx);
}

// A component's fields put aside until all objects exist, because a ref may name an object further
// down the file. The object name is copied since the context will have moved on by then.
template <class V>
struct PendingFields {
    Component* component;
    const TypeInfo* type;
    V fields;
    std::string object;
    std::string where;  // "components[i]"
};

// A parent link that could not be made when the child was read.
struct PendingParent {
    Object* child;
    std::string parentId;
    std::string object;
};

template <class V>
std::string Label(const V& o, std::size_t index) {
    if (auto n = o.Find("name"); n && n.IsString()) return std::string(n.Text());
    if (auto n = o.Find("id"); n && n.IsString()) return std::string(n.Text());
    return "#" + std::to_string(index);
}

// Applies the members that are present and leaves the rest of the pose as it was. A vector that
// fails to read is skipped alone, without affecting the other members.
template <class V>
void ReadTransform(Transform& t, const V& j, SceneReadContext& ctx) {
    ctx.field = "transform";
    if (!j.IsObject()) {
        ctx.Fail(std::string("expected an object, found ") + j.KindName());
        return;
    }
    j.ForEachMember([&](std::string_view key, const V& value) {
        ctx.field.assign("transform.").append(key);
        if (!Known(key, kTransformKeys)) {
            ctx.Fail("no such member (position, rotation, scale)");
            return;
        }
        glm::vec3 v{0.f};
        if (!ReadVec3(v, value, ctx)) return;
        // Rotation is written as Euler angles and converted here. The last branch can only be
        // scale, because Known let just three names through.
        if (key == "position") t.SetLocalPosition(v);
        else if (key == "rotation") t.SetLocalRotation(Mathf::Euler(v));
        else t.SetLocalScale(v);
    });
}

// Makes the components of one object and queues their fields for later. A bad entry is reported
// and left out, and the remaining entries are still read.
template <class V>
void ReadComponents(Object& o, const V& list, SceneReadContext& ctx, std::vector<PendingFields<V>>& pending) {
    ctx.field = "components";
    if (!list.IsArray()) {
        ctx.Fail(std::string("expected an array of components, found ") + list.KindName());
        return;
    }
    bool replacedTransform = false;
    std::size_t i = 0;
    list.ForEachItem([&](const V& c) {
        // Counted up before any early return, so the number in a message is the entry's position
        // in the file even after skipped entries.
        const std::string where = "components[" + std::to_string(i++) + "]";
        ctx.field = where;
        V typeValue = c.IsObject() ? c.Find("type") : V();
        if (!typeValue || !typeValue.IsString()) {
            ctx.Fail("expected {\"type\": \"<component type>\", \"fields\": {...}}; the component is left out");
            return;
        }
        const std::string_view typeName = typeValue.Text();
        // An unknown member is only reported; the component is still made.
        c.ForEachMember([&](std::string_view key, const V&) {
            if (!Known(key, kComponentKeys)) {
                ctx.field.assign(where).append(".").append(key);
                ctx.Fail("no such member (type, enabled, fields)");
            }
        });
        ctx.field = where + ".type";
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) {
            ctx.Fail("unknown type '" + std::string(typeName) + "'; the component is left out");
            return;
        }
        if (!type->isComponent) {
            ctx.Fail("'" + std::string(typeName) + "' is not a component type; the component is left out");
            return;
        }
        Component* made = nullptr;
        // An object already has a transform, so a plain Transform entry addresses the existing one
        // instead of adding another. A derived type takes its place, and only the first such entry
        // is accepted.
        if (type->IsA(TypeOf<Transform>())) {
            if (type == TypeOf<Transform>()) {
                made = &o.transform();
            } else if (replacedTransform) {
                ctx.Fail("a second transform type '" + std::string(typeName) + "'; the component is left out");
                return;
            } else if (!type->create) {
                ctx.Fail("'" + std::string(typeName) + "' cannot be made; the component is left out");
                return;
            } else {
                auto t = type->create();
                auto* transform = dynamic_cast<Transform*>(t.get());
                // Hands ownership over from the Tracked pointer to the Transform pointer below. If
                // both kept it, the object would be deleted twice.
                t.release();
                o.ReplaceTransform(std::unique_ptr<Transform>(transform));
                made = transform;
                replacedTransform = true;
            }
        } else {
            if (!type->create) {
                ctx.Fail("'" + std::string(typeName) + "' is abstract and cannot be made; the component is left out");
                return;
            }
            made = o.AddComponent(*type);
            if (!made) return;
        }
        // Takes effect before the fields are read. On a component that is not a Behaviour a valid
        // value is accepted and does nothing.
        if (auto e = c.Find("enabled")) {
            ctx.field = where + ".enabled";
            if (!e.IsBool()) ctx.Fail(std::string("expected true or false, found ") + e.KindName());
            else if (auto* b = dynamic_cast<Behaviour*>(made)) b->SetEnabled(e.Bool());
        }
        if (auto f = c.Find("fields")) {
            if (!f.IsObject()) {
                ctx.field = where + ".fields";
                ctx.Fail(std::string("expected an object of fields, found ") + f.KindName());
            } else {
                pending.push_back({made, type, f, ctx.object, where});
            }
        }
    });
}

// Needs a document whose "objects" is known to be an array, as the size is taken without a check;
// the loading functions test this first. Mistakes never stop the build, so the result can hold
// both roots and errors.
template <class V>
SceneLoader::Result BuildFrom(World& world, Scene& scene, const V& doc, const std::string& label) {
    SceneLoader::Result result;
    const V objects = doc.Find("objects");
    const ProjectSettings& settings = ProjectSettings::Get();
    SceneReadContext ctx;
    ctx.file = label;
    ctx.ids.reserve(objects.Size());
    doc.ForEachMember([&](std::string_view key, const V&) {
        // "template" is allowed because template documents are built by this same function.
        if (key != "objects" && key != "template") {
            ctx.field = std::string(key);
            ctx.Fail("no such member of a scene file");
        }
    });
    ctx.field.clear();

    std::vector<PendingFields<V>> pending;
    std::vector<PendingParent> deferred;
    // Indexed by position in the file; entries that are left out stay null and are skipped when
    // the roots are collected.
    std::vector<Object*> made(objects.Size(), nullptr);
    pending.reserve(objects.Size() * 2);

    std::size_t i = 0;
    objects.ForEachItem([&](const V& o) {
        const std::size_t index = i++;
        ctx.object = "#" + std::to_string(index);
        ctx.field.clear();
        if (!o.IsObject()) {
            ctx.Fail(std::string("expected an object, found ") + o.KindName() + "; it is left out");
            return;
        }
        // One walk over the members finds each of them (the last when written twice).
        V id, name, active, layer, tag, transform, components, parent;
        o.ForEachMember([&](std::string_view key, const V& value) {
            if (key == "id") id = value;
            else if (key == "name") name = value;
            else if (key == "parent") parent = value;
            else if (key == "active") active = value;
            else if (key == "layer") layer = value;
            else if (key == "tag") tag = value;
            else if (key == "transform") transform = value;
            else if (key == "components") components = value;
        });
        // Messages name the object by name, then by id, then by position: the third object with
        // neither is "#2".
        if (name && name.IsString()) ctx.object = std::string(name.Text());
        else if (id && id.IsString()) ctx.object = std::string(id.Text());
        // A second walk, so that these messages already carry the name found by the first one,
        // wherever it stands in the object.
        o.ForEachMember([&](std::string_view key, const V&) {
            if (!Known(key, kObjectKeys)) {
                ctx.field = std::string(key);
                ctx.Fail("no such member of an object");
            }
        });
        ctx.field.clear();
        std::string objectName = "Object";
        if (name) {
            ctx.field = "name";
            if (name.IsString()) objectName = std::string(name.Text());
            else ctx.Fail(std::string("expected a string, found ") + name.KindName());
        }
        Object& obj = world.CreateObject(objectName, &scene);
        made[index] = &obj;

        ctx.field = "id";
        // The object is kept without a usable id, but no ref or parent can name it.
        if (!id || !id.IsString() || id.Text().empty()) {
            ctx.Fail("expected a non-empty string id");
        } else if (!ctx.ids.emplace(std::string(id.Text()), &obj).second) {
            ctx.Fail("duplicate id '" + std::string(id.Text()) + "'; refs name the first object with it");
        }
        if (active) {
            ctx.field = "active";
            if (!active.IsBool()) ctx.Fail(std::string("expected true or false, found ") + active.KindName());
            else if (!active.Bool()) obj.SetActive(false);
        }
        if (layer) {
            ctx.field = "layer";
            if (layer.IsInteger()) {
                long long n = layer.Integer();
                if (n < 0 || n >= ProjectSettings::kLayerCount) ctx.Fail("layer " + std::to_string(n) + " is not in 0..31");
                else obj.SetLayer(static_cast<int>(n));
            } else if (layer.IsString()) {
                const std::string_view want = layer.Text();
                int n = -1;
                // Unnamed layers are empty strings, so an empty name would match the first of them
                // without the check below. The lowest matching index wins.
                for (int k = 0; k < ProjectSettings::kLayerCount && n < 0; ++k)
                    if (!want.empty() && settings.layers[k] == want) n = k;
                if (n < 0) ctx.Fail("unknown layer '" + std::string(want) + "'");
                else obj.SetLayer(n);
            } else {
                ctx.Fail(std::string("expected a layer name or number, found ") + layer.KindName());
            }
        }
        if (tag) {
            ctx.field = "tag";
            if (!tag.IsString()) ctx.Fail(std::string("expected a string, found ") + tag.KindName());
            else if (const std::string t(tag.Text()); !settings.HasTag(t)) ctx.Fail("unknown tag '" + t + "'");
            else obj.SetTag(t);
        }
        if (components) ReadComponents(obj, components, ctx, pending);
        // After the components: a replaced transform keeps this pose either way.
        if (transform) ReadTransform(obj.transform(), transform, ctx);

        // An explicit null means the same as no parent at all.
        if (parent && !parent.IsNull()) {
            ctx.field = "parent";
            if (!parent.IsString()) {
                ctx.Fail(std::string("expected an object id or null, found ") + parent.KindName());
            } else if (auto found = ctx.ids.find(std::string(parent.Text()));
                       found != ctx.ids.end() && found->second != &obj) {
                // Parent now while the scene's root list is short; the parent cannot be a descendant yet.
                obj.transform().SetParent(&found->second->transform(), false);
            } else {
                // The id belongs to a later object, to nobody, or to this object itself; the pass
                // below tells which.
                deferred.push_back({&obj, std::string(parent.Text()), ctx.object});
            }
        }
    });

    // Runs once all ids are known, so a parent may be listed after its child.
    for (auto& d : deferred) {
        ctx.object = d.object;
        ctx.field = "parent";
        auto found = ctx.ids.find(d.parentId);
        if (found == ctx.ids.end()) {
            ctx.Fail("no object with id '" + d.parentId + "' to be the parent; it stays a root");
            continue;
        }
        Transform& parentTransform = found->second->transform();
        // Suppose A names B as parent and B, listed later, names A. A is deferred, B is put under
        // A at once, and here B turns out to be a child of A, so the link is refused and A stays a
        // root.
        if (found->second == d.child || parentTransform.IsChildOf(d.child->transform())) {
            ctx.Fail("parent '" + d.parentId + "' would make a parent cycle; it stays a root");
            continue;
        }
        d.child->transform().SetParent(&parentTransform, false);
    }

    // One storage serves all entries, so for a tape each set of fields overwrites the one before.
    // Nothing may keep a reference into it past its own turn.
    Json storage;
    for (auto& p : pending) {
        ctx.object = p.object;
        ctx.field = p.type->name;
        ReadFields(p.type->fields, p.component, p.fields.AsJson(storage), ctx);
    }

    for (auto& e : ctx.errors) Log::Error(e);
    result.errors = std::move(ctx.errors);
    // Collected only now, when parents are settled. Roots come out in file order, which decides
    // the root a template uses, and include objects whose parent was refused.
    for (Object* o : made)
        if (o && !o->transform().parent()) result.roots.push_back(o);
    return result;
}

}  // namespace

// With content folder "/game/content", the path "/game/content/scenes/Boot.json" becomes
// "scenes/Boot.json". The added slash keeps "/game/content2/a.json" from being taken for a file
// inside it; paths outside come back unchanged.
std::string SceneLoader::DisplayPath(const std::string& path) {
    std::string content = ProjectSettings::ContentDir();
    if (!content.empty() && content.back() != '/') content += '/';
    if (path.size() > content.size() && path.compare(0, content.size(), content) == 0) return path.substr(content.size());
    return path;
}

std::string SceneLoader::BaseName(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // Cuts the last extension only, so "a.b.json" gives "a.b". A name that begins with its only
    // dot is kept whole.
    if (auto dot = base.rfind('.'); dot != std::string::npos && dot > 0) base.resize(dot);
    return base;
}

std::optional<Json> SceneLoader::ParseDocument(std::string_view text, const std::string& label) {
    std::string error;
    auto doc = ParseJson(text, &error);
    if (!doc) {
        Log::Error(label + ": not a scene file: the text is not JSON (" + error + ")");
        return std::nullopt;
    }
    // The order matters: contains must come before the index, because indexing a missing key in a
    // Json that can be changed would insert a null member.
    if (!doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array()) {
        Log::Error(label + ": not a scene file: expected an object with an \"objects\" array");
        return std::nullopt;
    }
    return doc;
}

// Gives the full Json tree, without the tape that LoadFile tries first.
std::optional<Json> SceneLoader::ReadDocument(const std::string& path) {
    auto text = Files::ReadAll(path);
    if (!text) {
        Log::Error(DisplayPath(path) + ": the scene file is missing or unreadable");
        return std::nullopt;
    }
    return ParseDocument(*text, DisplayPath(path));
}

// Logs its mistakes and returns them as well. The document is only read during the call, and label
// begins the messages.
SceneLoader::Result SceneLoader::Build(World& world, Scene& scene, const Json& doc, const std::string& label) {
    return BuildFrom(world, scene, JsonView(doc), label);
}

// Null means that the file could not be read or is not a scene document. Mistakes in single
// objects or fields still give a scene, with the messages in result.
Scene* SceneLoader::LoadFile(World& world, const std::string& path, int buildIndex, Result* result) {
    const std::string label = DisplayPath(path);
    auto text = Files::ReadAll(path);
    if (!text) {
        Log::Error(label + ": the scene file is missing or unreadable");
        return nullptr;
    }
    // Read in place from the text; anything the tape turns down gets the full reader and its message.
    auto tape = JsonTape::Read(*text);
    // Filled only when the tape turned the text down, so from here on exactly one of the two holds
    // the document. The text must stay alive while the tape is in use.
    std::optional<Json> doc;
    if (tape) {
        const JsonTape::Value root = tape->Root();
        const JsonTape::Value objects = root.IsObject() ? root.Find("objects") : JsonTape::Value();
        if (!objects || !objects.IsArray()) {
            Log::Error(label + ": not a scene file: expected an object with an \"objects\" array");
            return nullptr;
        }
    } else {
        doc = ParseDocument(*text, label);
        if (!doc) return nullptr;
    }
    // Created only after the document is accepted, so a file that is turned down leaves no empty
    // scene in the world.
    Scene& scene = world.CreateScene(BaseName(path), path, buildIndex);
    Result r = tape ? BuildFrom(world, scene, TapeView(tape->Root()), label) : BuildFrom(world, scene, JsonView(*doc), label);
    if (result) *result = std::move(r);
    return &scene;
}

}  // namespace engine
