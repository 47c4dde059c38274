/*
 * Puts the engine's types into the type registry: the core object, behaviour and asset types
 * directly, then each subsystem's types through that subsystem's own Register function.
 */
#include "engine/EngineRegistration.h"

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/anim/AnimatorRegistration.h"
#include "engine/assets/Font.h"
#include "engine/assets/RenderTexture.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/camera/CameraRegistration.h"
#include "engine/data/DataRegistration.h"
#include "engine/fx/FxRegistration.h"
#include "engine/nav/NavRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/UiRegistration.h"

namespace engine {

void RegisterEngineTypes() {
    // The shared bases Behaviour and Asset are entered ahead of the subsystem calls, so types
    // deriving from them come later. A core type without a subsystem function needs its own line
    // in this block to be registered here.
    TypeRegistry::Register<Object>();
    TypeRegistry::Register<Transform>();
    TypeRegistry::Register<Behaviour>();
    TypeRegistry::Register<Asset>();
    TypeRegistry::Register<TextAsset>();
    TypeRegistry::Register<Texture2D>();
    TypeRegistry::Register<Sprite>();
    TypeRegistry::Register<Font>();
    TypeRegistry::Register<RenderTexture>();
    RegisterDataTypes();
    RegisterPhysicsTypes();
    RegisterCameraTypes();
    RegisterNavTypes();
    RegisterAnimatorTypes();
    RegisterAudioTypes();
    RegisterFxTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
}

}  // namespace engine
