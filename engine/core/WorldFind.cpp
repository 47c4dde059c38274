/*
 * Looks up objects by walking the live, visible scenes on each call, with no index or cache, so
 * the cost grows with the number of objects. The name and tag searches run over the list from
 * AllObjects and keep objects active in the hierarchy; a path with a leading slash starts from the
 * scene roots instead.
 */
#include "engine/core/World.h"

// Finding live objects by name, path and tag.
namespace engine {

Object* World::Find(std::string_view nameOrPath) const {
    if (!nameOrPath.empty() && nameOrPath.front() == '/') {
        std::string_view path = nameOrPath.substr(1);
        // "/Body/Arm/Hand" gives rootName "Body" and rest "Arm/Hand". Several roots may share a
        // name, so a failed match moves on to the next root.
        auto slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        for (auto& s : _scenes) {
            if (!s->_live || s->_hidden) continue;
            for (Object* r : s->_roots) {
                if (r->_name != rootName) continue;
                Transform* t = r->_transform->Find(rest);
                if (t && t->object()._activeInHierarchy) return &t->object();
            }
        }
        return nullptr;
    }
    // Without the leading slash, the first part may name an object at any depth.
    if (nameOrPath.find('/') != std::string_view::npos) {
        for (Object* o : AllObjects()) {
            if (!o->_activeInHierarchy) continue;
            Transform* t = o->_transform->Find(nameOrPath.substr(nameOrPath.find('/') + 1));
            if (o->_name == nameOrPath.substr(0, nameOrPath.find('/')) && t && t->object()._activeInHierarchy)
                return &t->object();
        }
        return nullptr;
    }
    for (Object* o : AllObjects())
        if (o->_activeInHierarchy && o->_name == nameOrPath) return o;
    return nullptr;
}

std::vector<Object*> World::FindWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (Object* o : AllObjects())
        if (o->_activeInHierarchy && o->_tag == tag) out.push_back(o);
    return out;
}

// Inactive objects are included; callers filter them.
std::vector<Object*> World::AllObjects() const {
    std::vector<Object*> out;
    for (auto& s : _scenes) {
        if (!s->_live || s->_hidden) continue;
        for (Object* r : s->_roots) CollectSubtree(*r, out);
    }
    return out;
}

}  // namespace engine
