#pragma once
// Shows and hides a pop-up by fading its canvas groups, images and raw images and scaling its
// transforms over `_duration` seconds of game time: a show from alpha 0 and scale 0 to alpha 1
// and scale 1 along `_curveForShow`, a hide the other way along `_curveForHide` (alpha is
// linear, the curves drive the scale). A new request of the other kind stops the running one
// (its callback runs at once) and starts from the request's own begin values. A request of the
// same kind as the last does not start again: its callback runs with the running directing's,
// or at once when none runs. A missing list entry ends the directing there, with its callback
// and one warning naming the list and index.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace Halvern::UI::Popup {

class ShowHideDirector : public engine::Behaviour {
    ENGINE_TYPE(ShowHideDirector, engine::Behaviour, "Halvern.UI.Popup.ShowHideDirector")
public:
    using Callback = std::function<void()>;

    static void Reflect(engine::TypeBuilder<ShowHideDirector>& t) {
        t.Field("_canvasGroupList", &ShowHideDirector::_canvasGroupList)
            .Field("_rawImageList", &ShowHideDirector::_rawImageList)
            .Field("_imageList", &ShowHideDirector::_imageList)
            .Field("_transforms", &ShowHideDirector::_transforms)
            .Field("_duration", &ShowHideDirector::_duration)
            .Field("_curveForShow", &ShowHideDirector::_curveForShow)
            .Field("_curveForHide", &ShowHideDirector::_curveForHide);
    }

    void Show(Callback doneCallback, bool isImmediately);
    void Hide(Callback doneCallback, bool isImmediately);
    void SetDuration(float duration) { _duration = duration; }
    bool IsShown() const { return _isShown; }
    bool IsDirecting() const { return _coDirecting.IsRunning(); }

    std::vector<engine::Ref<engine::ui::CanvasGroup>> _canvasGroupList;
    std::vector<engine::Ref<engine::ui::RawImage>> _rawImageList;
    std::vector<engine::Ref<engine::ui::Image>> _imageList;
    std::vector<engine::Ref<engine::Transform>> _transforms;
    float _duration = 0.25f;  // [Units: s] a duration of 0 or less shows or hides at once
    engine::AnimationCurve _curveForShow = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    engine::AnimationCurve _curveForHide = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);

private:
    void Request(bool show, Callback doneCallback, bool isImmediately);
    engine::Routine Directing(float beginAlpha, float endAlpha, glm::vec3 beginScale, glm::vec3 endScale,
                              const engine::AnimationCurve* curve);
    // False (with the warning) when an entry is missing.
    bool Apply(float alpha, glm::vec3 scale);
    void Finish();

    engine::RoutineHandle _coDirecting;
    std::vector<Callback> _doneCallback;  // of the running directing
    bool _isSetToIsShown = false;
    bool _isShown = false;
};

}  // namespace Halvern::UI::Popup
