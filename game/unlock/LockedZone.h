#pragma once
// The sign over an area that opens at a later star level; it shows that level.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hospital {

class LockedZone : public engine::Behaviour {
    ENGINE_TYPE(LockedZone, engine::Behaviour, "hospital.LockedZone")
public:
    static void Reflect(engine::TypeBuilder<LockedZone>& t) {
        t.Field("_zoneNumber", &LockedZone::_zoneNumber).Field("_starLevelText", &LockedZone::_starLevelText);
    }
    int ZoneNumber() const { return _zoneNumber; }

protected:
    void Awake() override {
        if (auto* text = _starLevelText.Get()) text->SetText(std::to_string(_zoneNumber + 1));
    }

private:
    int _zoneNumber = 0;
    engine::Ref<engine::ui::Text> _starLevelText;
};

}  // namespace hospital
