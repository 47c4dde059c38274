/*
 * Keeps keyed text lines and turns them into a list of texts to draw on each GUI pass. Callers
 * fetch a handler by key from the singleton and write into it; the drawing component reads the
 * same handlers back through Instance() when Layout runs. Switching the screen off destroys the
 * component's object but keeps the handlers, so their lines are there again when it is switched
 * on.
 */
#include "sdk/foundation/diagnostics/ScreenLogPrinter.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "sdk/foundation/diagnostics/PrinterHandler.h"
#include "sdk/foundation/settings/BuildSetting.h"

namespace Halvern::Util {

namespace {

struct State {
    std::unique_ptr<ScreenLogPrinter> inst;
};
engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

constexpr float kShadowOffsets[4][2] = {{-2, -2}, {-2, 2}, {2, -2}, {2, 2}};
const engine::Color kColors[6] = {
    {1.f, 235.f / 255.f, 4.f / 255.f, 1.f}, {0, 1, 1, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}, {0, 0, 1, 1},
};

}  // namespace

ScreenLogPrinter& ScreenLogPrinter::Instance() {
    auto& s = TheState();
    // The instance is stored before Init runs, so a call to Instance() from within Init would find
    // it instead of building a second one.
    if (!s.inst) {
        s.inst = std::make_unique<ScreenLogPrinter>();
        s.inst->Init();
    }
    return *s.inst;
}

void ScreenLogPrinter::Init() {
    if (BuildSetting::IS_DEV()) CreatePrinter();
}

void ScreenLogPrinter::SetUseDebugLogScreen(bool use) {
    if (use == _useDebugLogScreen) return;
    // Set before CreatePrinter, which does nothing while the flag is false.
    _useDebugLogScreen = use;
    if (use) CreatePrinter();
    else DestroyPrinter();
}

IPrinterHandler& ScreenLogPrinter::GetPrinterHandler(const std::string& key) {
    auto it = _handlerSet.find(key);
    if (it != _handlerSet.end()) return *it->second;
    // The map owns each handler on the heap, so the returned reference and the pointer in
    // _handlers stay valid when the map rehashes. The vector is needed because an unordered map
    // does not keep the order of first requests.
    auto made = std::make_unique<PrinterHandler>(key);
    IPrinterHandler& ref = *made;
    _handlerSet.emplace(key, std::move(made));
    _handlers.push_back(&ref);
    return ref;
}

void ScreenLogPrinter::CreatePrinter() {
    if (_printer || !_useDebugLogScreen) return;
    engine::World& world = engine::World::Get();
    engine::Object& o = world.CreateObject("DISDebugScreenPrinter");
    world.DontDestroyOnLoad(o);
    _printer.Reset(&o.AddComponent<_Printer>());
}

void ScreenLogPrinter::DestroyPrinter() {
    if (_printer) engine::Destroy(_printer->object());
    _printer.Reset();
}

std::vector<ScreenLogPrinter::DrawnText> ScreenLogPrinter::_Printer::Layout(float screenWidth, float screenHeight,
                                                                            const engine::Rect& safeArea) const {
    std::vector<DrawnText> out;
    const ScreenLogPrinter& p = Instance();
    if (!p._useDebugLogScreen || p._handlers.empty()) return out;
    const bool full = std::fabs(safeArea.height - screenHeight) <= 1e-5f * std::max(1.f, screenHeight);
    // The safe area counts y from the bottom and the lines count from the top, so the upper inset
    // is worked out here. A screen 2000 high with a safe area at y 100 and height 1800 gives 2000
    // - 100 - 1800 + 15 = 115.
    const float top = full ? 15.f : screenHeight - safeArea.y - safeArea.height + 15.f;
    for (std::size_t i = 0; i < p._handlers.size(); ++i) {
        const IPrinterHandler& h = *p._handlers[i];
        const std::string text = "[" + h.Key() + "] " + h.Log();
        const float y = top + screenHeight * 0.025f * static_cast<float>(i);
        const float w = screenWidth * 0.1f, hgt = screenHeight * 0.02f;
        for (const auto& o : kShadowOffsets) out.push_back({text, {15.f + o[0], y + o[1], w, hgt}, engine::Color::Black()});
        // Added after its shadows so that it lies over them. The colours wrap, so the seventh line
        // (i = 6) takes the first one again.
        out.push_back({text, {15.f, y, w, hgt}, kColors[i % 6]});
    }
    return out;
}

std::vector<ScreenLogPrinter::DrawnText> ScreenLogPrinter::_Printer::OnGUI() const {
    const auto area = engine::Device::safeArea();
    return Layout(static_cast<float>(engine::Device::screenWidth()), static_cast<float>(engine::Device::screenHeight()),
                  engine::Rect(area.x, area.y, area.width, area.height));
}

}  // namespace Halvern::Util
