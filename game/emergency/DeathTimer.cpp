/*
 * Counts elapsed seconds in _timer while active, shows them as a fill and calls the registered
 * handlers when the time is up.
 */
#include "game/emergency/DeathTimer.h"

#include "engine/core/Time.h"
#include "game/managers/PatientManager.h"

namespace hospital {

void DeathTimer::Reflect(engine::TypeBuilder<DeathTimer>& t) {
    t.Field("_canvas", &DeathTimer::_canvas)
        .Field("MAX_TIMER", &DeathTimer::MAX_TIMER)
        .Field("_timerFill", &DeathTimer::_timerFill);
}

void DeathTimer::ActivateTimer() {
    _timerActive = true;
    if (auto* c = _canvas.Get()) c->SetEnabled(true);
}

void DeathTimer::DeactivateTimer() {
    _timerActive = false;
    if (auto* c = _canvas.Get()) c->SetEnabled(false);
}

void DeathTimer::AddOnDeath(Handler handler) {
    // A handler already in the list is not added again, so one registration means one call per
    // death.
    for (auto& h : _onDeath)
        if (h == handler) return;
    _onDeath.push_back(std::move(handler));
}

void DeathTimer::RemoveOnDeath(const Handler& handler) {
    std::erase_if(_onDeath, [&](const Handler& h) { return h == handler; });
}

void DeathTimer::ProcessTimer() {
    if (!_timerActive) return;
    if (auto* pm = PatientManager::Instance(); pm && pm->UpgradeTutorialActive()) return;
    // The limit is tested before time is added, so the handlers run on the frame after it is
    // reached. With a MAX_TIMER of 60, 15 elapsed seconds give a fill of 0.25.
    if (_timer < MAX_TIMER) {
        _timer += engine::Time::deltaTime();
        if (auto* f = _timerFill.Get()) f->SetFillAmount(_timer / MAX_TIMER);
        return;
    }
    _timer = 0.f;
    // Handlers may remove themselves.
    const auto handlers = _onDeath;
    for (const auto& h : handlers) h();
    object().SetActive(false);
}

}  // namespace hospital
