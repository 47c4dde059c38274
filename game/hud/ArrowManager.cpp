/*
 * Lends pooled arrows to targets and decides which one is current. Both Create methods get their
 * arrow from TakeArrow, store it as important or optional, and call ChooseCurrent; both Remove
 * methods drop the stored reference first, then return the object to the pool and choose again.
 * _currentArrow is therefore derived from the other two fields and must be recomputed after every
 * change to them. ArrowControl reads the result to aim its pointer.
 */
#include "game/hud/ArrowManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/hud/ArrowObject.h"
#include "game/managers/PoolManager.h"

namespace hospital {

void ArrowManager::Reflect(engine::TypeBuilder<ArrowManager>& t) {
    t.Method("RemoveCurrentArrow", &ArrowManager::RemoveCurrentArrow)
        .Method("TurnOnArrowOnObject", &ArrowManager::TurnOnArrowOnObject)
        .Method("TurnOffArrowOnObject", &ArrowManager::TurnOffArrowOnObject);
}

ArrowObject* ArrowManager::TakeArrow(engine::Transform& obj, bool keepWorld) {
    auto* pool = PoolManager::Instance();
    engine::Object* o = pool ? pool->GetObject(kArrowPool) : nullptr;
    if (!o) return nullptr;
    auto* arrow = o->GetComponent<ArrowObject>();
    if (!arrow) {
        engine::Log::Error("ArrowManager: the pool 'Arrow' hands out objects without an arrow");
        // The object was already taken from the pool, so it is handed back before failing;
        // otherwise each failed call would use up one more.
        pool->ReturnObject(*o);
        return nullptr;
    }
    // The local position is overwritten on the next line, so keepWorld cannot affect where the
    // arrow hangs, only the rest of its transform.
    o->transform().SetParent(&obj, keepWorld);
    o->transform().SetLocalPosition(glm::vec3(0.f, 4.f, 0.f));
    arrow->SetObject(&obj);
    return arrow;
}

void ArrowManager::Return(ArrowObject* arrow) {
    if (!arrow) return;
    if (auto* pool = PoolManager::Instance()) pool->ReturnObject(arrow->object());
}

void ArrowManager::ChooseCurrent() {
    // Empty references are dropped first, so that back() yields a live arrow. With optional arrows
    // A and B and an important C, C is current; once C is removed, B is, and after B, A.
    std::erase_if(_optionalArrows, [](const engine::Ref<ArrowObject>& a) { return !a; });
    if (_importantArrow) _currentArrow = _importantArrow;
    else if (!_optionalArrows.empty()) _currentArrow = _optionalArrows.back();
    else _currentArrow.Reset();
}

void ArrowManager::CreateImportantArrow(engine::Transform& obj) {
    // The new arrow is taken before the old one is returned, so when the pool has none to give,
    // the present important arrow stays in place.
    ArrowObject* arrow = TakeArrow(obj, true);
    if (!arrow) return;
    // The arrow it replaces goes back to its pool.
    Return(_importantArrow.Get());
    _importantArrow.Reset(arrow);
    ChooseCurrent();
}

engine::Object* ArrowManager::CreateOptionalArrow(engine::Transform& obj) {
    ArrowObject* arrow = TakeArrow(obj, false);
    if (!arrow) return nullptr;
    _optionalArrows.emplace_back(arrow);
    ChooseCurrent();
    return &arrow->object();
}

void ArrowManager::RemoveOptionalArrow(engine::Object* arrowObject) {
    if (!arrowObject) return;
    auto* arrow = arrowObject->GetComponent<ArrowObject>();
    auto it = std::find_if(_optionalArrows.begin(), _optionalArrows.end(),
                           [&](const engine::Ref<ArrowObject>& a) { return a.Get() == arrow; });
    // Not held (already removed): returning it again would hand it out twice.
    if (it == _optionalArrows.end()) return;
    _optionalArrows.erase(it);
    Return(arrow);
    ChooseCurrent();
}

void ArrowManager::RemoveCurrentArrow() {
    // The pointer is copied out because the references to it are cleared before it is returned. It
    // may be held as important or as optional, so both holders are checked.
    ArrowObject* current = _currentArrow.Get();
    if (!current) return;
    if (_importantArrow.Get() == current) _importantArrow.Reset();
    std::erase_if(_optionalArrows, [&](const engine::Ref<ArrowObject>& a) { return a.Get() == current; });
    Return(current);
    ChooseCurrent();
}

void ArrowManager::TurnOnArrowOnObject() {
    if (auto* a = _currentArrow.Get(); a && !a->object().activeSelf()) a->object().SetActive(true);
}

// Only hides the object: the arrow stays current and keeps its target, so TurnOnArrowOnObject can
// show it again.
void ArrowManager::TurnOffArrowOnObject() {
    if (auto* a = _currentArrow.Get(); a && a->object().activeSelf()) a->object().SetActive(false);
}

}  // namespace hospital
