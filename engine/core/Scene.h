#pragma once
// A scene: a named set of root objects. A scene is live once loaded: its active objects have
// woken and run each frame. Two special scenes exist in every world: the one that keeps objects
// across loads, and the hidden one that holds loaded templates (never live, never wakes).
#include <string>
#include <vector>

namespace engine {

class Object;
class World;

class Scene {
public:
    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }
    int buildIndex() const { return _buildIndex; }
    int handle() const { return _handle; }
    bool isLoaded() const { return _live; }
    int rootCount() const { return static_cast<int>(_roots.size()); }
    std::vector<Object*> GetRootObjects() const { return _roots; }

private:
    friend class World;
    friend class Transform;
    friend class Object;
    std::string _name;
    std::string _path;
    int _buildIndex = -1;
    int _handle = 0;
    bool _live = false;
    bool _hidden = false;  // templates: never woken
    std::vector<Object*> _roots;
};

}  // namespace engine
