#pragma once
// Lines of developer figures drawn on the screen ("[key] text"), one per key, in the order the
// keys were first asked for. The drawing object "DISDebugScreenPrinter" (kept across scene loads)
// exists only in development builds and while the screen is in use. Main loop only.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "sdk/foundation/diagnostics/IPrinterHandler.h"

namespace Halvern::Util {

class ScreenLogPrinter {
public:
    // What one GUI pass draws: each line four times in black at the shadow offsets, then in its
    // colour.
    struct DrawnText {
        std::string text;
        engine::Rect rect;
        engine::Color color;
    };

    // The drawing component.
    class _Printer : public engine::Behaviour {
        ENGINE_TYPE(_Printer, engine::Behaviour, "Halvern.Util.ScreenLogPrinter._Printer")
    public:
        static void Reflect(engine::TypeBuilder<_Printer>&) {}
        static constexpr int kFontSize = 25;
        // The draw list of one pass for a screen of this size and safe area.
        std::vector<DrawnText> Layout(float screenWidth, float screenHeight, const engine::Rect& safeArea) const;
        // The pass for the current screen.
        std::vector<DrawnText> OnGUI() const;
    };

    static ScreenLogPrinter& Instance();
    void Init();
    bool UseDebugLogScreen() const { return _useDebugLogScreen; }
    void SetUseDebugLogScreen(bool use);
    IPrinterHandler& GetPrinterHandler(const std::string& key);
    const std::vector<IPrinterHandler*>& Handlers() const { return _handlers; }
    void CreatePrinter();
    void DestroyPrinter();
    _Printer* Printer() const { return _printer.Get(); }

private:
    engine::Ref<_Printer> _printer;
    bool _useDebugLogScreen = true;
    std::unordered_map<std::string, std::unique_ptr<IPrinterHandler>> _handlerSet;
    std::vector<IPrinterHandler*> _handlers;
};

}  // namespace Halvern::Util
