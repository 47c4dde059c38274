#pragma once
// The public fields of a plain class, declared once in the class's Reflect, stand in for the
// reflection that fills table rows and writes objects as JSON:
//
//   template <class B> static void Reflect(B& b) { Data::Reflect(b); b.Field("value", &RemoteConfig::value); }
//
// Written as a template, the same Reflect also serves engine::TypeBuilder (engine::ToJson).
// Each field knows how to read itself from a member's text, how to write itself as a JSON value,
// and its text for Obj2String. Field types that a reader does not handle are left alone by it.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/EnumName.h"
#include "engine/core/Format.h"
#include "engine/core/Reflect.h"
#include "engine/io/JsonText.h"
#include "sdk/foundation/util/CollectionExtensions.h"
#include "sdk/foundation/util/TextReading.h"

namespace Halvern::Util {

struct PublicField {
    std::string name;
    // Reads the member's text (nullptr when absent); empty for types that are not read.
    std::function<void(void* obj, const engine::JsonNode* member)> decode;
    // Sets the member on the object, or leaves it out; empty for types that are not written.
    std::function<void(const void* obj, engine::Json& out)> encode;
    std::function<std::string(const void* obj)> text;
};

// Member readings of table rows.
class MemberReading {
public:
    // Scalars as written; null, arrays, objects and absent members read as empty text.
    static std::string Text(const engine::JsonNode* member) {
        if (!member || member->IsNull() || member->IsArray() || member->IsObject()) return {};
        return member->Text();
    }
    // True only for "true" or "1" in any case, white space around allowed.
    static bool Bool(const engine::JsonNode* member) {
        const std::string text = Text(member);  // Trim views into it
        std::string_view t = TextReading::Trim(text);
        return TextReading::EqualsIgnoreCase(t, "true") || t == "1";
    }
    // A name of E (exact case), names joined by ',', or a decimal number; 0 otherwise.
    template <class E>
    static E Enum(const engine::JsonNode* member) {
        std::string text = Text(member);
        using U = std::underlying_type_t<E>;
        if (!text.empty()) {
            U combined = 0;
            bool ok = true;
            for (const auto& part : CollectionExtensions::ToStringList(text, ',')) {
                std::string_view p = TextReading::Trim(part);
                E named{};
                U number = 0;
                if (engine::EnumParse(p, named)) combined = static_cast<U>(combined | static_cast<U>(named));
                else if (TextReading::Integer(p, number)) combined = static_cast<U>(combined | number);
                else {
                    ok = false;
                    break;
                }
            }
            if (ok) return static_cast<E>(combined);
        }
        return static_cast<E>(CollectionExtensions::IntValue(text, 0));
    }

    MemberReading() = delete;
};

template <class T>
class PublicFields {
public:
    explicit PublicFields(std::vector<PublicField>& fields) : _fields(fields) {}

    template <class F, class C>
    PublicFields& Field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        PublicField f;
        f.name = name;
        f.decode = Decoder<F>(member);
        f.encode = Encoder<F>(member, name);
        f.text = [member](const void* obj) { return ToText(static_cast<const T*>(obj)->*member); };
        for (auto& existing : _fields) {
            if (existing.name == f.name) {
                existing = std::move(f);
                return *this;
            }
        }
        _fields.push_back(std::move(f));
        return *this;
    }

    // The fields of T, inherited ones first, built once.
    static const std::vector<PublicField>& Of() {
        static const std::vector<PublicField> fields = [] {
            std::vector<PublicField> list;
            PublicFields<T> b(list);
            T::Reflect(b);
            return list;
        }();
        return fields;
    }

private:
    template <class F, class C>
    static std::function<void(void*, const engine::JsonNode*)> Decoder(F C::*member) {
        if constexpr (std::is_same_v<F, bool>) {
            return [member](void* o, const engine::JsonNode* m) { static_cast<T*>(o)->*member = MemberReading::Bool(m); };
        } else if constexpr (std::is_same_v<F, std::int32_t>) {
            return [member](void* o, const engine::JsonNode* m) {
                static_cast<T*>(o)->*member = CollectionExtensions::IntValue(MemberReading::Text(m), 0);
            };
        } else if constexpr (std::is_same_v<F, std::int64_t>) {
            return [member](void* o, const engine::JsonNode* m) {
                static_cast<T*>(o)->*member = CollectionExtensions::LongValue(MemberReading::Text(m), 0);
            };
        } else if constexpr (std::is_same_v<F, float>) {
            return [member](void* o, const engine::JsonNode* m) {
                static_cast<T*>(o)->*member = CollectionExtensions::FloatValue(MemberReading::Text(m), 0);
            };
        } else if constexpr (std::is_same_v<F, std::string>) {
            return [member](void* o, const engine::JsonNode* m) { static_cast<T*>(o)->*member = MemberReading::Text(m); };
        } else if constexpr (std::is_enum_v<F>) {
            if constexpr (std::is_same_v<std::underlying_type_t<F>, std::int32_t>)
                return [member](void* o, const engine::JsonNode* m) { static_cast<T*>(o)->*member = MemberReading::Enum<F>(m); };
            else return {};
        } else {
            return {};
        }
    }

    template <class F, class C>
    static std::function<void(const void*, engine::Json&)> Encoder(F C::*member, std::string name) {
        if constexpr (std::is_same_v<F, bool> || std::is_same_v<F, std::int32_t> || std::is_same_v<F, float> ||
                      std::is_same_v<F, double>) {
            return [member, name](const void* o, engine::Json& out) { out[name] = static_cast<const T*>(o)->*member; };
        } else if constexpr (std::is_same_v<F, std::string>) {
            return [member, name](const void* o, engine::Json& out) {
                const std::string& v = static_cast<const T*>(o)->*member;
                if (!CollectionExtensions::IsNullOrEmpty(v)) out[name] = v;
            };
        } else {
            return {};
        }
    }

    template <class F>
    static std::string ToText(const F& v) {
        if constexpr (std::is_same_v<F, bool>) return v ? "True" : "False";
        else if constexpr (std::is_same_v<F, float>) return engine::Format::Float(v);
        else if constexpr (std::is_same_v<F, double>) return engine::Format::Double(v);
        else if constexpr (std::is_integral_v<F>) return std::to_string(v);
        else if constexpr (std::is_enum_v<F>) return engine::EnumName(v);
        else if constexpr (std::is_convertible_v<F, std::string>) return std::string(v);
        else return {};
    }

    std::vector<PublicField>& _fields;
};

}  // namespace Halvern::Util
