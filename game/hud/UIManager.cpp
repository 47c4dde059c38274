/*
 * Mirrors the player's money into the HUD text and switches onboarding hints on and off. Update
 * polls PlayerManager and passes on only changed amounts, which MoneyText shortens. The hints are
 * independent of this and are set by outside calls or bindings.
 */
#include "game/hud/UIManager.h"

#include "engine/core/Format.h"
#include "game/managers/LevelManager.h"
#include "game/managers/PlayerManager.h"

namespace hospital {

void UIManager::Reflect(engine::TypeBuilder<UIManager>& t) {
    t.Field("_moneyText", &UIManager::_moneyText)
        .Field("_onboardingText", &UIManager::_onboardingText)
        .Method("DisplayOnboardingText", &UIManager::DisplayOnboardingText)
        .Method("HideOnboardingText", &UIManager::HideOnboardingText);
}

std::string UIManager::MoneyText(int t) {
    if (t <= 999) return std::to_string(t);
    if (t <= 999999) return engine::Format::Fixed(static_cast<float>(t) / 1000.f, 2) + "K";
    // For example, 1500000 / 1000000 gives "1.50M". Negative amounts never get this far: the first
    // test returns them in full.
    if (t < 1000000000) return engine::Format::Fixed(static_cast<float>(t) / 1000000.f, 2) + "M";
    return "";
}

void UIManager::ShowMoney(int totalMoney) {
    if (auto* text = _moneyText.Get()) text->SetText(MoneyText(totalMoney));
}

void UIManager::Update() {
    auto* pm = PlayerManager::Instance();
    if (!pm) return;
    // Only a change is written: new text lays the canvas out again.
    const int money = pm->TotalMoney();
    // _shownMoney starts at -1, so a balance of 0 is also written on the first frame. ShowMoney
    // does not touch it, so an amount shown by a direct call stays until the player's money
    // changes.
    if (money == _shownMoney) return;
    _shownMoney = money;
    ShowMoney(money);
}

void UIManager::DisplayOnboardingText(std::string text) {
    auto* lm = LevelManager::Instance();
    if (!lm || lm->LevelIndex() > 1) return;
    if (auto* t = _onboardingText.Get()) {
        // The text is replaced before the component is enabled, so an earlier hint does not
        // reappear.
        t->SetText(std::move(text));
        t->SetEnabled(true);
    }
}

void UIManager::HideOnboardingText() {
    if (auto* t = _onboardingText.Get()) t->SetEnabled(false);
}

}  // namespace hospital
