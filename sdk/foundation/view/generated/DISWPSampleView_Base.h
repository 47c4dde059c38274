/*
 * Routes presses of the sample view's two buttons to OnButtonEvent and holds its icon and texts
 * for the derived view. Awake reads the button references, so they have to be filled before it
 * runs.
 */
#pragma once
// Generated from the template "DISWPSampleView": one field per named element.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/foundation/view/UIBase.h"

namespace Halvern::FeatureTemplate::DynamicIntervalISWithPopup::UI {

class DISWPSampleView_Base : public Halvern::UIv2::UIBase {
    ENGINE_TYPE(DISWPSampleView_Base, Halvern::UIv2::UIBase,
                "Halvern.FeatureTemplate.DynamicIntervalISWithPopup.UI.DISWPSampleView_Base")
public:
    // Fields are registered by string, so a member added below without an entry here stays unknown
    // to reflection.
    static void Reflect(engine::TypeBuilder<DISWPSampleView_Base>& t) {
        t.Field("BTN_GetReward", &DISWPSampleView_Base::BTN_GetReward)
            .Field("BTN_OK", &DISWPSampleView_Base::BTN_OK)
            .Field("IMG_Icon", &DISWPSampleView_Base::IMG_Icon)
            .Field("TMP_PopupTitle", &DISWPSampleView_Base::TMP_PopupTitle)
            .Field("TMP_PopupMessage", &DISWPSampleView_Base::TMP_PopupMessage)
            .Field("TMP_GetRewardCaption", &DISWPSampleView_Base::TMP_GetRewardCaption)
            .Field("TMP_OKCaption", &DISWPSampleView_Base::TMP_OKCaption);
    }
    // Only buttons are bound, since the image and the texts send no notice. Binding happens once
    // per wake; calling this again from a derived view would pass the same buttons to Bind twice.
    void Awake() override {
        Bind(BTN_GetReward.Get());
        Bind(BTN_OK.Get());
    }

    engine::Ref<engine::ui::Button> BTN_GetReward;
    engine::Ref<engine::ui::Button> BTN_OK;
    engine::Ref<engine::ui::Image> IMG_Icon;
    engine::Ref<engine::ui::Text> TMP_PopupTitle;
    engine::Ref<engine::ui::Text> TMP_PopupMessage;
    engine::Ref<engine::ui::Text> TMP_GetRewardCaption;
    engine::Ref<engine::ui::Text> TMP_OKCaption;
};

}  // namespace Halvern::FeatureTemplate::DynamicIntervalISWithPopup::UI
