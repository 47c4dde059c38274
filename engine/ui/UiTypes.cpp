/*
 * Registers UI components together with the types they are used with: textures, sprites and fonts
 * first, then the components, then the joystick and the shared data types. Each class gets one
 * TypeRegistry call, and its header has to reach this point, directly or through another header,
 * for the name to be known.
 */
#include "engine/ui/UiTypes.h"

#include "engine/data/BoolVariable.h"
#include "engine/data/FloatVariable.h"
#include "engine/data/IntList.h"
#include "engine/data/IntVariable.h"
#include "engine/data/StringVariable.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// The body names types from engine::ui and from engine side by side; the using directive lets the
// UI ones go without a prefix.
void RegisterUiTypes() {
    using namespace ui;
    TypeRegistry::Register<Texture2D>();
    TypeRegistry::Register<Sprite>();
    TypeRegistry::Register<Font>();
    // RectTransform has no include of its own above; it arrives through UiBehaviour.h, which
    // Toggle.h reaches by way of ToggleGroup.h.
    TypeRegistry::Register<RectTransform>();
    TypeRegistry::Register<Canvas>();
    TypeRegistry::Register<CanvasScaler>();
    TypeRegistry::Register<CanvasGroup>();
    TypeRegistry::Register<RectMask2D>();
    TypeRegistry::Register<Image>();
    TypeRegistry::Register<RawImage>();
    TypeRegistry::Register<Text>();
    TypeRegistry::Register<Button>();
    TypeRegistry::Register<Toggle>();
    TypeRegistry::Register<ToggleGroup>();
    TypeRegistry::Register<ScrollRect>();
    TypeRegistry::Register<LayoutElement>();
    TypeRegistry::Register<HorizontalLayoutGroup>();
    TypeRegistry::Register<VerticalLayoutGroup>();
    TypeRegistry::Register<GridLayoutGroup>();
    TypeRegistry::Register<ContentSizeFitter>();
    TypeRegistry::Register<EventSystem>();
    TypeRegistry::Register<Joystick>();
    // From here on the types come from engine/data rather than engine/ui, so a new variable or
    // list type belongs with these.
    TypeRegistry::Register<IntVariable>();
    TypeRegistry::Register<FloatVariable>();
    TypeRegistry::Register<BoolVariable>();
    TypeRegistry::Register<StringVariable>();
    TypeRegistry::Register<IntList>();
}

}  // namespace engine
