/*
 * Forwards sound and button requests to the core framework and implements the maths and value
 * readers behind the header's templates. The one piece of shared state is the set of held sound
 * ids: PlaySFX adds to it, and a routine started by the same call removes the id after the delay.
 * AsNumber and NumberText report an unsupported value as nullopt, which Convert turns into
 * std::bad_cast and GetDataPram into a logged warning.
 */
#include "corelib/utils/TQUtils.h"

#include <charconv>
#include <cmath>

#include "corelib/core/KApi.h"
#include "corelib/system/KSystem.h"
#include "corelib/util/KUtils.h"
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"

namespace Vellmark::Utils {

namespace {

struct TQUtilsState {
    std::set<std::string> sfxName;
};

engine::Static<TQUtilsState> g_state;
TQUtilsState& TheState() { return g_state.Get(); }

// The id is taken by value because the coroutine resumes after the caller's string may be gone,
// and a reference would then dangle.
engine::Routine ReleaseAfter(std::string id, float delay) {
    co_await engine::Seconds(delay);
    TheState().sfxName.erase(id);
}

// The sRGB curve for one channel: a straight line up to 0.04045 and a power above it. For example
// 0.5 gives (0.555 / 1.055)^2.4, about 0.214.
float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Entries pair up by position, so of five entries the last is ignored. any_cast matches the exact
// stored type: an entry must hold ui::Button* and Action themselves, and a derived button pointer
// or a bare lambda makes its pair be skipped.
void ForEachButtonPair(const std::vector<std::any>& objects, bool add) {
    for (std::size_t i = 0; i + 1 < objects.size(); i += 2) {
        auto* const* button = std::any_cast<engine::ui::Button*>(&objects[i]);
        const auto* action = std::any_cast<TQUtils::Action>(&objects[i + 1]);
        if (!button || !*button || !action || action->IsEmpty()) continue;
        if (add) (*button)->onClick.AddListener(*action);
        else (*button)->onClick.RemoveListener(*action);
    }
}

}  // namespace

void TQUtils::PlaySFX(const std::string& id, bool checkContains, float delay) {
    if (!checkContains) {
        KApi::Execute("PlaySFX", "id", id);
        return;
    }
    auto& held = TheState().sfxName;
    if (held.count(id)) return;
    // The hold is set before the command runs, so a request for the same id made from within that
    // command is already refused.
    held.insert(id);
    KApi::Execute("PlaySFX", "id", id);
    KSystem::StartRoutine(ReleaseAfter(id, delay));
}

void TQUtils::ClearSfxIdCache() { TheState().sfxName.clear(); }
const std::set<std::string>& TQUtils::sfxName() { return TheState().sfxName; }

void TQUtils::SetupButton(engine::ui::Button* button, const Action& action) {
    nx::corelib::KUtils::SetupButton(button, action);
}

void TQUtils::SetupButtons(const std::vector<std::pair<engine::ui::Button*, Action>>& pairs) {
    nx::corelib::KUtils::SetupButtons(pairs);
}

void TQUtils::SetupButtonsEvents(const std::vector<std::any>& objects) { ForEachButtonPair(objects, true); }
void TQUtils::RemoveButtonsEvent(const std::vector<std::any>& objects) { ForEachButtonPair(objects, false); }

glm::vec3 TQUtils::CalculateVerticalCenter(const engine::Transform& node) {
    return node.TransformPoint({0.f, node.localScale().y * 0.5f, 0.f});
}

glm::vec3 TQUtils::CalculateVerticalTop(const engine::Transform& node) {
    return node.TransformPoint({0.f, node.localScale().y, 0.f});
}

engine::Color TQUtils::ConvertGammaToLinear(engine::Color c) {
    return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b), c.a};
}

bool TQUtils::HasParameter(int paramHash, const engine::Animator& animator) {
    for (const auto& p : animator.parameters())
        if (p.nameHash == paramHash) return true;
    return false;
}

// Tries each stored type exactly, so a type not listed here, such as short, gives nullopt.
std::optional<long double> TQUtils::AsNumber(const std::any& v) {
    if (auto* p = std::any_cast<int>(&v)) return *p;
    if (auto* p = std::any_cast<long>(&v)) return *p;
    if (auto* p = std::any_cast<long long>(&v)) return *p;
    if (auto* p = std::any_cast<unsigned>(&v)) return *p;
    if (auto* p = std::any_cast<float>(&v)) return *p;
    if (auto* p = std::any_cast<double>(&v)) return *p;
    if (auto* p = std::any_cast<bool>(&v)) return *p ? 1 : 0;
    if (auto* p = std::any_cast<std::string>(&v)) {
        double d = 0;
        const char* b = p->data();
        const char* e = b + p->size();
        auto [end, ec] = std::from_chars(b, e, d);
        // Text counts only when the parse uses all of it: "12.5" gives 12.5, while "12px", " 12"
        // and an empty string give nullopt.
        if (ec == std::errc() && end == e && !p->empty()) return d;
    }
    return std::nullopt;
}

// Used when a parameter is asked for as std::string and holds something else. Booleans become
// "True" or "False", the capitalised spellings that Convert also accepts when it reads text back
// as bool.
std::optional<std::string> TQUtils::NumberText(const std::any& v) {
    if (auto* p = std::any_cast<const char*>(&v)) return std::string(*p);
    if (auto* p = std::any_cast<int>(&v)) return std::to_string(*p);
    if (auto* p = std::any_cast<long long>(&v)) return std::to_string(*p);
    if (auto* p = std::any_cast<float>(&v)) return engine::Format::Float(*p);
    if (auto* p = std::any_cast<double>(&v)) return engine::Format::Double(*p);
    if (auto* p = std::any_cast<bool>(&v)) return std::string(*p ? "True" : "False");
    return std::nullopt;
}

}  // namespace Vellmark::Utils
