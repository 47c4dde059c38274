/*
 * Reads and writes one coin through three optional references, while the in-use flag lives apart
 * from them and works even when they are missing.
 */
#include "sdk/foundation/ui/currency/CurrencyParticle.h"

#include <algorithm>

namespace Halvern::UI {

// Size and sprite stay as the last use left them, so whoever takes the coin next has to set them
// if they matter.
void CurrencyParticle::Init() {
    SetAnchoredPosition(kRestPosition);
    SetLocalScale(glm::vec3(1.f));
    SetAlpha(0.f);
    _isUsed = false;
}

glm::vec2 CurrencyParticle::AnchoredPosition() const { return _rectTransform ? _rectTransform->anchoredPosition() : glm::vec2(0.f); }
void CurrencyParticle::SetAnchoredPosition(glm::vec2 p) {
    if (_rectTransform) _rectTransform->SetAnchoredPosition(p);
}
glm::vec2 CurrencyParticle::SizeDelta() const { return _rectTransform ? _rectTransform->sizeDelta() : glm::vec2(0.f); }
void CurrencyParticle::SetSizeDelta(glm::vec2 s) {
    if (_rectTransform) _rectTransform->SetSizeDelta(s);
}
glm::vec3 CurrencyParticle::LocalScale() const { return _rectTransform ? _rectTransform->localScale() : glm::vec3(0.f); }
void CurrencyParticle::SetLocalScale(glm::vec3 s) {
    if (_rectTransform) _rectTransform->SetLocalScale(s);
}
engine::Sprite* CurrencyParticle::IconSprite() const { return _icon ? _icon->sprite() : nullptr; }
void CurrencyParticle::SetIconSprite(engine::Sprite* s) {
    if (_icon) _icon->SetSprite(s);
}
// The clamp is on reading alone: SetAlpha(1.5) passes 1.5 on unchanged, and Alpha() then returns
// at most 1.
float CurrencyParticle::Alpha() const { return _group ? std::clamp(_group->alpha(), 0.f, 1.f) : 0.f; }
void CurrencyParticle::SetAlpha(float a) {
    if (_group) _group->SetAlpha(a);
}

}  // namespace Halvern::UI
