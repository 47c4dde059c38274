#pragma once
// Put on a text whose font follows the language: when it starts it takes the current font (when
// its language differs) and registers with the font manager; when destroyed it unregisters.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"

namespace Halvern::Localize {

class FontChangeListener : public engine::Behaviour {
    ENGINE_TYPE(FontChangeListener, engine::Behaviour, "Halvern.Localize.FontChangeListener")
public:
    static void Reflect(engine::TypeBuilder<FontChangeListener>& t) {
        t.Field("_canChangeFont", &FontChangeListener::_canChangeFont)
            .Field("_tmp", &FontChangeListener::_tmp)
            .Field("_materialKey", &FontChangeListener::_materialKey)
            .Field("_currentLanguage", &FontChangeListener::_currentLanguage);
    }

    engine::ui::Text* TMP() const { return _tmp.Get(); }
    const std::string& MaterialKey() const { return _materialKey; }
    bool IsRegistered() const { return _registeredOnChangeListener; }

    void Start() override;
    void OnDestroy() override;

    bool _canChangeFont = true;
    engine::Ref<engine::ui::Text> _tmp;
    std::string _materialKey;
    engine::SystemLanguage _currentLanguage = engine::SystemLanguage::English;

private:
    bool _registeredOnChangeListener = false;
};

}  // namespace Halvern::Localize
