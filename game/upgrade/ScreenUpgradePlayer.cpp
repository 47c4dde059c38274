/*
 * Fills and runs the upgrade rows when the enter and leave events ask for it. Resolve is the
 * hinge: it maps a row's type and subject to the current hospital's level variable, price list and
 * value count, and SetUpRows, Buy and Grant call it afresh rather than keep a result. Both click
 * paths raise the level variable and then call SetUpRows, which replaces the button listeners and
 * redraws from the new level and balance. HideView drops those listeners again.
 */
#include "game/upgrade/ScreenUpgradePlayer.h"

#include <algorithm>

#include "corelib/core/KEvent.h"
#include "engine/core/Log.h"
#include "game/common/EventsName.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/StatController.h"
#include "game/unlock/ProgressionManager.h"

namespace hospital {

namespace {
using NoArgs = engine::Delegate<void()>;
const std::vector<int>* ListOf(const ScriptableListInt* l) { return l ? &l->Value().list : nullptr; }
// Entry n of a price list, -1 past its end.
int PriceAt(const ScriptableListInt* l, int n) {
    const auto* list = ListOf(l);
    return list && n >= 0 && n < static_cast<int>(list->size()) ? (*list)[static_cast<std::size_t>(n)] : -1;
}
}  // namespace

void ScreenUpgradePlayer::Reflect(engine::TypeBuilder<ScreenUpgradePlayer>& t) {
    t.Field("upgradeViewPlayer", &ScreenUpgradePlayer::upgradeViewPlayer)
        .Field("upgradeViewStaff", &ScreenUpgradePlayer::upgradeViewStaff)
        .Field("darkBG", &ScreenUpgradePlayer::darkBG)
        .Field("pageSwiper", &ScreenUpgradePlayer::pageSwiper)
        .Field("staffUpgradeViewElements", &ScreenUpgradePlayer::staffUpgradeViewElements)
        .Field("sprLvProgress", &ScreenUpgradePlayer::sprLvProgress)
        .Field("progressData", &ScreenUpgradePlayer::progressData)
        .Field("priceData", &ScreenUpgradePlayer::priceData)
        .Field("upgradeData", &ScreenUpgradePlayer::upgradeData)
        .Method("HideView", &ScreenUpgradePlayer::HideView);
}

// The listeners here and the removals in OnDisable must name the same events and methods. A pair
// added on one side only would leave a binding to a disabled screen.
void ScreenUpgradePlayer::OnEnable() {
    nx::corelib::KEvent::AddListener(EventsName::ON_ENTER_UPGRADE_ROOM_PLAYER, NoArgs::Bind(this, &ScreenUpgradePlayer::ShowPlayerView));
    nx::corelib::KEvent::AddListener(EventsName::ON_ENTER_UPGRADE_ROOM_NURSE, NoArgs::Bind(this, &ScreenUpgradePlayer::ShowStaffView));
    nx::corelib::KEvent::AddListener(EventsName::ON_LEAVE_UPGRADE_ROOM_PLAYER, NoArgs::Bind(this, &ScreenUpgradePlayer::HideView));
}

void ScreenUpgradePlayer::OnDisable() {
    nx::corelib::KEvent::RemoveListener(EventsName::ON_ENTER_UPGRADE_ROOM_PLAYER, NoArgs::Bind(this, &ScreenUpgradePlayer::ShowPlayerView));
    nx::corelib::KEvent::RemoveListener(EventsName::ON_ENTER_UPGRADE_ROOM_NURSE, NoArgs::Bind(this, &ScreenUpgradePlayer::ShowStaffView));
    nx::corelib::KEvent::RemoveListener(EventsName::ON_LEAVE_UPGRADE_ROOM_PLAYER, NoArgs::Bind(this, &ScreenUpgradePlayer::HideView));
}

// Hospitals count from 1. Without a LevelManager this gives 0, which SetUpRows and Resolve both
// treat as having no data.
int ScreenUpgradePlayer::Hospital() const { return LevelManager::Instance() ? LevelManager::Instance()->LevelIndex() : 0; }

// False means the row cannot be used and callers must leave it alone, even though out may already
// be filled. On success out.level is set, but out.prices may still be null; PriceAt then answers
// -1 and the row reads as maxed.
bool ScreenUpgradePlayer::Resolve(const UpgradeViewElement& e, Row& out) const {
    const int h = Hospital() - 1;
    // Checks the entry as well as the range, so a hospital whose list slot is empty fails here,
    // before the three pointers below are used.
    const auto within = [h](const auto& v) { return h >= 0 && h < static_cast<int>(v.size()) && v[static_cast<std::size_t>(h)]; };
    if (!within(progressData) || !within(priceData) || !within(upgradeData)) return false;
    auto* levels = progressData[static_cast<std::size_t>(h)].Get();
    auto* prices = priceData[static_cast<std::size_t>(h)].Get();
    auto* values = upgradeData[static_cast<std::size_t>(h)].Get();
    // Only the number of values matters to this screen. A missing list counts as 0, which makes
    // Buy refuse the row.
    const auto floats = [](const ScriptableListFloat* l) { return l ? static_cast<int>(l->Value().list.size()) : 0; };
    const bool player = e.upgradeSubject == UpgradeSubject::Player;
    const bool staff = e.upgradeSubject == UpgradeSubject::Staff;
    switch (e.type) {
        case UpgradeType::Speed:
        case UpgradeType::TreatmentSpeed: {
            if (!player && !staff) {
                engine::Log::Warning("Upgrade object not supported: " + engine::EnumName(e.upgradeSubject));
                return false;
            }
            const bool speed = e.type == UpgradeType::Speed;
            if (player) {
                out = {speed ? levels->curLvSpeed.Get() : levels->curLvTreatmentSpeed.Get(),
                       speed ? prices->spdPrice.Get() : prices->treatmentSpeedPrice.Get(),
                       floats(speed ? values->lvSpeedData.Get() : values->lvTreatmentSpeedData.Get()),
                       speed ? "player_speed" : "player_heal", false};
            } else {
                out = {speed ? levels->curLvSpeedStaff.Get() : levels->curLvTreatmentSpeedStaff.Get(),
                       speed ? prices->spdPriceStaff.Get() : prices->treatmentSpeedPriceStaff.Get(),
                       floats(speed ? values->lvSpeedDataStaff.Get() : values->lvTreatmentSpeedDataStaff.Get()),
                       speed ? "staff_speed" : "staff_heal", false};
            }
            return out.level != nullptr;
        }
        // Hiring does not look at the subject. Its employ flag is what makes Buy and Grant send
        // the spawn event and call NurseUnlock.
        case UpgradeType::Employ: {
            const auto* list = ListOf(values->lvEmployDataStaff.Get());
            out = {levels->curLvEmployStaff.Get(), prices->employPriceStaff.Get(), list ? static_cast<int>(list->size()) : 0,
                   "staff_employ", true};
            return out.level != nullptr;
        }
        default:
            engine::Log::Warning("Type not supported: " + engine::EnumName(e.type));
            return false;
    }
}

void ScreenUpgradePlayer::ShowPlayerView() { Show(false); }
void ScreenUpgradePlayer::ShowStaffView() { Show(true); }

// Control is taken before the rows are built and handed back by a routine two seconds later, not
// by HideView. The panels open even when SetUpRows finds no data for the hospital.
void ScreenUpgradePlayer::Show(bool staff) {
    if (auto* pm = PlayerManager::Instance()) pm->TakeAwayControl();
    SetUpRows();
    if (upgradeViewPlayer) upgradeViewPlayer->SetActive(!staff);
    if (upgradeViewStaff) upgradeViewStaff->SetActive(staff);
    if (darkBG) darkBG->SetActive(true);
    if (auto* pager = pageSwiper.Get()) pager->RefreshChangePageButtons();
    StartRoutine(GiveBackControlLater());
}

engine::Routine ScreenUpgradePlayer::GiveBackControlLater() {
    co_await engine::Seconds(2.f);
    if (auto* pm = PlayerManager::Instance()) pm->GiveBackControl();
}

void ScreenUpgradePlayer::RemoveRowListeners() {
    for (auto& e : staffUpgradeViewElements) {
        if (auto* b = e.btnClick.Get()) b->onClick.RemoveAllListeners();
        if (auto* b = e.btnUseTicket.Get()) b->onClick.RemoveAllListeners();
    }
}

// Runs on opening and again after a purchase or grant, so the old listeners go first; otherwise
// one click would buy once for each earlier refresh. Rows that Resolve rejects are skipped and
// stay without listeners.
void ScreenUpgradePlayer::SetUpRows() {
    RemoveRowListeners();
    // The shortest of the three lists sets the limit: with sizes 3, 3 and 2, hospital 3 gives 2 >=
    // 2 and stops here. An empty slot inside the range passes and is caught for each row by
    // Resolve.
    if (Hospital() - 1 >= static_cast<int>(std::min({progressData.size(), priceData.size(), upgradeData.size()})) ||
        Hospital() < 1) {
        engine::Log::Warning("ScreenUpgradePlayer on '" + object().name() + "': no upgrade data for hospital " +
                             std::to_string(Hospital()) + "; no rows");
        return;
    }
    const int money = PlayerManager::Instance() ? PlayerManager::Instance()->TotalMoney() : 0;
    for (std::size_t i = 0; i < staffUpgradeViewElements.size(); ++i) {
        auto& e = staffUpgradeViewElements[i];
        Row row;
        if (!Resolve(e, row)) continue;
        const int index = static_cast<int>(i);
        // The listeners carry the row's index, not the local Row, so a click resolves the level
        // and price as they are at that moment.
        if (auto* b = e.btnClick.Get()) b->onClick.AddListener(NoArgs::Owned(this, [this, index] { Buy(index); }));
        if (auto* b = e.btnUseTicket.Get()) b->onClick.AddListener(NoArgs::Owned(this, [this, index] { Grant(index); }));
        const int level = row.level->Value();
        if (auto* img = e.imgProgress.Get(); img && level >= 0 && level < static_cast<int>(sprLvProgress.size()))
            img->SetSprite(sprLvProgress[static_cast<std::size_t>(level)].Get());
        // The row offers the next level, so the price is read at level + 1. With prices 0, 50, 120
        // and level 1 the button shows 120 and needs at least 120 money; at level 2 entry 3 is
        // past the end, giving -1, "MAX" and two disabled buttons. A price of 0 shows "FREE" and
        // is open to an empty purse.
        const int a = PriceAt(row.prices, level + 1);
        const std::string price = a < 0 ? "MAX" : a == 0 ? "FREE" : std::to_string(a);
        if (auto* t = e.txtPrice.Get()) t->SetText(price);
        if (auto* t = e.txtPriceAds.Get()) t->SetText(a < 0 ? "MAX" : "FREE");
        if (auto* b = e.btnClick.Get()) b->SetInteractable(a >= 0 && money >= a);
        if (auto* b = e.btnUseTicket.Get()) b->SetInteractable(a >= 0);
    }
}

// Checks everything again instead of relying on the button state, since it is public and the
// balance may have changed after the last refresh. Nothing is changed until all checks have
// passed.
void ScreenUpgradePlayer::Buy(int index) {
    if (index < 0 || index >= static_cast<int>(staffUpgradeViewElements.size())) return;
    Row row;
    if (!Resolve(staffUpgradeViewElements[static_cast<std::size_t>(index)], row)) return;
    auto* pm = PlayerManager::Instance();
    const int level = row.level->Value();
    const int price = PriceAt(row.prices, level + 1);
    if (price < 0 || !pm || pm->TotalMoney() < price) return;
    // A level the values do not reach would be paid for and not given.
    if (level + 1 > row.valueCount - 1) return;
    pm->DecreaseMoney(price);
    row.level->SetValue(std::max(0, std::min(level + 1, row.valueCount - 1)));
    if (row.employ) nx::corelib::KEvent::Dispatch(EventsName::ON_SPAWN_STAFF, 1);
    // Comes after both the payment and the level change, because the other rows' money buttons
    // depend on the new balance too.
    SetUpRows();
    if (auto* stats = StatController::Instance()) stats->SpendCustomEvent(1, price, row.label);
    if (row.employ)
        if (auto* progression = ProgressionManager::Instance()) progression->NurseUnlock();
}

// Raises the level without reading the balance. The inner min caps it at the last value, so 4
// values turn level 2 into 3; the outer max keeps an empty value list from giving -1.
void ScreenUpgradePlayer::Grant(int index) {
    if (index < 0 || index >= static_cast<int>(staffUpgradeViewElements.size())) return;
    Row row;
    if (!Resolve(staffUpgradeViewElements[static_cast<std::size_t>(index)], row)) return;
    const int level = std::max(0, std::min(row.level->Value() + 1, row.valueCount - 1));
    row.level->SetValue(level);
    if (row.employ) nx::corelib::KEvent::Dispatch(EventsName::ON_SPAWN_STAFF, 1);
    SetUpRows();
    // Here level is already the new one, so its price is read at level, not at level + 1 as in
    // Buy.
    if (auto* stats = StatController::Instance()) stats->UpgradeCustomEvent(row.label, level, PriceAt(row.prices, level));
    if (row.employ)
        if (auto* progression = ProgressionManager::Instance()) progression->NurseUnlock();
}

void ScreenUpgradePlayer::HideView() {
    if (upgradeViewPlayer) upgradeViewPlayer->SetActive(false);
    if (upgradeViewStaff) upgradeViewStaff->SetActive(false);
    if (darkBG) darkBG->SetActive(false);
    if (auto* pager = pageSwiper.Get()) pager->DisableChangePageButtons();
    RemoveRowListeners();
}

}  // namespace hospital
