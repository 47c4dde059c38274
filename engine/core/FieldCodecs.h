/*
 * Gives each supported field type a FieldCodec specialisation, picked at compile time, that turns
 * JSON into a value, a value into JSON and, where plain assignment will not do, one value into a
 * clone of another. Codecs for lists, maps and optionals call the codec of their element, so
 * nested types compose without extra code. A Read that cannot use its input reports through the
 * ReadContext and returns false. The contexts carry what a single value cannot know: the path of
 * the current field, how references resolve, and which clone stands for which source object.
 */
#pragma once
// How each kind of field value is read from JSON, written to JSON and copied: numbers, text,
// enums by name, glm vectors, colours, lists, maps, optionals, references and plain records.
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/TypeInfo.h"

namespace engine {

// ---- Field codecs -------------------------------------------------------------------------

template <class T, class = void>
struct FieldCodec;

// A declaration is enough here, since IsReflectedRecord only names a reference to it.
template <class T>
class TypeBuilder;

template <class T>
const std::vector<FieldInfo>& ReflectedFields();

// True for a type whose Reflect can be called without an object on a TypeBuilder of that type.
// Classes derived from Tracked are excluded even when they have one, so the record codec below
// does not match them.
template <class T, class = void>
struct IsReflectedRecord : std::false_type {};
template <class T>
struct IsReflectedRecord<T, std::void_t<decltype(T::Reflect(std::declval<TypeBuilder<T>&>()))>>
    : std::bool_constant<!std::is_base_of_v<Tracked, T>> {};

const char* JsonKindName(const Json& j);

// Takes JSON booleans only; 0, 1 and "true" are refused with a message.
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

namespace detail {
// The JSON number as a whole number of T, or false when it is not whole or does not fit T.
template <class T>
bool WholeNumber(const Json& j, T& out) {
    // Must come before the next test, because is_number_integer also holds for unsigned numbers. A
    // value above the long long maximum would otherwise be fetched as long long and come out
    // wrong.
    if (j.is_number_unsigned()) {
        const auto u = j.get<unsigned long long>();
        if (!std::in_range<T>(u)) return false;
        out = static_cast<T>(u);
        return true;
    }
    if (j.is_number_integer()) {
        const auto i = j.get<long long>();
        if (!std::in_range<T>(i)) return false;
        out = static_cast<T>(i);
        return true;
    }
    if (j.is_number_float()) {
        // The range test below is written negated so that NaN, which fails both comparisons, is
        // refused too. The upper bound is 2^63 and is excluded, as the largest long long is one
        // less.
        const double d = j.get<double>();
        // Compared as doubles first: casting a double outside long long's range is undefined.
        if (!(d >= -9.2233720368547758e18 && d < 9.2233720368547758e18) || d != std::trunc(d)) return false;
        // 3.0 arrives here and becomes 3, while 2.5 has been refused for having a fraction. 300.0
        // also arrives, but the range check below then refuses it for an 8-bit type.
        const auto i = static_cast<long long>(d);
        if (!std::in_range<T>(i)) return false;
        out = static_cast<T>(i);
        return true;
    }
    return false;
}

// A JSON number that fits a float (finite after narrowing).
inline bool FitsFloat(double d) { return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max(); }
}  // namespace detail

// Whole numbers of any width or sign share this codec, and WholeNumber does the range checking. A
// number that does not fit and a value that is no number get different messages, and out changes
// only on success.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(T& out, const Json& j, ReadContext& ctx) {
        if (j.is_number()) {
            if (detail::WholeNumber(j, out)) return true;
            // std::to_string promotes small types to int, so the limits of an 8-bit field print as
            // numbers, not as characters.
            ctx.Fail("expected a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                     std::to_string(std::numeric_limits<T>::max()) + ", found " + j.dump());
            return false;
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
        const double d = j.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            // Checked before the cast below, because narrowing a double beyond float's range is
            // undefined. 1e39 is refused, while 0.1 passes and is rounded to the nearest float.
            if (!detail::FitsFloat(d)) {
                ctx.Fail("the number " + j.dump() + " does not fit a float");
                return false;
            }
        }
        out = static_cast<T>(d);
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

// Reads a member by name or by number. Names go through EnumParse with exact case, so "Left" does
// not match an entry "left". An enumeration without a table can be read from numbers only.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(E& out, const Json& j, ReadContext& ctx) {
        if (j.is_number()) {
            // A number must name a member: any other value would be no member at all.
            std::underlying_type_t<E> n{};
            // Converting to the underlying type first catches fractions and overflow: 300 for an
            // 8-bit enumeration goes straight to the failure message without a look at the table.
            if (detail::WholeNumber(j, n)) {
                if constexpr (EnumTable<E>::defined) {
                    for (auto& [v, name] : EnumTable<E>::entries)
                        if (static_cast<std::underlying_type_t<E>>(v) == n) {
                            out = v;
                            return true;
                        }
                } else {
                    // With no table there is nothing to compare with, so each number that fits the
                    // underlying type is accepted.
                    out = static_cast<E>(n);
                    return true;
                }
            }
            ctx.Fail("the number " + j.dump() + " is not a member of the enumeration");
            return false;
        }
        if (j.is_string() && EnumParse(j.get<std::string>(), out)) return true;
        ctx.Fail("expected an enumeration member name or number, found " +
                 (j.is_string() ? "'" + j.get<std::string>() + "'" : std::string(JsonKindName(j))));
        return false;
    }
    static Json Write(const E& v, WriteContext&) {
        // A value needs a table entry to survive a round trip: an unlisted 7 is written as the
        // string "7", which Read looks up as a name. Without a table the value is written as a
        // JSON number, which Read accepts.
        if constexpr (EnumTable<E>::defined) return EnumName(v);
        else return static_cast<long long>(v);
    }
};

namespace detail {
// Fills out from an array of minCount to N numbers. out must have room for N floats, and slots
// past the end of a shorter array keep what the caller put there.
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
        const double d = j[i].get<double>();
        if (!FitsFloat(d)) {
            ctx.Fail("the number " + j[i].dump() + " does not fit a float");
            return false;
        }
        // Stored as soon as it is checked, so a bad third element leaves the first two already
        // overwritten. Callers that need all or nothing pass a local array.
        out[i] = static_cast<float>(d);
    }
    return true;
}
}  // namespace detail

template <>
struct FieldCodec<glm::vec2> {
    // Treats the address of x as the start of a float array, which relies on glm keeping the
    // components next to each other in order. The vec3 and vec4 codecs do the same.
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
        // Read into a local array because the JSON order is fixed as x, y, z, w whatever the
        // member order of glm::quat; it also leaves out untouched on bad input.
        float f[4];
        if (!detail::ReadFloats<4>(f, j, ctx)) return false;
        // The constructor takes w first, so the last JSON number leads: [0, 0, 0, 1] becomes the
        // identity rotation.
        out = glm::quat(f[3], f[0], f[1], f[2]);
        return true;
    }
    static Json Write(const glm::quat& q, WriteContext&) { return Json::array({q.x, q.y, q.z, q.w}); }
};
template <>
struct FieldCodec<Color> {
    // [r, g, b] or [r, g, b, a]
    static bool Read(Color& out, const Json& j, ReadContext& ctx) {
        // Alpha is preset to 1 and only three numbers are required, so [1, 0, 0] reads as {1, 0,
        // 0, 1}, while a fourth number replaces the preset.
        float f[4] = {0, 0, 0, 1};
        if (!detail::ReadFloats<4>(f, j, ctx, 3)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static Json Write(const Color& c, WriteContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
};

// Reads a list as a whole: elements go into a separate vector that replaces out only when all of
// them were read. The element type must be default constructible.
template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(std::vector<T>& out, const Json& j, ReadContext& ctx) {
        if (!j.is_array()) {
            ctx.Fail(std::string("expected an array, found ") + JsonKindName(j));
            return false;
        }
        std::vector<T> items(j.size());
        bool ok = true;
        // Kept so that each element can extend the path, as in "points[2]", and so that the path
        // can be put back afterwards. Without that, later messages would name the last element.
        std::string field = ctx.field;
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.field = field + "[" + std::to_string(i) + "]";
            if constexpr (std::is_same_v<T, bool>) {
                // std::vector<bool> hands out proxy objects, which cannot bind to the bool& that
                // Read takes, so the value passes through a local.
                bool b = false;
                ok = FieldCodec<bool>::Read(b, j[i], ctx) && ok;
                items[i] = b;
            } else {
                // Read stands to the left of && on purpose: the other way round, the first failure
                // would skip the remaining elements and their mistakes would go unreported.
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
    // Defined further down, because it needs detail::CopyValue, which in turn inspects the
    // element's codec.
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
            // Indexing creates a default entry and reads straight into it. As with lists, reading
            // goes on after a failure so that each bad member is reported.
            ok = FieldCodec<T>::Read(items[it.key()], it.value(), ctx) && ok;
        }
        ctx.field = field;
        // The map is replaced, not merged, so keys that the JSON lacks disappear from out.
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
        // Null is taken here before the inner codec sees it, so an optional Ref reads null as an
        // empty optional, not as one holding an empty reference.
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
            // When an object has both members, "ref" is used and "asset" is ignored.
            t = ctx.ResolveRef(j, TypeOf<T>());
        } else if (j.is_object() && j.contains("asset") && j["asset"].is_string()) {
            t = ctx.ResolveAsset(j["asset"].get<std::string>(), TypeOf<T>());
        } else {
            ctx.Fail(std::string("expected null, {\"ref\": ...} or {\"asset\": ...}, found ") + JsonKindName(j));
            return false;
        }
        if (!t) return false;  // the context has said why
        // The context returns the common base Tracked, so the actual type is checked here before
        // the reference is set.
        auto* typed = dynamic_cast<T*>(t);
        if (!typed) {
            ctx.Fail("the reference does not name the expected kind of thing");
            return false;
        }
        out.Reset(typed);
        return true;
    }
    static Json Write(const Ref<T>& v, WriteContext& ctx) { return ctx.RefToJson(v.Get()); }
    // Points the copy at whatever the context maps the source's target to, which plain assignment
    // could not do. If the mapped object is not a T, the cast passes a null pointer to Reset.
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
// Detects a codec with a Copy by taking its address. An overloaded or inaccessible Copy would
// count as absent, and CopyValue would then silently use assignment.
template <class C, class = void>
struct HasCopy : std::false_type {};
template <class C>
struct HasCopy<C, std::void_t<decltype(&C::Copy)>> : std::true_type {};

// Copies one value by its codec's Copy when there is one, else by assignment, so numbers and text
// need no Copy of their own.
template <class T>
void CopyValue(T& dst, const T& src, CloneContext& ctx) {
    if constexpr (HasCopy<FieldCodec<T>>::value) FieldCodec<T>::Copy(dst, src, ctx);
    else dst = src;
}
}  // namespace detail

template <class T>
void FieldCodec<std::vector<T>>::Copy(std::vector<T>& dst, const std::vector<T>& src, CloneContext& ctx) {
    // Elements already in dst are kept and copied into, not rebuilt, so an element's Copy must
    // overwrite all it cares about.
    dst.resize(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        if constexpr (std::is_same_v<T, bool>) dst[i] = static_cast<bool>(src[i]);
        else detail::CopyValue(dst[i], src[i], ctx);
    }
}

// Reads the members of a JSON object into fields; unknown members are mistakes when strict.
bool ReadFields(const std::vector<FieldInfo>& fields, void* obj, const Json& j, ReadContext& ctx,
                const std::vector<std::string>& skip = {});
// The field list must describe the very type that obj points to, since a void pointer leaves
// nothing to check it against.
Json WriteFields(const std::vector<FieldInfo>& fields, const void* obj, WriteContext& ctx);
void CopyFields(const std::vector<FieldInfo>& fields, void* dst, const void* src, CloneContext& ctx);

}  // namespace engine
