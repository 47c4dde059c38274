#pragma once
// A clock with time nodes: while it plays, the clock advances by the scaled frame time (from the
// KUpdate frame queue) and every node whose trigger time it has reached fires once, in order of
// trigger time; a long frame fires several in one step. Seek moves clock and cursor without
// firing; Stop rewinds to 0 so that every node fires again after Play.
//
// A node's callback may Seek, Stop or Pause: the step goes on from where the callback left the
// cursor (and ends when the clock no longer plays). A node added while playing at or before the
// clock warns "Adding a node into the past (triggerTime < _currentTime) - it might never be
// triggered!"; one that sorts in before a node that has fired never fires (until a Seek or Stop
// moves the cursor back), and nodes that have fired never fire again because of it. A callback
// that throws is logged as a warning and the next node still fires.
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace nx::corelib {

class KTimeMachine {
public:
    class TimeNode {
    public:
        explicit TimeNode(float time = 0.f) : triggerTime(time) {}
        virtual ~TimeNode() = default;
        virtual void Trigger() {}
        float triggerTime = 0.f;  // [Units: s]
    };

    class TimeNodeAction : public TimeNode {
    public:
        TimeNodeAction(float time, std::function<void()> a) : TimeNode(time), action(std::move(a)) {}
        void Trigger() override;
        std::function<void()> action;
    };

    KTimeMachine() = default;
    ~KTimeMachine();
    KTimeMachine(const KTimeMachine&) = delete;
    KTimeMachine& operator=(const KTimeMachine&) = delete;

    float currentTime() const { return _currentTime; }
    bool isPlaying() const { return _isPlaying; }
    int checkingIndex() const { return _checkingIndex; }
    std::size_t nodeCount() const { return _listNotes.size(); }

    void Play();
    void Pause();
    void Stop();
    void StopAndClear();

    void Add(std::shared_ptr<TimeNode> node);
    void Add(float time, std::function<void()> action);
    // The arguments are captured now.
    template <class F, class... P>
        requires(sizeof...(P) >= 1 && sizeof...(P) <= 5)
    void Add(float time, F action, P... args) {
        Add(time, std::function<void()>([action = std::move(action), tuple = std::make_tuple(std::move(args)...)] {
            std::apply(action, tuple);
        }));
    }

    void Sort();
    void Seek(float time);
    void OnTimeUpdate();

private:
    bool _dirty = false;
    bool _isPlaying = false;
    float _currentTime = 0.f;
    int _checkingIndex = 0;
    std::vector<std::shared_ptr<TimeNode>> _listNotes;
};

}  // namespace nx::corelib
