/*
 * Builds the scene by hand, wiring the fields of the particle and the effector directly. SetUp
 * does not call Init on the effector, so a test can change its settings beforehand.
 */
#pragma once
// A canvas with a currency effect: a particle template, the effector with its spread and
// absorb points, and a helper that plays and records the callbacks.
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "sdk/foundation/ui/currency/CurrencyEffector.h"
#include "sdk/foundation/ui/currency/CurrencyParticle.h"
#include "tests/sdk/ui/UiKitFixture.h"

namespace sdk_testing {

class CurrencyWorld : public UiKitWorld {
protected:
    void SetUp() override {
        UiKitWorld::SetUp();
        auto& tpl = Rect("Coin", {40, 40});
        particle = &tpl.object().AddComponent<Halvern::UI::CurrencyParticle>();
        particle->_rectTransform = &tpl;
        particle->_icon = &tpl.object().AddComponent<engine::ui::Image>();
        particle->_group = &tpl.object().AddComponent<engine::ui::CanvasGroup>();
        // Runs after the rect, icon and group are assigned, so the template is complete before the
        // effector is given it.
        particle->Init();

        auto& fxRect = Rect("Fx", {1000, 2000});
        spread = &Rect("Spread", {10, 10});
        spread->SetAnchoredPosition({0, -500});
        absorb = &Rect("Absorb", {10, 10});
        // Tests compare landings with this point, so moving it means changing their numbers too.
        absorb->SetAnchoredPosition({-400, 900});
        fx = &fxRect.object().AddComponent<Halvern::UI::CurrencyEffector>();
        fx->_particleOrigin = particle;
        fx->_spread_CenterPoint = spread;
        fx->_absorb_CenterPoint = absorb;
    }

    struct Absorb {
        // Starts at -1 so that a reported time of 0 can be told from no report.
        float min = -1.f, max = -1.f;
        int calls = 0;
        int finished = 0;
    };
    // The callbacks keep a reference to the record, so it has to outlive the play.
    void PlayInto(Absorb& a, int count) {
        fx->Play(
            count,
            [&a](float mn, float mx) {
                a.min = mn;
                a.max = mx;
                ++a.calls;
            },
            [&a] { ++a.finished; });
    }
    int UsedCount() const {
        int n = 0;
        // An empty handle, left by a destroyed particle, counts as not used.
        for (const auto& p : fx->ParticleList()) n += p && p->IsUsed() ? 1 : 0;
        return n;
    }

    Halvern::UI::CurrencyParticle* particle = nullptr;
    Halvern::UI::CurrencyEffector* fx = nullptr;
    engine::ui::RectTransform* spread = nullptr;
    engine::ui::RectTransform* absorb = nullptr;
};

}  // namespace sdk_testing
