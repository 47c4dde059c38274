#pragma once
// Random members of an enumeration, drawn from engine::Random over the members of its name table
// (engine::EnumTable; a value declared twice counts twice). An enumeration without a table has no
// known members: the draw logs an error and gives the default value.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Halvern::Util {

class EnumUtil {
public:
    template <class T>
    static T GetRandomValue() {
        if constexpr (engine::EnumTable<T>::defined) {
            constexpr int count = static_cast<int>(std::size(engine::EnumTable<T>::entries));
            return engine::EnumTable<T>::entries[engine::Random::Range(0, count)].first;
        } else {
            LogNoValues(TypeName<T>());
            return T{};
        }
    }

    // Up to 20 draws; the first that differs from ignoreValue, else the error line and the default.
    template <class T>
    static T GetRandomValueWithIgnoreValue(T ignoreValue) {
        return GetRandomValueWithIgnoreValues<T>(std::vector<T>{ignoreValue});
    }

    // Draws until one is not in ignoreValues (at most 20 rejected draws), else the error line and
    // the default.
    template <class T>
    static T GetRandomValueWithIgnoreValues(const std::vector<T>& ignoreValues) {
        if constexpr (!engine::EnumTable<T>::defined) {
            LogNoValues(TypeName<T>());
            return T{};
        } else {
            for (int i = 0; i < 20; ++i) {
                T v = GetRandomValue<T>();
                if (std::find(ignoreValues.begin(), ignoreValues.end(), v) == ignoreValues.end()) return v;
            }
            LogNoValues(TypeName<T>());
            return T{};
        }
    }

    EnumUtil() = delete;

private:
    static void LogNoValues(const std::string& typeName);
    // The type's own name without its namespaces.
    static std::string Demangle(const char* mangled);
    template <class T>
    static std::string TypeName() {
        return Demangle(typeid(T).name());
    }
};

}  // namespace Halvern::Util
