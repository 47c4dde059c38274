#pragma once
// The studio's short entry points over the core framework: a sound-effect trigger that can hold
// back repeats, button wiring, small maths and a typed reader of parameter maps.
#include <any>
#include <cstdint>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
}

namespace Vellmark::Utils {

class TQUtils {
public:
    using Action = engine::Delegate<void()>;
    using DataMap = std::unordered_map<std::string, std::any>;

    // Runs the command "PlaySFX" with "id". With checkContains, an id played within the last
    // `delay` seconds of scaled time is held back (the hold is lifted by a routine on KSystem).
    static void PlaySFX(const std::string& id, bool checkContains = false, float delay = 0.f);
    static void ClearSfxIdCache();
    // Ids held back now.
    static const std::set<std::string>& sfxName();

    static void SetupButton(engine::ui::Button* button, const Action& action);
    static void SetupButtons(const std::vector<std::pair<engine::ui::Button*, Action>>& pairs);
    // A flat list of alternating button, action; pairs of other kinds are skipped.
    static void SetupButtonsEvents(const std::vector<std::any>& objects);
    static void RemoveButtonsEvent(const std::vector<std::any>& objects);

    // World points of local (0, scale y / 2, 0) and (0, scale y, 0).
    static glm::vec3 CalculateVerticalCenter(const engine::Transform& node);
    static glm::vec3 CalculateVerticalTop(const engine::Transform& node);
    // r, g, b from gamma (sRGB) to linear space; alpha unchanged.
    static engine::Color ConvertGammaToLinear(engine::Color colour);
    static bool HasParameter(int paramHash, const engine::Animator& animator);
    static void EditorLog(const std::string&, engine::LogType = engine::LogType::Log, const engine::Object* = nullptr) {}

    // The value under key as T: T{} (with a warning when logNull) for an empty map, a missing key
    // or an empty value; numbers convert between kinds, text parses as a number when T is one,
    // enumerations come from their number. A value that does not convert logs a warning, gives T{}.
    template <class T>
    static T GetDataPram(const DataMap* data, const std::string& key, bool logNull = true) {
        if (!data || data->empty()) {
            if (logNull) engine::Log::Warning("[GetDataPram] Data dict is null or empty !!");
            return T{};
        }
        auto it = data->find(key);
        if (it == data->end() || !it->second.has_value()) {
            if (logNull) engine::Log::Warning("[GetDataPram] Data dict cannot find key: " + key);
            return T{};
        }
        try {
            return Convert<T>(it->second);
        } catch (const std::exception& e) {
            engine::Log::Warning(e.what());
            return T{};
        }
    }
    template <class T>
    static T GetDataPram(const DataMap& data, const std::string& key, bool logNull = true) {
        return GetDataPram<T>(&data, key, logNull);
    }

    TQUtils() = delete;

private:
    static std::optional<long double> AsNumber(const std::any& v);
    template <class T>
    static T Convert(const std::any& v) {
        if (const T* same = std::any_cast<T>(&v)) return *same;
        if constexpr (std::is_enum_v<T>) {
            auto n = AsNumber(v);
            if (n) return static_cast<T>(static_cast<std::underlying_type_t<T>>(*n));
        } else if constexpr (std::is_same_v<T, bool>) {
            if (auto n = AsNumber(v)) return *n != 0;
            if (const auto* s = std::any_cast<std::string>(&v)) {
                if (*s == "true" || *s == "True") return true;
                if (*s == "false" || *s == "False") return false;
            }
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (auto n = AsNumber(v)) return static_cast<T>(*n);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (auto text = NumberText(v)) return *text;
        }
        throw std::bad_cast();
    }
    static std::optional<std::string> NumberText(const std::any& v);
};

}  // namespace Vellmark::Utils
