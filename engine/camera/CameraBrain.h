#pragma once
// Sits on the object of a real Camera and shows the best virtual camera of its world: the
// enabled one with the highest priority, the one enabled last on a tie. A change of camera blends
// over defaultBlendTime seconds of scaled time (or cuts, for a zero time or the Cut style); the
// first camera it ever shows is a cut. During a blend both ends count as live; a change during a
// blend starts a new blend from where the view stands. With no virtual camera enabled the real
// camera stays where it is.
//
// The brain works in LateUpdate; give it a late execution order (project settings) so it sees
// targets after everything else has moved them.
#include "engine/core/Behaviour.h"
#include "engine/core/EnumName.h"
#include "engine/core/Ref.h"
#include "engine/camera/CameraState.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {

enum class CameraBlendStyle { Cut, EaseInOut, Linear };

class CameraBrain : public Behaviour {
    ENGINE_TYPE(CameraBrain, Behaviour, "engine.CameraBrain")
public:
    static void Reflect(TypeBuilder<CameraBrain>& t);
    ~CameraBrain() override;

    float defaultBlendTime() const { return _defaultBlendTime; }
    void SetDefaultBlendTime(float seconds) { _defaultBlendTime = seconds; }
    CameraBlendStyle defaultBlendStyle() const { return _defaultBlendStyle; }
    void SetDefaultBlendStyle(CameraBlendStyle style) { _defaultBlendStyle = style; }

    // The camera being shown (the incoming one during a blend), or nullptr.
    VirtualCamera* ActiveVirtualCamera() const { return _live.Get(); }
    bool IsLive(const VirtualCamera& camera) const;
    bool IsBlending() const { return _blending; }

    // Chooses, blends and moves the real camera by dt seconds; LateUpdate calls it with the
    // frame's delta time.
    void ManualUpdate(float dt);
    void LateUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    VirtualCamera* Best() const;
    void Apply(const CameraState& state);

    float _defaultBlendTime = 2.f;  // [Limit: >= 0] [Units: s]
    CameraBlendStyle _defaultBlendStyle = CameraBlendStyle::EaseInOut;

    Ref<VirtualCamera> _live;
    Ref<VirtualCamera> _from;  // the outgoing camera while it still moves, else none
    CameraState _fromState;   // where the blend started, when _from is none
    CameraState _output;
    bool _hasOutput = false;
    bool _blending = false;
    float _blendElapsed = 0.f;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CameraBlendStyle, {engine::CameraBlendStyle::Cut, "Cut"},
                  {engine::CameraBlendStyle::EaseInOut, "EaseInOut"}, {engine::CameraBlendStyle::Linear, "Linear"})
