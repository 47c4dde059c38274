#pragma once
// What the SDK knows about the device, kept in "device_info.json" (indented JSON): the country
// code, the user acquisition channel, the device id, the operating system and the application
// version of the first run.
//
// When no country (or "Unknown") is stored, Initialize starts one worker thread that asks the
// IP-to-country service (GET <address>/country, plain text). Only two ASCII letters are accepted as
// a country; a failed request, a time-out or any other answer logs an error and sets "Unknown" in
// memory without saving it. The completion callback given to Initialize runs once, as soon as a
// country is known: at once when one is stored, otherwise on the worker thread.
//
// Saves from the worker and from the main thread are serialised by one lock; the values are read
// under the same lock, so the getters are safe from any thread. An unreadable file is renamed to
// "device_info.json.damaged" (or ".damaged-N"), reported once, and the values are filled afresh.
#include <functional>
#include <string>

namespace Halvern::Core::AnalyticsV2 {

class DeviceInfoManager {
public:
    static constexpr const char* InfoFileName = "device_info.json";
    static constexpr double kDefaultLookupTimeoutSeconds = 10.0;

    // The file's JSON object, members in this order.
    struct DeviceInfoData {
        std::string countryCode;
        std::string userAcquisitionChannel;
        std::string deviceId;
        std::string operatingSystem;
        std::string buildVersion;
        template <class B>
        static void Reflect(B& b) {
            b.Field("countryCode", &DeviceInfoData::countryCode)
                .Field("userAcquisitionChannel", &DeviceInfoData::userAcquisitionChannel)
                .Field("deviceId", &DeviceInfoData::deviceId)
                .Field("operatingSystem", &DeviceInfoData::operatingSystem)
                .Field("buildVersion", &DeviceInfoData::buildVersion);
        }
    };

    // Persistent data folder combined with InfoFileName, fixed on first use.
    static const std::string& FilePath();

    static std::string CountryCode();
    static std::string UserAcquisitionChannel();
    static std::string DeviceId();
    static std::string OperatingSystem();
    static std::string BuildVersion();

    // Stores onInitialized, then LoadInfo, InitializeValues, SaveInfo.
    static void Initialize(std::function<void()> onInitialized);
    static void LoadInfo();
    static void InitializeValues();
    static void SaveInfo();
    // Only while the stored channel is empty or "Unknown": stores it and saves.
    static void SetUserAcquisitionChannel(const std::string& channel);
    // Runs the stored callback once when a country code is known.
    static void CheckInitializationCompletion();
    static void StartFetchCountryCodeThread(std::function<void()> onCountryCodeFetched);

    // The service's address (scheme, host and port, without "/country") and the request's time-out.
    // The address defaults to the build settings' country host; without one every lookup fails.
    static void SetCountryLookup(std::string address, double timeoutSeconds = kDefaultLookupTimeoutSeconds);
    static std::string CountryLookupAddress();

    // True for exactly two ASCII letters.
    static bool IsCountryCode(const std::string& text);

    DeviceInfoManager() = delete;
};

}  // namespace Halvern::Core::AnalyticsV2
