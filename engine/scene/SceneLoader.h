#pragma once
// Builds scene objects from the scene file format:
//   {"objects": [{"id": "door", "name": "Door", "parent": "room" | null, "active": true,
//                 "layer": "Default" | 0, "tag": "Untagged",
//                 "transform": {"position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z]},
//                 "components": [{"type": "engine.Transform" | "Transform", "enabled": true, "fields": {...}}]}]}
// Field values may be {"ref": "<id>"} / {"ref": "<id>", "component": "<Type>"} (objects of the
// same file; all objects and components exist before any field is read) and {"asset": "<path>"}.
// A component of a Transform-derived type replaces the object's transform.
//
// Every mistake is one error line naming the file, the object and the field; the thing at fault
// keeps its default (an unknown component is left out) and the rest loads. Only a file that is
// missing, not JSON, or without an "objects" array fails as a whole, with one error line.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/io/Json.h"

namespace engine {

class SceneLoader {
public:
    struct Result {
        std::vector<std::string> errors;  // each one already logged
        std::vector<Object*> roots;       // root objects in file order
    };

    // The parsed document, or nullopt with one logged error (missing, not JSON, no "objects").
    static std::optional<Json> ReadDocument(const std::string& path);
    static std::optional<Json> ParseDocument(std::string_view text, const std::string& label);
    // Builds a parsed document's objects into a scene that is not live yet (nothing wakes).
    static Result Build(World& world, Scene& scene, const Json& doc, const std::string& label);
    // A new scene named after the file's base name, built but not live; nullptr when the file fails.
    static Scene* LoadFile(World& world, const std::string& path, int buildIndex = -1, Result* result = nullptr);

    // The path as error lines show it: relative to the content folder when inside it.
    static std::string DisplayPath(const std::string& path);
    // "scenes/Ward.json" -> "Ward".
    static std::string BaseName(const std::string& path);
};

}  // namespace engine
