/*
 * Turns the device's safe area into anchor ratios that all fitters share. The first fitter to run
 * LateUpdate in a frame reads the device; the others find the time stamp already taken. When the
 * area or screen size differs from the stored one, the ratios are recomputed and stamped, and each
 * fitter compares that stamp with its own to decide whether to call Apply.
 */
#include "sdk/foundation/ui/widgets/SafeAreaFitter.h"

#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"

namespace Halvern::UI::Util {
namespace {

struct State {
    double stampUpdate = -1;
    double stampCalc = -1;
    engine::SafeArea safeArea{0, 0, 0, 0};
    float width = 0.f, height = 0.f;
    glm::vec2 ratioMin{0.f}, ratioMax{0.f};
    int reads = 0;
};
engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

bool Has(AreaType set, AreaType flag) { return (static_cast<int>(set) & static_cast<int>(flag)) != 0; }

}  // namespace

int SafeAreaFitter::ReadCount() { return TheState().reads; }
glm::vec2 SafeAreaFitter::RatioMin() { return TheState().ratioMin; }
glm::vec2 SafeAreaFitter::RatioMax() { return TheState().ratioMax; }

void SafeAreaFitter::Awake() { rectTransform.Reset(dynamic_cast<engine::ui::RectTransform*>(&transform())); }

void SafeAreaFitter::LateUpdate() {
    State& s = TheState();
    const double stamp = engine::Time::unscaledTime();
    if (stamp > s.stampUpdate) {
        s.stampUpdate = stamp;
        ++s.reads;
        const engine::SafeArea area = engine::Device::safeArea();
        const float w = static_cast<float>(engine::Device::screenWidth()), h = static_cast<float>(engine::Device::screenHeight());
        if (!(area == s.safeArea && w == s.width && h == s.height)) {
            s.safeArea = area;
            s.width = w;
            s.height = h;
            s.stampCalc = stamp;
            if (w > 0.f && h > 0.f) {
                s.ratioMin = {area.x / w, area.y / h};
                // Ratios are fractions of the screen: on a height of 2000, an area with y 100 and
                // height 1800 gives 0.05 to 0.95.
                s.ratioMax = {(area.x + area.width) / w, (area.y + area.height) / h};
            } else {
                s.ratioMin = glm::vec2(0.f);
                s.ratioMax = glm::vec2(1.f);
            }
        }
    }
    // A fitter created later still has stampSet at -1, so it picks up the existing ratios on its
    // first LateUpdate. Changing `type` or `isOuter` afterwards has no effect until the next
    // recalculation.
    if (stampSet < s.stampCalc) {
        stampSet = stamp;
        Apply();
    }
}

void SafeAreaFitter::Apply() {
    engine::ui::RectTransform* rt = rectTransform.Get();
    if (!rt) return;
    const State& s = TheState();
    glm::vec2 min, max;
    if (!isOuter) {
        min = {Has(type, AreaType::Left) ? s.ratioMin.x : 0.f, Has(type, AreaType::Bottom) ? s.ratioMin.y : 0.f};
        max = {Has(type, AreaType::Right) ? s.ratioMax.x : 1.f, Has(type, AreaType::Top) ? s.ratioMax.y : 1.f};
    } else {
        // Both edges give the safe span itself, one edge gives the strip beyond it, and neither
        // gives the full range. With ratios 0.05 and 0.95, Bottom alone yields 0 to 0.05 and Top
        // alone 0.95 to 1.
        auto span = [](bool lo, bool hi, float rmin, float rmax, float& a, float& b) {
            if (lo && hi) a = rmin, b = rmax;
            else if (lo) a = 0.f, b = rmin;
            else if (hi) a = rmax, b = 1.f;
            else a = 0.f, b = 1.f;
        };
        span(Has(type, AreaType::Left), Has(type, AreaType::Right), s.ratioMin.x, s.ratioMax.x, min.x, max.x);
        span(Has(type, AreaType::Bottom), Has(type, AreaType::Top), s.ratioMin.y, s.ratioMax.y, min.y, max.y);
    }
    // Only the anchors move: the offsets stay.
    const glm::vec2 offMin = rt->offsetMin(), offMax = rt->offsetMax();
    rt->SetAnchors(min, max);
    rt->SetOffsetMin(offMin);
    rt->SetOffsetMax(offMax);
}

}  // namespace Halvern::UI::Util
