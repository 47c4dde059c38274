#pragma once
// Reflection: each component, asset and plain record declares its fields and callable methods
// once, in a static Reflect(TypeBuilder<T>&). The registry finds types by full name; scene
// loading, Instantiate, JSON and action lists all go through these declarations.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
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
    std::type_index cppType = typeid(void);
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

// ---- Field codecs -------------------------------------------------------------------------

template <class T, class = void>
struct FieldCodec;

template <class T>
class TypeBuilder;

template <class T>
const std::vector<FieldInfo>& ReflectedFields();

template <class T, class = void>
struct IsReflectedRecord : std::false_type {};
template <class T>
struct IsReflectedRecord<T, std::void_t<decltype(T::Reflect(std::declval<TypeBuilder<T>&>()))>>
    : std::bool_constant<!std::is_base_of_v<Tracked, T>> {};

const char* JsonKindName(const Json& j);

template <>
struct FieldCodec<bool> {
    static bool Read(bool& out, const Json& j, ReadContext& ctx) {
        if (!j.is_boolean()) {
            ctx.Fail(std::string("expected true or false, found ") + JsonKindName(j));
            return false;
        }
        out = j.get<bool>();
        return true;
    }
    static Json Write(const bool& v, WriteContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(T& out, const Json& j, ReadContext& ctx) {
        if (j.is_number_integer()) {
            out = static_cast<T>(j.get<long long>());
            return true;
        }
        if (j.is_number_float()) {
            double d = j.get<double>();
            if (d == static_cast<double>(static_cast<long long>(d))) {
                out = static_cast<T>(d);
                return true;
            }
        }
        ctx.Fail(std::string("expected a whole number, found ") + JsonKindName(j));
        return false;
    }
    static Json Write(const T& v, WriteContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(T& out, const Json& j, ReadContext& ctx) {
        if (!j.is_number()) {
            ctx.Fail(std::string("expected a number, found ") + JsonKindName(j));
            return false;
        }
        out = static_cast<T>(j.get<double>());
        return true;
    }
    static Json Write(const T& v, WriteContext&) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(std::string& out, const Json& j, ReadContext& ctx) {
        if (!j.is_string()) {
            ctx.Fail(std::string("expected a string, found ") + JsonKindName(j));
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(E& out, const Json& j, ReadContext& ctx) {
        if (j.is_number_integer()) {
            out = static_cast<E>(j.get<long long>());
            return true;
        }
        if (j.is_string() && EnumParse(j.get<std::string>(), out)) return true;
        ctx.Fail("expected an enumeration member name or number, found " +
                 (j.is_string() ? "'" + j.get<std::string>() + "'" : std::string(JsonKindName(j))));
        return false;
    }
    static Json Write(const E& v, WriteContext&) {
        if constexpr (EnumTable<E>::defined) return EnumName(v);
        else return static_cast<long long>(v);
    }
};

namespace detail {
template <int N>
bool ReadFloats(float* out, const Json& j, ReadContext& ctx, int minCount = N) {
    if (!j.is_array() || static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > N) {
        ctx.Fail("expected an array of " + std::to_string(N) + " numbers, found " + JsonKindName(j));
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            ctx.Fail("expected numbers in the array, found " + std::string(JsonKindName(j[i])));
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}
}  // namespace detail

template <>
struct FieldCodec<glm::vec2> {
    static bool Read(glm::vec2& out, const Json& j, ReadContext& ctx) { return detail::ReadFloats<2>(&out.x, j, ctx); }
    static Json Write(const glm::vec2& v, WriteContext&) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<glm::vec3> {
    static bool Read(glm::vec3& out, const Json& j, ReadContext& ctx) { return detail::ReadFloats<3>(&out.x, j, ctx); }
    static Json Write(const glm::vec3& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<glm::vec4> {
    static bool Read(glm::vec4& out, const Json& j, ReadContext& ctx) { return detail::ReadFloats<4>(&out.x, j, ctx); }
    static Json Write(const glm::vec4& v, WriteContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};
template <>
struct FieldCodec<glm::quat> {
    // [x, y, z, w]
    static bool Read(glm::quat& out, const Json& j, ReadContext& ctx) {
        float f[4];
        if (!detail::ReadFloats<4>(f, j, ctx)) return false;
        out = glm::quat(f[3], f[0], f[1], f[2]);
        return true;
    }
    static Json Write(const glm::quat& q, WriteContext&) { return Json::array({q.x, q.y, q.z, q.w}); }
};
template <>
struct FieldCodec<Color> {
    // [r, g, b] or [r, g, b, a]
    static bool Read(Color& out, const Json& j, ReadContext& ctx) {
        float f[4] = {0, 0, 0, 1};
        if (!detail::ReadFloats<4>(f, j, ctx, 3)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static Json Write(const Color& c, WriteContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(std::vector<T>& out, const Json& j, ReadContext& ctx) {
        if (!j.is_array()) {
            ctx.Fail(std::string("expected an array, found ") + JsonKindName(j));
            return false;
        }
        std::vector<T> items(j.size());
        bool ok = true;
        std::string field = ctx.field;
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.field = field + "[" + std::to_string(i) + "]";
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                ok = FieldCodec<bool>::Read(b, j[i], ctx) && ok;
                items[i] = b;
            } else {
                ok = FieldCodec<T>::Read(items[i], j[i], ctx) && ok;
            }
        }
        ctx.field = field;
        if (ok) out = std::move(items);
        return ok;
    }
    static Json Write(const std::vector<T>& v, WriteContext& ctx) {
        Json a = Json::array();
        for (const auto& item : v) {
            if constexpr (std::is_same_v<T, bool>) a.push_back(static_cast<bool>(item));
            else a.push_back(FieldCodec<T>::Write(item, ctx));
        }
        return a;
    }
    static void Copy(std::vector<T>& dst, const std::vector<T>& src, CloneContext& ctx);
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
    static bool Read(std::map<std::string, T>& out, const Json& j, ReadContext& ctx) {
        if (!j.is_object()) {
            ctx.Fail(std::string("expected an object, found ") + JsonKindName(j));
            return false;
        }
        std::map<std::string, T> items;
        bool ok = true;
        std::string field = ctx.field;
        for (auto it = j.begin(); it != j.end(); ++it) {
            ctx.field = field + "." + it.key();
            ok = FieldCodec<T>::Read(items[it.key()], it.value(), ctx) && ok;
        }
        ctx.field = field;
        if (ok) out = std::move(items);
        return ok;
    }
    static Json Write(const std::map<std::string, T>& v, WriteContext& ctx) {
        Json o = Json::object();
        for (const auto& [k, item] : v) o[k] = FieldCodec<T>::Write(item, ctx);
        return o;
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static bool Read(std::optional<T>& out, const Json& j, ReadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        T v{};
        if (!FieldCodec<T>::Read(v, j, ctx)) return false;
        out = std::move(v);
        return true;
    }
    static Json Write(const std::optional<T>& v, WriteContext& ctx) {
        return v ? FieldCodec<T>::Write(*v, ctx) : Json(nullptr);
    }
};

// Scene references and assets: null, {"ref": id[, "component": Type]} or {"asset": path}.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(Ref<T>& out, const Json& j, ReadContext& ctx) {
        if (j.is_null()) {
            out.Reset();
            return true;
        }
        Tracked* t = nullptr;
        if (j.is_object() && j.contains("ref")) {
            t = ctx.ResolveRef(j, TypeOf<T>());
        } else if (j.is_object() && j.contains("asset") && j["asset"].is_string()) {
            t = ctx.ResolveAsset(j["asset"].get<std::string>(), TypeOf<T>());
        } else {
            ctx.Fail(std::string("expected null, {\"ref\": ...} or {\"asset\": ...}, found ") + JsonKindName(j));
            return false;
        }
        if (!t) return false;  // the context has said why
        auto* typed = dynamic_cast<T*>(t);
        if (!typed) {
            ctx.Fail("the reference does not name the expected kind of thing");
            return false;
        }
        out.Reset(typed);
        return true;
    }
    static Json Write(const Ref<T>& v, WriteContext& ctx) { return ctx.RefToJson(v.Get()); }
    static void Copy(Ref<T>& dst, const Ref<T>& src, CloneContext& ctx) {
        T* p = src.Get();
        if (!p) {
            dst.Reset();
            return;
        }
        dst.Reset(dynamic_cast<T*>(ctx.Map(p)));
    }
};

// Plain records with their own Reflect: JSON objects, fields in declaration order.
template <class T>
struct FieldCodec<T, std::enable_if_t<IsReflectedRecord<T>::value>> {
    static bool Read(T& out, const Json& j, ReadContext& ctx);
    static Json Write(const T& v, WriteContext& ctx);
    static void Copy(T& dst, const T& src, CloneContext& ctx);
};

namespace detail {
template <class C, class = void>
struct HasCopy : std::false_type {};
template <class C>
struct HasCopy<C, std::void_t<decltype(&C::Copy)>> : std::true_type {};

template <class T>
void CopyValue(T& dst, const T& src, CloneContext& ctx) {
    if constexpr (HasCopy<FieldCodec<T>>::value) FieldCodec<T>::Copy(dst, src, ctx);
    else dst = src;
}
}  // namespace detail

template <class T>
void FieldCodec<std::vector<T>>::Copy(std::vector<T>& dst, const std::vector<T>& src, CloneContext& ctx) {
    dst.resize(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        if constexpr (std::is_same_v<T, bool>) dst[i] = static_cast<bool>(src[i]);
        else detail::CopyValue(dst[i], src[i], ctx);
    }
}

// Reads the members of a JSON object into fields; unknown members are mistakes when strict.
bool ReadFields(const std::vector<FieldInfo>& fields, void* obj, const Json& j, ReadContext& ctx,
                const std::vector<std::string>& skip = {});
Json WriteFields(const std::vector<FieldInfo>& fields, const void* obj, WriteContext& ctx);
void CopyFields(const std::vector<FieldInfo>& fields, void* dst, const void* src, CloneContext& ctx);

// ---- Method binding -----------------------------------------------------------------------

namespace detail {
template <class A>
constexpr ArgKind ArgKindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return ArgKind::String;
    else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Tracked, std::remove_pointer_t<D>>) return ArgKind::Object;
    else static_assert(sizeof(A) == 0, "unsupported argument type for a reflected method");
}

template <class A>
std::remove_cvref_t<A> ArgFrom(const ArgValue& v) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return std::holds_alternative<bool>(v) ? std::get<bool>(v) : false;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return static_cast<D>(std::holds_alternative<int>(v) ? std::get<int>(v) : 0);
    else if constexpr (std::is_floating_point_v<D>) {
        if (std::holds_alternative<float>(v)) return static_cast<D>(std::get<float>(v));
        if (std::holds_alternative<int>(v)) return static_cast<D>(std::get<int>(v));
        return D{};
    } else if constexpr (std::is_same_v<D, std::string>) return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
    else if constexpr (std::is_same_v<D, std::string_view>) return std::holds_alternative<std::string>(v) ? std::string_view(std::get<std::string>(v)) : std::string_view();
    else {
        using P = std::remove_pointer_t<D>;
        if (!std::holds_alternative<Ref<Tracked>>(v)) return nullptr;
        return dynamic_cast<P*>(std::get<Ref<Tracked>>(v).Get());
    }
}
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    TypeBuilder(std::vector<FieldInfo>& fields, std::vector<MethodInfo>* methods)
        : _fields(fields), _methods(methods) {}

    template <class F, class C>
    TypeBuilder& Field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo info;
        info.name = name;
        info.read = [member](void* obj, const Json& j, ReadContext& ctx) {
            return FieldCodec<F>::Read(static_cast<T*>(obj)->*member, j, ctx);
        };
        info.write = [member](const void* obj, WriteContext& ctx) {
            return FieldCodec<F>::Write(static_cast<const T*>(obj)->*member, ctx);
        };
        info.copy = [member](void* dst, const void* src, CloneContext& ctx) {
            detail::CopyValue(static_cast<T*>(dst)->*member, static_cast<const T*>(src)->*member, ctx);
        };
        for (auto& f : _fields) {
            if (f.name == name) {
                f = std::move(info);  // a derived type redeclares a field
                return *this;
            }
        }
        _fields.push_back(std::move(info));
        return *this;
    }

    template <class R, class C>
    TypeBuilder& Method(const char* name, R (C::*method)()) {
        return AddMethod(name, ArgKind::None, [method](Tracked& t, const ArgValue&) { (static_cast<T&>(t).*method)(); });
    }
    template <class R, class C, class A>
    TypeBuilder& Method(const char* name, R (C::*method)(A)) {
        return AddMethod(name, detail::ArgKindOf<A>(), [method](Tracked& t, const ArgValue& v) {
            (static_cast<T&>(t).*method)(detail::ArgFrom<A>(v));
        });
    }

private:
    TypeBuilder& AddMethod(const char* name, ArgKind kind, std::function<void(Tracked&, const ArgValue&)> call) {
        static_assert(std::is_base_of_v<Tracked, T>, "only components and assets have callable methods");
        if (!_methods) return *this;
        MethodInfo m{name, kind, std::move(call)};
        for (auto& existing : *_methods) {
            if (existing.name == name) {
                existing = std::move(m);
                return *this;
            }
        }
        _methods->insert(_methods->begin(), std::move(m));
        return *this;
    }

    std::vector<FieldInfo>& _fields;
    std::vector<MethodInfo>* _methods;
};

template <class T>
const std::vector<FieldInfo>& ReflectedFields() {
    static const std::vector<FieldInfo> fields = [] {
        std::vector<FieldInfo> f;
        TypeBuilder<T> b(f, nullptr);
        T::Reflect(b);
        return f;
    }();
    return fields;
}

template <class T>
bool FieldCodec<T, std::enable_if_t<IsReflectedRecord<T>::value>>::Read(T& out, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Fail(std::string("expected an object, found ") + JsonKindName(j));
        return false;
    }
    return ReadFields(ReflectedFields<T>(), &out, j, ctx);
}
template <class T>
Json FieldCodec<T, std::enable_if_t<IsReflectedRecord<T>::value>>::Write(const T& v, WriteContext& ctx) {
    return WriteFields(ReflectedFields<T>(), &v, ctx);
}
template <class T>
void FieldCodec<T, std::enable_if_t<IsReflectedRecord<T>::value>>::Copy(T& dst, const T& src, CloneContext& ctx) {
    CopyFields(ReflectedFields<T>(), &dst, &src, ctx);
}

// ---- Registry -----------------------------------------------------------------------------

class TypeRegistry {
public:
    // Registers T (and, first, its declared Base). Idempotent.
    template <class T>
    static const TypeInfo* Register();

    // By full name ("hospital.PatientControl"), or by short name when only one type has it.
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();

private:
    static TypeInfo* Add(std::unique_ptr<TypeInfo> info);
    static TypeInfo* FindMutable(std::type_index type);
};

template <class T>
const TypeInfo* TypeRegistry::Register() {
    static_assert(std::is_base_of_v<Tracked, T>, "register components and assets; plain records need no registry");
    if (auto* existing = TypeOf<T>()) return existing;
    const TypeInfo* base = nullptr;
    if constexpr (detail::HasBase<T>::value) {
        if constexpr (!std::is_same_v<typename T::Base, T>) base = Register<typename T::Base>();
    }
    auto info = std::make_unique<TypeInfo>();
    info->fullName = T::kTypeName;
    auto dot = info->fullName.rfind('.');
    info->name = dot == std::string::npos ? info->fullName : info->fullName.substr(dot + 1);
    info->base = base;
    info->cppType = typeid(T);
    if (base) {
        info->fields = base->fields;
        info->methods = base->methods;
        info->isComponent = base->isComponent;
    } else {
        info->isComponent = std::string_view(T::kTypeName) == "engine.Component";  // the root of all components
    }
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info->create = [] { return std::unique_ptr<Tracked>(std::make_unique<T>()); };
    }
    // An inherited Reflect takes the base's builder, so this only matches T's own declaration.
    if constexpr (requires(TypeBuilder<T>& b) { T::Reflect(b); }) {
        TypeBuilder<T> b(info->fields, &info->methods);
        T::Reflect(b);
    }
    TypeInfo* added = Add(std::move(info));
    detail::TypeSlot<T>::info = added;
    return added;
}

// Plain records to and from JSON text, fields in declaration order. Missing members keep their
// current values; unknown members are ignored; a malformed text leaves the record unchanged.
template <class T>
std::string ToJson(const T& record, bool indented = false) {
    WriteContext ctx;
    Json j = FieldCodec<T>::Write(record, ctx);
    return indented ? j.dump(2) : j.dump();
}

bool ParseForRecord(std::string_view text, Json& out, std::string& error);

template <class T>
bool FromJson(std::string_view text, T& record, std::string* error = nullptr) {
    Json j;
    std::string err;
    if (!ParseForRecord(text, j, err)) {
        if (error) *error = err;
        return false;
    }
    ReadContext ctx;
    ctx.strict = false;
    T copy = record;
    if (!FieldCodec<T>::Read(copy, j, ctx)) {
        if (error) *error = ctx.errors.empty() ? "unreadable" : ctx.errors.front();
        return false;
    }
    record = std::move(copy);
    return true;
}

}  // namespace engine

// Inside a component or asset class: ENGINE_TYPE(PatientControl, engine::Behaviour, "hospital.PatientControl")
#define ENGINE_TYPE(Class, BaseClass, FullName)                                  \
public:                                                                          \
    using Base = BaseClass;                                                      \
    static constexpr const char* kTypeName = FullName;                           \
    const ::engine::TypeInfo* Type() const override { return ::engine::TypeOf<Class>(); } \
                                                                                 \
private:
