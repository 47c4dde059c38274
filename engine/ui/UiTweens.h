#pragma once
// Tweens of UI values (each targets the component it changes, so destroying it ends the tween).
#include <glm/glm.hpp>

#include "engine/tween/ValueTween.h"
#include "engine/core/Color.h"

namespace engine::ui {

class RectTransform;
class CanvasGroup;
class Graphic;
class Image;

class UiTweens {
public:
    static ValueTween<glm::vec2>& AnchorPos(RectTransform& rt, glm::vec2 anchoredPosition, float duration);
    static ValueTween<glm::vec2>& SizeDelta(RectTransform& rt, glm::vec2 sizeDelta, float duration);
    static ValueTween<float>& Fade(CanvasGroup& group, float alpha, float duration);
    static ValueTween<float>& Fade(Graphic& graphic, float alpha, float duration);
    static ValueTween<Color>& ColorTo(Graphic& graphic, Color color, float duration);
    static ValueTween<float>& FillAmount(Image& image, float amount, float duration);
};

}  // namespace engine::ui
