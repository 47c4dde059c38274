#include "engine/scene/SceneLoader.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/io/Files.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

const char* const kObjectKeys[] = {"id", "name", "parent", "active", "layer", "tag", "transform", "components"};
const char* const kComponentKeys[] = {"type", "enabled", "fields"};
const char* const kTransformKeys[] = {"position", "rotation", "scale"};

template <std::size_t N>
bool Known(const std::string& key, const char* const (&keys)[N]) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

// Resolves references among the objects of one file, and assets through Resources.
class SceneReadContext : public ReadContext {
public:
    std::unordered_map<std::string, Object*> ids;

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
        auto it = ids.find(id.get<std::string>());
        if (it == ids.end()) {
            Fail("no object with id '" + id.get<std::string>() + "' in this file");
            return nullptr;
        }
        Object* o = it->second;
        const TypeInfo* componentType = nullptr;
        if (auto c = value.find("component"); c != value.end()) {
            if (!c->is_string()) {
                Fail(std::string("expected a component type name, found ") + JsonKindName(*c));
                return nullptr;
            }
            componentType = TypeRegistry::Find(c->get<std::string>());
            if (!componentType || !componentType->isComponent) {
                Fail("unknown component type '" + c->get<std::string>() + "' in a ref");
                return nullptr;
            }
        } else if (wanted && wanted->isComponent) {
            componentType = wanted;
        }
        for (auto& k : value.items())
            if (k.key() != "ref" && k.key() != "component") {
                Fail("unexpected member '" + k.key() + "' in a ref");
                return nullptr;
            }
        Tracked* found = o;
        if (componentType) {
            found = nullptr;
            for (auto& c : o->components()) {
                if (c->Type() && c->Type()->IsA(componentType)) {
                    found = c.get();
                    break;
                }
            }
            if (!found) {
                Fail("object '" + id.get<std::string>() + "' has no " + componentType->name + " component");
                return nullptr;
            }
        }
        if (wanted && !(found->Type() && found->Type()->IsA(wanted))) {
            Fail("the ref names " + (found->Type() ? found->Type()->name : std::string("an object")) + ", not a " +
                 wanted->name);
            return nullptr;
        }
        return found;
    }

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

struct PendingFields {
    Component* component;
    const TypeInfo* type;
    const Json* fields;
    std::string object;
    std::string where;  // "components[i]"
};

struct PendingParent {
    Object* child;
    std::string parentId;
    std::string object;
};

std::string Label(const Json& o, std::size_t index) {
    if (auto n = o.find("name"); n != o.end() && n->is_string()) return n->get<std::string>();
    if (auto n = o.find("id"); n != o.end() && n->is_string()) return n->get<std::string>();
    return "#" + std::to_string(index);
}

void ReadTransform(Transform& t, const Json& j, SceneReadContext& ctx) {
    ctx.field = "transform";
    if (!j.is_object()) {
        ctx.Fail(std::string("expected an object, found ") + JsonKindName(j));
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        ctx.field = "transform." + it.key();
        if (!Known(it.key(), kTransformKeys)) {
            ctx.Fail("no such member (position, rotation, scale)");
            continue;
        }
        glm::vec3 v{0.f};
        if (!FieldCodec<glm::vec3>::Read(v, *it, ctx)) continue;
        if (it.key() == "position") t.SetLocalPosition(v);
        else if (it.key() == "rotation") t.SetLocalRotation(Mathf::Euler(v));
        else t.SetLocalScale(v);
    }
}

void ReadComponents(Object& o, const Json& list, SceneReadContext& ctx, std::vector<PendingFields>& pending) {
    ctx.field = "components";
    if (!list.is_array()) {
        ctx.Fail(std::string("expected an array of components, found ") + JsonKindName(list));
        return;
    }
    bool replacedTransform = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& c = list[i];
        const std::string where = "components[" + std::to_string(i) + "]";
        ctx.field = where;
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            ctx.Fail("expected {\"type\": \"<component type>\", \"fields\": {...}}; the component is left out");
            continue;
        }
        const std::string typeName = c["type"].get<std::string>();
        for (auto it = c.begin(); it != c.end(); ++it)
            if (!Known(it.key(), kComponentKeys)) {
                ctx.field = where + "." + it.key();
                ctx.Fail("no such member (type, enabled, fields)");
            }
        ctx.field = where + ".type";
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) {
            ctx.Fail("unknown type '" + typeName + "'; the component is left out");
            continue;
        }
        if (!type->isComponent) {
            ctx.Fail("'" + typeName + "' is not a component type; the component is left out");
            continue;
        }
        Component* made = nullptr;
        if (type->IsA(TypeOf<Transform>())) {
            if (type == TypeOf<Transform>()) {
                made = &o.transform();
            } else if (replacedTransform) {
                ctx.Fail("a second transform type '" + typeName + "'; the component is left out");
                continue;
            } else if (!type->create) {
                ctx.Fail("'" + typeName + "' cannot be made; the component is left out");
                continue;
            } else {
                auto t = type->create();
                auto* transform = dynamic_cast<Transform*>(t.get());
                t.release();
                o.ReplaceTransform(std::unique_ptr<Transform>(transform));
                made = transform;
                replacedTransform = true;
            }
        } else {
            if (!type->create) {
                ctx.Fail("'" + typeName + "' is abstract and cannot be made; the component is left out");
                continue;
            }
            made = o.AddComponent(*type);
            if (!made) continue;
        }
        if (auto e = c.find("enabled"); e != c.end()) {
            ctx.field = where + ".enabled";
            if (!e->is_boolean()) ctx.Fail(std::string("expected true or false, found ") + JsonKindName(*e));
            else if (auto* b = dynamic_cast<Behaviour*>(made)) b->SetEnabled(e->get<bool>());
        }
        if (auto f = c.find("fields"); f != c.end()) {
            if (!f->is_object()) {
                ctx.field = where + ".fields";
                ctx.Fail(std::string("expected an object of fields, found ") + JsonKindName(*f));
            } else {
                pending.push_back({made, type, &*f, ctx.object, where});
            }
        }
    }
}

}  // namespace

std::string SceneLoader::DisplayPath(const std::string& path) {
    std::string content = ProjectSettings::ContentDir();
    if (!content.empty() && content.back() != '/') content += '/';
    if (path.size() > content.size() && path.compare(0, content.size(), content) == 0) return path.substr(content.size());
    return path;
}

std::string SceneLoader::BaseName(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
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
    if (!doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array()) {
        Log::Error(label + ": not a scene file: expected an object with an \"objects\" array");
        return std::nullopt;
    }
    return doc;
}

std::optional<Json> SceneLoader::ReadDocument(const std::string& path) {
    auto text = Files::ReadAll(path);
    if (!text) {
        Log::Error(DisplayPath(path) + ": the scene file is missing or unreadable");
        return std::nullopt;
    }
    return ParseDocument(*text, DisplayPath(path));
}

SceneLoader::Result SceneLoader::Build(World& world, Scene& scene, const Json& doc, const std::string& label) {
    Result result;
    const Json& objects = doc["objects"];
    const ProjectSettings& settings = ProjectSettings::Get();
    SceneReadContext ctx;
    ctx.file = label;
    ctx.ids.reserve(objects.size());
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects" && it.key() != "template") {
            ctx.field = it.key();
            ctx.Fail("no such member of a scene file");
        }
    ctx.field.clear();

    std::vector<PendingFields> pending;
    std::vector<PendingParent> deferred;
    std::vector<Object*> made(objects.size(), nullptr);
    pending.reserve(objects.size() * 2);

    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Json& o = objects[i];
        ctx.object = "#" + std::to_string(i);
        ctx.field.clear();
        if (!o.is_object()) {
            ctx.Fail(std::string("expected an object, found ") + JsonKindName(o) + "; it is left out");
            continue;
        }
        ctx.object = Label(o, i);
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!Known(it.key(), kObjectKeys)) {
                ctx.field = it.key();
                ctx.Fail("no such member of an object");
            }
        ctx.field.clear();
        std::string name = "Object";
        if (auto n = o.find("name"); n != o.end()) {
            ctx.field = "name";
            if (n->is_string()) name = n->get<std::string>();
            else ctx.Fail(std::string("expected a string, found ") + JsonKindName(*n));
        }
        Object& obj = world.CreateObject(name, &scene);
        made[i] = &obj;

        ctx.field = "id";
        auto id = o.find("id");
        if (id == o.end() || !id->is_string() || id->get<std::string>().empty()) {
            ctx.Fail("expected a non-empty string id");
        } else if (!ctx.ids.emplace(id->get<std::string>(), &obj).second) {
            ctx.Fail("duplicate id '" + id->get<std::string>() + "'; refs name the first object with it");
        }
        if (auto a = o.find("active"); a != o.end()) {
            ctx.field = "active";
            if (!a->is_boolean()) ctx.Fail(std::string("expected true or false, found ") + JsonKindName(*a));
            else if (!a->get<bool>()) obj.SetActive(false);
        }
        if (auto l = o.find("layer"); l != o.end()) {
            ctx.field = "layer";
            if (l->is_number_integer()) {
                long long n = l->get<long long>();
                if (n < 0 || n >= ProjectSettings::kLayerCount) ctx.Fail("layer " + std::to_string(n) + " is not in 0..31");
                else obj.SetLayer(static_cast<int>(n));
            } else if (l->is_string()) {
                int n = -1;
                for (int k = 0; k < ProjectSettings::kLayerCount && n < 0; ++k)
                    if (!l->get<std::string>().empty() && settings.layers[k] == l->get<std::string>()) n = k;
                if (n < 0) ctx.Fail("unknown layer '" + l->get<std::string>() + "'");
                else obj.SetLayer(n);
            } else {
                ctx.Fail(std::string("expected a layer name or number, found ") + JsonKindName(*l));
            }
        }
        if (auto t = o.find("tag"); t != o.end()) {
            ctx.field = "tag";
            if (!t->is_string()) ctx.Fail(std::string("expected a string, found ") + JsonKindName(*t));
            else if (!settings.HasTag(t->get<std::string>())) ctx.Fail("unknown tag '" + t->get<std::string>() + "'");
            else obj.SetTag(t->get<std::string>());
        }
        if (auto c = o.find("components"); c != o.end()) ReadComponents(obj, *c, ctx, pending);
        // After the components: a replaced transform keeps this pose either way.
        if (auto t = o.find("transform"); t != o.end()) ReadTransform(obj.transform(), *t, ctx);

        if (auto p = o.find("parent"); p != o.end() && !p->is_null()) {
            ctx.field = "parent";
            if (!p->is_string()) {
                ctx.Fail(std::string("expected an object id or null, found ") + JsonKindName(*p));
            } else if (auto found = ctx.ids.find(p->get<std::string>()); found != ctx.ids.end() && found->second != &obj) {
                // Parent now while the scene's root list is short; the parent cannot be a descendant yet.
                obj.transform().SetParent(&found->second->transform(), false);
            } else {
                deferred.push_back({&obj, p->get<std::string>(), ctx.object});
            }
        }
    }

    for (auto& d : deferred) {
        ctx.object = d.object;
        ctx.field = "parent";
        auto found = ctx.ids.find(d.parentId);
        if (found == ctx.ids.end()) {
            ctx.Fail("no object with id '" + d.parentId + "' to be the parent; it stays a root");
            continue;
        }
        Transform& parent = found->second->transform();
        if (found->second == d.child || parent.IsChildOf(d.child->transform())) {
            ctx.Fail("parent '" + d.parentId + "' would make a parent cycle; it stays a root");
            continue;
        }
        d.child->transform().SetParent(&parent, false);
    }

    for (auto& p : pending) {
        ctx.object = p.object;
        ctx.field = p.type->name;
        ReadFields(p.type->fields, p.component, *p.fields, ctx);
    }

    for (auto& e : ctx.errors) Log::Error(e);
    result.errors = std::move(ctx.errors);
    for (Object* o : made)
        if (o && !o->transform().parent()) result.roots.push_back(o);
    return result;
}

Scene* SceneLoader::LoadFile(World& world, const std::string& path, int buildIndex, Result* result) {
    auto doc = ReadDocument(path);
    if (!doc) return nullptr;
    Scene& scene = world.CreateScene(BaseName(path), path, buildIndex);
    Result r = Build(world, scene, *doc, DisplayPath(path));
    if (result) *result = std::move(r);
    return &scene;
}

}  // namespace engine
