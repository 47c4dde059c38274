/*
 * Shrinks a target through a per-frame callback: Play sets the start scale and registers
 * ScaleDown, which removes itself on reaching the minimum.
 */
#include "corelib/widgets/KScale.h"

#include "corelib/system/KUpdate.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace nx::corelib {

void KScale::Reflect(engine::TypeBuilder<KScale>& t) {
    t.Field("maxScale", &KScale::maxScale)
        .Field("minScale", &KScale::minScale)
        .Field("autoHide", &KScale::autoHide)
        .Field("target", &KScale::target)
        .Field("scaleDownSpeed", &KScale::scaleDownSpeed)
        .Method("Play", &KScale::Play);
}

void KScale::Play() {
    currentScale = maxScale;
    if (engine::Transform* t = target.Get()) {
        t->SetLocalScale(glm::vec3(maxScale));
        if (autoHide) t->object().SetActive(true);
    }
    KUpdate::OnUpdate(KUpdate::Action::Bind(this, &KScale::ScaleDown));
}

void KScale::ScaleDown() {
    currentScale -= engine::Time::deltaTime() * scaleDownSpeed;
    engine::Transform* t = target.Get();
    // The clamp makes the last write land exactly on minScale: with minScale 1, a step from 1.05
    // to 0.95 ends at 1.
    if (currentScale <= minScale) {
        currentScale = minScale;
        if (autoHide && t) t->object().SetActive(false);
        KUpdate::RemoveUpdate(KUpdate::Action::Bind(this, &KScale::ScaleDown));
    }
    if (t) t->SetLocalScale(glm::vec3(currentScale));
}

// The queued action is bound to this object, so it must leave the queue before the object goes.
void KScale::OnDestroy() { KUpdate::RemoveUpdate(KUpdate::Action::Bind(this, &KScale::ScaleDown)); }

}  // namespace nx::corelib
