#pragma once
// One pooled coin of the currency effect. Each property forwards to its part and does nothing
// (or reads zero) when that part is missing. At rest it is parked off screen, invisible and free.
#include <glm/glm.hpp>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Halvern::UI {

class CurrencyParticle : public engine::Behaviour {
    ENGINE_TYPE(CurrencyParticle, engine::Behaviour, "Halvern.UI.CurrencyParticle")
public:
    static constexpr glm::vec2 kRestPosition{100000.f, 0.f};

    static void Reflect(engine::TypeBuilder<CurrencyParticle>& t) {
        t.Field("_rectTransform", &CurrencyParticle::_rectTransform)
            .Field("_icon", &CurrencyParticle::_icon)
            .Field("_group", &CurrencyParticle::_group);
    }

    // Back to rest: parked, scale 1, alpha 0, free.
    void Init();
    void Use() { _isUsed = true; }
    bool IsUsed() const { return _isUsed; }

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 p);
    glm::vec2 SizeDelta() const;
    void SetSizeDelta(glm::vec2 s);
    glm::vec3 LocalScale() const;
    void SetLocalScale(glm::vec3 s);
    engine::Sprite* IconSprite() const;
    void SetIconSprite(engine::Sprite* s);
    // Clamped to 0..1.
    float Alpha() const;
    void SetAlpha(float a);

    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::CanvasGroup> _group;

private:
    bool _isUsed = false;
};

}  // namespace Halvern::UI
