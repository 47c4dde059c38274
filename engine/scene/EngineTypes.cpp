/*
 * Registers the engine's types in one call: the five core ones directly, the others through one
 * function per module. A type added to a module goes into that module's function; a new module
 * needs its own function called from here.
 */
#include "engine/scene/EngineTypes.h"

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/anim/AnimatorTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/fx/FxTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes() {
    TypeRegistry::Register<Object>();
    TypeRegistry::Register<Transform>();
    TypeRegistry::Register<Behaviour>();
    TypeRegistry::Register<Asset>();
    TypeRegistry::Register<TextAsset>();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterNavTypes();
    RegisterAnimatorTypes();
    RegisterAudioTypes();
    RegisterFxTypes();
    RegisterUiTypes();
}

}  // namespace engine
