/*
 * Enters the progression half of the hospital's classes in the engine's type registry: unlocking,
 * advertising, room and staff upgrades, pharmacy and map. RegisterGameTypes calls the one function
 * here near its end, after the engine's types and the game's general ones are in. Like its caller
 * it keeps no state and passes each class as a template argument, so the list and the includes
 * above it have to be kept in step by hand.
 */
#include "game/ProgressionRegistration.h"

#include "engine/core/Reflect.h"
#include "game/ads/AdController.h"
#include "game/ads/AdPopUpZone.h"
#include "game/ads/AdUnlocker.h"
#include "game/ads/PopUpReward.h"
#include "game/ads/PopUpZone.h"
#include "game/ads/PopUpButton.h"
#include "game/ads/InterstitialTrigger.h"
#include "game/ads/AdPoint.h"
#include "game/unlock/LevelTest.h"
#include "game/unlock/UnlockTester.h"
#include "game/upgrade/RoomSlotView.h"
#include "game/upgrade/RoomUpgradeCheck.h"
#include "game/upgrade/RoomUpgradeCheckER.h"
#include "game/upgrade/RoomUpgradeView.h"
#include "game/upgrade/UpgradeERInfo.h"
#include "game/data/ScriptableListUnlockCheck.h"
#include "game/unlock/ChairUnlock.h"
#include "game/unlock/PharmacyAIUnlock.h"
#include "game/unlock/PharmacyUnlock.h"
#include "game/unlock/PharmacyUpgradeCheck.h"
#include "game/unlock/UnlockReceptionAI.h"
#include "game/map/DisplayLevelInfo.h"
#include "game/map/LevelInfo.h"
#include "game/map/MapButtonUnlock.h"
#include "game/map/MapControl.h"
#include "game/map/MapHospital.h"
#include "game/map/MapHospitalButton.h"
#include "game/map/MapZone.h"
#include "game/stars/UpdateLevelProgress.h"
#include "game/unlock/ExpansionChanges.h"
#include "game/unlock/LockedZone.h"
#include "game/unlock/OfficeFirstUnlock.h"
#include "game/unlock/ProgressionManager.h"
#include "game/unlock/UnlockCameraDirect.h"
#include "game/unlock/UnlockCheck.h"
#include "game/unlock/UnlockManager.h"
#include "game/unlock/UnlockZone.h"
#include "game/unlock/UnlockZoneAnimControl.h"
#include "game/unlock/ZoneManager.h"
#include "game/upgrade/ProgressUpgradeData.h"
#include "game/upgrade/PageSwiper.h"
#include "game/upgrade/ScreenUpgradePlayer.h"
#include "game/upgrade/UpgradeData.h"
#include "game/upgrade/UpgradeNode.h"
#include "game/upgrade/UpgradePriceData.h"
#include "game/upgrade/UpgradeTreeManager.h"
#include "game/upgrade/UpgradeTreeScriptable.h"
#include "game/upgrade/UpgradeZone.h"

namespace hospital {

// A class that is left out here still compiles, so the gap shows up when something looks the type
// up, not in the build.
void RegisterProgressionTypes() {
    using engine::TypeRegistry;
    // AdController works on this class directly: it reads CurrentCost() and calls AdSwitch() to
    // turn a pad into an ad offer.
    TypeRegistry::Register<UnlockZone>();
    TypeRegistry::Register<UnlockManager>();
    TypeRegistry::Register<UnlockZoneAnimControl>();
    TypeRegistry::Register<LockedZone>();
    TypeRegistry::Register<UnlockCheck>();
    TypeRegistry::Register<UnlockCameraDirect>();
    TypeRegistry::Register<ProgressionManager>();
    // AdController gets its most expensive pad from this class, both for the amount on the money
    // pop-up and for the zone offer.
    TypeRegistry::Register<ZoneManager>();
    TypeRegistry::Register<OfficeFirstUnlock>();
    TypeRegistry::Register<ExpansionChanges>();
    // The field and method names that go with this type come from AdController::Reflect, which
    // also covers private members such as _moneyPopUp.
    TypeRegistry::Register<AdController>();
    TypeRegistry::Register<AdPopUpZone>();
    TypeRegistry::Register<AdUnlocker>();
    // AdController::SpawnPopUp looks for this component on the object it gets from the pool; an
    // object without it is not activated.
    TypeRegistry::Register<PopUpReward>();
    TypeRegistry::Register<PopUpZone>();
    TypeRegistry::Register<PopUpButton>();
    TypeRegistry::Register<InterstitialTrigger>();
    TypeRegistry::Register<AdPoint>();
    TypeRegistry::Register<LevelTest>();
    TypeRegistry::Register<UnlockTester>();
    TypeRegistry::Register<RoomSlotView>();
    TypeRegistry::Register<RoomUpgradeCheck>();
    TypeRegistry::Register<RoomUpgradeCheckER>();
    TypeRegistry::Register<RoomUpgradeView>();
    TypeRegistry::Register<UpgradeERInfo>();
    // This list asset is registered here with the unlock classes, while the other ScriptableList
    // types are in RegisterGameTypes.
    TypeRegistry::Register<ScriptableListUnlockCheck>();
    TypeRegistry::Register<UnlockReceptionAI>();
    TypeRegistry::Register<ChairUnlock>();
    TypeRegistry::Register<PharmacyUnlock>();
    TypeRegistry::Register<PharmacyAIUnlock>();
    TypeRegistry::Register<PharmacyUpgradeCheck>();
    TypeRegistry::Register<UpdateLevelProgress>();
    TypeRegistry::Register<ProgressUpgradeData>();
    TypeRegistry::Register<UpgradePriceData>();
    // RegisterGameTypes enters ScriptableListUpgradeData before this line runs, so the list class
    // is known to the registry earlier than UpgradeData is.
    TypeRegistry::Register<UpgradeData>();
    TypeRegistry::Register<UpgradeZone>();
    TypeRegistry::Register<PageSwiper>();
    TypeRegistry::Register<ScreenUpgradePlayer>();
    TypeRegistry::Register<UpgradeTreeScriptable>();
    TypeRegistry::Register<UpgradeNode>();
    TypeRegistry::Register<UpgradeTreeManager>();
    // The map classes close the list; RegisterGameTypes goes on to the emergency types after them.
    TypeRegistry::Register<MapControl>();
    TypeRegistry::Register<MapHospital>();
    TypeRegistry::Register<LevelInfo>();
    TypeRegistry::Register<MapZone>();
    TypeRegistry::Register<MapButtonUnlock>();
    TypeRegistry::Register<MapHospitalButton>();
    TypeRegistry::Register<DisplayLevelInfo>();
}

}  // namespace hospital
