/*
 * Keeps the user's record and a big-integer coin count in one shared state, saved as two files.
 * Accessors reach the record through Data(), which loads it on first use, so calling Init
 * beforehand is optional. Setters of stored values change memory and mark the state dirty; Save
 * does the writing, and does nothing without that mark. Changes to the coin, the big coin and the
 * no-ads flag also notify their events, after the new value is in place.
 */
#include "sdk/services/records/User.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "sdk/foundation/util/TextReading.h"
#include "sdk/services/records/FileSaveUtil.h"

namespace Halvern::Core {

namespace {

using LoadStatus = FileSaveUtil::LoadStatus;

// dirty covers both files, and data stays empty until Init has run. lastLoseCoin and lastAdTime
// are not part of UserData and so last for the run only.
struct UserState {
    std::optional<User::UserData> data;
    bool dirty = false;
    bool bigCoinDirty = false;  // a big-coin change not saved yet; Init must not read over it
    int lastLoseCoin = 0;
    mpz_class bigCoin = 0;
    engine::Event<int> onChangedCoin;
    engine::Event<mpz_class> onChangeBigCoin;
    engine::Event<> refreshNoAds;
    LocalDateTime lastAdTime = LocalDateTime::Now();
};

engine::Static<UserState> g_state;
UserState& TheState() { return g_state.Get(); }

// Init always fills data, so the dereference is valid. The reference points into the shared state:
// whoever changes the record through it must set dirty as well.
User::UserData& Data() {
    UserState& s = TheState();
    if (!s.data) User::Init();
    return *s.data;
}

// Sets one field and the dirty mark together, even when the value is unchanged; a setter that
// should skip equal values compares first, as SetNoAds does.
template <class T>
void Store(T User::UserData::*field, T value) {
    Data().*field = std::move(value);
    TheState().dirty = true;
}

// Gives 1 to 31 in local time, so a banner_daily_time of 0, as InitCPBannerInfo sets it, never
// matches today.
int DayOfMonth() { return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(LocalDateTime::Now().Date()).day())); }

bool InRange(int id, std::size_t size) { return id >= 0 && static_cast<std::size_t>(id) < size; }

// Only lengthens the list, and id must be 0 or above, so callers test that first. Id 5 on a list
// of 2 gives 6 entries, the new ones zero or false.
template <class V>
void Grow(V& list, int id) {
    if (static_cast<std::size_t>(id) >= list.size()) list.resize(static_cast<std::size_t>(id) + 1);
}

void ReportDamaged(const std::string& what) {
    engine::Log::Error("[Halvern.Core.User.Init] " + what +
                       "; the default is used and the file is kept until the next successful save");
}

mpz_class LoadBigCoin() {
    std::string text;
    // The file name is stored encoded, the content only if USE_ENCODE_BIGCOIN says so; Save must
    // pass the same two flags.
    switch (FileSaveUtil::TryLoad(User::FILENAME_BIGCOIN, text, true, User::USE_ENCODE_BIGCOIN)) {
        case LoadStatus::Missing: return 0;
        case LoadStatus::Unreadable:
            ReportDamaged(std::string("the big coin file \"") + User::FILENAME_BIGCOIN + "\" is not base64 of UTF-16 text");
            return 0;
        case LoadStatus::Loaded: break;
    }
    if (text.empty()) return 0;
    std::string_view t = Util::TextReading::Trim(text);
    std::string_view digits = t;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    bool ok = !digits.empty();
    // Checked digit by digit because GMP ignores white space inside a number and would read "1 2"
    // as 12.
    for (char c : digits) ok = ok && c >= '0' && c <= '9';
    mpz_class value;
    // GMP refuses a leading plus, so it is cut off, while a minus stays. t[0] is reached only when
    // ok holds, which rules out an empty t.
    if (!ok || value.set_str(std::string(t[0] == '+' ? t.substr(1) : t), 10) != 0) {
        ReportDamaged(std::string("the big coin file \"") + User::FILENAME_BIGCOIN + "\" does not hold an integer");
        return 0;
    }
    return value;
}

}  // namespace

// ---- UserData ----------------------------------------------------------------------------

User::UserData::UserData() : createTime(LocalDateTime::Now().ToGeneralEnUs()) {}

// Binds each member to its name in the JSON record that SaveToLocal writes and LoadFromLocal
// reads, so a changed string no longer matches records already on disk.
void User::UserData::Reflect(engine::TypeBuilder<UserData>& t) {
    t.Field("score", &UserData::score)
        .Field("last_ranking", &UserData::last_ranking)
        .Field("fb_id", &UserData::fb_id)
        .Field("color", &UserData::color)
        .Field("skin", &UserData::skin)
        .Field("item", &UserData::item)
        .Field("coin", &UserData::coin)
        .Field("key", &UserData::key)
        .Field("stage", &UserData::stage)
        .Field("adimpressionCount", &UserData::adimpressionCount)
        .Field("rvimpressionCount", &UserData::rvimpressionCount)
        .Field("isimpressionCount", &UserData::isimpressionCount)
        .Field("nick_name", &UserData::nick_name)
        .Field("country", &UserData::country)
        .Field("createTime", &UserData::createTime)
        .Field("updateTime", &UserData::updateTime)
        .Field("banner_total_cnt", &UserData::banner_total_cnt)
        .Field("banner_daily_cnt", &UserData::banner_daily_cnt)
        .Field("banner_daily_time", &UserData::banner_daily_time)
        .Field("skin_piece_cnt", &UserData::skin_piece_cnt)
        .Field("skin_unlock", &UserData::skin_unlock)
        .Field("skin_find", &UserData::skin_find)
        .Field("is_country_unlocked", &UserData::is_country_unlocked)
        .Field("is_reward_shown", &UserData::is_reward_shown)
        .Field("no_ads", &UserData::no_ads)
        .Field("roundCoin", &UserData::roundCoin)
        .Field("isOnOpenAppAds", &UserData::isOnOpenAppAds);
}

User::UserData User::UserData::LoadFromLocal() {
    std::string text;
    switch (FileSaveUtil::TryLoad(FILENAME, text)) {
        case LoadStatus::Missing: return UserData();
        case LoadStatus::Unreadable:
            ReportDamaged(std::string("the user record \"") + FILENAME + "\" is not base64 of UTF-16 text");
            return UserData();
        case LoadStatus::Loaded: break;
    }
    if (text.empty()) return UserData();
    UserData record;
    record.banner_total_cnt.clear();  // tells a record without banner counts from one with them
    std::string error;
    if (!engine::FromJson(text, record, &error)) {
        ReportDamaged(std::string("the user record \"") + FILENAME + "\" is not a record (" + error + ")");
        return UserData();
    }
    // Counts the record keeps at 0 or above; an edited or foreign file may hold less.
    for (auto [name, field] : {std::pair{"coin", &UserData::coin}, std::pair{"key", &UserData::key},
                               std::pair{"roundCoin", &UserData::roundCoin}}) {
        if (record.*field >= 0) continue;
        engine::Log::Warning(std::string("[Halvern.Core.User.Init] the user record \"") + FILENAME + "\" holds " +
                             name + " " + std::to_string(record.*field) + ", below 0; 0 is used");
        record.*field = 0;
    }
    // Still empty means that the file gave no total counts; all three lists are then zeroed
    // together, daily values included.
    if (record.banner_total_cnt.empty()) record.InitCPBannerInfo();
    // Short banner lists from an older record would be read past their end.
    for (auto* list : {&record.banner_total_cnt, &record.banner_daily_cnt, &record.banner_daily_time})
        if (list->size() < BANNER_ID_MAX + 1) list->resize(BANNER_ID_MAX + 1, 0);
    return record;
}

bool User::UserData::SaveToLocal() {
    // Stamped before ToJson so that the saved text carries it.
    updateTime = LocalDateTime::Now().ToGeneralEnUs();
    return FileSaveUtil::Save(FILENAME, engine::ToJson(*this));
}

void User::UserData::InitCPBannerInfo() {
    for (auto* list : {&banner_total_cnt, &banner_daily_cnt, &banner_daily_time}) {
        // The + 1 is there because BANNER_ID_MAX is itself a valid id. Lists are never shortened,
        // and entries past that id keep their values.
        if (list->size() < BANNER_ID_MAX + 1) list->resize(BANNER_ID_MAX + 1);
        std::fill(list->begin(), list->begin() + BANNER_ID_MAX + 1, 0);
    }
}

// ---- User --------------------------------------------------------------------------------

void User::Init() {
    UserState& s = TheState();
    // A record already in memory is kept, so calling Init again does not discard unsaved changes.
    // The big coin is read from its file on each call unless it has a change not saved yet.
    if (!s.data) s.data = UserData::LoadFromLocal();
    if (!s.bigCoinDirty) s.bigCoin = LoadBigCoin();
}

bool User::IsInitialize() { return TheState().data.has_value(); }

void User::Save() {
    UserState& s = TheState();
    if (!s.dirty || !s.data) {
        s.dirty = false;
        return;
    }
    bool ok = s.data->SaveToLocal();
    // The call stands left of && so that this file is written even when the first write failed.
    ok = FileSaveUtil::Save(FILENAME_BIGCOIN, s.bigCoin.get_str(10), true, USE_ENCODE_BIGCOIN) && ok;
    // A failed write keeps the change so that the next Save tries again.
    s.dirty = !ok;
    // Both writes count: if the record failed but the big coin was written, the marks stay and the
    // next Save writes both files again.
    s.bigCoinDirty = s.bigCoinDirty && !ok;
}

bool User::IsDirty() { return TheState().dirty; }

int User::Stage() { return Data().stage; }
void User::SetStage(int v) { Store(&UserData::stage, v); }
int User::Score() { return Data().score; }
void User::SetScore(int v) { Store(&UserData::score, v); }
int User::LastRanking() { return Data().last_ranking; }
void User::SetLastRanking(int v) { Store(&UserData::last_ranking, v); }
std::string User::FIREBASE_UID() { return Data().fb_id; }
void User::SetFIREBASE_UID(std::string v) { Store(&UserData::fb_id, std::move(v)); }
std::string User::NickName() { return Data().nick_name; }
void User::SetNickName(std::string v) { Store(&UserData::nick_name, std::move(v)); }
std::string User::Country() { return Data().country; }
void User::SetCountry(std::string v) { Store(&UserData::country, std::move(v)); }
int User::Skin() { return Data().skin; }
void User::SetSkin(int v) { Store(&UserData::skin, v); }
int User::Item() { return Data().item; }
void User::SetItem(int v) { Store(&UserData::item, v); }
int User::Color() { return Data().color; }
void User::SetColor(int v) { Store(&UserData::color, v); }
int User::AdImpressionCount() { return Data().adimpressionCount; }
void User::SetAdImpressionCount(int v) { Store(&UserData::adimpressionCount, v); }
int User::IsImpressionCount() { return Data().isimpressionCount; }
void User::SetIsImpressionCount(int v) { Store(&UserData::isimpressionCount, v); }
int User::RvImpressionCount() { return Data().rvimpressionCount; }
void User::SetRvImpressionCount(int v) { Store(&UserData::rvimpressionCount, v); }
bool User::IsCountryUnlocked() { return Data().is_country_unlocked; }
void User::SetIsCountryUnlocked(bool v) { Store(&UserData::is_country_unlocked, v); }
bool User::IsRewardShown() { return Data().is_reward_shown; }
void User::SetIsRewardShown(bool v) { Store(&UserData::is_reward_shown, v); }

int User::Coin() { return Data().coin; }
void User::SetCoin(int v) {
    Store(&UserData::coin, v < 0 ? 0 : v);
    // The event carries the stored value: SetCoin(-3) stores and sends 0. It is sent even when the
    // coin has not changed.
    TheState().onChangedCoin.Invoke(Data().coin);
}

mpz_class User::BigCoin() {
    // Called for its effect: the first use loads the big coin along with the record.
    Data();
    return TheState().bigCoin;
}
void User::SetBigCoin(const mpz_class& v) {
    // Loads first, so that the new value is set on a loaded state; bigCoinDirty then keeps a later
    // Init from replacing it with the older one on disk.
    Data();
    UserState& s = TheState();
    s.bigCoin = v < 0 ? mpz_class(0) : v;
    s.dirty = true;
    s.bigCoinDirty = true;
    s.onChangeBigCoin.Invoke(s.bigCoin);
}

int User::RoundCoin() { return Data().roundCoin; }
void User::SetRoundCoin(int v) { Store(&UserData::roundCoin, v < 0 ? 0 : v); }
int User::Key() { return Data().key; }
void User::SetKey(int v) { Store(&UserData::key, v < 0 ? 0 : v); }

bool User::NoAds() { return Data().no_ads; }
void User::SetNoAds(bool v) {
    // An equal value returns early, with no dirty mark and no refresh for the listeners.
    if (Data().no_ads == v) return;
    Store(&UserData::no_ads, v);
    TheState().refreshNoAds.Invoke();
}

bool User::IsOnOpenAppAds() { return Data().isOnOpenAppAds; }
void User::SetIsOnOpenAppAds(bool v) {
    if (Data().isOnOpenAppAds != v) Store(&UserData::isOnOpenAppAds, v);
}

int User::LastLoseCoin() { return TheState().lastLoseCoin; }
void User::SetLastLoseCoin(int v) { TheState().lastLoseCoin = v; }
LocalDateTime User::LastAdTime() { return TheState().lastAdTime; }
void User::SetLastAdTime(LocalDateTime v) { TheState().lastAdTime = v; }

int User::GetSkinCnt(int skinID) {
    const auto& list = Data().skin_piece_cnt;
    return InRange(skinID, list.size()) ? list[static_cast<std::size_t>(skinID)] : 0;
}
bool User::IsSkinFound(int skinID) {
    const auto& list = Data().skin_find;
    return InRange(skinID, list.size()) && list[static_cast<std::size_t>(skinID)];
}
bool User::IsSkinUnlocked(int skinID) {
    const auto& list = Data().skin_unlock;
    return InRange(skinID, list.size()) && list[static_cast<std::size_t>(skinID)];
}

void User::IncreaseSkinCnt(int skinID, int val) {
    auto& list = Data().skin_piece_cnt;
    TheState().dirty = true;
    if (skinID < 0) return;
    Grow(list, skinID);
    list[static_cast<std::size_t>(skinID)] += val;
}
void User::SetSkinFound(int skinID) {
    auto& list = Data().skin_find;
    TheState().dirty = true;
    if (skinID < 0) return;
    Grow(list, skinID);
    list[static_cast<std::size_t>(skinID)] = true;
}
void User::SetSkinUnlocked(int skinID) {
    auto& list = Data().skin_unlock;
    TheState().dirty = true;
    if (skinID < 0) return;
    Grow(list, skinID);
    list[static_cast<std::size_t>(skinID)] = true;
}
// Sets the entries the list already has and adds none, so ids past its end still read as locked.
void User::SetSkinUnlockedAll() {
    auto& list = Data().skin_unlock;
    std::fill(list.begin(), list.end(), true);
    TheState().dirty = true;
}

int User::GetBannerCount(int bannerID) {
    // Ids 0 to BANNER_ID_MAX are valid. The index below relies on lists of BANNER_ID_MAX + 1
    // entries, which LoadFromLocal ensures for a record read from its file.
    if (!InRange(bannerID, BANNER_ID_MAX + 1)) return 0;
    return Data().banner_total_cnt[static_cast<std::size_t>(bannerID)];
}

int User::GetDailyBannerCount(int bannerID) {
    if (!InRange(bannerID, BANNER_ID_MAX + 1)) return 0;
    UserData& d = Data();
    const auto i = static_cast<std::size_t>(bannerID);
    const int today = DayOfMonth();
    // Reading can change the record: with day 14 and a count of 3 stored, a call on the 15th sets
    // the count to 0, stores 15 and marks the state dirty.
    if (d.banner_daily_time[i] != today) {
        d.banner_daily_cnt[i] = 0;
        d.banner_daily_time[i] = today;
        TheState().dirty = true;
    }
    return d.banner_daily_cnt[i];
}

void User::IncreaseBannerCount(int bannerID) {
    if (!InRange(bannerID, BANNER_ID_MAX + 1)) return;
    UserData& d = Data();
    const auto i = static_cast<std::size_t>(bannerID);
    d.banner_total_cnt[i] += 1;
    const int today = DayOfMonth();
    // The same reset as in GetDailyBannerCount, which may not have been called today. Without it
    // the new count would add to the old day's: 3 from the 14th must become 0, then 1.
    if (d.banner_daily_time[i] != today) {
        d.banner_daily_cnt[i] = 0;
        d.banner_daily_time[i] = today;
    }
    d.banner_daily_cnt[i] += 1;
    TheState().dirty = true;
}

// These three do not call Data(), so listeners can be added before the record is loaded.
engine::Event<int>& User::OnChangedCoinEvent() { return TheState().onChangedCoin; }
engine::Event<mpz_class>& User::OnChangeBigCoinEvent() { return TheState().onChangeBigCoin; }
engine::Event<>& User::RefreshNoAds() { return TheState().refreshNoAds; }

}  // namespace Halvern::Core
