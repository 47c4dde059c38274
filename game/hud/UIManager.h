#pragma once
// The HUD's money text (compact K/M form) and the first hospital's onboarding hints.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/common/Singleton.h"

namespace hospital {

class UIManager : public Singleton<UIManager> {
    ENGINE_TYPE(UIManager, Singleton<UIManager>, "hospital.UIManager")
public:
    static void Reflect(engine::TypeBuilder<UIManager>& t);

    // "523"; "1.23K" (thousands, two decimals); "1.00M" (millions); empty from a billion on.
    static std::string MoneyText(int totalMoney);
    // Writes MoneyText(totalMoney) into the money text.
    void ShowMoney(int totalMoney);

    // Shows the hint in hospital 1 only; later hospitals ignore it.
    void DisplayOnboardingText(std::string text);
    void HideOnboardingText();

protected:
    // The money text follows the player's money every frame.
    void Update() override;

private:
    engine::Ref<engine::ui::Text> _moneyText;
    engine::Ref<engine::ui::Text> _onboardingText;
    int _shownMoney = -1;
};

}  // namespace hospital
