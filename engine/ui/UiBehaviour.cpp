#include "engine/ui/UiBehaviour.h"

#include "engine/core/Object.h"

namespace engine::ui {

void UiBehaviour::OnAttached() { gameObject().UseTransform<RectTransform>(); }

RectTransform& UiBehaviour::rectTransform() const { return gameObject().UseTransform<RectTransform>(); }

}  // namespace engine::ui
