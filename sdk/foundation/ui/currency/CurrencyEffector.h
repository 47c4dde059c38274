#pragma once
// The coin effect: a burst of pooled particles that pop out around the spread point, fan out,
// pause, then fly one by one into the absorb point, each landing raising OnAbsorbParticle.
// Free particles are handed out round-robin after the last one used; the pool grows in blocks
// of `_autoGenerateCount` up to `_autoGenerateMaxCount` when a play finds too few.
//
// A play reports, when its coins start flying home, the first and last landing times
// (onPlayAbsorb, seconds from then) and, when the last coin has landed, onFinishAbsorb. A play
// that takes no particle (a count of 0 or less, no pool, a full pool) reports 0 and 0 and
// finishes at once. HideAllParticle stops every play: the particles rest, and every caller
// still waiting hears its callbacks at once (landing times 0 and 0).
// Flights run on game time in the effector's Update, each from the frame after it began.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "sdk/foundation/ui/currency/CurrencyParticle.h"

namespace Halvern::UI {

class CurrencyEffector : public engine::Behaviour {
    ENGINE_TYPE(CurrencyEffector, engine::Behaviour, "Halvern.UI.CurrencyEffector")
public:
    using OnPlayAbsorb = std::function<void(float minAbsorbTime, float maxAbsorbTime)>;
    using OnFinishAbsorb = std::function<void()>;

    struct SpreadInfo {
        engine::Ref<CurrencyParticle> Partial;
        glm::vec2 SpreadEndPoint{0.f};
        float SpraedTimeLength = 0.f;
        float AbsorbDist = 0.f;
        glm::vec2 AbosrbEndPoint{0.f};
    };

    static void Reflect(engine::TypeBuilder<CurrencyEffector>& t);

    void Init();
    void HideAllParticle();
    void SetSpreadPoint_FromUI(glm::vec3 worldPosition);
    void SetAbsorbPoint_FromUI(glm::vec3 worldPosition);

    void Play(int count, OnPlayAbsorb onPlayAbsorb, engine::Transform* spreadPoint = nullptr);
    void Play(engine::Sprite* iconSprite, glm::vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
              engine::Transform* spreadPoint = nullptr);
    void Play(int count, OnPlayAbsorb onPlayAbsorb, OnFinishAbsorb onFinishAbsorb, engine::Transform* spreadPoint = nullptr);
    void Play(engine::Sprite* iconSprite, glm::vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
              OnFinishAbsorb onFinishAbsorb, engine::Transform* spreadPoint = nullptr);

    engine::Event<>& OnAbsorbParticle() { return _onAbsorbPartial; }
    const std::vector<engine::Ref<CurrencyParticle>>& ParticleList() const { return _particleList; }
    int LastUsedPartialIndex() const { return _lastUsedPartialIndex; }
    // Coins in the air now.
    int FlyingCount() const { return static_cast<int>(_flights.size()); }

    void Start() override;
    void Update() override;

    bool _autoInitOnStart = false;
    int _particleCount = 100;            // [Limit: >= 0]
    bool _autoGenerate = true;
    int _autoGenerateCount = 50;         // [Limit: >= 1]
    int _autoGenerateMaxCount = 300;     // [Limit: >= 0]
    engine::Ref<CurrencyParticle> _particleOrigin;
    std::vector<engine::Ref<CurrencyParticle>> _particleList;
    float _spread_MinDistance = 30.f;    // [Units: UI units]
    float _spread_MaxDistance = 130.f;   // [Units: UI units]
    float _spread_MinTimeLength = 0.2f;  // [Units: s]
    float _spread_MaxTimeLength = 0.45f; // [Units: s]
    float _spread_StartScale = 0.7f;
    float _spread_EndScale = 0.7f;
    engine::AnimationCurve _spread_MoveCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    engine::AnimationCurve _spread_ScaleCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    engine::Ref<engine::ui::RectTransform> _spread_CenterPoint;
    float _absorb_MinTimeLength = 0.3f;  // [Units: s]
    float _absorb_MaxTimeLength = 0.7f;  // [Units: s]
    float _absorb_EndScale = 1.f;
    engine::AnimationCurve _absorb_MoveCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    engine::AnimationCurve _absorb_ScaleCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    engine::Ref<engine::ui::RectTransform> _absorb_CenterPoint;

private:
    struct Flight {
        engine::Ref<CurrencyParticle> particle;
        int play = 0;  // id of its play
        bool homing = false;
        glm::vec2 start{0.f}, end{0.f};
        float length = 0.f;
        float elapsed = 0.f;
        int startFrame = 0;
    };
    struct PlayState {
        int id = 0;
        std::vector<SpreadInfo> infos;
        float longestSpread = 0.f;
        float minAbsorbDist = 0.f, maxAbsorbDist = 0.f;
        float waited = 0.f;
        int startFrame = 0;
        bool homing = false;
        int flying = 0;
        OnPlayAbsorb onPlayAbsorb;
        OnFinishAbsorb onFinishAbsorb;
    };

    void PlayInternal(engine::Sprite* iconSprite, glm::vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                      OnFinishAbsorb onFinishAbsorb, engine::Transform* spreadPoint);
    void MakeParticles(int n);
    glm::vec2 Calc_WorldToAnchoredPos(engine::ui::RectTransform* target);
    void Take(CurrencyParticle& p, glm::vec2 spreadPoint, glm::vec2 absorbPoint, engine::Sprite* sprite, glm::vec2 size,
              float& angle, PlayState& play);
    void StartHoming(PlayState& play);
    void StepFlights(float dt, int frame);
    void StepPlays(float dt, int frame);
    PlayState* FindPlay(int id);

    int _lastUsedPartialIndex = 0;
    engine::Ref<engine::ui::RectTransform> _rtf;
    engine::Ref<engine::ui::RectTransform> _calcSupportRTF;
    engine::Event<> _onAbsorbPartial;
    std::vector<Flight> _flights;
    std::vector<PlayState> _plays;
    int _nextPlayId = 1;
};

}  // namespace Halvern::UI
