/*
 * Turns show and hide requests into one running fade-and-scale. Request settles the bookkeeping,
 * then either jumps to the end values or starts Directing, which calls Apply once a frame. Both
 * ways end in Finish, where the waiting callbacks run.
 */
#include "sdk/foundation/ui/popup/ShowHideDirector.h"

#include <string>
#include <utility>

#include "corelib/util/CoreExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Halvern::UI::Popup {
namespace {

// Stops at the first empty entry, so one call logs at most one warning; an empty list passes.
template <class List>
bool AllThere(const List& list, const char* name, const engine::Object& owner) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) {
            engine::Log::Warning("[ShowHideDirector] " + owner.name() + "'s " + name + "[" + std::to_string(i) + "] is missing");
            return false;
        }
    }
    return true;
}

}  // namespace

void ShowHideDirector::Show(Callback doneCallback, bool isImmediately) { Request(true, std::move(doneCallback), isImmediately); }

void ShowHideDirector::Hide(Callback doneCallback, bool isImmediately) { Request(false, std::move(doneCallback), isImmediately); }

void ShowHideDirector::Request(bool show, Callback doneCallback, bool isImmediately) {
    // _isShown starts false, so without _isSetToIsShown a first Hide would pass for a repeat and
    // leave the targets untouched.
    if (_isSetToIsShown && _isShown == show) {
        // The same kind again: it does not restart, but its caller still hears when it is done.
        if (_coDirecting.IsRunning()) _doneCallback.push_back(std::move(doneCallback));
        else if (doneCallback) doneCallback();
        return;
    }
    _isSetToIsShown = true;
    _isShown = show;
    // The new state is stored already, so an interrupted callback that asks IsShown() gets the new
    // answer.
    if (_coDirecting.IsRunning()) {
        StopRoutine(_coDirecting);
        _coDirecting = {};
        auto interrupted = std::exchange(_doneCallback, {});
        for (auto& cb : interrupted)
            if (cb) cb();
    }
    _doneCallback.clear();
    _doneCallback.push_back(std::move(doneCallback));
    const float beginAlpha = show ? 0.f : 1.f, endAlpha = show ? 1.f : 0.f;
    const glm::vec3 beginScale(show ? 0.f : 1.f), endScale(show ? 1.f : 0.f);
    if (isImmediately || _duration <= 0.f || !isActiveAndEnabled()) {
        Apply(endAlpha, endScale);
        Finish();
        return;
    }
    _coDirecting = StartRoutine(Directing(beginAlpha, endAlpha, beginScale, endScale, show ? &_curveForShow : &_curveForHide));
}

engine::Routine ShowHideDirector::Directing(float beginAlpha, float endAlpha, glm::vec3 beginScale, glm::vec3 endScale,
                                            const engine::AnimationCurve* curve) {
    float elapsed = 0.f;
    while (elapsed < _duration) {
        const float t = elapsed / _duration;
        const float alpha = beginAlpha + t * (endAlpha - beginAlpha);
        const glm::vec3 scale = beginScale + curve->Evaluate(t) * (endScale - beginScale);
        if (!Apply(alpha, scale)) {
            Finish();
            co_return;
        }
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    Apply(endAlpha, endScale);
    Finish();
}

// All four lists are checked before the first write, so a missing entry leaves every target as it
// was.
bool ShowHideDirector::Apply(float alpha, glm::vec3 scale) {
    if (!AllThere(_canvasGroupList, "_canvasGroupList", object()) || !AllThere(_rawImageList, "_rawImageList", object()) ||
        !AllThere(_imageList, "_imageList", object()) || !AllThere(_transforms, "_transforms", object()))
        return false;
    for (auto& g : _canvasGroupList) g->SetAlpha(alpha);
    for (auto& r : _rawImageList) Vellmark::Utils::CoreExtensions::SetAlpha(*r, alpha);
    for (auto& i : _imageList) Vellmark::Utils::CoreExtensions::SetAlpha(*i, alpha);
    for (auto& t : _transforms) t->SetLocalScale(scale);
    return true;
}

void ShowHideDirector::Finish() {
    // Handle and list are emptied first, so a callback may call Show or Hide and find no running
    // directing to stop.
    _coDirecting = {};
    auto callbacks = std::exchange(_doneCallback, {});
    for (auto& cb : callbacks)
        if (cb) cb();
}

}  // namespace Halvern::UI::Popup
