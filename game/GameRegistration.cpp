/*
 * Enters the hospital game's own components and data assets in the engine's type registry, so that
 * the game's content can refer to them by name. One function does it all in a single pass: the
 * engine's UI and data types first, then a parser that belongs to a separate registry, then the
 * game's classes group by group, and at the end two further functions that add the progression and
 * emergency types. It keeps no state of its own and returns nothing. A caller needs just this one
 * entry point, and has to run it before content that names these types is loaded.
 */
#include "game/GameRegistration.h"
#include "game/ProgressionRegistration.h"
#include "game/camera/CameraControl.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraMove.h"
#include "game/camera/LookAtCam.h"
#include "game/camera/LookAtCamera.h"
#include "game/common/DispatchUtils.h"
#include "game/data/EventListenerTransform.h"
#include "game/data/IllnessData.h"
#include "game/data/LevelData.h"
#include "game/data/LevelPatientData.h"
#include "game/data/ListSceneRefData.h"
#include "game/data/MoneyData.h"
#include "game/data/SceneRefData.h"
#include "game/data/ScriptableEventTransform.h"
#include "game/data/ScriptableEventTransformInt.h"
#include "game/data/ScriptableEventTransformTarget.h"
#include "game/data/ScriptableListFloat.h"
#include "game/data/ScriptableListInt.h"
#include "game/data/ScriptableListTransform.h"
#include "game/data/ScriptableListUpgradeData.h"
#include "game/data/UnlockData.h"
#include "game/emergency/EmergencyRegistration.h"
#include "game/hud/AlertManager.h"
#include "game/hud/ArrowControl.h"
#include "game/hud/ArrowManager.h"
#include "game/hud/ArrowObject.h"
#include "game/hud/IsNextObject.h"
#include "game/hud/ObjectArrowControl.h"
#include "game/hud/SideButton.h"
#include "game/hud/UIManager.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/MoneyManager.h"
#include "game/managers/PatientManager.h"
#include "game/managers/PlayerManager.h"
#include "game/managers/PoolManager.h"
#include "game/managers/SceneLoader.h"
#include "game/managers/SettingsManager.h"
#include "game/managers/StatController.h"
#include "game/managers/UpgradeManager.h"
#include "game/nurses/DoctorOffice.h"
#include "game/nurses/NurseAIAnimControl.h"
#include "game/nurses/NurseAIControl.h"
#include "game/nurses/NurseUpgradeCheck.h"
#include "game/patients/MissingLimbAnimControl.h"
#include "game/patients/PatientAnimControl.h"
#include "game/patients/PatientControl.h"
#include "game/patients/PatientSkinPicker.h"
#include "game/player/PlayerAnimControl.h"
#include "game/player/PlayerControl.h"
#include "game/player/StackObject.h"
#include "game/ui/ButtonAnimation.h"
#include "game/ui/DecorAnimControl.h"
#include "game/ui/DisplayTime.h"
#include "game/ui/GameVersion.h"
#include "game/ui/RateUsControl.h"
#include "game/ui/SettingsPanelControl.h"
#include "game/ui/SettingsToggle.h"
#include "game/ui/SkellyProp.h"
#include "game/ui/TransitionAnimEventController.h"
#include "game/ui/UniversalCanvas.h"
#include "game/ui/UpgradeCheck.h"
#include "game/ui/UpgradeOptionHandler.h"
#include "game/zones/Bed.h"
#include "game/zones/BedMultiple.h"
#include "game/zones/BedMultipleZone.h"
#include "game/zones/BedZone.h"
#include "game/zones/Chair.h"
#include "game/zones/GaugeZone.h"
#include "game/zones/MoneyStack.h"
#include "game/zones/MoneyStackBegin.h"
#include "game/zones/MoneyZone.h"
#include "game/zones/ReceptionAI.h"
#include "game/zones/ReceptionDesk.h"
#include "game/statics/Parser.h"
#include "game/zones/ReceptionZone.h"
#include "game/zones/Stack.h"
#include "game/zones/TrashZone.h"
#include "game/zones/Zone.h"
#include "game/zones/ZoneCollider.h"

#include "engine/core/Reflect.h"
#include "engine/data/DataRegistration.h"
#include "engine/ui/UiRegistration.h"
#include "sdk/services/app/ParserRegistry.h"

namespace hospital {

// Each call hands the registry a class as a template argument and nothing else, so the class must
// be declared by one of the includes above. A class that is renamed or deleted therefore stops the
// build here, but a new class that nobody adds compiles without a word and is simply not known to
// the registry. Adding a component means two edits: its include and its line in the fitting group.
void RegisterGameTypes() {
    using engine::TypeRegistry;
    // The game's content names the engine's UI and shared-variable types too.
    engine::RegisterUiTypes();
    // Engine types go in ahead of the game's, so they are already known when the first hospital
    // class is entered.
    engine::RegisterDataTypes();
    // The parser goes to ParserRegistry, not TypeRegistry, and is entered as a name with a
    // factory. The key comes from the class's own kTypeName, so it is spelled in one place. The
    // lambda captures nothing and builds a new Parser on each call, handing shared ownership to
    // whoever asked.
    Halvern::ParserRegistry::Register(Halvern::Statics::Parser::kTypeName,
                                      [] { return std::make_shared<Halvern::Statics::Parser>(); });

    // Data classes come first among the game's types. UpgradeData and ScriptableListUnlockCheck
    // are not in this group: RegisterProgressionTypes adds them further down.
    TypeRegistry::Register<IllnessData>();
    TypeRegistry::Register<LevelPatientData>();
    TypeRegistry::Register<LevelData>();
    TypeRegistry::Register<MoneyData>();
    TypeRegistry::Register<SceneRefData>();
    TypeRegistry::Register<UnlockData>();
    // Each element type has its own list class, and each list class needs its own line, because a
    // Register call names exactly one class.
    TypeRegistry::Register<ScriptableListFloat>();
    TypeRegistry::Register<ScriptableListInt>();
    TypeRegistry::Register<ScriptableListUpgradeData>();
    TypeRegistry::Register<ListSceneRefData>();
    TypeRegistry::Register<ScriptableListTransform>();
    TypeRegistry::Register<ScriptableEventTransform>();
    TypeRegistry::Register<ScriptableEventTransformInt>();
    TypeRegistry::Register<ScriptableEventTransformTarget>();
    TypeRegistry::Register<EventListenerTransform>();

    TypeRegistry::Register<SceneLoader>();
    TypeRegistry::Register<UniversalCanvas>();
    TypeRegistry::Register<TransitionAnimEventController>();
    TypeRegistry::Register<GameManager>();
    TypeRegistry::Register<LevelManager>();
    // AdController asks this class for its money and boost pop-up intervals in Start, and stays
    // with its own defaults of 90 and 60 seconds when there is no instance.
    TypeRegistry::Register<StatController>();
    // AdController takes its floor pop-ups from this pool by the keys "MoneyPopUp" and
    // "BoostPopUp".
    TypeRegistry::Register<PoolManager>();
    TypeRegistry::Register<MoneyManager>();
    TypeRegistry::Register<UpgradeManager>();
    TypeRegistry::Register<UIManager>();
    TypeRegistry::Register<UpgradeOptionHandler>();
    TypeRegistry::Register<GameVersion>();
    TypeRegistry::Register<DisplayTime>();

    TypeRegistry::Register<AudioManager>();
    TypeRegistry::Register<SettingsManager>();
    // Ad rewards end here: AdController pays money into this class, switches the speed boost
    // through it, and compares its total with a pad's cost before offering that pad for an ad.
    TypeRegistry::Register<PlayerManager>();
    TypeRegistry::Register<StackObject>();
    TypeRegistry::Register<PlayerControl>();
    TypeRegistry::Register<PlayerAnimControl>();
    TypeRegistry::Register<ZoneCollider>();
    TypeRegistry::Register<Zone>();
    TypeRegistry::Register<GaugeZone>();
    TypeRegistry::Register<Stack>();
    TypeRegistry::Register<MoneyStack>();
    TypeRegistry::Register<MoneyZone>();
    TypeRegistry::Register<TrashZone>();
    TypeRegistry::Register<Bed>();
    TypeRegistry::Register<BedMultiple>();
    TypeRegistry::Register<Chair>();
    TypeRegistry::Register<BedZone>();
    TypeRegistry::Register<BedMultipleZone>();
    TypeRegistry::Register<ReceptionDesk>();
    TypeRegistry::Register<ReceptionZone>();
    TypeRegistry::Register<PatientControl>();
    TypeRegistry::Register<PatientAnimControl>();
    TypeRegistry::Register<PatientSkinPicker>();
    TypeRegistry::Register<MissingLimbAnimControl>();
    TypeRegistry::Register<PatientManager>();
    TypeRegistry::Register<NurseAIControl>();
    TypeRegistry::Register<NurseAIAnimControl>();
    TypeRegistry::Register<DoctorOffice>();
    TypeRegistry::Register<NurseUpgradeCheck>();
    TypeRegistry::Register<DispatchUtils>();
    TypeRegistry::Register<CameraManager>();
    TypeRegistry::Register<ArrowObject>();
    TypeRegistry::Register<ArrowManager>();
    TypeRegistry::Register<ArrowControl>();
    TypeRegistry::Register<AlertManager>();
    TypeRegistry::Register<SideButton>();
    TypeRegistry::Register<ObjectArrowControl>();
    TypeRegistry::Register<IsNextObject>();
    TypeRegistry::Register<MoneyStackBegin>();
    TypeRegistry::Register<ReceptionAI>();
    TypeRegistry::Register<SettingsToggle>();
    TypeRegistry::Register<SettingsPanelControl>();
    TypeRegistry::Register<CameraControl>();
    TypeRegistry::Register<CameraMove>();
    TypeRegistry::Register<LookAtCamera>();
    TypeRegistry::Register<LookAtCam>();
    TypeRegistry::Register<ButtonAnimation>();
    TypeRegistry::Register<RateUsControl>();
    TypeRegistry::Register<DecorAnimControl>();
    TypeRegistry::Register<SkellyProp>();
    TypeRegistry::Register<UpgradeCheck>();
    // The progression types are listed in a function of their own, AdController and UnlockZone
    // among them. Calling it from here keeps RegisterGameTypes the single entry point, so a caller
    // must not have to remember the second list.
    RegisterProgressionTypes();
    // The emergency types follow the same pattern; a new type of either group belongs in that
    // group's function, not in the list above.
    RegisterEmergencyTypes();
}

}  // namespace hospital
