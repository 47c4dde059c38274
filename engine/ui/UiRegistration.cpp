/*
 * Makes the UI component classes known to the TypeRegistry, one call for each class, in a single
 * function that takes no input and returns nothing. A new component needs its header included
 * above and a line of its own in the list.
 */
#include "engine/ui/UiRegistration.h"

#include "engine/ui/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// The function belongs to engine while the components live in engine::ui; the using directive
// stays inside the body, so the short names do not leak into the rest of the namespace.
void RegisterUiTypes() {
    using namespace ui;
    TypeRegistry::Register<RectTransform>();
    TypeRegistry::Register<Canvas>();
    TypeRegistry::Register<CanvasScaler>();
    TypeRegistry::Register<CanvasGroup>();
    TypeRegistry::Register<RectMask2D>();
    TypeRegistry::Register<Image>();
    TypeRegistry::Register<RawImage>();
    TypeRegistry::Register<Text>();
    TypeRegistry::Register<MeshModifier>();
    TypeRegistry::Register<InputField>();
    TypeRegistry::Register<Button>();
    TypeRegistry::Register<Toggle>();
    // ToggleGroup has no include of its own here: Toggle.h brings it in, and through UiBehaviour.h
    // RectTransform as well.
    TypeRegistry::Register<ToggleGroup>();
    TypeRegistry::Register<ScrollRect>();
    TypeRegistry::Register<LayoutElement>();
    TypeRegistry::Register<HorizontalLayoutGroup>();
    TypeRegistry::Register<VerticalLayoutGroup>();
    TypeRegistry::Register<GridLayoutGroup>();
    TypeRegistry::Register<ContentSizeFitter>();
    TypeRegistry::Register<EventSystem>();
    TypeRegistry::Register<Joystick>();
}

}  // namespace engine
