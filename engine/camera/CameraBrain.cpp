/*
 * Chooses a virtual camera on each update and writes its state, or a blend towards it, to this
 * object's transform and Camera. ManualUpdate asks Best for the winner, starts or continues a
 * blend when the winner changes, evaluates the cameras involved and ends in Apply. Apply stores
 * the shown state in _output, which is where the next blend starts.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"

namespace engine {

void CameraBrain::Reflect(TypeBuilder<CameraBrain>& t) {
    t.Field("defaultBlendTime", &CameraBrain::_defaultBlendTime).Field("defaultBlendStyle", &CameraBrain::_defaultBlendStyle);
}

CameraBrain::~CameraBrain() { CameraRegistry::Drop(&CameraRegistry::brains, this); }

void CameraBrain::OnEnable() { CameraRegistry::Get().brains.push_back(this); }
void CameraBrain::OnDisable() { CameraRegistry::Drop(&CameraRegistry::brains, this); }

void CameraBrain::LateUpdate() { ManualUpdate(Time::deltaTime()); }

bool CameraBrain::IsLive(const VirtualCamera& camera) const {
    // A camera disabled since the last update may still be held in _live, so this check comes
    // first.
    if (!camera.isActiveAndEnabled()) return false;
    return &camera == _live.Get() || (_blending && &camera == _from.Get());
}

VirtualCamera* CameraBrain::Best() const {
    const World* world = &object().world();
    VirtualCamera* best = nullptr;
    // With two cameras at priority 10 and enable orders 3 and 7, the one with 7 wins.
    for (VirtualCamera* v : CameraRegistry::Get().virtualCameras) {
        if (&v->object().world() != world || !v->isActiveAndEnabled()) continue;
        if (!best || v->priority() > best->priority() ||
            (v->priority() == best->priority() && v->enableOrder() > best->enableOrder()))
            best = v;
    }
    return best;
}

void CameraBrain::ManualUpdate(float dt) {
    VirtualCamera* best = Best();
    if (!best) {
        // _output and _hasOutput are kept, so a virtual camera enabled later blends from the last
        // applied view instead of cutting.
        _live.Reset();
        _from.Reset();
        _blending = false;
        return;
    }
    if (best != _live.Get()) {
        VirtualCamera* old = _live.Get();
        if (!_hasOutput || _defaultBlendStyle == CameraBlendStyle::Cut || _defaultBlendTime <= 0.f) {
            _blending = false;
            _from.Reset();
        } else {
            // Blend from the outgoing camera while it keeps moving; from a still picture when a
            // blend is cut short or the outgoing camera has gone.
            if (!_blending && old && old->isActiveAndEnabled()) _from.Reset(old);
            else _from.Reset();
            // A snapshot of the view as last shown. It stays the starting point when _from is
            // empty; otherwise the outgoing camera's fresh state replaces it below.
            _fromState = _output;
            _blending = true;
            _blendElapsed = 0.f;
        }
        _live.Reset(best);
    } else if (_blending) {
        _blendElapsed += std::max(dt, 0.f);
    }

    CameraState to = best->UpdateState();
    CameraState out = to;
    if (_blending) {
        if (VirtualCamera* from = _from.Get()) {
            // If the outgoing camera is disabled during the blend, _fromState keeps its last value
            // and the blend goes on from that still view.
            if (from->isActiveAndEnabled()) _fromState = from->UpdateState();
            else _from.Reset();
        }
        // Frame times summed in floats fall a hair short of the blend time.
        float t = _blendElapsed / _defaultBlendTime;
        // out already equals the incoming camera's state, so the finishing frame shows it exactly.
        if (t >= 1.f - 1e-5f) {
            _blending = false;
            _from.Reset();
        } else {
            // The curve is flat at both ends, so the view starts and stops smoothly. After 0.5 s
            // of a 2 s blend, t is 0.25 and k is 0.0625 * 2.5 = 0.156.
            float k = _defaultBlendStyle == CameraBlendStyle::Linear ? t : t * t * (3.f - 2.f * t);
            out = CameraState::Lerp(_fromState, to, k);
        }
    }
    Apply(out);
}

void CameraBrain::Apply(const CameraState& state) {
    _output = state;
    _hasOutput = true;
    transform().SetPositionAndRotation(state.position, state.rotation);
    // Without a Camera on the object, the transform still follows the state.
    if (auto* cam = GetComponent<Camera>()) {
        cam->SetOrthographicSize(state.orthographicSize);
        cam->SetFieldOfView(state.fieldOfView);
    }
}

}  // namespace engine
