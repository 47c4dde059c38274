/*
 * Plays a list of timed nodes against a clock that KUpdate advances while playing. Add only
 * appends and marks the list dirty; Sort puts it in time order before a step or a Seek uses it.
 * The cursor _checkingIndex splits the list into nodes already passed and nodes still to fire, and
 * OnTimeUpdate moves it forward as the clock reaches them.
 */
#include "corelib/system/KTimeMachine.h"

#include <algorithm>
#include <exception>
#include <set>

#include "corelib/system/KUpdate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace nx::corelib {

void KTimeMachine::TimeNodeAction::Trigger() {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Warning(e.what());
    } catch (...) {
        engine::Log::Warning("unknown exception in a time node");
    }
}

// Takes the callback bound to this object off KUpdate before the object is gone.
KTimeMachine::~KTimeMachine() { Pause(); }

void KTimeMachine::Play() {
    if (_isPlaying) return;
    _isPlaying = true;
    KUpdate::OnUpdate(KUpdate::Action::Bind(this, &KTimeMachine::OnTimeUpdate));
}

void KTimeMachine::Pause() {
    if (!_isPlaying) return;
    // Binds the same object and method again, relying on the result being equal to the action that
    // Play registered.
    KUpdate::RemoveUpdate(KUpdate::Action::Bind(this, &KTimeMachine::OnTimeUpdate));
    _isPlaying = false;
}

void KTimeMachine::Stop() {
    Pause();
    _currentTime = 0.f;
    // Any pending sort can wait: with the cursor at 0 no node counts as passed, so the next Sort
    // leaves it at 0.
    _checkingIndex = 0;
}

void KTimeMachine::StopAndClear() {
    Pause();
    _currentTime = 0.f;
    _checkingIndex = 0;
    _dirty = false;
    _listNotes.clear();
}

void KTimeMachine::Add(std::shared_ptr<TimeNode> node) {
    if (!node) return;
    if (_isPlaying && node->triggerTime <= _currentTime)
        engine::Log::Warning("Adding a node into the past (triggerTime < _currentTime) - it might never be triggered!");
    _listNotes.push_back(std::move(node));
    _dirty = true;
}

void KTimeMachine::Add(float time, std::function<void()> action) {
    Add(std::make_shared<TimeNodeAction>(time, std::move(action)));
}

void KTimeMachine::Sort() {
    if (!_dirty) return;
    _dirty = false;
    // The nodes before the cursor have fired; after the sort the cursor stands just past the last
    // of them, so none fires again and a new node that sorts in among them never fires.
    const std::set<const TimeNode*> passed = [&] {
        std::set<const TimeNode*> p;
        for (int i = 0; i < _checkingIndex && i < static_cast<int>(_listNotes.size()); ++i) p.insert(_listNotes[i].get());
        return p;
    }();
    std::stable_sort(_listNotes.begin(), _listNotes.end(),
                     [](const auto& a, const auto& b) { return a->triggerTime < b->triggerTime; });
    // With nodes at 1, 2 and 5 and the cursor at 2, adding one at 1.5 gives 1, 1.5, 2, 5 and moves
    // the cursor to 3.
    int cursor = 0;
    for (int i = 0; i < static_cast<int>(_listNotes.size()); ++i)
        if (passed.count(_listNotes[i].get())) cursor = i + 1;
    _checkingIndex = cursor;
}

void KTimeMachine::Seek(float time) {
    Sort();
    if (_listNotes.empty()) return;
    const int n = static_cast<int>(_listNotes.size());
    // Nodes at exactly the target time count as passed: with nodes at 1, 2 and 5, Seek(2) puts the
    // cursor at 2, so 5 fires next.
    _checkingIndex = std::clamp(_checkingIndex, 0, n);
    while (_checkingIndex > 0 && _listNotes[_checkingIndex - 1]->triggerTime > time) --_checkingIndex;
    while (_checkingIndex < n && _listNotes[_checkingIndex]->triggerTime <= time) ++_checkingIndex;
    _currentTime = time;
}

void KTimeMachine::OnTimeUpdate() {
    Sort();
    // With no nodes the clock does not advance either.
    if (_listNotes.empty()) return;
    _currentTime += engine::Time::deltaTime();
    while (_isPlaying && _checkingIndex >= 0 && _checkingIndex < static_cast<int>(_listNotes.size()) &&
           _listNotes[_checkingIndex]->triggerTime <= _currentTime) {
        // Kept alive through its callback, which may clear the list.
        const std::shared_ptr<TimeNode> node = _listNotes[_checkingIndex];
        // Advanced before the trigger, so a Seek or Stop made by the callback has the last word on
        // the cursor.
        ++_checkingIndex;
        node->Trigger();
        // A node added by the callback is placed before the next test.
        Sort();
    }
}

}  // namespace nx::corelib
