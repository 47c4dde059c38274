#pragma once
// Switches language, fonts and localised texts together. Made and initialised on first use: the
// supported languages come from FontManagerSettings (English alone when it lists none); the first
// language is the stored one when it was ever changed, otherwise the device's when supported.
// Each language's font data is the resource folder + "/" + prefix + language name
// ("Fonts/FontData_Korean").
//
// A language without font data uses the English font for this run; the player's stored language
// is left as it is. Without English font data too the manager logs one error and has no font.
// Main loop only.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/Device.h"
#include "engine/render/Material.h"
#include "sdk/foundation/localize/FontData.h"

namespace Halvern::Localize {

class FontChangeListener;

class FontManager {
public:
    static FontManager& Instance();

    engine::SystemLanguage CurrentLanguage() const;
    engine::Font* CurrentFontAsset() const;
    engine::Material* CurrentFontDefaultMaterial() const;
    FontData* CurrentFontData() const;
    bool IsInited() const { return _isInited; }
    bool IsSupported(engine::SystemLanguage language) const { return _supportedLanguageSet.contains(language); }

    void ChangeLanguage(engine::SystemLanguage language);
    void ApplyFont(FontChangeListener* listener);
    void RegisterListener(FontChangeListener* listener);
    void UnregisterListener(FontChangeListener* listener);
    void RegisteListener(engine::Delegate<void()> callback);
    void UnregisteListener(const engine::Delegate<void()>& callback);

    FontManager() = default;

private:
    void Initialize();
    void InitFirstLanguage();
    void LoadFontData();
    FontData* LoadFontDataOf(engine::SystemLanguage language) const;

    std::string _resourceFolder;
    std::string _fontDataPrefix;
    engine::Ref<FontData> _currentFontData;
    std::map<std::string, engine::Ref<engine::Material>> _materialSet;
    std::set<FontChangeListener*> _listenerSet;
    std::set<engine::SystemLanguage> _supportedLanguageSet;
    engine::Event<> _onFontChangeEvent;
    bool _isInited = false;
};

}  // namespace Halvern::Localize
