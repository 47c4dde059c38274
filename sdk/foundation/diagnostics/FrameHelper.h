#pragma once
// A frame-rate meter on unscaled time: the current, lowest and highest rates and, optionally, a
// rolling average over a ring of frames, written each frame to the screen printer's line "FPS".
// Once the ring has been filled the figures start afresh from that frame, and the change event is
// raised whenever the average has moved by 1 or more since it was last raised. Main loop only.
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"

namespace Halvern::Util {

class FrameHelper {
public:
    class _Comp : public engine::Behaviour {
        ENGINE_TYPE(_Comp, engine::Behaviour, "Halvern.Util.FrameHelper._Comp")
    public:
        static void Reflect(engine::TypeBuilder<_Comp>&) {}
        void Start() override;
        void Update() override;

    private:
        float _temp = 0;
        bool _useAvg = false;
        std::vector<float> _avgFpsList;
        int _avgIndex = 0;
        float _sumFps = 0;
    };

    static void Init(bool useAvg, int avgCount);
    static void Clear();
    static void AddOnChangeFrameListener(engine::Delegate<void(float)> listener);
    static void RemoveOnChangeFrameListener(const engine::Delegate<void(float)>& listener);
    static void RemoveallOnChangeFrameListeners();

    static bool Visible();
    static void SetVisible(bool visible);
    static float FPS();
    static float MinFPS();
    static float MaxFPS();
    static float OldAvgFPS();
    static float AvgFPS();
    static bool ValidAvgFPS();
    static _Comp* Meter();
    // Rounded to one decimal, ties to even, in the shortest form ("59.9", "60").
    static std::string Figure(float value);

    FrameHelper() = delete;
};

}  // namespace Halvern::Util
