#pragma once
// The HUD's star bar. A pad that opens reports its stars; they fly from its place on screen into
// the bar, and each arrival adds one star. Crossing a threshold raises the star level: once no
// camera shot runs, a reward panel pays the level's money (a watched video multiplies it), shows
// the sign of the next locked area and reveals the unlockables of the new level.
//
// The last star level reads "MAX". The level whose reward has been paid is kept under the hospital
// prefix + "StarRewardedLevel", so a reward that was pending when the scene closed comes back on
// the next visit, and levels passed at once all open their areas and pay their rewards together.
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/IntVariable.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleAttractor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/Singleton.h"
#include "game/data/ScriptableListInt.h"

namespace hospital {

class LockedZone;
class UnlockCameraDirect;

class UpdateLevelProgress : public Singleton<UpdateLevelProgress> {
    ENGINE_TYPE(UpdateLevelProgress, Singleton<UpdateLevelProgress>, "hospital.UpdateLevelProgress")
public:
    static constexpr const char* kRewardedLevel = "StarRewardedLevel";
    static void Reflect(engine::TypeBuilder<UpdateLevelProgress>& t);

    int CurrentLevel() const { return currentLevel ? currentLevel->Value() : 0; }
    int CollectedStar() const { return collectedStar ? collectedStar->Value() : 0; }
    int RewardMoney() const { return _rewardMoney; }
    bool IsRewardAvailable() const { return _isRewardAvailable; }

    void OnLevelUpdate(int ignored = 0);
    void OnClickRvReward();
    void OnClickClaim(float rewardMultiplier);
    void OnLevelUpdateTest();
    void IncreaseStarToNextLevel();
    // One star arriving at the bar.
    void OnStarArrived();
    void OnUpdateStar(engine::Transform* from, int count);
    // The hospital's own look of the bar.
    void OnLevelIndexChanged(int index);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateBar();
    void ShowLockedSigns();
    void ShowUnlockObjects(int fromZone, int toZone);
    int Rewarded() const;
    void OnLevelChanged(int);

    engine::Ref<engine::ui::Image> imgFill;
    engine::Ref<engine::ui::Image> imgLabel1;
    engine::Ref<engine::ui::Image> imgLabel2;
    engine::Ref<engine::ui::Text> txtStarLevel;
    engine::Ref<engine::ui::RectTransform> particleParentRect;
    engine::Ref<engine::ui::Text> txtRequire;
    engine::Ref<engine::Transform> label;
    engine::Ref<engine::Object> rewardBG;
    engine::Ref<engine::ui::Text> txtMoneyReward;
    engine::Ref<engine::ui::Text> txtStarLevelUp;
    engine::Ref<engine::ParticleSystem> particleStar;
    engine::Ref<engine::UIParticleAttractor> attractor;
    std::vector<engine::Ref<UnlockCameraDirect>> unlockZones;
    std::vector<engine::Ref<LockedZone>> lockedZones;
    engine::Ref<engine::IntVariable> currentLevel;
    engine::Ref<engine::IntVariable> collectedStar;
    engine::Ref<ScriptableListInt> listStarRequired;
    engine::Ref<ScriptableListInt> listStarReward;
    engine::Ref<engine::Sprite> sprFillPR;
    engine::Ref<engine::Sprite> sprFillDK;
    engine::Ref<engine::Sprite> sprPR;
    engine::Ref<engine::Sprite> sprDK;
    engine::Ref<engine::Sprite> sprQuestionMark;
    float _levelRewardMultiplier = 2.f;
    glm::vec3 punchStrength{0.2f, 0.2f, 0.f};  // the label's punch on each arriving star
    float duration = 0.2f;                     // [Units: s] of that punch
    engine::Ref<engine::Camera> _mainCam;
    engine::Ref<engine::ui::Canvas> _canvas;
    int _rewardMoney = 0;
    bool _isRewardAvailable = false;
    // Star levels (shown numbers) whose areas the panel being shown opens.
    int _openFrom = 0;
    int _openTo = 0;
};

}  // namespace hospital
