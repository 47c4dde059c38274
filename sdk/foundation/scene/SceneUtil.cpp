/*
 * Clears the active objects ahead of a single-mode scene load. Each one is switched off and the
 * roots are moved into the active scene, so that the load takes them down with it. The runner is
 * skipped, while what lies under the app is swept too and its children are switched on again
 * afterwards. Prepare must finish before the load is asked for.
 */
#include "sdk/foundation/scene/SceneUtil.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "sdk/foundation/update/UpdateService.h"
#include "sdk/services/app/App.h"

namespace Halvern::Util {

namespace {

// The walk starts at the object's own transform, so root counts as under itself. A null root
// matches nothing, which is how a null skip spares no object.
bool Under(const engine::Object& o, const engine::Object* root) {
    if (!root) return false;
    for (const engine::Transform* t = &o.transform(); t; t = t->parent())
        if (&t->object() == root) return true;
    return false;
}

// The active objects, listed before any is touched.
std::vector<engine::Ref<engine::Object>> ActiveObjects() {
    std::vector<engine::Ref<engine::Object>> out;
    for (engine::Object* o : engine::World::Get().AllObjects())
        if (o->activeInHierarchy()) out.emplace_back(o);
    return out;
}

void Cancel(const engine::Object* skip, std::vector<engine::Ref<engine::Object>>* deactivatedOfApp,
            const engine::Object* app) {
    engine::World& world = engine::World::Get();
    engine::Scene* active = world.ActiveScene();
    for (auto& ref : ActiveObjects()) {
        engine::Object* o = ref.Get();
        if (!o || Under(*o, skip)) continue;
        // The own flag has to be read before SetActive clears it. The list was made beforehand, so
        // children of an object switched off a moment ago still come up here and lose their own
        // flags as well; each is recorded so that Prepare can set it again.
        if (deactivatedOfApp && Under(*o, app) && o->activeSelf()) deactivatedOfApp->push_back(ref);
        o->SetActive(false);
        if (!o->transform().parent() && active) world.MoveObjectToScene(*o, *active);
    }
}

void Prepare() {
    const App* app = App::singleton();
    const engine::Object* appObject = app ? &app->object() : nullptr;
    const UpdateService* runner = UpdateService::instance();
    std::vector<engine::Ref<engine::Object>> ofApp;
    Cancel(runner ? &runner->object() : nullptr, &ofApp, appObject);
    App::RegistDontDestroy();
    for (auto& o : ofApp)
        if (o && o.Get() != appObject) o->SetActive(true);
    UpdateService::EnsureRunner();
}

}  // namespace

// With nothing to skip and nothing recorded, the app and the runner are swept like the rest and
// are not switched on again.
void SceneUtil::CancelDontDestroyObject() { Cancel(nullptr, nullptr, nullptr); }

void SceneUtil::LoadSceneCompletely(std::string_view name) {
    Prepare();
    engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Single);
}

void SceneUtil::LoadSceneCompletely(int idx) {
    Prepare();
    engine::SceneManager::LoadScene(idx, engine::LoadSceneMode::Single);
}

}  // namespace Halvern::Util
