/*
 * Builds tweens from a getter that reads the component's present value and a setter that writes
 * each new one. The lambdas hold the component by reference, so every tween is also given that
 * component as its target, tying it to the object it writes to. The tween comes back by reference
 * for the caller to set up further.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

ValueTween<glm::vec2>& UiTweens::AnchorPos(RectTransform& rt, glm::vec2 p, float duration) {
    auto& t = Tweening::To([&rt] { return rt.anchoredPosition(); }, [&rt](const glm::vec2& v) { rt.SetAnchoredPosition(v); }, p, duration);
    t.SetTarget(rt);
    return t;
}

ValueTween<glm::vec2>& UiTweens::SizeDelta(RectTransform& rt, glm::vec2 s, float duration) {
    auto& t = Tweening::To([&rt] { return rt.sizeDelta(); }, [&rt](const glm::vec2& v) { rt.SetSizeDelta(v); }, s, duration);
    t.SetTarget(rt);
    return t;
}

ValueTween<float>& UiTweens::Fade(CanvasGroup& g, float alpha, float duration) {
    auto& t = Tweening::To([&g] { return g.alpha(); }, [&g](const float& v) { g.SetAlpha(v); }, alpha, duration);
    t.SetTarget(g);
    return t;
}

ValueTween<float>& UiTweens::Fade(Graphic& g, float alpha, float duration) {
    auto& t = Tweening::To([&g] { return g.color().a; },
                           [&g](const float& v) {
                               // Reads the colour afresh at each step and replaces only the alpha,
                               // so a change of red, green or blue made meanwhile survives: (1,
                               // 0.5, 0, 1) at v = 0.25 becomes (1, 0.5, 0, 0.25).
                               Color c = g.color();
                               c.a = v;
                               g.SetColor(c);
                           },
                           alpha, duration);
    t.SetTarget(g);
    return t;
}

// Writes all four channels, alpha included, so running it together with Fade on the same graphic
// makes both write the alpha.
ValueTween<Color>& UiTweens::ColorTo(Graphic& g, Color color, float duration) {
    auto& t = Tweening::To([&g] { return g.color(); }, [&g](const Color& c) { g.SetColor(c); }, color, duration);
    t.SetTarget(g);
    return t;
}

ValueTween<float>& UiTweens::FillAmount(Image& img, float amount, float duration) {
    auto& t = Tweening::To([&img] { return img.fillAmount(); }, [&img](const float& v) { img.SetFillAmount(v); }, amount, duration);
    t.SetTarget(img);
    return t;
}

}  // namespace engine::ui
