/*
 * Turns each new amount into either an immediate label write or a queued gain that a coroutine
 * counts up. Refresh, a change notice through RefreshAll and OnEnable all end in OnRefresh, which
 * compares the amount with `_value` plus the gains still queued. Gain asks the effector for coins,
 * waits for the first landing, raises its own list node from zero to its target and folds it into
 * `_value`. Each coroutine holds an iterator into `_obtainInfos`, so OnRefresh stops the
 * coroutines before it clears that list. Awake and OnDestroy pair the coin subscription; OnEnable
 * and OnDisable pair the registry entry and the change notice.
 */
#pragma once
// A heads-up counter for one currency, in three variants by amount type: CurrencyHUDBase
// (32-bit), CurrencyHUDBase_Long (64-bit) and CurrencyHUDBase_BigInt (arbitrary size). A rise
// is queued as a gain: its coins fly into the icon (the effector) and the label counts up while
// they land; a fall, a rise on an inactive object or a refresh without animation shows at once.
// Shown = `_value` plus the part of each queued gain counted so far, never below 0. Sums stay
// whole numbers in the amount type, so a counter rolls up to the exact total.
// All counters of one concrete class share a registry: the one enabled last animates a
// broadcast refresh, the others jump. A broadcast of a value already broadcast in the same frame
// is ignored (one change notice heard by several counters); a different value is shown.
// A gain that would fly no particles lands at once. A concrete counter supplies the stored
// amount, its change notice, the haptic tap and its extra display work.
#include <cmath>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <gmpxx.h>
#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/assets/Sprite.h"
#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/foundation/ui/currency/CurrencyEffector.h"

namespace Halvern::UI {

// Declared without a body, so a counter over an amount type with no specialisation below fails to
// compile.
template <class T>
struct CurrencyHUDTraits;
template <>
struct CurrencyHUDTraits<std::int32_t> {
    static constexpr const char* kName = "Halvern.UI.CurrencyHUDBase";
};
template <>
struct CurrencyHUDTraits<std::int64_t> {
    static constexpr const char* kName = "Halvern.UI.CurrencyHUDBase_Long";
};
template <>
struct CurrencyHUDTraits<mpz_class> {
    static constexpr const char* kName = "Halvern.UI.CurrencyHUDBase_BigInt";
};

template <class T>
class CurrencyHUD : public engine::Behaviour {
    ENGINE_TYPE(CurrencyHUD, engine::Behaviour, CurrencyHUDTraits<T>::kName)
public:
    static constexpr bool kBig = std::is_same_v<T, mpz_class>;
    // Fixed-point scale for multiplying a big integer by a float: 0.8 becomes 8000 and the product
    // is divided by 10000 afterwards. Finer fractions are lost.
    static constexpr int BIG_INTEGER_CALC_FACTOR = 10000;
    using ValueCallback = engine::Delegate<void(T)>;

    // Target is the size of the rise, not the balance it leads to; Current climbs from 0 to Target
    // while the gain is counted.
    struct ObtainInfo {
        T Current{};
        T Target{};
    };
    struct HUDInfos {
        // Frame 0 is also the starting value, so the empty optional below is what marks that
        // nothing was broadcast yet.
        int LastRefreshFrame = 0;
        std::optional<T> LastRefreshValue;  // the value broadcast in that frame
        std::vector<engine::Ref<CurrencyHUD>> List;
    };

    static void Reflect(engine::TypeBuilder<CurrencyHUD>& t) {
        t.Field("_useAbsorbFx", &CurrencyHUD::_useAbsorbFx)
            .Field("_minFxMaxCountPerObtain", &CurrencyHUD::_minFxMaxCountPerObtain)
            .Field("_maxFxMaxCountPerObtain", &CurrencyHUD::_maxFxMaxCountPerObtain)
            .Field("_fxCountPerValue", &CurrencyHUD::_fxCountPerValue)
            .Field("_fx", &CurrencyHUD::_fx)
            .Field("_icon", &CurrencyHUD::_icon)
            .Field("_iconAnim", &CurrencyHUD::_iconAnim)
            .Field("_valueTMP", &CurrencyHUD::_valueTMP);
    }

    // ---- the variant's surface ----
    void Refresh(bool useSkipAnim) { OnRefresh(GetCurrencyValue_FromUserData(), useSkipAnim); }
    void Refresh(const T& value, bool useSkipAnim) { OnRefresh(value, useSkipAnim); }
    void SetAbsorbPoint_FromUI(glm::vec3 worldPosition) {
        if (CurrencyEffector* fx = _fx.Get()) fx->SetAbsorbPoint_FromUI(worldPosition);
    }
    void SetSpreadPoint_FromUI(glm::vec3 worldPosition) {
        if (CurrencyEffector* fx = _fx.Get()) fx->SetSpreadPoint_FromUI(worldPosition);
    }
    // Maps the screen pixel to a fraction of the screen, then to an offset from the canvas centre.
    // On a 1920 pixel wide screen with a canvas 960 wide at scale 2, pixel 1440 gives 720 - 480 =
    // 240, times 2 = 480 right of the canvas position. This relies on that position being the
    // rect's centre and on one scale for both axes, since the x scale serves y as well.
    void SetSpreadPoint_FromWorld(glm::vec3 worldPos, engine::Camera& worldCamera, engine::ui::RectTransform& uiCanvasRect)
        requires(!kBig)
    {
        const glm::vec3 screen = worldCamera.WorldToScreenPoint(worldPos);
        const glm::vec2 size = uiCanvasRect.size();
        const glm::vec3 p = uiCanvasRect.position();
        const float s = uiCanvasRect.localScale().x;
        const float sw = static_cast<float>(engine::Device::screenWidth()), sh = static_cast<float>(engine::Device::screenHeight());
        // A screen size of zero would divide by zero below; the spread point then stays where it
        // was.
        if (sw <= 0.f || sh <= 0.f) return;
        SetSpreadPoint_FromUI({p.x + (screen.x / sw * size.x - size.x * 0.5f) * s, p.y + (screen.y / sh * size.y - size.y * 0.5f) * s, p.z});
    }
    void SetIcon(engine::Sprite* sprite)
        requires(!kBig)
    {
        if (engine::ui::Image* icon = _icon.Get()) icon->SetSprite(sprite);
    }
    // Read when a gain starts, so coins already in the air keep their look. With a null icon the
    // size is ignored and the gain takes sprite and size from `_icon`.
    void SetFxInfo(engine::Sprite* icon, glm::vec2 size) {
        _fxIcon = icon;
        _fxSize = size;
    }
    void ClearFxInfo() {
        _fxIcon = nullptr;
        _fxSize = glm::vec2(0.f);
    }
    bool UseAbsorbFx() const { return _useAbsorbFx; }
    void SetUseAbsorbFx(bool on) { _useAbsorbFx = on; }

    // The amount counted in, and what the label shows now.
    const T& Value() const { return _value; }
    T ShownValue() const;
    int QueuedGainCount() const { return static_cast<int>(_obtainInfos.size()); }

    // The most recently enabled counter of the concrete class that is still enabled.
    template <class Concrete>
    static Concrete* GetFocusedHUD() {
        // Lookup is by exact class: counters of a class derived from Concrete sit under their own
        // key and are not found here.
        auto* infos = Infos(engine::TypeOf<Concrete>(), false);
        if (!infos) return nullptr;
        for (auto it = infos->List.rbegin(); it != infos->List.rend(); ++it)
            if (CurrencyHUD* hud = it->Get(); hud && hud->isActiveAndEnabled()) return dynamic_cast<Concrete*>(hud);
        return nullptr;
    }
    template <class Concrete>
    static void RefreshAll(const T& value, bool force) {
        RefreshAll(engine::TypeOf<Concrete>(), value, force);
    }
    static void RefreshAll(const engine::TypeInfo* concrete, const T& value, bool force);

    // ---- engine moments ----
    void Awake() override;
    void Start() override { _Start(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- virtual operations ----
    virtual float Interval_Anim() const { return 0.1f; }
    virtual float Interval_Haptic() const { return 0.1f; }
    virtual void _Awake() {}
    virtual void _OnDestroy() = 0;
    virtual void _OnEnable() {}
    virtual void _OnDisable() {}
    virtual void _Start() = 0;
    virtual void _OnAbsorbParticle() = 0;
    virtual void PlayIconAnim() {
        if (engine::Animation* anim = _iconAnim.Get()) {
            anim->Stop();
            anim->Play();
        }
    }
    virtual void PlayHaptic() = 0;
    virtual void RegistEvent(ValueCallback callback) = 0;
    virtual void UnregistEvent(ValueCallback callback) = 0;
    virtual void _ApplyValue_ForUI(const T& value) = 0;
    virtual T GetCurrencyValue_FromUserData() = 0;
    virtual std::string ValueToString(const T& value) const;

    // The landing notice of every coin.
    void OnAbsorbParticle();

    // When off, a gain still counts up, over a quarter second, but without coins and without the
    // icon and haptic pulses.
    bool _useAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1;  // [Limit: >= 1]
    int _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8f;    // particles per unit of gain
    engine::Ref<CurrencyEffector> _fx;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::Animation> _iconAnim;
    engine::Ref<engine::ui::Text> _valueTMP;

protected:
    void OnRefresh(const T& value, bool useSkipAnim);
    void ApplyValue_ForUI();
    // Type() is the run-time class, so one counter's notice refreshes all enabled counters of that
    // class. Passing force as false lets the same-frame check drop the repeats when the others
    // hear the notice too.
    void RefreshAll_CurrentType(T value) { RefreshAll(Type(), value, false); }

    // Holds the settled amount, without the queued gains. It can go below zero for a while when a
    // fall arrives during a gain.
    T _value{};
    float _lastAnimAt = 0.f;
    float _lastHapticAt = 0.f;
    engine::Ref<engine::Sprite> _fxIcon;
    glm::vec2 _fxSize{0.f};
    std::list<ObtainInfo> _obtainInfos;  // gains still in flight, oldest first

private:
    using Registry = std::unordered_map<const engine::TypeInfo*, HUDInfos>;
    static inline engine::Static<Registry> s_hudDict;
    static HUDInfos* Infos(const engine::TypeInfo* concrete, bool create);

    T TargetValue() const;
    int ParticleCount(const T& target) const;
    engine::Routine Gain(typename std::list<ObtainInfo>::iterator gain);
};

using CurrencyHUDBase = CurrencyHUD<std::int32_t>;
using CurrencyHUDBase_Long = CurrencyHUD<std::int64_t>;
using CurrencyHUDBase_BigInt = CurrencyHUD<mpz_class>;

// ---- implementation ----

namespace detail {

// Under the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
inline std::int64_t RoundHalfEven(long double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }

}  // namespace detail

// The returned pointer stays valid while other classes register, because an unordered_map does not
// move its elements when it grows. Without `create`, an unknown class gives null and leaves the
// map untouched.
template <class T>
typename CurrencyHUD<T>::HUDInfos* CurrencyHUD<T>::Infos(const engine::TypeInfo* concrete, bool create) {
    Registry& dict = s_hudDict.Get();
    auto it = dict.find(concrete);
    if (it != dict.end()) return &it->second;
    if (!create) return nullptr;
    return &dict[concrete];
}

template <class T>
void CurrencyHUD<T>::RefreshAll(const engine::TypeInfo* concrete, const T& value, bool force) {
    HUDInfos* infos = Infos(concrete, false);
    if (!infos) return;
    const int frame = engine::Time::frameCount();
    // One notice heard by several counters refreshes them once; a new value in the frame still shows.
    if (!force && infos->LastRefreshFrame == frame && infos->LastRefreshValue && *infos->LastRefreshValue == value) return;
    // Stored before the counters run, so an unforced broadcast of the same value from inside a
    // refresh ends at the check above.
    infos->LastRefreshFrame = frame;
    infos->LastRefreshValue = value;
    const auto list = infos->List;  // a refresh may enable or disable counters
    bool first = true;
    // Runs from the back, where OnEnable appends. A dead reference is passed over without using up
    // the single animated turn.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        CurrencyHUD* hud = it->Get();
        if (!hud) continue;
        hud->OnRefresh(value, !first);
        first = false;
    }
}

// The amount the counter will hold once every queued gain has landed; OnRefresh measures new
// values against it so that queued gains are not counted twice.
template <class T>
T CurrencyHUD<T>::TargetValue() const {
    T target = _value;
    for (const ObtainInfo& g : _obtainInfos) target += g.Target;
    return target;
}

// The clamp matters when a fall overtakes a gain: `_value` at -30 with 10 of a gain counted would
// otherwise show -20.
template <class T>
T CurrencyHUD<T>::ShownValue() const {
    T shown = _value;
    for (const ObtainInfo& g : _obtainInfos) shown += g.Current;
    if (shown < 0) shown = 0;
    return shown;
}

template <class T>
std::string CurrencyHUD<T>::ValueToString(const T& value) const {
    if constexpr (kBig) return value.get_str();
    else return std::to_string(value);
}

template <class T>
void CurrencyHUD<T>::ApplyValue_ForUI() {
    const T shown = ShownValue();
    if (engine::ui::Text* label = _valueTMP.Get()) label->SetText(ValueToString(shown));
    _ApplyValue_ForUI(shown);
}

// Scales the gain and holds it between the two limits. With the defaults a gain of 1 gives 1 coin,
// and a gain of 100 gives 80, cut to 30. The lower limit is tested first, so it wins for small
// gains even if it exceeds the upper one.
template <class T>
int CurrencyHUD<T>::ParticleCount(const T& target) const {
    if constexpr (kBig) {
        const mpz_class factor(static_cast<long>(_fxCountPerValue * static_cast<float>(BIG_INTEGER_CALC_FACTOR)));
        // Multiplying before dividing keeps the fraction until the end, where it is cut off: 7 *
        // 8000 / 10000 gives 5, while the rounding branch below gives 6 for the same gain.
        const mpz_class n = target * factor / BIG_INTEGER_CALC_FACTOR;
        if (n < _minFxMaxCountPerObtain) return _minFxMaxCountPerObtain;
        if (n < _maxFxMaxCountPerObtain) return static_cast<int>(n.get_si());
        return _maxFxMaxCountPerObtain;
    } else {
        const std::int64_t n = detail::RoundHalfEven(static_cast<long double>(_fxCountPerValue) * static_cast<long double>(target));
        if (n < _minFxMaxCountPerObtain) return _minFxMaxCountPerObtain;
        if (n > _maxFxMaxCountPerObtain) return _maxFxMaxCountPerObtain;
        return static_cast<int>(n);
    }
}

template <class T>
void CurrencyHUD<T>::OnRefresh(const T& value, bool useSkipAnim) {
    if (useSkipAnim) {
        // Stopping the coroutines comes first: they hold iterators into the list cleared below,
        // and HideAllParticle fires the callbacks of waiting plays.
        StopAllRoutines();
        if (CurrencyEffector* fx = _fx.Get()) fx->HideAllParticle();
        _obtainInfos.clear();
        _value = value;
        ApplyValue_ForUI();
        return;
    }
    // Measured against the final total, not the shown one: with `_value` 100 and 50 queued, an
    // incoming 170 queues a further 20.
    const T diff = value - TargetValue();
    if (diff > 0 && object().activeSelf()) {
        _obtainInfos.push_back({T{}, diff});
        // A list keeps this iterator valid while other gains are added or erased, so several gains
        // can run at once and finish in any order.
        StartRoutine(Gain(std::prev(_obtainInfos.end())));
        return;
    }
    // A fall comes off the settled part and leaves the queued gains running. With `_value` 100 and
    // 50 queued, an incoming 20 makes `_value` -30, and the landing gain brings it to 20. A
    // difference of zero just redraws.
    _value += diff;
    ApplyValue_ForUI();
}

// Requires an iterator to a node still in `_obtainInfos`; this coroutine erases that node itself
// when it runs to its end.
template <class T>
engine::Routine CurrencyHUD<T>::Gain(typename std::list<ObtainInfo>::iterator gain) {
    float length = 0.25f;
    CurrencyEffector* fx = _fx.Get();
    if (_useAbsorbFx && fx) {
        const int count = ParticleCount(gain->Target);
        if (count <= 0) {
            // No coin will land: the gain lands now.
            _value += gain->Target;
            _obtainInfos.erase(gain);
            ApplyValue_ForUI();
            co_return;
        }
        engine::Sprite* sprite = nullptr;
        glm::vec2 size(0.f);
        if (_fxIcon) {
            sprite = _fxIcon.Get();
            size = _fxSize;
        } else if (engine::ui::Image* icon = _icon.Get()) {
            sprite = icon->sprite();
            size = icon->rectTransform().size();
        }
        struct Wait {
            // A separate flag is needed because 0 is a valid landing time. It also covers a play
            // that takes no coin and calls back at once, before the wait loop is reached.
            bool called = false;
            float waitTime = 0.f;
            float length = 0.25f;
        };
        // Shared with the callback, which can outlive this coroutine: a skipping refresh stops the
        // coroutine first and only then makes the effector call back.
        auto wait = std::make_shared<Wait>();
        fx->Play(sprite, size, count, [wait](float minAbsorbTime, float maxAbsorbTime) {
            wait->called = true;
            wait->waitTime = minAbsorbTime;
            // Landings at 0.4 s and 0.9 s give a wait of 0.4 and a count of 0.5. The floor keeps
            // the count visible when the coins land together, and keeps the divisor below above
            // zero.
            wait->length = std::max(0.25f, maxAbsorbTime - minAbsorbTime);
        });
        while (!wait->called) co_await engine::NextFrame();
        length = wait->length;
        if (wait->waitTime > 0.f) co_await engine::Seconds(wait->waitTime);
    }
    float elapsed = 0.f;
    do {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        const float progress = std::min(elapsed / length, 1.f);
        if constexpr (kBig) {
            // Progress 0.25 becomes 2500, so a gain of 1003 shows 250. At progress 1 the factor
            // cancels and Current equals Target exactly.
            gain->Current = gain->Target * mpz_class(static_cast<long>(progress * static_cast<float>(BIG_INTEGER_CALC_FACTOR))) /
                            BIG_INTEGER_CALC_FACTOR;
        } else {
            gain->Current = static_cast<T>(detail::RoundHalfEven(static_cast<long double>(progress) * static_cast<long double>(gain->Target)));
        }
        ApplyValue_ForUI();
        // With no effector there are no landings, so each counted frame stands in for one;
        // OnAbsorbParticle thins them out.
        if (_useAbsorbFx && !_fx) OnAbsorbParticle();
    } while (elapsed < length);
    // Adds the whole Target, not the last Current, so no rounding error reaches the total. The
    // node must go before the redraw, or the gain would be shown twice.
    _value += gain->Target;
    _obtainInfos.erase(gain);
    ApplyValue_ForUI();
}

// Icon and haptic pulses are limited separately, by game time: with an interval of 0.1, a landing
// 0.05 s after the last pulse is passed over. The `_OnAbsorbParticle` hook is not limited and runs
// on each call.
template <class T>
void CurrencyHUD<T>::OnAbsorbParticle() {
    const float now = engine::Time::time();
    if (now - _lastAnimAt > Interval_Anim()) {
        PlayIconAnim();
        _lastAnimAt = now;
    }
    if (now - _lastHapticAt > Interval_Haptic()) {
        PlayHaptic();
        _lastHapticAt = now;
    }
    _OnAbsorbParticle();
}

// The subscription is to the effector, not to one play, so counters that share an effector hear
// each other's coins. It lasts until OnDestroy and is not dropped on disable.
template <class T>
void CurrencyHUD<T>::Awake() {
    _obtainInfos.clear();
    if (CurrencyEffector* fx = _fx.Get()) {
        fx->Init();
        fx->OnAbsorbParticle().Add(engine::Delegate<void()>::Bind(this, &CurrencyHUD::OnAbsorbParticle));
    }
    _Awake();
}

template <class T>
void CurrencyHUD<T>::OnEnable() {
    HUDInfos* infos = Infos(Type(), true);
    infos->List.emplace_back(this);
    RegistEvent(ValueCallback::Bind(this, &CurrencyHUD::RefreshAll_CurrentType));
    // Taking the skipping path also clears gains left over from before a disable, and brings in
    // changes missed meanwhile.
    OnRefresh(GetCurrencyValue_FromUserData(), true);
    _OnEnable();
}

// The class hook runs while the counter is still listed and subscribed. The erase also sweeps out
// references to destroyed counters.
template <class T>
void CurrencyHUD<T>::OnDisable() {
    _OnDisable();
    if (HUDInfos* infos = Infos(Type(), false))
        std::erase_if(infos->List, [this](const engine::Ref<CurrencyHUD>& r) { return !r || r.Get() == this; });
    UnregistEvent(ValueCallback::Bind(this, &CurrencyHUD::RefreshAll_CurrentType));
}

template <class T>
void CurrencyHUD<T>::OnDestroy() {
    // Removal uses a delegate bound to the same object and method as in Awake; the effector may
    // already be gone, hence the test.
    if (CurrencyEffector* fx = _fx.Get()) fx->OnAbsorbParticle().Remove(engine::Delegate<void()>::Bind(this, &CurrencyHUD::OnAbsorbParticle));
    _obtainInfos.clear();
    _OnDestroy();
}

}  // namespace Halvern::UI
