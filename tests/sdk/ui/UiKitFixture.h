#pragma once
// A world with every engine and SDK type registered, a 1000 x 2000 screen, a canvas and a
// resource folder the test fills.
#include <string>

#include "engine/EngineRegistration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "sdk/HalvernRegistration.h"
#include "tests/sdk/SdkFixture.h"

namespace sdk_testing {

class UiKitWorld : public ResourceWorld {
protected:
    void SetUp() override {
        ResourceWorld::SetUp();
        engine::RegisterEngineTypes();
        Halvern::RegisterHalvernTypes();
        engine::ui::UiScreen::Set(1000, 2000);
        canvas = &Make("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
    }

    engine::ui::RectTransform& Rect(const std::string& name, glm::vec2 size, engine::Object* parent = nullptr,
                                    glm::vec2 pivot = {0.5f, 0.5f}) {
        engine::Object& o = Make(name, parent ? parent : canvas);
        auto& rt = o.UseTransform<engine::ui::RectTransform>();
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        return rt;
    }

    engine::Object* canvas = nullptr;
};

}  // namespace sdk_testing
