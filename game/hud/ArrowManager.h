#pragma once
// Guidance arrows: at most one important arrow and any number of optional ones, each an object of
// the pool "Arrow" hung 4 above its target. The current arrow is the important one when there is
// one, else the last optional one, else none. Every arrow goes back to its pool exactly once: a
// replaced important arrow too, and removing an arrow that is not held does nothing.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/Singleton.h"

namespace hospital {

class ArrowObject;

class ArrowManager : public Singleton<ArrowManager> {
    ENGINE_TYPE(ArrowManager, Singleton<ArrowManager>, "hospital.ArrowManager")
public:
    static constexpr const char* kArrowPool = "Arrow";
    static void Reflect(engine::TypeBuilder<ArrowManager>& t);

    ArrowObject* CurrentArrow() const { return _currentArrow.Get(); }
    ArrowObject* ImportantArrow() const { return _importantArrow.Get(); }
    int OptionalCount() const { return static_cast<int>(_optionalArrows.size()); }

    void CreateImportantArrow(engine::Transform& obj);
    // The arrow's object, to be given back to RemoveOptionalArrow; none without an arrow pool.
    engine::Object* CreateOptionalArrow(engine::Transform& obj);
    void RemoveOptionalArrow(engine::Object* arrow);
    void RemoveCurrentArrow();
    void TurnOnArrowOnObject();
    void TurnOffArrowOnObject();

private:
    ArrowObject* TakeArrow(engine::Transform& obj, bool keepWorld);
    void Return(ArrowObject* arrow);
    void ChooseCurrent();

    engine::Ref<ArrowObject> _currentArrow;
    engine::Ref<ArrowObject> _importantArrow;
    std::vector<engine::Ref<ArrowObject>> _optionalArrows;
};

}  // namespace hospital
