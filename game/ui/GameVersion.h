/*
 * Writes the version text a single time, in Awake, so nothing is refreshed per frame; if no text
 * is assigned, the call does nothing.
 */
#pragma once
// Shows "version " and the application's version when it wakes.
#include "engine/core/Behaviour.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"

namespace hospital {

class GameVersion : public engine::Behaviour {
    ENGINE_TYPE(GameVersion, engine::Behaviour, "hospital.GameVersion")
public:
    static void Reflect(engine::TypeBuilder<GameVersion>& t) { t.Field("_versionText", &GameVersion::_versionText); }

protected:
    void Awake() override {
        if (auto* text = _versionText.Get()) text->SetText("version " + engine::Application::version());
    }

private:
    engine::Ref<engine::ui::Text> _versionText;
};

}  // namespace hospital
