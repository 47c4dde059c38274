/*
 * Turns stars into star levels and levels into paid rewards. UPDATE_STAR makes OnUpdateStar emit
 * particles; the attractor reports arrivals to OnStarArrived, which raises collectedStar and, past
 * a threshold, currentLevel. That change leads through OnLevelChanged to OnLevelUpdate, which
 * works out the unpaid range, fills the reward panel and takes control from the player.
 * OnClickClaim, directly or after a video, pays, stores the paid level and gives control back.
 * Levels are zero-based in the variables and the stored key, but one-based in the texts and zone
 * numbers.
 */
#include "game/stars/UpdateLevelProgress.h"

#include <algorithm>

#include "corelib/core/KEvent.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/ads/AdController.h"
#include "game/camera/CameraManager.h"
#include "game/common/EventsName.h"
#include "game/common/Tweens.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PlayerManager.h"
#include "game/unlock/LockedZone.h"
#include "game/unlock/UnlockCameraDirect.h"
#include "game/utilities/MathUtil.h"

namespace hospital {

namespace {
using StarHandler = engine::Delegate<void(engine::Transform*, int)>;
using NoArgs = engine::Delegate<void()>;

// Without a level manager the prefix is empty, so the key then stands without any hospital in it.
std::string Prefix() {
    return LevelManager::Instance() ? LevelManager::Instance()->LevelIndexString() : std::string();
}
}  // namespace

void UpdateLevelProgress::Reflect(engine::TypeBuilder<UpdateLevelProgress>& t) {
    t.Field("imgFill", &UpdateLevelProgress::imgFill)
        .Field("imgLabel1", &UpdateLevelProgress::imgLabel1)
        .Field("imgLabel2", &UpdateLevelProgress::imgLabel2)
        .Field("txtStarLevel", &UpdateLevelProgress::txtStarLevel)
        .Field("particleParentRect", &UpdateLevelProgress::particleParentRect)
        .Field("txtRequire", &UpdateLevelProgress::txtRequire)
        .Field("label", &UpdateLevelProgress::label)
        .Field("rewardBG", &UpdateLevelProgress::rewardBG)
        .Field("txtMoneyReward", &UpdateLevelProgress::txtMoneyReward)
        .Field("txtStarLevelUp", &UpdateLevelProgress::txtStarLevelUp)
        .Field("particleStar", &UpdateLevelProgress::particleStar)
        .Field("attractor", &UpdateLevelProgress::attractor)
        .Field("unlockZones", &UpdateLevelProgress::unlockZones)
        .Field("lockedZones", &UpdateLevelProgress::lockedZones)
        .Field("currentLevel", &UpdateLevelProgress::currentLevel)
        .Field("collectedStar", &UpdateLevelProgress::collectedStar)
        .Field("listStarRequired", &UpdateLevelProgress::listStarRequired)
        .Field("listStarReward", &UpdateLevelProgress::listStarReward)
        .Field("sprFillPR", &UpdateLevelProgress::sprFillPR)
        .Field("sprFillDK", &UpdateLevelProgress::sprFillDK)
        .Field("sprPR", &UpdateLevelProgress::sprPR)
        .Field("sprDK", &UpdateLevelProgress::sprDK)
        .Field("sprQuestionMark", &UpdateLevelProgress::sprQuestionMark)
        .Field("_levelRewardMultiplier", &UpdateLevelProgress::_levelRewardMultiplier)
        .Field("punchStrength", &UpdateLevelProgress::punchStrength)
        .Field("duration", &UpdateLevelProgress::duration)
        .Field("_canvas", &UpdateLevelProgress::_canvas)
        .Method("OnLevelUpdate", &UpdateLevelProgress::OnLevelUpdate)
        .Method("OnClickRvReward", &UpdateLevelProgress::OnClickRvReward)
        .Method("OnClickClaim", &UpdateLevelProgress::OnClickClaim)
        .Method("OnLevelUpdateTest", &UpdateLevelProgress::OnLevelUpdateTest)
        .Method("IncreaseStarToNextLevel", &UpdateLevelProgress::IncreaseStarToNextLevel)
        .Method("OnLevelIndexChanged", &UpdateLevelProgress::OnLevelIndexChanged);
}

void UpdateLevelProgress::Awake() {
    Singleton::Awake();
    if (IsDuplicate()) return;
    // A first visit starts with every level up to the present one paid.
    const std::string key = Prefix() + kRewardedLevel;
    // Only a missing key is written. Overwriting an existing one would mark a still unclaimed
    // reward as paid.
    if (!engine::Prefs::HasKey(key)) engine::Prefs::SetInt(key, CurrentLevel());
}

// The fallback is the present level, so a missing key means that nothing is owed.
int UpdateLevelProgress::Rewarded() const { return engine::Prefs::GetInt(Prefix() + kRewardedLevel, CurrentLevel()); }

void UpdateLevelProgress::OnEnable() {
    // Listeners are added before the first refresh below. OnDisable removes this one, the level
    // listener and the attractor listener by binding the same object and method again, so each
    // pair must stay matched.
    nx::corelib::KEvent::AddListener(EventsName::UPDATE_STAR, StarHandler::Bind(this, &UpdateLevelProgress::OnUpdateStar));
    nx::corelib::KEvent::AddListener("OnLevelSceneLoaded", NoArgs::Owned(this, [this] { _mainCam.Reset(engine::Camera::main()); }));
    if (currentLevel) currentLevel->OnValueChanged.Add(engine::Delegate<void(int)>::Bind(this, &UpdateLevelProgress::OnLevelChanged));
    if (attractor) attractor->onAttracted.Add(NoArgs::Bind(this, &UpdateLevelProgress::OnStarArrived));
    _mainCam.Reset(engine::Camera::main());
    UpdateBar();
    // This opens the panel straight away when the stored paid level lies below the present one,
    // which is how an unclaimed reward returns.
    OnLevelUpdate();
    // OnLevelUpdate returns before its own call of this when nothing is owed, so the signs need
    // setting here as well.
    ShowLockedSigns();
}

void UpdateLevelProgress::OnDisable() {
    nx::corelib::KEvent::RemoveListener(EventsName::UPDATE_STAR, StarHandler::Bind(this, &UpdateLevelProgress::OnUpdateStar));
    if (currentLevel) currentLevel->OnValueChanged.Remove(engine::Delegate<void(int)>::Bind(this, &UpdateLevelProgress::OnLevelChanged));
    if (attractor) attractor->onAttracted.Remove(NoArgs::Bind(this, &UpdateLevelProgress::OnStarArrived));
}

void UpdateLevelProgress::OnLevelChanged(int) { OnLevelUpdate(); }

void UpdateLevelProgress::OnUpdateStar(engine::Transform* from, int count) {
    // A report without stars or without a source has nothing to emit or no place to emit from.
    if (count <= 0 || !from) return;
    auto* cam = _mainCam.Get();
    auto* canvas = _canvas.Get();
    glm::vec2 local(0.f);
    auto* rect = canvas ? canvas->object().GetComponent<engine::ui::RectTransform>() : nullptr;
    // World position goes to screen pixels, then to the canvas's local space, in which the
    // particle parent is placed. If a step fails, the method returns before Emit, so these stars
    // never fly and are not counted.
    if (!cam || !rect ||
        !engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, glm::vec2(cam->WorldToScreenPoint(from->position())), local)) {
        engine::Log::Warning("get position fail");
        return;
    }
    if (auto* p = particleParentRect.Get()) p->transform().SetLocalPosition(glm::vec3(local, 0.f));
    if (auto* ps = particleStar.Get()) {
        // The object is switched on before Emit, since an inactive particle system would not play
        // the burst.
        if (!ps->object().activeSelf()) ps->object().SetActive(true);
        ps->Emit(count);
    }
}

void UpdateLevelProgress::OnStarArrived() {
    if (auto* l = label.Get()) {
        // Back to its rest before the next punch, so punches never pile up.
        engine::Tweening::Rewind(*l);
        engine::Tweening::Kill(*l);
        engine::Tweening::PunchScale(*l, punchStrength, duration, 1, 0.f);
    }
    // The punch above needs neither variable; counting needs both.
    if (!collectedStar || !currentLevel) return;
    collectedStar->SetValue(collectedStar->Value() + 1);
    // The index of the highest threshold reached is the star level. With thresholds 0, 10, 30 and
    // 12 stars, it is 1. One star can lift the level by more than one if thresholds coincide, and
    // the level is never lowered here.
    const int k = listStarRequired ? listStarRequired->GetClosestSmallerElementIndex(collectedStar->Value()) : 0;
    if (k > currentLevel->Value()) {
        // The flag goes up before SetValue, so a listener run by that change already finds the
        // reward available.
        _isRewardAvailable = true;
        currentLevel->SetValue(k);
    }
    UpdateBar();
}

// Shows the total of stars against the next level's threshold, not the progress since the last
// one. With thresholds 0, 10, 30, level 1 and 15 stars, the text is "15 / 30" and the bar goes to
// 0.5. At level 2 no entry follows, so it reads "MAX" and fills up.
void UpdateLevelProgress::UpdateBar() {
    const int level = CurrentLevel();
    const auto* list = listStarRequired ? &listStarRequired->Value().list : nullptr;
    const bool hasNext = list && level + 1 < static_cast<int>(list->size());
    // The 200 only keeps the variable defined; without a next level neither the text nor the fill
    // uses it.
    const int required = hasNext ? (*list)[static_cast<std::size_t>(level + 1)] : 200;
    if (auto* text = txtRequire.Get())
        text->SetText(hasNext ? std::to_string(CollectedStar()) + " / " + std::to_string(required) : std::string("MAX"));
    if (auto* fill = imgFill.Get()) {
        // The check for a positive threshold keeps a zero entry from dividing by zero; the bar is
        // then full.
        const float to = hasNext && required > 0 ? static_cast<float>(CollectedStar()) / static_cast<float>(required) : 1.f;
        // Stars arrive faster than the one-second fill ends, so the old tween is stopped before a
        // new one starts from the fill reached so far. SetTarget below is what lets this Kill find
        // it.
        engine::Tweening::Kill(*fill);
        // The tween can outlive the image, so its lambdas hold a Ref and test it on each use
        // instead of keeping the raw pointer.
        engine::Ref<engine::ui::Image> ref(fill);
        engine::Tweening::To([ref] { return ref ? ref->fillAmount() : 0.f; },
                             [ref](const float& v) { if (ref) ref->SetFillAmount(v); }, to, 1.f)
            .SetTarget(*fill);
    }
}

// Refreshes the level texts, then opens the reward panel if something is owed. It stores nothing
// as paid, so calling it again before the claim works out the same range afresh, extended by any
// newer level.
void UpdateLevelProgress::OnLevelUpdate(int) {
    const int level = CurrentLevel();
    if (auto* t = txtStarLevel.Get()) t->SetText(std::to_string(level + 1));
    if (auto* t = txtStarLevelUp.Get()) t->SetText(std::to_string(level + 1));
    const int rewarded = Rewarded();
    if (!_isRewardAvailable && level <= rewarded) return;
    // While the free camera runs, the panel waits: the flag and the stored level stay as they are,
    // so a later call still finds the reward owed.
    if (auto* cm = CameraManager::Instance(); cm && cm->IsFreeCamActive()) return;
    _isRewardAvailable = false;
    // Every level reached since the last paid one pays and opens its area.
    _rewardMoney = 0;
    const auto* rewards = listStarReward ? &listStarReward->Value().list : nullptr;
    // With level 2 paid and level 4 reached, k runs over 3 and 4. The min matters when the flag
    // alone brought us here: with level 4 already paid, it starts at 4 instead of 5, so the
    // present level still counts. A level without an entry in the list pays 1.
    for (int k = std::min(rewarded + 1, level); k <= level; ++k)
        _rewardMoney += rewards && k >= 0 && k < static_cast<int>(rewards->size()) ? (*rewards)[static_cast<std::size_t>(k)] : 1;
    // One-based zone numbers for the same range: paid 2 and reached 4 give 4 to 5.
    _openFrom = std::min(rewarded + 1, level) + 1;
    _openTo = level + 1;
    if (auto* t = txtMoneyReward.Get()) t->SetText(MathUtil::NiceCash(_rewardMoney));
    // Control stays away until OnClickClaim gives it back, so each way out of the panel has to end
    // there.
    if (auto* pm = PlayerManager::Instance()) pm->TakeAwayControl();
    if (auto* bg = rewardBG.Get()) {
        bg->SetActive(true);
        bg->transform().SetLocalScale(glm::vec3(0.f));
        engine::Tweening::Scale(bg->transform(), 1.f, 0.25f);
    }
    ShowLockedSigns();
    ShowUnlockObjects(_openFrom, _openTo);
}

void UpdateLevelProgress::ShowLockedSigns() {
    // Zone numbers are one-based, so level index 3 shows the signs numbered 4 and hides the
    // others.
    const int next = CurrentLevel() + 1;
    for (auto& z : lockedZones) {
        if (!z) continue;
        const bool shown = z->ZoneNumber() == next;
        z->object().SetActive(shown);
        if (shown) Tweens::ResetAndScaleUp(z->transform(), 1.f);
    }
}

void UpdateLevelProgress::OnLevelIndexChanged(int) {
    if (auto* img = imgLabel1.Get()) img->SetSprite(sprPR.Get());
    if (auto* img = imgLabel2.Get()) img->SetSprite(sprDK.Get());
    if (auto* img = imgFill.Get()) img->SetSprite(sprFillPR.Get());
}

// Both ends are included. Zones outside the range keep their state, so areas opened earlier are
// not hidden.
void UpdateLevelProgress::ShowUnlockObjects(int fromZone, int toZone) {
    for (auto& u : unlockZones)
        if (u && u->ZoneNumber() >= fromZone && u->ZoneNumber() <= toZone) u->object().SetActive(true);
}

void UpdateLevelProgress::OnClickRvReward() {
    auto* ads = AdController::Instance();
    if (!ads) {
        // Without an ad controller no video can run, so the plain reward is paid at once and the
        // panel does not get stuck.
        OnClickClaim(1.f);
        return;
    }
    // The callbacks may run after this object is gone, for example after a scene change; the Ref
    // lets them notice and do nothing.
    engine::Ref<UpdateLevelProgress> self(this);
    ads->GetUpgradeReward(AdController::Placement::StarLevelRewardBonus,
                          [self] { if (self) self->OnClickClaim(self->_levelRewardMultiplier); }, "starLevel_reward",
                          [self] { if (self) self->OnClickClaim(1.f); });
}

void UpdateLevelProgress::OnClickClaim(float rewardMultiplier) {
    // A hidden panel means the reward was already claimed, so a second click or a late video
    // callback does not pay twice.
    if (auto* bg = rewardBG.Get(); bg && !bg->activeSelf()) return;
    if (auto* pm = PlayerManager::Instance()) pm->IncreaseMoney(static_cast<double>(_rewardMoney) * rewardMultiplier);
    if (auto* bg = rewardBG.Get()) bg->SetActive(false);
    // Back to a zero-based level. It comes from the range the panel showed, not from CurrentLevel,
    // so a level reached since then without a refresh stays owed.
    engine::Prefs::SetInt(Prefix() + kRewardedLevel, _openTo - 1);
    for (auto& u : unlockZones)
        if (u && u->ZoneNumber() >= _openFrom && u->ZoneNumber() <= _openTo) u->DirectCam(false);
    if (auto* pm = PlayerManager::Instance()) pm->GiveBackControl();
}

// Forces the panel open even when nothing is owed; the present level's reward is then offered
// again.
void UpdateLevelProgress::OnLevelUpdateTest() {
    _isRewardAvailable = true;
    OnLevelUpdate();
}

void UpdateLevelProgress::IncreaseStarToNextLevel() {
    const auto* list = listStarRequired ? &listStarRequired->Value().list : nullptr;
    const int next = CurrentLevel() + 1;
    if (!list || next >= static_cast<int>(list->size())) return;
    // Only the missing stars are emitted: a threshold of 30 with 18 collected gives 12. They count
    // on arrival like other stars, and those still in flight are not subtracted.
    const int n = (*list)[static_cast<std::size_t>(next)] - CollectedStar();
    if (auto* ps = particleStar.Get(); ps && n > 0) ps->Emit(n);
}

}  // namespace hospital
