#pragma once
// Objects piled on slots in layers: slot 0, 1, ... of layer 0, then the same slots _yOffset higher
// in layer 1, and so on. Taking the top object frees the last filled slot.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hospital {

class Stack : public engine::Behaviour {
    ENGINE_TYPE(Stack, engine::Behaviour, "hospital.Stack")
public:
    static void Reflect(engine::TypeBuilder<Stack>& t);

    // Appends obj and parents it to the stack's parent, keeping its world pose.
    virtual void AddToStack(engine::Object& obj);
    // Removes the top object and steps the slot back; none on an empty stack.
    engine::Object* TakeTopStack();
    void NextSlot();
    void PrevSlot();

    int Count() const { return static_cast<int>(_stackList.size()); }
    glm::vec3 NextSlotPosition() const { return _nextSlot; }
    int Row() const { return _row; }
    int Col() const { return _col; }

protected:
    void Awake() override;

    std::vector<engine::Ref<engine::Object>> _stackList;
    engine::Ref<engine::Transform> _stackParent;
    std::vector<engine::Ref<engine::Transform>> _stackSlots;  // [Limit: at least one]
    glm::vec3 _nextSlot{0.f};
    int _row = 0;
    int _col = 0;
    float _yOffset = 0.15f;  // [Units: m] height of one layer

private:
    void PlaceNextSlot();
};

}  // namespace hospital
