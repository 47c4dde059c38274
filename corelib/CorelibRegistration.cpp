/*
 * Hands a fixed list of component types to engine::TypeRegistry, one Register call per type, in a
 * single function that keeps no state of its own.
 */
#include "corelib/CorelibRegistration.h"

#include "corelib/file/UIImageURL.h"
#include "corelib/pool/KPool.h"
#include "corelib/sound/KMusicPlayer.h"
#include "corelib/sound/KSoundFX.h"
#include "corelib/system/KSystem.h"
#include "corelib/system/KWeb.h"
#include "corelib/utils/AutoRecycle.h"
#include "corelib/utils/TQSoundFX.h"
#include "corelib/view/KView.h"
#include "corelib/view/KViewBase.h"
#include "corelib/view/KViewButton.h"
#include "corelib/widgets/KMove.h"
#include "corelib/widgets/KParticleSystem.h"
#include "corelib/widgets/KRotate.h"
#include "corelib/widgets/KScale.h"
#include "corelib/widgets/UIProgress.h"
#include "corelib/widgets/UIStar.h"
#include "corelib/widgets/UIStarAnim.h"
#include "corelib/widgets/UITextCount.h"
#include "engine/core/Reflect.h"

namespace nx::corelib {

// The list is written by hand: a new component needs both its include above and a line here.
// Content that names a type can rely on this function for it only after the call has returned.
void RegisterCorelibTypes() {
    engine::TypeRegistry::Register<KSystem>();
    engine::TypeRegistry::Register<KWeb>();
    engine::TypeRegistry::Register<KView>();
    engine::TypeRegistry::Register<KViewBase>();
    engine::TypeRegistry::Register<KViewButton>();
    engine::TypeRegistry::Register<KPool>();
    engine::TypeRegistry::Register<KSoundFX>();
    engine::TypeRegistry::Register<KMusicPlayer>();
    engine::TypeRegistry::Register<UIImageURL>();
    engine::TypeRegistry::Register<UIProgress>();
    engine::TypeRegistry::Register<UIStar>();
    engine::TypeRegistry::Register<UIStarAnim>();
    engine::TypeRegistry::Register<UITextCount>();
    engine::TypeRegistry::Register<KMove>();
    engine::TypeRegistry::Register<KRotate>();
    engine::TypeRegistry::Register<KScale>();
    engine::TypeRegistry::Register<KParticleSystem>();
    // The last two types live in a namespace other than nx::corelib, so they are written with
    // their full names.
    engine::TypeRegistry::Register<Vellmark::Utils::TQSoundFX>();
    engine::TypeRegistry::Register<Vellmark::Utils::AutoRecycle>();
}

}  // namespace nx::corelib
