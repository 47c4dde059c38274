/*
 * Keeps one record of device facts in memory and mirrors it to a JSON file, and has a worker
 * thread look up the country when none is stored. Initialize stores the callback, loads the file,
 * fills the empty fields and saves; a stored country completes at once, otherwise the worker does
 * it. The two threads meet in Shared, whose mutex guards the values and the callback. The worker
 * owns its references to Shared and to the abort flag, so it never touches the State static, not
 * even during shutdown.
 */
#include "sdk/services/deviceinfo/DeviceInfoManager.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "sdk/foundation/settings/BuildSetting.h"
#include "sdk/foundation/util/TextReading.h"

namespace Halvern::Core::AnalyticsV2 {

namespace {

// A stored value that reads like this counts as missing: the country is looked up again and the
// acquisition channel may still be replaced.
constexpr const char* kUnknown = "Unknown";

// What the lookup worker shares with the main thread; the worker holds it alive by itself.
struct Shared {
    std::mutex mutex;  // the values, the callback and every write of the file
    std::string path;
    DeviceInfoManager::DeviceInfoData values;
    std::function<void()> onInitialized;
};

struct State {
    std::shared_ptr<Shared> shared = [] {
        auto s = std::make_shared<Shared>();
        s->path = engine::Paths::Combine(engine::Paths::PersistentDataPath(), DeviceInfoManager::InfoFileName);
        return s;
    }();
    std::string address = BuildSetting::COUNTRY_HOST();
    double timeout = DeviceInfoManager::kDefaultLookupTimeoutSeconds;
    std::thread worker;
    std::shared_ptr<std::atomic<bool>> abort = std::make_shared<std::atomic<bool>>(false);

    // Order matters: the flag goes up first, so the polling worker gives up its request soon and
    // the join is short. Destroying a std::thread that is still joinable would end the process.
    ~State() {
        *abort = true;
        if (worker.joinable()) worker.join();
    }
};

engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

// Needs no engine statics, so the worker may call it.
void Save(Shared& s) {
    // Held over both the JSON conversion and the write, so the file is one consistent snapshot and
    // two saves cannot overlap. Callers must not hold the mutex already, since it is not
    // recursive.
    std::lock_guard lock(s.mutex);
    engine::Files::EnsureDirectory(std::filesystem::path(s.path).parent_path().string());
    if (!engine::Files::WriteAtomic(s.path, engine::ToJson(s.values, true)))
        engine::Log::Error("Failed to save device info: the file " + s.path + " could not be written");
}

void Check(Shared& s) {
    std::function<void()> callback;
    {
        std::lock_guard lock(s.mutex);
        // "Unknown" is not empty, so a failed lookup also completes the initialization; only an
        // empty code holds the callback back.
        if (s.values.countryCode.empty() || !s.onInitialized) return;
        callback = std::move(s.onInitialized);
        // A moved-from std::function has an unspecified state. The explicit reset is what makes
        // the test above stop a second run.
        s.onInitialized = nullptr;
    }
    // Outside the lock: the callback reads the values.
    callback();
}

std::string Shown(const std::string& text) {
    std::string out;
    for (char c : text.substr(0, 32)) out += (c >= 32 && c < 127) ? c : '?';
    return text.size() > 32 ? out + "..." : out;
}

// On the worker: waits for the answer, then publishes the code and runs onFetched.
void FetchCountryCodeFromApi(std::shared_ptr<Shared> shared, std::shared_ptr<engine::WebRequest> request,
                             std::shared_ptr<std::atomic<bool>> abort, std::function<void()> onFetched) {
    std::string error;
    if (!request) {
        error = "no address is set for the country lookup";
    } else {
        while (!request->isDone()) {
            if (*abort) request->Abort();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // An aborted lookup is not a failed one: it leaves the values alone, logs nothing and does
        // not run onFetched.
        if (*abort) return;
        if (!request->succeeded()) {
            error = request->error().empty() ? "the request failed" : request->error();
        } else {
            // Trimming lets an answer with a line end, such as "KR\n", pass as "KR". The case is
            // kept as received.
            const std::string code(Util::TextReading::Trim(request->text()));
            if (DeviceInfoManager::IsCountryCode(code)) {
                {
                    // This scope must close before Save, which takes the same mutex and would
                    // otherwise deadlock.
                    std::lock_guard lock(shared->mutex);
                    shared->values.countryCode = code;
                }
                Save(*shared);
                engine::Log::Info("Country code fetched and saved: " + code);
            } else {
                error = "the answer is not a two-letter country code: \"" + Shown(code) + "\"";
            }
        }
    }
    if (!error.empty()) {
        engine::Log::Error("Error fetching country code: " + error);
        std::lock_guard lock(shared->mutex);
        // Set in memory only at this point. A later save for another value writes it out too, and
        // the next start then looks the country up again.
        shared->values.countryCode = kUnknown;
    }
    if (onFetched && !*abort) onFetched();
}

// Returns a copy made under the lock; a reference would let the caller read a string while the
// worker replaces it.
template <class T>
T Read(T DeviceInfoManager::DeviceInfoData::*field) {
    Shared& s = *TheState().shared;
    std::lock_guard lock(s.mutex);
    return s.values.*field;
}

}  // namespace

// Needs no lock, because the path is set when Shared is built and does not change afterwards.
const std::string& DeviceInfoManager::FilePath() { return TheState().shared->path; }

std::string DeviceInfoManager::CountryCode() { return Read(&DeviceInfoData::countryCode); }
std::string DeviceInfoManager::UserAcquisitionChannel() { return Read(&DeviceInfoData::userAcquisitionChannel); }
std::string DeviceInfoManager::DeviceId() { return Read(&DeviceInfoData::deviceId); }
std::string DeviceInfoManager::OperatingSystem() { return Read(&DeviceInfoData::operatingSystem); }
std::string DeviceInfoManager::BuildVersion() { return Read(&DeviceInfoData::buildVersion); }

// The callback has to be stored first, because InitializeValues may complete before it returns.
// LoadInfo must precede InitializeValues, which fills only empty fields and decides on the lookup
// from the stored country. A second call replaces a callback that has not run yet.
void DeviceInfoManager::Initialize(std::function<void()> onInitialized) {
    {
        Shared& s = *TheState().shared;
        std::lock_guard lock(s.mutex);
        s.onInitialized = std::move(onInitialized);
    }
    LoadInfo();
    InitializeValues();
    SaveInfo();
}

void DeviceInfoManager::LoadInfo() {
    Shared& s = *TheState().shared;
    if (!engine::Files::Exists(s.path)) return;
    std::string error;
    // Parsed into a local record, so a damaged file cannot leave the shared values half
    // overwritten.
    DeviceInfoData data;
    if (auto text = engine::Files::ReadAll(s.path)) {
        if (engine::FromJson(*text, data, &error)) {
            std::lock_guard lock(s.mutex);
            s.values = std::move(data);
            return;
        }
    } else {
        error = "the file cannot be read";
    }
    std::string kept;
    {
        std::lock_guard lock(s.mutex);
        if (auto moved = engine::Files::MoveAside(s.path, ".damaged")) kept = "; the file is kept as " + *moved;
    }
    engine::Log::Error("Failed to load device info: " + error + kept);
}

void DeviceInfoManager::InitializeValues() {
    Shared& s = *TheState().shared;
    std::string country;
    {
        std::lock_guard lock(s.mutex);
        country = s.values.countryCode;
    }
    const bool fetched = !(country.empty() || country == kUnknown);
    if (!fetched) {
        std::weak_ptr<Shared> weak = TheState().shared;
        StartFetchCountryCodeThread([weak] {
            if (auto shared = weak.lock()) Check(*shared);
        });
    }
    const std::string deviceId = engine::Device::deviceUniqueIdentifier();
    const std::string os = engine::Device::operatingSystem();
    const std::string version = engine::Application::version();
    {
        std::lock_guard lock(s.mutex);
        if (s.values.deviceId.empty()) s.values.deviceId = deviceId;
        if (s.values.operatingSystem.empty()) s.values.operatingSystem = os;
        // Only an empty field is filled, so a record first saved under version 1.0 still says 1.0
        // after an update to 1.2.
        if (s.values.buildVersion.empty()) s.values.buildVersion = version;
    }
    // Comes after the fields are filled, so a callback run from here finds the device id, system
    // and version in place.
    if (fetched) CheckInitializationCompletion();
}

void DeviceInfoManager::SaveInfo() { Save(*TheState().shared); }

void DeviceInfoManager::SetUserAcquisitionChannel(const std::string& channel) {
    Shared& s = *TheState().shared;
    {
        std::lock_guard lock(s.mutex);
        const std::string& stored = s.values.userAcquisitionChannel;
        if (!stored.empty() && stored != kUnknown) return;
        s.values.userAcquisitionChannel = channel;
    }
    SaveInfo();
}

void DeviceInfoManager::CheckInitializationCompletion() { Check(*TheState().shared); }

void DeviceInfoManager::StartFetchCountryCodeThread(std::function<void()> onCountryCodeFetched) {
    State& st = TheState();
    // One lookup at a time; a second start waits for the first to end.
    if (st.worker.joinable()) st.worker.join();
    // Stays null when no address is set. The worker then reports that through the same error path
    // as a failed request and still runs the callback.
    std::shared_ptr<engine::WebRequest> request;
    // The request is made here, on the main thread (libcurl's global set-up is not thread-safe);
    // the worker waits for its answer.
    if (!st.address.empty()) request = engine::WebRequest::Get(st.address + "/country", st.timeout);
    st.worker = std::thread(FetchCountryCodeFromApi, st.shared, std::move(request), st.abort,
                            std::move(onCountryCodeFetched));
}

void DeviceInfoManager::SetCountryLookup(std::string address, double timeoutSeconds) {
    State& st = TheState();
    while (!address.empty() && address.back() == '/') address.pop_back();
    // Trailing slashes are gone by now because "/country" is appended: "host//" becomes "host". A
    // lookup already running keeps its old address and time-out.
    st.address = std::move(address);
    st.timeout = timeoutSeconds > 0 ? timeoutSeconds : kDefaultLookupTimeoutSeconds;
}

std::string DeviceInfoManager::CountryLookupAddress() { return TheState().address; }

// Checks the form only, not whether such a country exists: "KR" and "kr" pass, "K1", "USA" and ""
// do not. The size test comes first and guards the two index accesses.
bool DeviceInfoManager::IsCountryCode(const std::string& text) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return text.size() == 2 && letter(text[0]) && letter(text[1]);
}

}  // namespace Halvern::Core::AnalyticsV2
