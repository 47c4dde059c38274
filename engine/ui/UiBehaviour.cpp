/*
 * Gives the owning object a RectTransform on attaching, and fetches it on request.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/core/Object.h"

namespace engine::ui {

void UiBehaviour::OnAttached() { object().UseTransform<RectTransform>(); }

RectTransform& UiBehaviour::rectTransform() const { return object().UseTransform<RectTransform>(); }

}  // namespace engine::ui
