#pragma once
// Localises one text from its key when it starts (see LocaleHelper).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Halvern::Localize {

class LocaleInfo : public engine::Behaviour {
    ENGINE_TYPE(LocaleInfo, engine::Behaviour, "Halvern.Localize.LocaleInfo")
public:
    static void Reflect(engine::TypeBuilder<LocaleInfo>& t) {
        t.Field("_tmp", &LocaleInfo::_tmp).Field("_localeKey", &LocaleInfo::_localeKey);
    }
    void Start() override;

    engine::Ref<engine::ui::Text> _tmp;
    std::string _localeKey;
};

}  // namespace Halvern::Localize
