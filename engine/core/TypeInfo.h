#pragma once
// What the registry knows of a reflected type: its fields, callable methods and base, and the
// contexts that reading, writing and copying field values carry.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include "engine/core/Color.h"
#include "engine/core/EnumName.h"
#include "engine/core/Ref.h"
#include "engine/core/Tracked.h"

namespace engine {

using Json = nlohmann::ordered_json;
struct TypeInfo;

// Where field values come from. Collects errors with their location instead of throwing.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    // {"ref": "<object id>"} or {"ref": "<object id>", "component": "<Type>"}.
    virtual Tracked* ResolveRef(const Json& value, const TypeInfo* wanted);
    // {"asset": "<resource path>"}: a template root object or a loaded asset.
    virtual Tracked* ResolveAsset(const std::string& path, const TypeInfo* wanted);

    // Records a mistake at the current location: "<file>: object '<object>': field '<field>': message".
    void Fail(const std::string& message);
    std::string Location() const;

    std::string file;
    std::string object;
    std::string field;
    bool strict = true;  // unknown fields are mistakes (scenes) or ignored (plain JSON records)
    std::vector<std::string> errors;
};

// How references are written when a reflected value goes to JSON.
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual Json RefToJson(const Tracked* target);
};

// Maps references inside a copied tree to their copies (Instantiate).
class CloneContext {
public:
    Tracked* Map(Tracked* original) const {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
    std::unordered_map<Tracked*, Tracked*> map;
};

struct FieldInfo {
    std::string name;
    std::function<bool(void* obj, const Json& value, ReadContext& ctx)> read;
    std::function<Json(const void* obj, WriteContext& ctx)> write;
    std::function<void(void* dst, const void* src, CloneContext& ctx)> copy;
};

enum class ArgKind { None, Bool, Int, Float, String, Object };
using ArgValue = std::variant<std::monostate, bool, int, float, std::string, Ref<Tracked>>;

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Tracked& target, const ArgValue& arg)> call;
};

struct TypeInfo {
    std::string fullName;
    std::string name;  // the part after the last '.'
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Tracked>()> create;  // empty for abstract types
    std::vector<FieldInfo> fields;                     // inherited fields first
    std::vector<MethodInfo> methods;                   // most derived first
    bool isComponent = false;

    bool IsA(const TypeInfo* other) const {
        for (auto* t = this; t; t = t->base)
            if (t == other) return true;
        return false;
    }
    const FieldInfo* FindField(std::string_view n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    const MethodInfo* FindMethod(std::string_view n) const {
        for (auto& m : methods)
            if (m.name == n) return &m;
        return nullptr;
    }
};

namespace detail {
template <class T>
struct TypeSlot {
    static inline const TypeInfo* info = nullptr;
};
template <class T, class = void>
struct HasBase : std::false_type {};
template <class T>
struct HasBase<T, std::void_t<typename T::Base>> : std::true_type {};
}  // namespace detail

template <class T>
const TypeInfo* TypeOf() {
    return detail::TypeSlot<T>::info;
}


}  // namespace engine
