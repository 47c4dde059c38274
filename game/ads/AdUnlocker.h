#pragma once
// Switches the ads on at a point of progress when its object starts: the banner only, or the
// offers' timers (until the first offers have been made at once) and the ads as a whole.
#include "engine/core/Behaviour.h"

namespace hospital {

class AdUnlocker : public engine::Behaviour {
    ENGINE_TYPE(AdUnlocker, engine::Behaviour, "hospital.AdUnlocker")
public:
    static void Reflect(engine::TypeBuilder<AdUnlocker>& t) { t.Field("_isBanner", &AdUnlocker::_isBanner); }

protected:
    void Start() override;

private:
    bool _isBanner = false;
};

}  // namespace hospital
