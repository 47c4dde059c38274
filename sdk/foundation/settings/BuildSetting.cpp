/*
 * Holds the loaded settings asset in one shared state and answers the static getters from it. Most
 * getters go through Read, which calls singleton, so the first of them loads the asset and lays
 * the local service keys over it; later ones reuse it until it is freed. The host getters differ:
 * they look in the environment at every call, before the asset or instead of it.
 */
#include "sdk/foundation/settings/BuildSetting.h"

#include "engine/core/Ref.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/Application.h"
#include "engine/scene/Resources.h"

namespace Halvern {

namespace {

struct State {
    // A handle, not a pointer: unloading the resources frees the asset, and the next read loads it again.
    engine::Ref<BuildSetting> instance;
    // Not cleared in this code, so repeated reads log the missing asset once, though each of them
    // still tries the load again.
    bool reportedMissing = false;
};

engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

// The fields that hold keys of outside services.
constexpr std::pair<const char*, std::string BuildSetting::*> kKeyFields[] = {
    {"_adjust", &BuildSetting::_adjust},
    {"_adjust_secret", &BuildSetting::_adjust_secret},
    {"_apple_store_id", &BuildSetting::_apple_store_id},
    {"_slack", &BuildSetting::_slack},
    {"_developerId", &BuildSetting::_developerId},
    {"_rewardedVideo_aos", &BuildSetting::_rewardedVideo_aos},
    {"_interstitial_aos", &BuildSetting::_interstitial_aos},
    {"_banner_aos", &BuildSetting::_banner_aos},
    {"_rewardedVideo_ios", &BuildSetting::_rewardedVideo_ios},
    {"_interstitial_ios", &BuildSetting::_interstitial_ios},
    {"_banner_ios", &BuildSetting::_banner_ios},
    {"_mrec_aos", &BuildSetting::_mrec_aos},
    {"_mrec_ios", &BuildSetting::_mrec_ios},
    {"_appopen_ads_aos", &BuildSetting::_appopen_ads_aos},
    {"_appopen_ads_ios", &BuildSetting::_appopen_ads_ios},
    {"_slack_token", &BuildSetting::_slack_token},
    {"_dev_database", &BuildSetting::_dev_database},
};

// The field's leading underscore becomes the separator after the prefix: "_adjust" gives
// "HALVERN_ADJUST". Capitals inside a name get no separator, so "_developerId" gives
// "HALVERN_DEVELOPERID". Only a to z are changed, which keeps the result independent of the
// locale.
std::string EnvName(const char* field) {
    std::string name = "HALVERN";
    for (const char* c = field; *c; ++c) name += (*c >= 'a' && *c <= 'z') ? static_cast<char>(*c - 'a' + 'A') : *c;
    return name;
}

// Returns a copy, so the caller's value stays good when the asset is unloaded later.
template <class T>
T Read(T BuildSetting::*field) {
    BuildSetting* s = BuildSetting::singleton();
    return s ? s->*field : T{};
}

// Takes member pointers instead of values, so the platform is decided first and only the chosen
// field is read.
std::string ByPlatform(std::string BuildSetting::*android, std::string BuildSetting::*other) {
    return Read(engine::Application::platform() == "Android" ? android : other);
}

}  // namespace

// A service key is listed twice: here, and in kKeyFields for its overrides. A key missing from
// kKeyFields would ignore both the local asset and the environment.
void BuildSetting::Reflect(engine::TypeBuilder<BuildSetting>& t) {
    t.Field("_dev", &BuildSetting::_dev)
        .Field("_code", &BuildSetting::_code)
        .Field("_adjust", &BuildSetting::_adjust)
        .Field("_adjust_secret", &BuildSetting::_adjust_secret)
        .Field("_apple_store_id", &BuildSetting::_apple_store_id)
        .Field("_slack", &BuildSetting::_slack)
        .Field("_developerId", &BuildSetting::_developerId)
        .Field("_rewardedVideo_aos", &BuildSetting::_rewardedVideo_aos)
        .Field("_interstitial_aos", &BuildSetting::_interstitial_aos)
        .Field("_banner_aos", &BuildSetting::_banner_aos)
        .Field("_rewardedVideo_ios", &BuildSetting::_rewardedVideo_ios)
        .Field("_interstitial_ios", &BuildSetting::_interstitial_ios)
        .Field("_banner_ios", &BuildSetting::_banner_ios)
        .Field("_mrec_aos", &BuildSetting::_mrec_aos)
        .Field("_mrec_ios", &BuildSetting::_mrec_ios)
        .Field("_appopen_ads_aos", &BuildSetting::_appopen_ads_aos)
        .Field("_appopen_ads_ios", &BuildSetting::_appopen_ads_ios)
        .Field("_countryHost", &BuildSetting::_countryHost)
        .Field("_chatHost", &BuildSetting::_chatHost)
        .Field("_slack_token", &BuildSetting::_slack_token)
        .Field("_dev_database", &BuildSetting::_dev_database)
        .Field("_errorExcludedWord", &BuildSetting::_errorExcludedWord)
        .Field("_partnerLogo", &BuildSetting::_partnerLogo)
        .Field("_isOnDebugLogAtReleaseMode", &BuildSetting::_isOnDebugLogAtReleaseMode)
        .Field("_isDeployAll", &BuildSetting::_isDeployAll);
}

BuildSetting* BuildSetting::singleton() {
    State& s = TheState();
    if (BuildSetting* kept = s.instance.Get()) return kept;
    // Registered ahead of the load, which has to turn the resource into this type.
    engine::TypeRegistry::Register<BuildSetting>();
    // A resource that does not exist and one that fails to load both end as nullptr, so they share
    // the error path below.
    BuildSetting* loaded = engine::Resources::Exists(kResourcePath) ? engine::Resources::Load<BuildSetting>(kResourcePath) : nullptr;
    s.instance.Reset(loaded);
    if (!loaded) {
        if (!s.reportedMissing) {
            s.reportedMissing = true;
            engine::Log::Error(std::string("[Halvern.BuildSetting] the build settings asset \"") + kResourcePath +
                               "\" is missing or unreadable; every build setting reads empty or false");
        }
        return nullptr;
    }
    // Runs only on a fresh load. A key variable changed afterwards is not seen while the asset is
    // held, and an asset loaded again after an unload gets its keys again.
    loaded->ApplyLocalKeys();
    return loaded;
}

// The environment is looked at after the local asset, so it wins. With _slack "A" in the committed
// asset, "B" in the local one and "C" in HALVERN_SLACK, the field ends as "C"; with the variable
// unset or empty it ends as "B". Only the fields in kKeyFields are replaced, so other values in
// the local asset, such as _code or _chatHost, have no effect.
void BuildSetting::ApplyLocalKeys() {
    BuildSetting* local = nullptr;
    if (engine::Resources::Exists(kLocalResourcePath)) local = engine::Resources::Load<BuildSetting>(kLocalResourcePath);
    for (const auto& [name, field] : kKeyFields) {
        if (local && !(local->*field).empty()) this->*field = local->*field;
        if (const char* env = std::getenv(EnvName(name).c_str()); env && *env) this->*field = env;
    }
}

std::string BuildSetting::CODE() { return Read(&BuildSetting::_code); }

std::string BuildSetting::FIREBASE_URL() {
    const char* host = std::getenv("HALVERN_FIREBASE_HOST");
    // getenv gives null for an unset variable, and a std::string must not be built from null. The
    // result is then "/statics" alone, so it is never empty.
    return std::string(host ? host : "") + "/statics";
}

std::string BuildSetting::COUNTRY_HOST() {
    // A variable that is set but empty is passed over, so it cannot be used to blank out the
    // asset's host.
    if (const char* host = std::getenv("HALVERN_COUNTRY_HOST"); host && *host) return host;
    return Read(&BuildSetting::_countryHost);
}

std::string BuildSetting::SLACK() {
    std::string slack = Read(&BuildSetting::_slack);
    if (!slack.empty()) return slack;
    // Without an asset IS_DeployAll reads false, so the develop channel is the last resort.
    return IS_DeployAll() ? kSlackDeployAll : kSlackDevelop;
}

std::string BuildSetting::CHAT_HOST() {
    if (const char* host = std::getenv("HALVERN_CHAT_HOST"); host && *host) return host;
    std::string host = Read(&BuildSetting::_chatHost);
    // The default makes the result non-empty in every case, even without an asset.
    return host.empty() ? kChatHostDefault : host;
}
std::string BuildSetting::SLACK_TOKEN() { return Read(&BuildSetting::_slack_token); }
std::string BuildSetting::DEV_DATABASE() { return Read(&BuildSetting::_dev_database); }
std::string BuildSetting::ERROR_EXCLUDED_WORD() {
    std::string word = Read(&BuildSetting::_errorExcludedWord);
    // tolower is defined only for EOF and values that fit an unsigned char; a plain char may be
    // negative for non-ASCII bytes, hence the inner cast.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

bool BuildSetting::IS_DeployAll() { return Read(&BuildSetting::_isDeployAll); }
std::string BuildSetting::DEVELOPER_ID() { return Read(&BuildSetting::_developerId); }
std::string BuildSetting::ADJUST_KEY() { return Read(&BuildSetting::_adjust); }
std::string BuildSetting::ADJUST_SECRET() { return Read(&BuildSetting::_adjust_secret); }
std::string BuildSetting::APPLE_STORE_ID() { return Read(&BuildSetting::_apple_store_id); }
std::string BuildSetting::INTERSTITIAL_AD_ID() { return ByPlatform(&BuildSetting::_interstitial_aos, &BuildSetting::_interstitial_ios); }
std::string BuildSetting::BANNER_AD_ID() { return ByPlatform(&BuildSetting::_banner_aos, &BuildSetting::_banner_ios); }
std::string BuildSetting::REWARDED_AD_ID() { return ByPlatform(&BuildSetting::_rewardedVideo_aos, &BuildSetting::_rewardedVideo_ios); }
std::string BuildSetting::MREC_AD_ID() { return ByPlatform(&BuildSetting::_mrec_aos, &BuildSetting::_mrec_ios); }
std::string BuildSetting::APPOPEN_AD_ID() { return ByPlatform(&BuildSetting::_appopen_ads_aos, &BuildSetting::_appopen_ads_ios); }

engine::Asset* BuildSetting::PartnerLogo() {
    BuildSetting* s = singleton();
    return s ? s->_partnerLogo.Get() : nullptr;
}

bool BuildSetting::IS_DEV() { return Read(&BuildSetting::_dev); }

// Looks at the held handle directly instead of calling singleton, so asking can neither start a
// load nor log the missing asset. After an unload it answers false again until another getter
// loads the asset.
bool BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE() {
    BuildSetting* s = TheState().instance.Get();
    return s && s->_isOnDebugLogAtReleaseMode;
}


}  // namespace Halvern
