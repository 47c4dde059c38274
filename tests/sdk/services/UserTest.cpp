/*
 * Exercises the user record and the file helper beneath it, using the data folder, clock and log
 * of the service fixture. The record is stored as JSON in one file and the big coin as decimal
 * text in a second, both in Base64. Tests either change values through the setters and call Save,
 * or plant raw content in a file, and then look at the values, the files and the log counts. Where
 * a value has to come back from disk, Restart stands between the write and the next Init, because
 * a second Init alone keeps what is in memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Json.h"
#include "sdk/services/records/ExtensionMethod.h"
#include "sdk/services/records/FileSaveUtil.h"
#include "sdk/services/records/User.h"
#include "tests/sdk/services/ServiceFixture.h"

namespace {

using Halvern::Core::ExtensionMethod;
using Halvern::Core::FileSaveUtil;
using Halvern::Core::User;
using engine::LogType;

// The coded form of the name "UserData", as the first test shows. Tests read and write the file
// under this name directly, so they see what is on disk without the name coding of FileSaveUtil.
constexpr const char* kUserFile = "VQBzAGUAcgBEAGEAdABhAA==";
// The big coin has its own file of plain decimal digits, so its size is not bound to a JSON
// number.
constexpr const char* kBigCoinFile = "VQBzAGUAcgBEAGEAdABhAF8AQgBpAGcAQwBvAGkAbgA=";

class UserTest : public sdk_testing::ServiceTest {
protected:
    // The stored record as JSON.
    engine::Json StoredRecord() const {
        // Text that does not parse gives a default Json instead of a dereference of an empty
        // result, so a failed save shows up as a failed check and not as a crash.
        auto json = engine::ParseJson(ExtensionMethod::DecodeFromBase64(Read(kUserFile)));
        return json ? *json : engine::Json();
    }
};

// Name and content are both coded by default. The two trailing flags turn that off, and a load
// needs the same flags as the save to find and read the file.
TEST_F(UserTest, FileSaveUtilEncodesNameAndContent) {
    EXPECT_TRUE(FileSaveUtil::Save("UserData", "abc"));
    // Three characters of two bytes each make six bytes, which Base64 turns into eight characters
    // without padding.
    EXPECT_EQ(Read(kUserFile), "YQBiAGMA");
    EXPECT_EQ(FileSaveUtil::Load("UserData"), "abc");

    EXPECT_TRUE(FileSaveUtil::Save("plain.txt", "as is", false, false));
    EXPECT_EQ(Read("plain.txt"), "as is");
    EXPECT_EQ(FileSaveUtil::Load("plain.txt", false, false), "as is");
    // A missing file reads as empty text, so callers of Load cannot tell it from an empty file;
    // LoadBytes below can, because it returns nullopt.
    EXPECT_EQ(FileSaveUtil::Load("nothing-here"), "");

    // Empty content is still a successful save: the file is created empty and a warning is logged.
    // An empty name, in contrast, fails with an error.
    EXPECT_TRUE(FileSaveUtil::Save("empty", ""));
    EXPECT_EQ(log->Count(LogType::Warning, "[Halvern.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다."), 1);
    EXPECT_EQ(Read(ExtensionMethod::EncodeToBase64("empty")), "");

    EXPECT_FALSE(FileSaveUtil::Save("", "x"));
    EXPECT_EQ(log->Count(LogType::Error, "[Halvern.Core.FileSaveUtil.Save] 파일명이 비어있습니다."), 1);
    EXPECT_EQ(FileSaveUtil::Load(""), "");
    EXPECT_EQ(log->Count(LogType::Error, "[Halvern.Core.FileSaveUtil.Load] 파일명이 비어있습니다."), 1);
    // A name that would leave the data folder is refused.
    EXPECT_FALSE(FileSaveUtil::Save("../outside", "x", false, false));
    // No value at all is a failed save, unlike the empty text above.
    EXPECT_FALSE(FileSaveUtil::SaveBytes("bytes", std::nullopt, false));
    // The explicit length of 3 keeps the leading zero byte; from the literal alone the string
    // would stop there and be empty.
    EXPECT_TRUE(FileSaveUtil::SaveBytes("bytes", std::string("\0\1\2", 3), false));
    EXPECT_EQ(FileSaveUtil::LoadBytes("bytes", false), std::string("\0\1\2", 3));
    EXPECT_EQ(FileSaveUtil::LoadBytes("nothing", false), std::nullopt);
}

TEST_F(UserTest, AFreshInstallationHasTheDefaultRecordAndWritesNothing) {
    User::Init();
    EXPECT_TRUE(User::IsInitialize());
    EXPECT_EQ(User::Stage(), 1);
    EXPECT_EQ(User::Country(), "US");
    EXPECT_EQ(User::Color(), -1);
    EXPECT_EQ(User::Skin(), -1);
    EXPECT_EQ(User::Item(), -1);
    EXPECT_EQ(User::IsImpressionCount(), 0);
    EXPECT_EQ(User::RvImpressionCount(), 0);
    EXPECT_EQ(User::BigCoin(), 0);
    // Loading the defaults does not count as a change, so Save has nothing to write and neither
    // file appears.
    User::Save();
    EXPECT_FALSE(Exists(kUserFile));
    EXPECT_FALSE(Exists(kBigCoinFile));
}

TEST_F(UserTest, TheRecordRoundTripsThroughItsTwoFiles) {
    // The time stamp in the stored record comes from this clock: 14:07:09 is written as "2:07:09
    // PM", with month, day and hour unpadded.
    clock->SetNow(sdk_testing::Utc(2026, 3, 5, 14, 7, 9));
    User::SetCoin(5);
    // One character of three UTF-8 bytes, to prove that text outside ASCII survives the conversion
    // in both directions.
    User::SetNickName("\xED\x95\x9C");
    User::SetBigCoin(mpz_class("1000000000000000000000000000000"));
    User::SetSkinFound(3);
    User::SetAdImpressionCount(4);
    User::Save();
    EXPECT_FALSE(User::IsDirty());

    const engine::Json stored = StoredRecord();
    ASSERT_TRUE(stored.is_object());
    // Joins the keys in the order they are stored. The expected list is not alphabetical, so
    // adding, dropping or moving a field changes the file layout and fails here.
    std::string order;
    for (auto it = stored.begin(); it != stored.end(); ++it) order += it.key() + ",";
    EXPECT_EQ(order,
              "score,last_ranking,fb_id,color,skin,item,coin,key,stage,adimpressionCount,rvimpressionCount,"
              "isimpressionCount,nick_name,country,createTime,updateTime,banner_total_cnt,banner_daily_cnt,"
              "banner_daily_time,skin_piece_cnt,skin_unlock,skin_find,is_country_unlocked,is_reward_shown,no_ads,"
              "roundCoin,isOnOpenAppAds,");
    EXPECT_EQ(stored["updateTime"], "3/5/2026 2:07:09 PM");
    // Eleven slots serve banner ids 0 to 10, which is why id 11 is ignored in the last test. The
    // 101 skin slots likewise serve ids 0 to 100.
    EXPECT_EQ(stored["banner_total_cnt"].size(), 11u);
    EXPECT_EQ(stored["skin_find"].size(), 101u);
    EXPECT_EQ(ExtensionMethod::DecodeFromBase64(Read(kBigCoinFile)), "1000000000000000000000000000000");

    Restart();
    User::Init();
    EXPECT_EQ(User::Coin(), 5);
    EXPECT_EQ(User::NickName(), "\xED\x95\x9C");
    EXPECT_EQ(User::BigCoin(), mpz_class("1000000000000000000000000000000"));
    EXPECT_TRUE(User::IsSkinFound(3));
    EXPECT_FALSE(User::IsSkinFound(4));
    EXPECT_EQ(User::AdImpressionCount(), 4);
    EXPECT_EQ(log->Count(LogType::Error), 0);
}

TEST_F(UserTest, ADamagedRecordFallsBackToTheDefaultAndIsKeptUntilTheNextSave) {
    struct Case {
        const char* name;
        std::string content;
    };
    // Each row breaks a later stage of loading than the one before: Base64, two-byte text ("YQ=="
    // holds a single byte), JSON syntax, the object at the top, and the type of a field.
    const Case cases[] = {
        {"not base64", "this is not base64!"},
        {"odd UTF-16 bytes", "YQ=="},
        {"not JSON", ExtensionMethod::EncodeToBase64("{\"stage\": 7")},
        {"not a record", ExtensionMethod::EncodeToBase64("[1, 2]")},
        {"a field of another type", ExtensionMethod::EncodeToBase64("{\"stage\": \"seven\"}")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Init loads once, so each row needs a restart to be read at all, and a cleared log so
        // that the counts belong to this row.
        Restart();
        log->Clear();
        Write(kUserFile, c.content);
        User::Init();
        EXPECT_EQ(User::Stage(), 1);
        // One error in total and one that names the file together prove that the single error is
        // the right one.
        EXPECT_EQ(log->Count(LogType::Error), 1);
        EXPECT_EQ(log->Count(LogType::Error, "UserData"), 1);
        // The second Init neither reads the file again nor reports it again, so the error count
        // below stays at 1.
        User::Init();
        User::Save();  // nothing changed: the damaged file stays as it was
        EXPECT_EQ(Read(kUserFile), c.content);
        EXPECT_EQ(log->Count(LogType::Error), 1);

        // A real change makes the record worth saving, and the damaged content is then replaced by
        // a readable record.
        User::SetStage(3);
        User::Save();
        EXPECT_EQ(StoredRecord()["stage"], 3);
    }
}

TEST_F(UserTest, CountsStoredBelowZeroLoadAsZeroWithAWarning) {
    struct Case {
        const char* stored;
        int coin, key, roundCoin;
        int warnings;
    };
    // Each negative field warns on its own, so the second row with three of them expects 3
    // warnings. Zero is not below the limit, so the last row expects none.
    const Case cases[] = {
        {R"({"coin": -5, "stage": 4})", 0, 0, 0, 1},
        {R"({"coin": -2147483648, "key": -1, "roundCoin": -7, "stage": 4})", 0, 0, 0, 3},
        {R"({"coin": 12, "key": 3, "roundCoin": 0, "stage": 4})", 12, 3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Restart();
        log->Clear();
        Write(kUserFile, ExtensionMethod::EncodeToBase64(c.stored));
        User::Init();
        EXPECT_EQ(User::Coin(), c.coin);
        EXPECT_EQ(User::Key(), c.key);
        EXPECT_EQ(User::RoundCoin(), c.roundCoin);
        EXPECT_EQ(User::Stage(), 4) << "the rest of the record loads as stored";
        EXPECT_EQ(log->Count(LogType::Warning, "below 0"), c.warnings);
        EXPECT_EQ(log->Count(LogType::Error), 0);
    }
    // The warning names the file, the field and the stored value.
    Restart();
    log->Clear();
    Write(kUserFile, ExtensionMethod::EncodeToBase64(R"({"coin": -5})"));
    User::Init();
    EXPECT_EQ(log->Count(LogType::Warning, "[Halvern.Core.User.Init] the user record \"UserData\" holds coin -5"), 1);
}

TEST_F(UserTest, ADamagedBigCoinReadsAsZeroWithOneError) {
    // The whole text has to be a number: "12x" gives 0, not the leading 12.
    Write(kBigCoinFile, ExtensionMethod::EncodeToBase64("12x"));
    User::Init();
    EXPECT_EQ(User::BigCoin(), 0);
    EXPECT_EQ(log->Count(LogType::Error, "UserData_BigCoin"), 1);
    Restart();
    // Loading does not clamp a negative big coin, although SetBigCoin does and although the counts
    // in the JSON record are raised to 0 on load.
    Write(kBigCoinFile, ExtensionMethod::EncodeToBase64("-42"));
    User::Init();
    EXPECT_EQ(User::BigCoin(), -42);  // stored values are read as they are
}

TEST_F(UserTest, ASecondInitKeepsAnUnsavedBigCoinChange) {
    Write(kBigCoinFile, ExtensionMethod::EncodeToBase64("10"));
    User::Init();
    EXPECT_EQ(User::BigCoin(), 10);
    User::SetBigCoin(25);
    // Reading the file again here would bring back 10 and lose the change to 25.
    User::Init();
    EXPECT_EQ(User::BigCoin(), 25);
    User::Save();
    Restart();
    User::Init();
    EXPECT_EQ(User::BigCoin(), 25);
}

TEST_F(UserTest, SettersClampAndRaiseTheirEvents) {
    User::Init();
    std::vector<int> coins;
    std::vector<mpz_class> bigCoins;
    int noAdsRefreshes = 0;
    User::OnChangedCoinEvent().Add([&](int v) { coins.push_back(v); });
    User::OnChangeBigCoinEvent().Add([&](mpz_class v) { bigCoins.push_back(v); });
    User::RefreshNoAds().Add([&] { ++noAdsRefreshes; });

    User::SetCoin(-5);
    User::SetCoin(7);
    // Listeners receive the clamped value, so setting -5 reports 0.
    EXPECT_EQ(coins, (std::vector<int>{0, 7}));
    User::SetBigCoin(-5);
    EXPECT_EQ(User::BigCoin(), 0);
    EXPECT_EQ(bigCoins, (std::vector<mpz_class>{0}));
    User::SetKey(-1);
    User::SetRoundCoin(-1);
    EXPECT_EQ(User::Key(), 0);
    EXPECT_EQ(User::RoundCoin(), 0);
    // Clears the dirty flag, so the checks below show whether SetNoAds alone sets it.
    User::Save();

    User::SetNoAds(false);  // already false
    EXPECT_EQ(noAdsRefreshes, 0);
    EXPECT_FALSE(User::IsDirty());
    User::SetNoAds(true);
    EXPECT_EQ(noAdsRefreshes, 1);
    EXPECT_TRUE(User::IsDirty());

    User::SetLastLoseCoin(9);
    EXPECT_EQ(User::LastLoseCoin(), 9);
}

TEST_F(UserTest, SkinSlotsGrowAndBannerCountsFollowTheDayOfTheMonth) {
    User::Init();
    // Slot 150 needs an array of 151 entries, which the stored size below confirms. Reading
    // outside the array, at 151 or -1, gives 0 and is no error.
    User::IncreaseSkinCnt(150, 2);
    EXPECT_EQ(User::GetSkinCnt(150), 2);
    EXPECT_EQ(User::GetSkinCnt(151), 0);
    EXPECT_EQ(User::GetSkinCnt(-1), 0);
    User::Save();
    EXPECT_EQ(StoredRecord()["skin_piece_cnt"].size(), 151u);
    // Unlocking all covers ids up to 100 and does not follow the piece counts, which have grown to
    // 150.
    User::SetSkinUnlockedAll();
    EXPECT_TRUE(User::IsSkinUnlocked(100));
    EXPECT_FALSE(User::IsSkinUnlocked(101));

    // January 5 and February 5 share a day number, so the daily count stays at 2; February 6
    // differs and resets it, while the total stays.
    clock->SetNow(sdk_testing::Utc(2026, 1, 5, 12));
    User::IncreaseBannerCount(2);
    User::IncreaseBannerCount(2);
    User::IncreaseBannerCount(11);  // past the last id
    EXPECT_EQ(User::GetBannerCount(2), 2);
    EXPECT_EQ(User::GetDailyBannerCount(2), 2);
    EXPECT_EQ(User::GetBannerCount(11), 0);
    clock->SetNow(sdk_testing::Utc(2026, 2, 5, 12));  // only the day of the month is compared
    EXPECT_EQ(User::GetDailyBannerCount(2), 2);
    clock->SetNow(sdk_testing::Utc(2026, 2, 6, 12));
    // Saving first leaves the record clean, so the dirty flag checked after the read shows that
    // GetDailyBannerCount itself resets the count and marks the record as changed.
    User::Save();
    EXPECT_EQ(User::GetDailyBannerCount(2), 0);
    EXPECT_TRUE(User::IsDirty());
    EXPECT_EQ(User::GetBannerCount(2), 2);
}

}  // namespace
