/*
 * Registers the component types of the emergency room, its patients and nurses, and the pharmacy
 * with the engine's TypeRegistry. RegisterEmergencyTypes is one flat list of calls: it takes no
 * input, returns nothing and creates no components itself. The type names and bases come from the
 * ENGINE_TYPE line in a class's header, and the serialized fields from its static Reflect. A new
 * component of this group follows the same pattern, with its header included here and its own
 * Register line.
 */
#include "game/emergency/EmergencyRegistration.h"

#include "engine/core/Reflect.h"
#include "game/emergency/AmbulanceControl.h"
#include "game/emergency/AttachBed.h"
#include "game/emergency/BedAttachZone.h"
#include "game/emergency/BedDeliverZone.h"
#include "game/emergency/BedER.h"
#include "game/emergency/BedERZone.h"
#include "game/emergency/BedReturnZone.h"
#include "game/emergency/CorpseCleanerControl.h"
#include "game/emergency/CritPatientWarning.h"
#include "game/emergency/DeathTimer.h"
#include "game/emergency/ERManager.h"
#include "game/emergency/PatientDerma.h"
#include "game/emergency/PatientER.h"
#include "game/emergency/PatientElect.h"
#include "game/emergency/PatientFacial.h"
#include "game/emergency/PatientFrozen.h"
#include "game/emergency/PatientNoLimb.h"
#include "game/emergency/PatientPregnant.h"
#include "game/emergency/PatientSurgery.h"
#include "game/emergency/PatientToilet.h"
#include "game/nurses/NurseAmbulanceControl.h"
#include "game/nurses/NurseERControl.h"
#include "game/nurses/NurseExtraControl.h"
#include "game/nurses/NurseMedControl.h"
#include "game/nurses/NurseTransferControl.h"
#include "game/pharmacy/DrugDeliverZone.h"
#include "game/pharmacy/DrugShelf.h"
#include "game/pharmacy/DrugZone.h"
#include "game/pharmacy/PharmacyManager.h"
#include "game/pharmacy/PharmacyZone.h"
#include "game/zones/ExtraNurseZone.h"

namespace hospital {

// Register is a template instantiated with the class itself, which is why the headers above are
// needed even though no member is used here.
void RegisterEmergencyTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<ERManager>();
    TypeRegistry::Register<AmbulanceControl>();
    TypeRegistry::Register<AttachBed>();
    TypeRegistry::Register<BedER>();
    TypeRegistry::Register<DeathTimer>();
    TypeRegistry::Register<CritPatientWarning>();
    TypeRegistry::Register<BedERZone>();
    TypeRegistry::Register<BedAttachZone>();
    TypeRegistry::Register<BedDeliverZone>();
    TypeRegistry::Register<BedReturnZone>();
    TypeRegistry::Register<CorpseCleanerControl>();
    // PatientER comes before the patient classes derived from it, such as PatientDerma and
    // PatientElect, whose ENGINE_TYPE lines name it as their base. Adding a new patient type below
    // this line keeps the base registered first.
    TypeRegistry::Register<PatientER>();
    TypeRegistry::Register<PatientDerma>();
    TypeRegistry::Register<PatientElect>();
    TypeRegistry::Register<PatientFacial>();
    TypeRegistry::Register<PatientFrozen>();
    TypeRegistry::Register<PatientNoLimb>();
    TypeRegistry::Register<PatientPregnant>();
    TypeRegistry::Register<PatientSurgery>();
    TypeRegistry::Register<PatientToilet>();
    TypeRegistry::Register<NurseAmbulanceControl>();
    TypeRegistry::Register<NurseERControl>();
    TypeRegistry::Register<NurseTransferControl>();
    TypeRegistry::Register<NurseExtraControl>();
    TypeRegistry::Register<ExtraNurseZone>();
    TypeRegistry::Register<NurseMedControl>();
    TypeRegistry::Register<PharmacyManager>();
    TypeRegistry::Register<DrugShelf>();
    TypeRegistry::Register<PharmacyZone>();
    TypeRegistry::Register<DrugZone>();
    TypeRegistry::Register<DrugDeliverZone>();
}

}  // namespace hospital
