#pragma once
// The settings of one build, loaded on first use from the resource "Halvern/BuildSetting" and
// read only through the static getters.
//
// Service keys (attribution token and secret, store id, chat channel and developer, ad unit ids)
// are not committed: the committed asset carries them empty, and at load each empty or filled key
// is replaced by a non-empty value from, in rising precedence, the untracked resource
// "Halvern/BuildSetting.local" (same form as the asset) and the environment variable
// "HALVERN" + the field name in upper case ("_adjust_secret" -> "HALVERN_ADJUST_SECRET").
// Keys are never logged.
//
// A missing asset is reported once as an error; the getters then give empty text and false.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace Halvern {

class BuildSetting : public engine::Asset {
    ENGINE_TYPE(BuildSetting, engine::Asset, "Halvern.BuildSetting")
public:
    static constexpr const char* kResourcePath = "Halvern/BuildSetting";
    static constexpr const char* kLocalResourcePath = "Halvern/BuildSetting.local";

    static void Reflect(engine::TypeBuilder<BuildSetting>& t);

    // The asset, loaded when there is none yet; nullptr (reported once) when it is missing.
    static BuildSetting* singleton();

    static std::string CODE();
    // The remote static-data address: $HALVERN_FIREBASE_HOST + "/statics". Does not load the asset.
    static std::string FIREBASE_URL();
    // The IP-to-country service (its "/country" path answers a two-letter code); empty: none.
    // $HALVERN_COUNTRY_HOST wins over the asset.
    static std::string COUNTRY_HOST();
    static std::string SLACK();
    // The chat service's web API host: $HALVERN_CHAT_HOST, else the asset's, else kChatHostDefault.
    static std::string CHAT_HOST();
    // The chat bot token and the development realtime database's address: keys (see above).
    static std::string SLACK_TOKEN();
    static std::string DEV_DATABASE();
    // Errors whose lower-cased text contains this raise no error flag; empty: every error does.
    static std::string ERROR_EXCLUDED_WORD();
    static bool IS_DeployAll();
    static std::string DEVELOPER_ID();
    static std::string ADJUST_KEY();
    static std::string ADJUST_SECRET();
    static std::string APPLE_STORE_ID();
    // The ad unit ids are the "_aos" fields when engine::Application::platform() is "Android",
    // the "_ios" fields on every other platform.
    static std::string INTERSTITIAL_AD_ID();
    static std::string BANNER_AD_ID();
    static std::string REWARDED_AD_ID();
    static std::string MREC_AD_ID();
    static std::string APPOPEN_AD_ID();
    static engine::Asset* PartnerLogo();
    static bool IS_DEV();
    // False until the asset has been loaded by another getter; never loads it.
    static bool IS_ON_DEBUGLOG_AT_RELEASEMODE();

    // Chat channels used when _slack is empty.
    static constexpr const char* kSlackDeployAll = "C07QWERTZU1";
    static constexpr const char* kSlackDevelop = "C04PLMNXKD8";
    static constexpr const char* kChatHostDefault = "https://slack.com";

    bool _dev = false;
    std::string _code;
    std::string _adjust;
    std::string _adjust_secret;  // five integers separated by commas, optionally in parentheses
    std::string _apple_store_id;
    std::string _slack;  // may be empty
    std::string _developerId;
    std::string _rewardedVideo_aos;
    std::string _interstitial_aos;
    std::string _banner_aos;
    std::string _rewardedVideo_ios;
    std::string _interstitial_ios;
    std::string _banner_ios;
    std::string _mrec_aos;
    std::string _mrec_ios;
    std::string _appopen_ads_aos;
    std::string _appopen_ads_ios;
    std::string _countryHost;
    std::string _chatHost;
    std::string _slack_token;   // key: the chat bot token
    std::string _dev_database;  // key: the development realtime database's address
    std::string _errorExcludedWord;
    engine::Ref<engine::Asset> _partnerLogo;  // may be empty
    bool _isOnDebugLogAtReleaseMode = false;
    bool _isDeployAll = false;  // reports are marked "QA" instead of "DEV"

private:
    // Fills the service keys from the local asset and the environment.
    void ApplyLocalKeys();
};

}  // namespace Halvern
