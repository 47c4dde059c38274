/*
 * Throws a burst of coin particles out from one point, then draws them in to another. PlayInternal
 * takes free particles from a reused list and records a play with one spread flight per coin.
 * Update moves the flights: when a play's longest spread is over, StartHoming gives its coins new
 * flights to the absorb point, and once none is left flying the play is dropped and its finish
 * callback runs. Flights refer to their play by id. Init has to run before the first play, since
 * it makes the helper that measures both points.
 */
#include "sdk/foundation/ui/currency/CurrencyEffector.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "sdk/foundation/util/MathUtil.h"

namespace Halvern::UI {
namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

void CurrencyEffector::Reflect(engine::TypeBuilder<CurrencyEffector>& t) {
    t.Field("_autoInitOnStart", &CurrencyEffector::_autoInitOnStart)
        .Field("_particleCount", &CurrencyEffector::_particleCount)
        .Field("_autoGenerate", &CurrencyEffector::_autoGenerate)
        .Field("_autoGenerateCount", &CurrencyEffector::_autoGenerateCount)
        .Field("_autoGenerateMaxCount", &CurrencyEffector::_autoGenerateMaxCount)
        .Field("_particleOrigin", &CurrencyEffector::_particleOrigin)
        .Field("_particleList", &CurrencyEffector::_particleList)
        .Field("_spread_MinDistance", &CurrencyEffector::_spread_MinDistance)
        .Field("_spread_MaxDistance", &CurrencyEffector::_spread_MaxDistance)
        .Field("_spread_MinTimeLength", &CurrencyEffector::_spread_MinTimeLength)
        .Field("_spread_MaxTimeLength", &CurrencyEffector::_spread_MaxTimeLength)
        .Field("_spread_StartScale", &CurrencyEffector::_spread_StartScale)
        .Field("_spread_EndScale", &CurrencyEffector::_spread_EndScale)
        .Field("_spread_MoveCurve", &CurrencyEffector::_spread_MoveCurve)
        .Field("_spread_ScaleCurve", &CurrencyEffector::_spread_ScaleCurve)
        .Field("_spread_CenterPoint", &CurrencyEffector::_spread_CenterPoint)
        .Field("_absorb_MinTimeLength", &CurrencyEffector::_absorb_MinTimeLength)
        .Field("_absorb_MaxTimeLength", &CurrencyEffector::_absorb_MaxTimeLength)
        .Field("_absorb_EndScale", &CurrencyEffector::_absorb_EndScale)
        .Field("_absorb_MoveCurve", &CurrencyEffector::_absorb_MoveCurve)
        .Field("_absorb_ScaleCurve", &CurrencyEffector::_absorb_ScaleCurve)
        .Field("_absorb_CenterPoint", &CurrencyEffector::_absorb_CenterPoint);
}

// With the flag off, someone else must call Init before Play, or both points are measured as (0,
// 0).
void CurrencyEffector::Start() {
    if (_autoInitOnStart) Init();
}

// Can be called again: the helper is made just when missing and the list is topped up, so a count
// of 20 with 3 live entries makes 17 copies. The helper comes before the _particleOrigin check
// because particles already listed need it too.
void CurrencyEffector::Init() {
    if (!_calcSupportRTF) {
        engine::World& world = engine::World::Get();
        engine::Object& helper = world.CreateObject("CalcSupport", object().scene());
        helper.transform().SetParent(&transform(), false);
        auto& rt = helper.UseTransform<engine::ui::RectTransform>();
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        rt.SetLocalScale(glm::vec3(1.f));
        helper.SetActive(false);
        _calcSupportRTF = &rt;
    }
    if (!_particleOrigin) return;
    // Dead references go first, otherwise they would count as particles and too few would be made.
    std::erase_if(_particleList, [](const engine::Ref<CurrencyParticle>& p) { return !p; });
    if (_particleList.empty()) _particleList.reserve(static_cast<std::size_t>(std::max(0, _particleCount)));
    const int missing = _particleCount - static_cast<int>(_particleList.size());
    if (missing > 0) MakeParticles(missing);
}

// Appends at the end of _particleList; PlayInternal relies on this when it looks for the new
// particles from the old size onwards.
void CurrencyEffector::MakeParticles(int n) {
    engine::World& world = engine::World::Get();
    for (int i = 0; i < n; ++i) {
        CurrencyParticle& copy = world.Instantiate(*_particleOrigin, &transform());
        copy.Init();
        _particleList.emplace_back(&copy);
    }
}

// Particles are reset and flights cleared before the callbacks run, so a play started from a
// callback does not lose its flights. Coins stopped this way do not raise _onAbsorbPartial.
void CurrencyEffector::HideAllParticle() {
    for (std::size_t i = 0; i < _particleList.size(); ++i) {
        if (CurrencyParticle* p = _particleList[i].Get()) {
            p->Init();
        } else {
            engine::Log::Warning("[CurrencyEffector - HideAllParticle] " + object().name() + "'s ParticleList[" + std::to_string(i) +
                                 "] is null !");
        }
    }
    _flights.clear();
    // Callers still waiting hear of the stop; callbacks may start new plays.
    auto stopped = std::exchange(_plays, {});
    for (PlayState& play : stopped) {
        // A play that is not homing has not had this call yet, so it gets one with zero times and
        // its caller still hears of absorb before finish.
        if (!play.homing && play.onPlayAbsorb) play.onPlayAbsorb(0.f, 0.f);
        if (play.onFinishAbsorb) play.onFinishAbsorb();
    }
}

// After the world position is set, local z goes back to 0 so that the point lies in its parent's
// plane.
void CurrencyEffector::SetSpreadPoint_FromUI(glm::vec3 worldPosition) {
    if (engine::ui::RectTransform* rt = _spread_CenterPoint.Get()) {
        rt->SetPosition(worldPosition);
        const glm::vec3 lp = rt->localPosition();
        rt->SetLocalPosition({lp.x, lp.y, 0.f});
    }
}

// Affects later plays only; coins already out hold their own copy of the end point.
void CurrencyEffector::SetAbsorbPoint_FromUI(glm::vec3 worldPosition) {
    if (engine::ui::RectTransform* rt = _absorb_CenterPoint.Get()) {
        rt->SetPosition(worldPosition);
        const glm::vec3 lp = rt->localPosition();
        rt->SetLocalPosition({lp.x, lp.y, 0.f});
    }
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, engine::Transform* spreadPoint) {
    // Take leaves icon and size alone when the sprite is null, so the zero size is not applied.
    PlayInternal(nullptr, glm::vec2(0.f), count, std::move(onPlayAbsorb), nullptr, spreadPoint);
}
void CurrencyEffector::Play(engine::Sprite* iconSprite, glm::vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                            engine::Transform* spreadPoint) {
    PlayInternal(iconSprite, iconSize, count, std::move(onPlayAbsorb), nullptr, spreadPoint);
}
void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, OnFinishAbsorb onFinishAbsorb, engine::Transform* spreadPoint) {
    PlayInternal(nullptr, glm::vec2(0.f), count, std::move(onPlayAbsorb), std::move(onFinishAbsorb), spreadPoint);
}
void CurrencyEffector::Play(engine::Sprite* iconSprite, glm::vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                            OnFinishAbsorb onFinishAbsorb, engine::Transform* spreadPoint) {
    PlayInternal(iconSprite, iconSize, count, std::move(onPlayAbsorb), std::move(onFinishAbsorb), spreadPoint);
}

// Places the helper on the target and reads back its anchored position, then corrects for the
// pivot to get the centre: size 100 by 40 with pivot (0, 0) adds (50, 20), while pivot (0.5, 0.5)
// adds nothing. Without helper or target the play goes on with (0, 0).
glm::vec2 CurrencyEffector::Calc_WorldToAnchoredPos(engine::ui::RectTransform* target) {
    engine::ui::RectTransform* helper = _calcSupportRTF.Get();
    if (!helper) {
        engine::Log::Warning("[CurrencyEffector - Calc_WorldToAnchoredPos] _calcSupportRTF is null!");
        return glm::vec2(0.f);
    }
    if (!target) {
        engine::Log::Warning("[CurrencyEffector - Calc_WorldToAnchoredPos] target is null!");
        return glm::vec2(0.f);
    }
    helper->Sync();
    helper->SetPosition(target->position());
    const glm::vec2 size = target->size(), pivot = target->pivot();
    const glm::vec2 centre = helper->anchoredPosition() + glm::vec2(size.x * 0.5f - size.x * pivot.x, size.y * 0.5f - size.y * pivot.y);
    helper->SetAnchoredPosition(centre);
    return centre;
}

// Adds one coin to the play, still invisible; PlayInternal shows the coins once all are chosen.
// The angle is a reference so that each coin turns on from the one before by 18 to 40.5 degrees,
// about 9 to 20 coins to a full circle.
void CurrencyEffector::Take(CurrencyParticle& p, glm::vec2 spreadPoint, glm::vec2 absorbPoint, engine::Sprite* sprite, glm::vec2 size,
                            float& angle, PlayState& play) {
    angle += engine::Random::Range(kPi / 10.f, 0.225f * kPi);
    const float distance = engine::Random::Range(_spread_MinDistance, _spread_MaxDistance);
    SpreadInfo info;
    info.Partial = &p;
    info.SpreadEndPoint = spreadPoint + distance * glm::vec2(std::cos(angle), std::sin(angle));
    info.SpraedTimeLength = Util::MathUtil::Lerp_Percent_Between_A_and_B(_spread_MinDistance, _spread_MaxDistance, distance,
                                                                        _spread_MinTimeLength, _spread_MaxTimeLength);
    info.AbsorbDist = glm::length(absorbPoint - info.SpreadEndPoint);
    info.AbosrbEndPoint = absorbPoint;
    if (sprite) {
        p.SetIconSprite(sprite);
        p.SetSizeDelta(size);
    }
    p.SetAnchoredPosition(spreadPoint);
    p.SetLocalScale(glm::vec3(0.f));
    p.SetAlpha(0.f);
    p.Use();
    // The first coin sets both bounds, so this test has to come before the push_back below.
    if (play.infos.empty()) {
        play.minAbsorbDist = play.maxAbsorbDist = info.AbsorbDist;
    } else {
        play.minAbsorbDist = std::min(play.minAbsorbDist, info.AbsorbDist);
        play.maxAbsorbDist = std::max(play.maxAbsorbDist, info.AbsorbDist);
    }
    play.longestSpread = std::max(play.longestSpread, info.SpraedTimeLength);
    play.infos.push_back(info);
}

// Searches the list for free particles first and adds new ones if allowed. When fewer than count
// turn up, the play runs with those it has.
void CurrencyEffector::PlayInternal(engine::Sprite* iconSprite, glm::vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                                    OnFinishAbsorb onFinishAbsorb, engine::Transform* spreadPoint) {
    // Nothing to fly: the caller hears at once rather than never.
    if (count <= 0) {
        if (onPlayAbsorb) onPlayAbsorb(0.f, 0.f);
        if (onFinishAbsorb) onFinishAbsorb();
        return;
    }
    // This moves the shared centre point itself, and nothing here moves it back for a later play
    // without a spreadPoint.
    if (spreadPoint && _spread_CenterPoint) SetSpreadPoint_FromUI(spreadPoint->position());
    if (!_rtf) _rtf = dynamic_cast<engine::ui::RectTransform*>(&transform());
    if (engine::ui::RectTransform* own = _rtf.Get()) own->SetSizeDelta(glm::vec2(0.f));

    const glm::vec2 spread = Calc_WorldToAnchoredPos(_spread_CenterPoint.Get());
    const glm::vec2 absorb = Calc_WorldToAnchoredPos(_absorb_CenterPoint.Get());
    PlayState play;
    play.id = _nextPlayId++;
    play.onPlayAbsorb = std::move(onPlayAbsorb);
    play.onFinishAbsorb = std::move(onFinishAbsorb);
    play.startFrame = engine::Time::frameCount();
    float angle = 0.f;
    int wanting = count;
    const int size = static_cast<int>(_particleList.size());
    if (size > 0) {
        int index = _lastUsedPartialIndex;
        // Looks at each entry at most once, beginning after the last index: with 5 entries and
        // last index 3 the order is 4, 0, 1, 2, 3.
        for (int looked = 0; looked < size && wanting > 0; ++looked) {
            index = (index + 1) % size;
            CurrencyParticle* p = _particleList[static_cast<std::size_t>(index)].Get();
            if (!p || p->IsUsed()) continue;
            Take(*p, spread, absorb, iconSprite, iconSize, angle, play);
            --wanting;
        }
        _lastUsedPartialIndex = index;
    }
    if (wanting > 0 && _autoGenerate && _particleOrigin && size < _autoGenerateMaxCount && _autoGenerateCount > 0) {
        // Rounds up to whole blocks, then cuts at the maximum. 7 wanted in blocks of 5 gives 10,
        // but with 10 entries and a maximum of 15 just 5 are made and 2 coins are left out.
        const int blocks = (wanting + _autoGenerateCount - 1) / _autoGenerateCount;
        const int block = std::min(blocks * _autoGenerateCount, _autoGenerateMaxCount - size);
        MakeParticles(block);
        for (int i = size; i < size + block && wanting > 0; ++i) {
            CurrencyParticle* p = _particleList[static_cast<std::size_t>(i)].Get();
            if (!p || p->IsUsed()) continue;
            Take(*p, spread, absorb, iconSprite, iconSize, angle, play);
            _lastUsedPartialIndex = i;
            --wanting;
        }
    }
    // No particle was free and none could be added, so the caller is answered now and the play
    // never enters _plays.
    if (play.infos.empty()) {
        if (play.onPlayAbsorb) play.onPlayAbsorb(0.f, 0.f);
        if (play.onFinishAbsorb) play.onFinishAbsorb();
        return;
    }
    for (const SpreadInfo& info : play.infos) {
        CurrencyParticle& p = *info.Partial;
        p.SetLocalScale(glm::vec3(_spread_StartScale));
        p.SetAlpha(1.f);
        _flights.push_back({&p, play.id, false, p.AnchoredPosition(), info.SpreadEndPoint, info.SpraedTimeLength, 0.f, play.startFrame});
    }
    play.flying = static_cast<int>(play.infos.size());
    _plays.push_back(std::move(play));
}

// Flights keep an id because _plays moves its elements as it grows and shrinks. Null means that
// the play is no longer listed.
CurrencyEffector::PlayState* CurrencyEffector::FindPlay(int id) {
    for (PlayState& p : _plays)
        if (p.id == id) return &p;
    return nullptr;
}

// Each travel time comes from where the coin's distance lies between the play's shortest and
// longest. The least and greatest times reported also cover coins that no longer fly.
void CurrencyEffector::StartHoming(PlayState& play) {
    play.homing = true;
    float least = 0.f, greatest = 0.f;
    const int frame = engine::Time::frameCount();
    for (std::size_t i = 0; i < play.infos.size(); ++i) {
        const SpreadInfo& info = play.infos[i];
        const float time = Util::MathUtil::Lerp_Percent_Between_A_and_B(play.minAbsorbDist, play.maxAbsorbDist, info.AbsorbDist,
                                                                        _absorb_MinTimeLength, _absorb_MaxTimeLength);
        least = i == 0 ? time : std::min(least, time);
        greatest = i == 0 ? time : std::max(greatest, time);
        CurrencyParticle* p = info.Partial.Get();
        // A particle put to rest in the meantime (or destroyed) does not fly home.
        if (!p || !p->IsUsed()) {
            --play.flying;
            continue;
        }
        // Two flights on one particle would both write its position, so a leftover spread flight
        // is removed first.
        std::erase_if(_flights, [p](const Flight& f) { return f.particle.Get() == p; });
        _flights.push_back({p, play.id, true, p->AnchoredPosition(), info.AbosrbEndPoint, time, 0.f, frame});
    }
    if (play.onPlayAbsorb) play.onPlayAbsorb(least, greatest);
}

// Flights go first so that a coin landing in this frame is counted before StepPlays looks for
// finished plays.
void CurrencyEffector::Update() {
    const float dt = engine::Time::deltaTime();
    const int frame = engine::Time::frameCount();
    StepFlights(dt, frame);
    StepPlays(dt, frame);
}

void CurrencyEffector::StepFlights(float dt, int frame) {
    int landed = 0;
    std::vector<int> finishedPlays;
    for (std::size_t i = 0; i < _flights.size();) {
        Flight& f = _flights[i];
        CurrencyParticle* p = f.particle.Get();
        // A flight begun in this frame waits, as dt covers time before it existed.
        if (f.startFrame == frame) {
            ++i;
            continue;
        }
        if (!p || !p->IsUsed()) {
            // Put to rest (or destroyed) behind the flight's back: it stops silently.
            if (f.homing) finishedPlays.push_back(f.play);
            // The last flight fills the gap and i stays, so the moved one is handled next:
            // removing A from A, B, C leaves C, B.
            f = _flights.back();
            _flights.pop_back();
            continue;
        }
        f.elapsed += dt;
        // t can pass 1 on the last step: 0.55 s of a 0.5 s flight gives 1.1. Only the curve's
        // result is clamped.
        const float t = f.length > 0.f ? f.elapsed / f.length : 1.f;
        if (!f.homing) {
            p->SetAnchoredPosition(f.start + (f.end - f.start) * std::clamp(_spread_MoveCurve.Evaluate(t), 0.f, 1.f));
            p->SetLocalScale(glm::vec3(_spread_StartScale + std::clamp(_spread_ScaleCurve.Evaluate(t), 0.f, 1.f) *
                                                                (_spread_EndScale - _spread_StartScale)));
            // The coin stays in use at its spread end, and flying is unchanged because it has yet
            // to come home.
            if (f.elapsed >= f.length) {
                f = _flights.back();
                _flights.pop_back();
                continue;
            }
        } else {
            p->SetAnchoredPosition(f.start + (f.end - f.start) * std::clamp(_absorb_MoveCurve.Evaluate(t), 0.f, 1.f));
            p->SetLocalScale(glm::vec3(_spread_EndScale + std::clamp(_absorb_ScaleCurve.Evaluate(t), 0.f, 1.f) *
                                                              (_absorb_EndScale - _spread_EndScale)));
            if (f.elapsed >= f.length) {
                p->Init();
                ++landed;
                finishedPlays.push_back(f.play);
                f = _flights.back();
                _flights.pop_back();
                continue;
            }
        }
        ++i;
    }
    for (int id : finishedPlays) {
        PlayState* play = FindPlay(id);
        if (play) --play->flying;
    }
    // Raised after the loop, since a listener that starts or stops plays would change _flights
    // while it is being walked.
    for (int k = 0; k < landed; ++k) _onAbsorbPartial.Invoke();
}

void CurrencyEffector::StepPlays(float dt, int frame) {
    for (std::size_t i = 0; i < _plays.size(); ++i) {
        PlayState& play = _plays[i];
        if (play.homing || play.startFrame == frame) continue;
        play.waited += dt;
        // All coins turn together: with spreads of 0.3 and 0.5 s, the first waits 0.2 s at its end
        // point.
        if (play.waited >= play.longestSpread) {
            const int id = play.id;
            StartHoming(play);  // its callback may start or stop plays
            // If the list has changed, i may mean another play, so the rest waits for the next
            // frame.
            if (i >= _plays.size() || _plays[i].id != id) break;
        }
    }
    // Plays whose coins have all come home are done.
    for (std::size_t i = 0; i < _plays.size();) {
        if (_plays[i].homing && _plays[i].flying <= 0) {
            // Moved out before the erase so that the callback outlives its play and finds a list
            // without it.
            OnFinishAbsorb done = std::move(_plays[i].onFinishAbsorb);
            _plays.erase(_plays.begin() + static_cast<std::ptrdiff_t>(i));
            if (done) done();
            continue;
        }
        ++i;
    }
}

}  // namespace Halvern::UI
