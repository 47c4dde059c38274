#pragma once
// The medicine nurse: sent by the pharmacy to an empty shelf, she fetches a medicine box from the
// pick-up zone (unless she still carries one), takes it to the shelf's restock zone and is free
// again where she stands. When no shelf is empty any more on her way she stops and keeps the box.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/nurses/NurseAIControl.h"

namespace hospital {

class NurseMedControl : public NurseAIControl {
    ENGINE_TYPE(NurseMedControl, NurseAIControl, "hospital.NurseMedControl")
public:
    static void Reflect(engine::TypeBuilder<NurseMedControl>& t);

    void ReturnToPost() override;
    void StopMove() override;
    void SetShelfTarget(engine::Transform* target) { _shelfTarget.Reset(target); }
    void GetStack(engine::Object& box);
    void RemoveTopStack(engine::Transform& target, std::function<void()> callback);
    void FinishTakeStack(engine::Object& box);

    bool IsCarryingStack() const { return _stackIndex != 0; }
    int StackCount() const { return _stackIndex; }
    const std::vector<engine::Ref<engine::Object>>& StackList() const { return _stackList; }

    bool MovingToShelf = false;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine DelayAddFreeNurse();
    engine::Routine MoveStackObjToPlayer(engine::Ref<engine::Object> box, engine::Ref<engine::Transform> slot);
    engine::Routine MoveStackObjToTarget(engine::Ref<engine::Object> box, engine::Ref<engine::Transform> target,
                                         std::function<void()> callback);
    void MoveCursor(float dy);

    engine::Ref<engine::Transform> _shelfTarget;
    std::vector<engine::Ref<engine::Object>> _stackList;
    int _stackIndex = 0;
    float _yOffset = 0.75f;  // [Units: m] height of one box
    engine::Ref<engine::Transform> _stackSlot;
    engine::Ref<engine::Transform> _stackSlotCursor;
};

}  // namespace hospital
