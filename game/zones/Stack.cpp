/*
 * Keeps a list of objects and a cursor (_row, _col) that names the next free slot; _nextSlot is
 * its world position. Adding takes two steps for the caller, AddToStack and NextSlot, while
 * TakeTopStack steps the cursor back itself.
 */
#include "game/zones/Stack.h"

#include "engine/core/Log.h"

namespace hospital {

void Stack::Reflect(engine::TypeBuilder<Stack>& t) {
    t.Field("_stackParent", &Stack::_stackParent)
        .Field("_stackSlots", &Stack::_stackSlots)
        .Field("_yOffset", &Stack::_yOffset);
}

void Stack::Awake() {
    if (_stackSlots.empty() || !_stackSlots.front()) {
        engine::Log::Error("Stack '" + object().name() + "' has no stack slots; objects pile at its own position");
        _nextSlot = transform().position();
        return;
    }
    _nextSlot = _stackSlots.front()->position();
}

void Stack::PlaceNextSlot() {
    // A column without a usable slot falls back to the stack's own position, still raised by the
    // layer.
    if (_col < 0 || _col >= static_cast<int>(_stackSlots.size()) || !_stackSlots[static_cast<std::size_t>(_col)]) {
        _nextSlot = transform().position() + glm::vec3(0.f, _yOffset * static_cast<float>(_row), 0.f);
        return;
    }
    _nextSlot = _stackSlots[static_cast<std::size_t>(_col)]->position() +
                glm::vec3(0.f, _yOffset * static_cast<float>(_row), 0.f);
}

void Stack::NextSlot() {
    // With three slots the cursor goes (row 0, col 2) to (row 1, col 0), one _yOffset higher.
    if (_col < static_cast<int>(_stackSlots.size()) - 1) {
        ++_col;
    } else {
        ++_row;
        _col = 0;
    }
    PlaceNextSlot();
}

void Stack::PrevSlot() {
    // The reverse wrap: with three slots, (row 1, col 0) sets col to 3 and row to 0, and the
    // decrement below gives col 2.
    if (_col == 0) {
        _col = static_cast<int>(_stackSlots.size());
        --_row;
    }
    --_col;
    PlaceNextSlot();
}

void Stack::AddToStack(engine::Object& obj) {
    _stackList.emplace_back(&obj);
    obj.transform().SetParent(_stackParent.Get(), true);
}

engine::Object* Stack::TakeTopStack() {
    if (_stackList.empty()) return nullptr;
    engine::Object* top = _stackList.back().Get();
    _stackList.pop_back();
    PrevSlot();
    // The object is still parented to the stack's parent; moving it elsewhere is up to the caller.
    return top;
}

}  // namespace hospital
