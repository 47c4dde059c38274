#pragma once
// The death countdown of an emergency bed: shown while it counts; when MAX_TIMER seconds have
// run (the upgrade tutorial holds it), OnDeath is raised once and the countdown hides itself.
// Deactivating keeps the elapsed time; showing the object again starts from 0.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace hospital {

class DeathTimer : public engine::Behaviour {
    ENGINE_TYPE(DeathTimer, engine::Behaviour, "hospital.DeathTimer")
public:
    using Handler = engine::Delegate<void()>;
    static void Reflect(engine::TypeBuilder<DeathTimer>& t);

    void ActivateTimer();
    void DeactivateTimer();
    void ProcessTimer();
    void AddOnDeath(Handler handler);
    void RemoveOnDeath(const Handler& handler);
    int OnDeathCount() const { return static_cast<int>(_onDeath.size()); }

    float TimeLeft() const { return MAX_TIMER > 0.f ? 1.f - _timer / MAX_TIMER : 0.f; }
    float Elapsed() const { return _timer; }
    bool IsActive() const { return _timerActive; }

    float MAX_TIMER = 60.f;  // [Limit: > 0] [Units: s]

protected:
    void OnEnable() override { _timer = 0.f; }
    void Update() override { ProcessTimer(); }

private:
    engine::Ref<engine::ui::Canvas> _canvas;
    float _timer = 0.f;
    engine::Ref<engine::ui::Image> _timerFill;
    std::vector<Handler> _onDeath;
    bool _timerActive = false;
};

}  // namespace hospital
