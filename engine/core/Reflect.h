/*
 * Turns a type's static Reflect into lists of type-erased functions, so that code holding just a
 * void* or a Tracked& can read, write, copy and call its members. TypeBuilder fills the lists
 * while Reflect runs. Components and assets get theirs through TypeRegistry::Register, which
 * starts from a copy of the base's lists; plain records get theirs from ReflectedFields on first
 * use. The record codec, ToJson and FromJson then work from those lists.
 */
#pragma once
// Reflection: each component, asset and plain record declares its fields and callable methods
// once, in a static Reflect(TypeBuilder<T>&). The registry finds types by full name; scene
// loading, Instantiate, JSON and action lists all go through these declarations.
#include "engine/core/FieldCodecs.h"

namespace engine {


// ---- Method binding -----------------------------------------------------------------------

namespace detail {
// Maps a parameter type to the kind stored in MethodInfo, ignoring const and references; any other
// type stops the build.
template <class A>
constexpr ArgKind ArgKindOf() {
    using D = std::remove_cvref_t<A>;
    // bool must come before the integral test, because std::is_integral_v<bool> is true and it
    // would be taken for an Int.
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return ArgKind::String;
    else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Tracked, std::remove_pointer_t<D>>) return ArgKind::Object;
    else static_assert(sizeof(A) == 0, "unsupported argument type for a reflected method");
}

// Unpacks a call's argument as the parameter type. A value of another kind is not an error: the
// method receives false, 0, an empty string or null. A string_view points into v, so the method
// must not keep it beyond the call.
template <class A>
std::remove_cvref_t<A> ArgFrom(const ArgValue& v) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return std::holds_alternative<bool>(v) ? std::get<bool>(v) : false;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return static_cast<D>(std::holds_alternative<int>(v) ? std::get<int>(v) : 0);
    else if constexpr (std::is_floating_point_v<D>) {
        if (std::holds_alternative<float>(v)) return static_cast<D>(std::get<float>(v));
        // A whole number is accepted for a float parameter, 3 becoming 3.0; the reverse does not
        // hold, and 2.5 passed to an int parameter arrives as 0.
        if (std::holds_alternative<int>(v)) return static_cast<D>(std::get<int>(v));
        return D{};
    } else if constexpr (std::is_same_v<D, std::string>) return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
    else if constexpr (std::is_same_v<D, std::string_view>) return std::holds_alternative<std::string>(v) ? std::string_view(std::get<std::string>(v)) : std::string_view();
    else {
        using P = std::remove_pointer_t<D>;
        if (!std::holds_alternative<Ref<Tracked>>(v)) return nullptr;
        // Gives null both when the target is gone and when it is not a P, so reflected methods
        // taking a pointer must expect null.
        return dynamic_cast<P*>(std::get<Ref<Tracked>>(v).Get());
    }
}
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    TypeBuilder(std::vector<FieldInfo>& fields, std::vector<MethodInfo>* methods)
        : _fields(fields), _methods(methods) {}

    // Captures the member pointer in three lambdas that cast the void* back to T, so callers must
    // pass the address of a T. C may be a base of T, which lets a type reflect members it
    // inherits.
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
            // Replacing in place keeps the field's position in the list, so a redeclared base
            // field is still read, written and copied where the base had it.
            if (f.name == name) {
                f = std::move(info);  // a derived type redeclares a field
                return *this;
            }
        }
        _fields.push_back(std::move(info));
        return *this;
    }

    // A field whose content value must pass `valid`; one that does not is refused at load with
    // "expected <expected>" and the field keeps the value it had.
    template <class F, class C, class V>
    TypeBuilder& Field(const char* name, F C::*member, V valid, const char* expected) {
        Field(name, member);
        // Found by name, not taken from the back: the call above may have replaced an inherited
        // entry in the middle of the list.
        for (auto& f : _fields) {
            if (f.name != name) continue;
            f.read = [inner = std::move(f.read), member, valid, expected](void* obj, const Json& j, ReadContext& ctx) {
                F& field = static_cast<T*>(obj)->*member;
                // The value is written into the field before it can be tested, so the old one is
                // kept for going back. With 5 in the field, -1 in the content and a test for
                // positive numbers, the field becomes -1, fails, and returns to 5.
                F before = field;
                if (!inner(obj, j, ctx)) return false;
                if (valid(field)) return true;
                field = std::move(before);
                std::string found = j.dump();
                // Keeps the message short when the refused value is a large array or object: at
                // most 40 characters of it, then three dots.
                if (found.size() > 40) found = found.substr(0, 40) + "...";
                ctx.Fail(std::string("expected ") + expected + ", found " + found);
                return false;
            };
        }
        return *this;
    }

    // The method's return value is discarded. The cast to T is unchecked, so the Tracked passed in
    // a call must really be a T.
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
            // Methods are matched by name alone: a derived type's method takes over the inherited
            // entry, and of two overloads under one name the later declaration remains.
            if (existing.name == name) {
                existing = std::move(m);
                return *this;
            }
        }
        // Inserting at the front puts a type's new methods ahead of those copied from its base,
        // latest first: declaring A then B over a base's X gives B, A, X.
        _methods->insert(_methods->begin(), std::move(m));
        return *this;
    }

    std::vector<FieldInfo>& _fields;
    // Null when only fields are collected, as in ReflectedFields; AddMethod then ignores the
    // declaration.
    std::vector<MethodInfo>* _methods;
};

// Reflect runs once per record type, on the first call; the returned list lives until the program
// ends, so references to it may be kept.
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

// Reads into the existing object, so fields read before or after a failing one keep their new
// values; a caller that needs all or nothing must read into a copy, as FromJson does.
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
    // A snapshot in registration order. A base precedes the types derived from it, because
    // Register adds the base first.
    static std::vector<const TypeInfo*> All();

private:
    // `key` is the address of the type's own slot: a type of one file never meets another of its name.
    static TypeInfo* Add(std::unique_ptr<TypeInfo> info, const void* key);
};

template <class T>
const TypeInfo* TypeRegistry::Register() {
    static_assert(std::is_base_of_v<Tracked, T>, "register components and assets; plain records need no registry");
    // Makes repeated calls cheap. If two threads both get past this, Add settles it under its lock
    // and both receive the same TypeInfo.
    if (auto* existing = TypeOf<T>()) return existing;
    const TypeInfo* base = nullptr;
    if constexpr (detail::HasBase<T>::value) {
        // A root type may name itself as Base; without this test the recursion would never end.
        if constexpr (!std::is_same_v<typename T::Base, T>) base = Register<typename T::Base>();
    }
    auto info = std::make_unique<TypeInfo>();
    info->fullName = T::kTypeName;
    auto dot = info->fullName.rfind('.');
    info->name = dot == std::string::npos ? info->fullName : info->fullName.substr(dot + 1);
    info->base = base;
    if (base) {
        // Copied before T::Reflect runs, so that the builder can find inherited entries and
        // replace them by name.
        info->fields = base->fields;
        info->methods = base->methods;
        info->isComponent = base->isComponent;
    } else {
        info->isComponent = std::string_view(T::kTypeName) == "engine.Component";  // the root of all components
    }
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        // create stays empty for abstract types and those without a default constructor, so it
        // must be tested before it is called.
        info->create = [] { return std::unique_ptr<Tracked>(std::make_unique<T>()); };
    }
    // An inherited Reflect takes the base's builder, so this only matches T's own declaration.
    if constexpr (requires(TypeBuilder<T>& b) { T::Reflect(b); }) {
        TypeBuilder<T> b(info->fields, &info->methods);
        T::Reflect(b);
    }
    // Use added from here on: info has been moved away, and Add may return an entry registered
    // earlier. Filling the slot is what makes TypeOf<T>() find the type.
    TypeInfo* added = Add(std::move(info), &detail::TypeSlot<T>::info);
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

// Reads into a copy and moves it over the record only on full success, so a value of the wrong
// kind leaves the record unchanged too. When several fields fail, error receives the first message
// only.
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
    [[maybe_unused]] static constexpr const char* kTypeName = FullName;                 \
    const ::engine::TypeInfo* Type() const override { return ::engine::TypeOf<Class>(); } \
                                                                                 \
private:
