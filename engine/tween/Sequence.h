#pragma once
// A timeline of tweens and callbacks that runs as one tween. Append places a tween after
// everything so far, Join at the start of the last appended one, Insert at a given time;
// callbacks fire once each time the timeline passes them going forward. A tween put into a
// sequence is run by the sequence only (it leaves the library's own list); its start value is
// read when the timeline reaches it. Sequences ease linearly unless given an ease.
// Endless tweens cannot be placed: they count as one loop (with a warning).
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence();

    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(float atSeconds, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback cb);
    Sequence& InsertCallback(float atSeconds, Callback cb);

    std::size_t size() const { return _items.size(); }

protected:
    void Render(float loopTime, int loopIndex, bool backwards) override;
    void ResetState() override;

private:
    struct Item {
        float start;
        float span;
        std::shared_ptr<Tween> tween;
    };
    struct Call {
        float at;
        Callback cb;
        bool fired = false;
    };
    bool Adopt(Tween& tween, float start);

    std::vector<Item> _items;
    std::vector<Call> _calls;
    float _lastAppendStart = 0.f;
    int _lastLoop = 0;
};

}  // namespace engine
