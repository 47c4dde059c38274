#include "corelib/CorelibRegistration.h"

#include "corelib/pool/KPool.h"
#include "corelib/system/KSystem.h"
#include "corelib/system/KWeb.h"
#include "corelib/utils/AutoRecycle.h"
#include "corelib/utils/TQSoundFX.h"
#include "corelib/view/KView.h"
#include "corelib/view/KViewBase.h"
#include "corelib/view/KViewButton.h"
#include "engine/core/Reflect.h"

namespace nx::corelib {

void RegisterCorelibTypes() {
    engine::TypeRegistry::Register<KSystem>();
    engine::TypeRegistry::Register<KWeb>();
    engine::TypeRegistry::Register<KView>();
    engine::TypeRegistry::Register<KViewBase>();
    engine::TypeRegistry::Register<KViewButton>();
    engine::TypeRegistry::Register<KPool>();
    engine::TypeRegistry::Register<Vellmark::Utils::TQSoundFX>();
    engine::TypeRegistry::Register<Vellmark::Utils::AutoRecycle>();
}

}  // namespace nx::corelib
