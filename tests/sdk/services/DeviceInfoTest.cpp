/*
 * Runs the device info and installation services against real files in a temporary folder, with a
 * local HTTP server as the country lookup and a manual clock for dates. Initialize saves what is
 * known at once, a worker thread then asks the server, and a callback reports the end of the
 * lookup. The server holds its answer until the first save has been read, so both states of the
 * file can be checked. Server, worker and test thread share the fixture's fields, so a test sets
 * the answer, status and delay before it calls Initialize. A second run needs Restart, then the
 * lookup address, then a cleared callback count.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/io/Json.h"
#include "engine/platform/Application.h"
#include "sdk/services/deviceinfo/DeviceInfoManager.h"
#include "sdk/services/deviceinfo/DeviceInstallationInfo.h"
#include "tests/sdk/services/ServiceFixture.h"

namespace {

using Halvern::Core::AnalyticsV2::DeviceInfoManager;
using Halvern::Core::AnalyticsV2::DeviceInstallationInfo;
using engine::LogType;
using sdk_testing::Utc;

constexpr const char* kInfoFile = "device_info.json";
constexpr const char* kInstallFile = "device_installation_info.json";

// A country service on 127.0.0.1 answering /country with `answer` and `status`.
class DeviceInfoTest : public sdk_testing::ServiceTest {
protected:
    // The base goes first: it resets the statics and prepares the folder and clock before the
    // lookup is configured.
    void SetUp() override {
        ServiceTest::SetUp();
        server.Get("/country", [this](const httplib::Request&, httplib::Response& res) {
            // Counted on arrival, before any waiting, so a request the client gives up on is still
            // counted.
            ++requests;
            // Answers only once Initialize has returned, so its own save comes first.
            for (int i = 0; i < 5000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // This delay begins after the release and is what lets a test outlast the client's
            // time-out.
            if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            res.status = status;
            res.set_content(answer, "text/plain");
        });
        // The system picks a free port, so test processes running side by side do not collide. The
        // number has to be known before the lookup address is built.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        // Listening blocks, so it gets its own thread. SetUp goes on only once the server reports
        // that it is running.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        DeviceInfoManager::SetCountryLookup("http://127.0.0.1:" + std::to_string(port), 5.0);
    }
    void TearDown() override {
        ServiceTest::TearDown();  // ends the lookup worker first
        server.stop();
        // The handler uses this object's fields, so its thread must finish before they are
        // destroyed. If SetUp failed before starting the thread, there is nothing to join.
        if (thread.joinable()) thread.join();
    }
    // Initialize with a callback that records that it ran and on which thread.
    void Initialize() {
        // Holds back the server's answer until initialSave has been read below. Otherwise a quick
        // answer could overwrite the file first, and the early state would be lost.
        release = false;
        DeviceInfoManager::Initialize([this] {
            // The thread check is stored before the count goes up, so a test that sees the count
            // change can rely on calledOnMain.
            calledOnMain = std::this_thread::get_id() == mainThread;
            ++called;
        });
        initialSave = Read(kInfoFile);
        release = true;
    }
    void WaitForCallback() {
        // Polls for about five seconds at most, and ends at once if the callback already ran
        // inside Initialize.
        for (int i = 0; i < 5000 && called == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(called, 1);
    }
    // A missing file reads as "<missing>", which is not JSON, so like any unreadable text it gives
    // a null value.
    engine::Json Stored(const char* name) const {
        auto json = engine::ParseJson(Read(name));
        return json ? *json : engine::Json();
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    // The line break at the end is part of the default answer. Tests expect plain "KR", so the
    // lookup has to trim it.
    std::string answer = "KR\n";
    int status = 200;
    int delayMs = 0;
    // Atomic because the server thread and the lookup worker write these fields or read them while
    // the test thread does the same.
    std::atomic<int> requests{0};
    std::atomic<bool> release{true};
    std::string initialSave;
    std::atomic<int> called{0};
    std::atomic<bool> calledOnMain{false};
    // Taken when the fixture is built, on the thread that also runs the test body.
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(DeviceInfoTest, TheFirstRunSavesAtOnceThenAgainWithTheAnsweredCountry) {
    Initialize();
    // Saved before the lookup answers.
    const engine::Json first = engine::ParseJson(initialSave).value_or(engine::Json());
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["countryCode"], "");
    // Joins the keys in the order they are stored. The expected text is not alphabetical, so this
    // fails if the fields are written in another order or sorted.
    std::string order;
    for (auto it = first.begin(); it != first.end(); ++it) order += it.key() + ",";
    EXPECT_EQ(order, "countryCode,userAcquisitionChannel,deviceId,operatingSystem,buildVersion,");
    EXPECT_EQ(first["buildVersion"], engine::Application::version());
    EXPECT_FALSE(first["deviceId"].get<std::string>().empty());

    WaitForCallback();
    // The country came from the server, so the callback ran on the worker and not on the thread
    // that called Initialize.
    EXPECT_FALSE(calledOnMain);
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "KR");
    EXPECT_EQ(Stored(kInfoFile)["countryCode"], "KR");
    EXPECT_EQ(log->Count(LogType::Log, "Country code fetched and saved: KR"), 1);
    EXPECT_EQ(requests, 1);

    DeviceInfoManager::SetUserAcquisitionChannel("network campaign");
    // The first channel wins: a second call leaves the stored one alone.
    DeviceInfoManager::SetUserAcquisitionChannel("another one");
    EXPECT_EQ(Stored(kInfoFile)["userAcquisitionChannel"], "network campaign");
    EXPECT_EQ(Stored(kInfoFile)["countryCode"], "KR");
}

// An answer of the country service: the status and the body.
using Answer = std::pair<int, std::string>;

// Joins the server fixture with a parameter, so each bad answer runs as a test of its own with a
// fresh folder and server.
class BadCountryAnswer : public DeviceInfoTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(BadCountryAnswer, GivesUnknownInMemoryOnlyWithOneError) {
    status = GetParam().first;
    answer = GetParam().second;
    Initialize();
    WaitForCallback();
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "Unknown");
    EXPECT_EQ(log->Count(LogType::Error, "Error fetching country code: "), 1);
    EXPECT_EQ(Stored(kInfoFile)["countryCode"], "");  // the lookup does not save "Unknown"
    // A later save carries it.
    DeviceInfoManager::SetUserAcquisitionChannel("Unknown");
    EXPECT_EQ(Stored(kInfoFile)["countryCode"], "Unknown");
}

// "Status200_KRrmrf": the status, then the answer's ASCII letters and digits.
std::string AnswerName(const ::testing::TestParamInfo<Answer>& info) {
    // GoogleTest accepts only ASCII letters, digits and underscores in these names and needs them
    // to be unique, so everything else in the body is dropped.
    const std::string& text = info.param.second;
    std::string kept;
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) kept += c;
    // Two of the answers have an empty body. The status keeps them apart, as Status404_Empty and
    // Status200_Empty.
    if (text.empty()) kept = "Empty";
    else if (kept.empty()) kept = "NoLetters";
    return "Status" + std::to_string(info.param.first) + "_" + kept;
}

// The first case has a good body but a failing status, so the status alone is enough to refuse it.
// The others fail by a digit, by length, by being empty, by extra characters, or by non-ASCII
// bytes that end in the middle of a UTF-8 sequence.
INSTANTIATE_TEST_SUITE_P(Answers, BadCountryAnswer,
                         ::testing::Values(Answer{500, "KR"}, Answer{404, ""}, Answer{200, "K1"}, Answer{200, "Korea"},
                                           Answer{200, ""}, Answer{200, "\"KR\"; rm -rf /"},
                                           Answer{200, "\xED\x95\x9C\xEA\xB5"}),
                         AnswerName);

TEST_F(DeviceInfoTest, NoAnswerWithinTheTimeOutAndNoAddressBothGiveUnknown) {
    // The server answers after 1.5 seconds, far beyond the 0.2 the client is given.
    delayMs = 1500;
    DeviceInfoManager::SetCountryLookup("http://127.0.0.1:" + std::to_string(port), 0.2);
    Initialize();
    WaitForCallback();
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "Unknown");
    EXPECT_EQ(log->Count(LogType::Error, "Error fetching country code: Request timeout"), 1);

    // The first run saved no country, so this run has to look it up again, now without an address.
    Restart();
    DeviceInfoManager::SetCountryLookup("");
    // The count from the first run would end the wait at once and then make the total 2.
    called = 0;
    Initialize();
    WaitForCallback();
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "Unknown");
    EXPECT_EQ(log->Count(LogType::Error, "Error fetching country code: no address"), 1);
}

TEST_F(DeviceInfoTest, AStoredCountryIsReusedAndStoredValuesAreKept) {
    Write(kInfoFile, R"({"countryCode": "JP", "userAcquisitionChannel": "organic", "deviceId": "dev-1",
                         "operatingSystem": "", "buildVersion": "1.0.0"})");
    Initialize();
    EXPECT_EQ(called, 1);  // at once, on this thread
    EXPECT_TRUE(calledOnMain);
    EXPECT_EQ(requests, 0);
    const engine::Json stored = Stored(kInfoFile);
    // The stored values stay, even the build version of an earlier run. The empty operating system
    // is the one field that gets filled in.
    EXPECT_EQ(stored["countryCode"], "JP");
    EXPECT_EQ(stored["buildVersion"], "1.0.0");
    EXPECT_EQ(stored["deviceId"], "dev-1");
    EXPECT_FALSE(stored["operatingSystem"].get<std::string>().empty());
    DeviceInfoManager::SetUserAcquisitionChannel("paid");
    EXPECT_EQ(Stored(kInfoFile)["userAcquisitionChannel"], "organic");

    // A stored "Unknown" is looked up again.
    Restart();
    DeviceInfoManager::SetCountryLookup("http://127.0.0.1:" + std::to_string(port), 5.0);
    Write(kInfoFile, R"({"countryCode": "Unknown"})");
    called = 0;
    Initialize();
    WaitForCallback();
    // The run above made no request, so this one belongs to the second lookup.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "KR");
}

TEST_F(DeviceInfoTest, ADamagedDeviceFileIsKeptAsideAndFilledAfresh) {
    // JSON that breaks off after the colon, as a half-written file would. The exact text must turn
    // up again in the ".damaged" copy.
    Write(kInfoFile, "{\"countryCode\": ");
    Initialize();
    WaitForCallback();
    EXPECT_EQ(log->Count(LogType::Error, "Failed to load device info: "), 1);
    EXPECT_EQ(Read(std::string(kInfoFile) + ".damaged"), "{\"countryCode\": ");
    EXPECT_EQ(Stored(kInfoFile)["countryCode"], "KR");
}

TEST_F(DeviceInfoTest, InstallationDateAndActiveDays) {
    clock->SetNow(Utc(2026, 3, 5, 10));
    DeviceInstallationInfo::RecordAccessDate();
    // The installation day itself does not count as an active day, so the first run gives 0.
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 0);
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 0);
    engine::Json stored = Stored(kInstallFile);
    EXPECT_EQ(stored["installationDate"], "2026-03-05T10:00:00.0000000+00:00");
    EXPECT_EQ(stored["accessedDates"], engine::Json::array({"2026-03-05"}));

    // Starts on two more dates, and a second start on one of them.
    for (int day : {7, 7, 9}) {
        // Each pass is a new run that knows the earlier dates from the file alone.
        Restart();
        clock->SetNow(Utc(2026, 3, day, 8));
        DeviceInstallationInfo::RecordAccessDate();
    }
    // Three dates are stored, less the installation day, which makes 2. The repeated 7 March adds
    // nothing.
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 2);
    // From 5 March 10:00 to 9 March 08:00 is less than four full days, yet the answer is 4 because
    // dates are compared and not hours.
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 4);
    EXPECT_EQ(Stored(kInstallFile)["accessedDates"], engine::Json::array({"2026-03-05", "2026-03-07", "2026-03-09"}));
    EXPECT_EQ(Stored(kInstallFile)["installationDate"], "2026-03-05T10:00:00.0000000+00:00");
}

TEST_F(DeviceInfoTest, DaysSinceInstallationCountLocalCalendarDays) {
    // POSIX rules count hours west of UTC, so "KST-9" is nine hours ahead. It replaces the
    // fixture's UTC zone until this test ends.
    sdk_testing::ScopedTimeZone seoul("KST-9");
    clock->SetNow(Utc(2026, 3, 5, 14, 59));  // 23:59 in Seoul
    DeviceInstallationInfo::RecordAccessDate();
    EXPECT_EQ(Stored(kInstallFile)["installationDate"], "2026-03-05T23:59:00.0000000+09:00");
    // Carries the clock past midnight in Seoul, which already counts as a day although nowhere
    // near 24 hours have gone by.
    clock->Advance(120);
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 1);
    Restart();
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 1);
}

TEST_F(DeviceInfoTest, ADamagedInstallationFileIsKeptAsideAndStartedAfresh) {
    // Well-formed JSON, but its date cannot be read. That is treated as damage just like broken
    // syntax.
    Write(kInstallFile, R"({"installationDate": "yesterday", "accessedDates": []})");
    clock->SetNow(Utc(2026, 3, 5, 10));
    DeviceInstallationInfo::RecordAccessDate();
    EXPECT_EQ(log->Count(LogType::Error, "Failed to load device installation info: "), 1);
    EXPECT_TRUE(Exists(std::string(kInstallFile) + ".damaged"));
    EXPECT_EQ(Stored(kInstallFile)["installationDate"], "2026-03-05T10:00:00.0000000+00:00");
}

}  // namespace
