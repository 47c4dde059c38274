/*
 * Enters the SDK's types into the engine's type registry, one Register call per type, all from a
 * single function without parameters, result or state of its own. The long include list serves
 * those calls, since each names its type as a template argument. RegisterHalvernTypes has to run
 * before anything relies on finding these types in the registry.
 */
#include "sdk/HalvernRegistration.h"

#include "engine/core/Reflect.h"
#include "sdk/foundation/camera/CameraController.h"
#include "sdk/foundation/camera/CameraInfo.h"
#include "sdk/foundation/camera/SimpleRotation.h"
#include "sdk/foundation/transformer/SimpleTransformInfo.h"
#include "sdk/foundation/transformer/SimpleTransformer.h"
#include "sdk/foundation/transformer/SimpleTransformer2.h"
#include "sdk/foundation/diagnostics/FrameHelper.h"
#include "sdk/foundation/diagnostics/ScreenLogPrinter.h"
#include "sdk/foundation/diagnostics/SpriteImport.h"
#include "sdk/foundation/localize/FontChangeListener.h"
#include "sdk/foundation/localize/FontData.h"
#include "sdk/foundation/localize/FontManagerSettings.h"
#include "sdk/foundation/localize/LocaleInfo.h"
#include "sdk/foundation/routine/BehaviourBase.h"
#include "sdk/foundation/settings/BuildSetting.h"
#include "sdk/foundation/ui/currency/CurrencyEffector.h"
#include "sdk/foundation/ui/currency/CurrencyHUD.h"
#include "sdk/foundation/ui/currency/CurrencyParticle.h"
#include "sdk/foundation/ui/effects/SpriteAnimator.h"
#include "sdk/foundation/ui/effects/SpriteFlip.h"
#include "sdk/foundation/ui/effects/UIGradient.h"
#include "sdk/foundation/ui/effects/UIParticle.h"
#include "sdk/foundation/ui/loading/SimpleLoadingSettings.h"
#include "sdk/foundation/ui/loading/SimpleLoadingView.h"
#include "sdk/foundation/ui/popup/ShowHideDirector.h"
#include "sdk/foundation/ui/scroll/SnapScrollView.h"
#include "sdk/foundation/ui/toast/SimpleToastMessageItemView.h"
#include "sdk/foundation/ui/toast/SimpleToastMessageSettings.h"
#include "sdk/foundation/ui/toast/SimpleToastMessageView.h"
#include "sdk/foundation/ui/widgets/FastButton.h"
#include "sdk/foundation/ui/widgets/FlowingRawImage.h"
#include "sdk/foundation/ui/widgets/SafeAreaFitter.h"
#include "sdk/foundation/ui/widgets/SimpleClickAnimation.h"
#include "sdk/foundation/ui/widgets/SimpleOpenURLBtn.h"
#include "sdk/foundation/ui/widgets/UISimpleRectMatchScaler.h"
#include "sdk/foundation/ui/widgets/UISimpleRotation.h"
#include "sdk/foundation/ui/widgets/UISimpleScaler.h"
#include "sdk/foundation/ui/widgets/UISimpleScalerWithInterval.h"
#include "sdk/foundation/ui/widgets/VisibleFollower.h"
#include "sdk/foundation/view/UIBase.h"
#include "sdk/foundation/view/UIGeneratorSettings.h"
#include "sdk/foundation/view/UIMono.h"
#include "sdk/foundation/view/generated/AppUpdateNotifyPopupView_Base.h"
#include "sdk/foundation/view/generated/DISWPSampleView_Base.h"
#include "sdk/foundation/update/UpdateService.h"
#include "sdk/foundation/updatenotify/UpdateNotifySettings.h"
#include "sdk/services/analytics/AdjustEventSettings.h"
#include "sdk/services/analytics/AdjustEvents.h"
#include "sdk/services/analytics/AnalyticsV2Settings.h"
#include "sdk/services/admanager/AdManager.h"
#include "sdk/services/ads/AdTestUI.h"
#include "sdk/services/app/App.h"
#include "sdk/services/app/Menu.h"
#include "sdk/services/appupdate/AppUpdateNotifyPopupView.h"
#include "sdk/services/loading/Loader.h"
#include "sdk/services/mediation/AmazonSetting.h"
#include "sdk/services/mediation/MediationSetting.h"

namespace Halvern {

// A new type needs its header above and a line of its own here; including the header alone
// registers nothing. Names are looked up from inside namespace Halvern, so Util::, UI:: and the
// others are its inner namespaces and need no Halvern:: in front.
void RegisterHalvernTypes() {
    engine::TypeRegistry::Register<BuildSetting>();
    engine::TypeRegistry::Register<UpdateService>();
    engine::TypeRegistry::Register<BehaviourBase>();
    engine::TypeRegistry::Register<CameraInfo>();
    engine::TypeRegistry::Register<CameraController>();
    engine::TypeRegistry::Register<SimpleRotation>();
    engine::TypeRegistry::Register<SimpleTransformInfo>();
    engine::TypeRegistry::Register<SimpleTransformer>();
    engine::TypeRegistry::Register<SimpleTransformer2>();
    engine::TypeRegistry::Register<Localize::FontManagerSettings>();
    engine::TypeRegistry::Register<Localize::FontData>();
    engine::TypeRegistry::Register<Localize::FontChangeListener>();
    engine::TypeRegistry::Register<Localize::LocaleInfo>();
    engine::TypeRegistry::Register<Util::UpdateNotifySettings>();
    engine::TypeRegistry::Register<Util::SpriteImport>();
    // The registered type is _Comp, scoped inside FrameHelper, not FrameHelper itself. The same
    // goes for _Printer in ScreenLogPrinter below, so both inner types must stay reachable from
    // outside their enclosing scope.
    engine::TypeRegistry::Register<Util::FrameHelper::_Comp>();
    engine::TypeRegistry::Register<Util::ScreenLogPrinter::_Printer>();
    engine::TypeRegistry::Register<App>();
    engine::TypeRegistry::Register<Menu>();
    engine::TypeRegistry::Register<Loader>();
    // The Ads types come from three header folders (admanager, ads and mediation) but share one
    // namespace; the folder does not tell which qualifier to write.
    engine::TypeRegistry::Register<Ads::AdManager>();
    engine::TypeRegistry::Register<Ads::AdTestUI>();
    engine::TypeRegistry::Register<Ads::AmazonSetting>();
    engine::TypeRegistry::Register<Ads::MediationSetting>();
    // Sits directly in Halvern, whereas AdjustEventSettings, whose header lies in the same
    // analytics folder, is registered further down under Core::AnalyticsV2.
    engine::TypeRegistry::Register<AdjustEvents>();
    engine::TypeRegistry::Register<UIv2::UIBase>();
    engine::TypeRegistry::Register<UIv2::UIGeneratorSettings>();
    engine::TypeRegistry::Register<UI::UIMono>();
    // The _Base type and the view after it are two distinct types with a header each, so each has
    // its own entry; removing one does not leave the other to stand in for it.
    engine::TypeRegistry::Register<AppUpdateNotifyPopupView_Base>();
    engine::TypeRegistry::Register<AppUpdateNotifyPopupView>();
    engine::TypeRegistry::Register<FeatureTemplate::DynamicIntervalISWithPopup::UI::DISWPSampleView_Base>();
    engine::TypeRegistry::Register<UI::Util::UIGradient>();
    engine::TypeRegistry::Register<UI::Util::SpriteFlip>();
    engine::TypeRegistry::Register<UI::Util::UIParticle>();
    // Util here is Halvern::Util, not the UI::Util of the lines above, although the headers of all
    // four types lie under the SDK's ui folder. Mixing up the two names a different type or does
    // not compile.
    engine::TypeRegistry::Register<Util::SpriteAnimator>();
    engine::TypeRegistry::Register<UI::Popup::ShowHideDirector>();
    engine::TypeRegistry::Register<UI::CurrencyParticle>();
    engine::TypeRegistry::Register<UI::CurrencyEffector>();
    // The plain, _Long and _BigInt variants are separate types and are registered one by one,
    // although the include list has a single CurrencyHUD.h for them.
    engine::TypeRegistry::Register<UI::CurrencyHUDBase>();
    engine::TypeRegistry::Register<UI::CurrencyHUDBase_Long>();
    engine::TypeRegistry::Register<UI::CurrencyHUDBase_BigInt>();
    // UIv2 and UI are separate namespaces, and both have types in the ui folders:
    // SimpleClickAnimation and SimpleOpenURLBtn below are UIv2, while FastButton between them is
    // UI.
    engine::TypeRegistry::Register<UIv2::SnapScrollView>();
    engine::TypeRegistry::Register<UI::Util::SafeAreaFitter>();
    engine::TypeRegistry::Register<UI::UISimpleRectMatchScaler>();
    engine::TypeRegistry::Register<UI::FastButton>();
    engine::TypeRegistry::Register<UIv2::SimpleClickAnimation>();
    engine::TypeRegistry::Register<UIv2::SimpleOpenURLBtn>();
    engine::TypeRegistry::Register<Util::VisibleFollower>();
    engine::TypeRegistry::Register<UI::UISimpleRotation>();
    engine::TypeRegistry::Register<UI::UISimpleScaler>();
    engine::TypeRegistry::Register<UI::UISimpleScalerWithInterval>();
    engine::TypeRegistry::Register<UI::Util::FlowingRawImage>();
    engine::TypeRegistry::Register<Core::AnalyticsV2::AnalyticsV2Settings>();
    engine::TypeRegistry::Register<Core::AnalyticsV2::AdjustEventSettings>();
    // The loading and toast types live in Util although their headers lie under ui. Settings, item
    // view and view are separate types, so the toast feature takes three entries and loading takes
    // two.
    engine::TypeRegistry::Register<Util::SimpleLoadingSettings>();
    engine::TypeRegistry::Register<Util::SimpleLoadingView>();
    engine::TypeRegistry::Register<Util::SimpleToastMessageSettings>();
    engine::TypeRegistry::Register<Util::SimpleToastMessageItemView>();
    engine::TypeRegistry::Register<Util::SimpleToastMessageView>();
}

}  // namespace Halvern
