#pragma once
// The SDK user record: counters and flags the ad and analytics code reads and updates, kept in
// memory and stored by FileSaveUtil as "UserData" (the compact JSON of UserData) and
// "UserData_BigCoin" (the big coin in decimal), both with name and content as base64 of UTF-16.
//
// Loading: missing files give the default record and a big coin of 0. A file that is not base64 of
// UTF-16 text, or whose text is not a record (or not an integer, for the big coin), gives the
// default (or 0) with one error line; the damaged file stays untouched until the next save that
// succeeds. A stored coin, key or round coin below 0 loads as 0, with a warning naming the field.
// Nothing is written until the first Save of a changed record; a failed write keeps the
// record marked as changed so the next Save tries again. There is no save on pause or quit.
//
// Main loop only. Every accessor loads the record first when Init has not run.
#include <gmpxx.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Reflect.h"
#include "sdk/services/records/LocalDateTime.h"

namespace Halvern::Core {

class User {
public:
    static constexpr int SKIN_ID_MAX = 100;
    static constexpr int BANNER_ID_MAX = 10;
    static constexpr const char* FILENAME = "UserData";
    static constexpr const char* FILENAME_BIGCOIN = "UserData_BigCoin";
    static constexpr bool USE_ENCODE_BIGCOIN = true;

    // The stored record; member order is the order of the JSON object.
    class UserData {
    public:
        int score = 0;
        int last_ranking = 0;
        std::string fb_id;
        int color = -1;
        int skin = -1;
        int item = -1;
        int coin = 0;  // never below 0
        int key = 0;   // never below 0
        int stage = 1;
        int adimpressionCount = 0;
        int rvimpressionCount = 0;
        int isimpressionCount = 0;
        std::string nick_name;
        std::string country = "US";
        std::string createTime;  // en-US general form of the local creation time
        std::string updateTime;  // en-US general form of the local time of the last save
        std::vector<int> banner_total_cnt = std::vector<int>(BANNER_ID_MAX + 1, 0);
        std::vector<int> banner_daily_cnt = std::vector<int>(BANNER_ID_MAX + 1, 0);
        std::vector<int> banner_daily_time = std::vector<int>(BANNER_ID_MAX + 1, 0);  // day of the month
        std::vector<int> skin_piece_cnt = std::vector<int>(SKIN_ID_MAX + 1, 0);
        std::vector<bool> skin_unlock = std::vector<bool>(SKIN_ID_MAX + 1, false);
        std::vector<bool> skin_find = std::vector<bool>(SKIN_ID_MAX + 1, false);
        bool is_country_unlocked = false;
        bool is_reward_shown = false;
        bool no_ads = false;
        int roundCoin = 0;  // never below 0
        bool isOnOpenAppAds = false;

        UserData();
        static void Reflect(engine::TypeBuilder<UserData>& t);

        // The stored record; a default one when there is none or it is damaged (logged).
        static UserData LoadFromLocal();
        // Stamps updateTime and writes the record; false when the write failed.
        bool SaveToLocal();
        void InitCPBannerInfo();
        const std::string& FIREBASE_UID() const { return fb_id; }
    };

    // Loads the record when it is not loaded yet, then the big coin, unless a big-coin change
    // has not been saved yet.
    static void Init();
    static bool IsInitialize();
    static void Save();

    static int Stage();
    static void SetStage(int v);
    static int Score();
    static void SetScore(int v);
    static int LastRanking();
    static void SetLastRanking(int v);
    static std::string FIREBASE_UID();
    static void SetFIREBASE_UID(std::string v);
    static std::string NickName();
    static void SetNickName(std::string v);
    static std::string Country();
    static void SetCountry(std::string v);
    static int Skin();
    static void SetSkin(int v);
    static int Item();
    static void SetItem(int v);
    static int Color();
    static void SetColor(int v);
    static int AdImpressionCount();
    static void SetAdImpressionCount(int v);
    static int IsImpressionCount();
    static void SetIsImpressionCount(int v);
    static int RvImpressionCount();
    static void SetRvImpressionCount(int v);
    static bool IsCountryUnlocked();
    static void SetIsCountryUnlocked(bool v);
    static bool IsRewardShown();
    static void SetIsRewardShown(bool v);

    // Below 0 stores 0; raises OnChangedCoinEvent with the stored value.
    static int Coin();
    static void SetCoin(int v);
    // Below 0 stores 0; raises OnChangeBigCoinEvent with the stored value.
    static mpz_class BigCoin();
    static void SetBigCoin(const mpz_class& v);
    static int RoundCoin();
    static void SetRoundCoin(int v);
    static int Key();
    static void SetKey(int v);
    // Raises RefreshNoAds when the value changes; an equal value changes nothing.
    static bool NoAds();
    static void SetNoAds(bool v);
    static bool IsOnOpenAppAds();
    static void SetIsOnOpenAppAds(bool v);
    // Memory only.
    static int LastLoseCoin();
    static void SetLastLoseCoin(int v);
    // Memory only; the moment the record class was first used until an ad sets it.
    static LocalDateTime LastAdTime();
    static void SetLastAdTime(LocalDateTime v);

    // An id at or past the array's end gives 0 / false.
    static int GetSkinCnt(int skinID);
    static bool IsSkinFound(int skinID);
    static bool IsSkinUnlocked(int skinID);
    // An id past the end grows the array up to and including it. Negative ids change nothing.
    static void IncreaseSkinCnt(int skinID, int val);
    static void SetSkinFound(int skinID);
    static void SetSkinUnlocked(int skinID);
    static void SetSkinUnlockedAll();

    // Banner ids 0..BANNER_ID_MAX; others give 0 or change nothing. The daily count belongs to a
    // day of the month and restarts when today's day of the month differs.
    static int GetBannerCount(int bannerID);
    static int GetDailyBannerCount(int bannerID);
    static void IncreaseBannerCount(int bannerID);

    static engine::Event<int>& OnChangedCoinEvent();
    static engine::Event<mpz_class>& OnChangeBigCoinEvent();
    static engine::Event<>& RefreshNoAds();

    // Changed since the last save.
    static bool IsDirty();

    User() = delete;
};

}  // namespace Halvern::Core
