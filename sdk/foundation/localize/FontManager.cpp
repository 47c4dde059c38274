/*
 * Keeps the app's language, the loaded font data and the texts on screen in step. First use builds
 * the shared instance, reads the settings and picks a starting language. A later ChangeLanguage
 * stores the new language, loads its font data, then updates listeners, localised texts and
 * callbacks in that order. The language itself lives in App; only the font data and its material
 * map are held here, and LoadFontData replaces both together.
 */
#include "sdk/foundation/localize/FontManager.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/scene/Resources.h"
#include "sdk/foundation/localize/ExtensionMethod.h"
#include "sdk/foundation/localize/FontChangeListener.h"
#include "sdk/foundation/localize/FontManagerSettings.h"
#include "sdk/foundation/localize/LocaleHelper.h"
#include "sdk/services/app/App.h"

namespace Halvern::Localize {

namespace {

using engine::SystemLanguage;
constexpr const char* kTag = "<color=#55aaff>[FontManager.InitFirstLanguage]</color> ";

struct State {
    std::unique_ptr<FontManager> instance;
};
engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

std::string Name(SystemLanguage language) { return engine::EnumName(language); }

}  // namespace

FontManager& FontManager::Instance() {
    auto& s = TheState();
    if (!s.instance) {
        // Stored before Initialize runs, so a call to Instance() made during initialisation would
        // get this object instead of building a second one.
        s.instance = std::make_unique<FontManager>();
        s.instance->Initialize();
    }
    return *s.instance;
}

void FontManager::Initialize() {
    if (_isInited) return;
    const FontManagerSettings* settings = FontManagerSettings::Instance();
    // Without settings the defaults of the settings asset stand in, with English alone.
    const FontManagerSettings defaults;
    const FontManagerSettings& use = settings ? *settings : defaults;
    _resourceFolder = use.ResourceFolderName();
    _fontDataPrefix = use.FontDataPrefix();
    // Must be filled before InitFirstLanguage, which tests the device language against this set.
    for (const auto& info : use.SupportedLanguageInfos()) _supportedLanguageSet.insert(info.Language);
    if (_supportedLanguageSet.empty()) _supportedLanguageSet.insert(SystemLanguage::English);
    InitFirstLanguage();
    _isInited = true;
}

void FontManager::InitFirstLanguage() {
    // A language that was changed before wins over the device's, so the device is not even asked.
    if (App::IsChangedLanguage()) {
        engine::Log::Info(std::string(kTag) + "언어 변경이력 발견.");
        LoadFontData();
        return;
    }
    const SystemLanguage device = engine::Device::systemLanguage();
    engine::Log::Info(std::string(kTag) + "수집한 언어 : " + Name(device));
    if (!IsSupported(device)) {
        engine::Log::Info(std::string(kTag) + "지원하지 않는 언어. 기본언어 사용");
        LoadFontData();
    } else if (device != App::Language()) {
        engine::Log::Info(std::string(kTag) + "언어 변경함.");
        // ChangeLanguage loads the font data itself. The other branches call LoadFontData
        // directly, because ChangeLanguage returns early when the language stays the same and
        // would leave no font loaded.
        ChangeLanguage(device);
    } else {
        engine::Log::Info(std::string(kTag) + "현재 언어와 같은 언어.");
        LoadFontData();
    }
}

SystemLanguage FontManager::CurrentLanguage() const { return App::Language(); }

FontData* FontManager::CurrentFontData() const { return _currentFontData.Get(); }

engine::Font* FontManager::CurrentFontAsset() const {
    const FontData* data = _currentFontData.Get();
    return data ? data->FontAsset() : nullptr;
}

engine::Material* FontManager::CurrentFontDefaultMaterial() const {
    const FontData* data = _currentFontData.Get();
    if (!data || data->MaterialDataList().empty()) return nullptr;
    // The first entry in list order, even one with an empty key, which the material map leaves
    // out.
    return data->MaterialDataList().front().Material.Get();
}

FontData* FontManager::LoadFontDataOf(SystemLanguage language) const {
    const std::string path = _resourceFolder + "/" + _fontDataPrefix + Name(language);
    // A missing resource gives nullptr, which LoadFontData takes as the signal to fall back to
    // English.
    return engine::Resources::Exists(path) ? engine::Resources::Load<FontData>(path) : nullptr;
}

void FontManager::LoadFontData() {
    const SystemLanguage language = App::Language();
    FontData* data = LoadFontDataOf(language);
    // English is left out here because the fallback would only look for the same path again.
    if (!data && language != SystemLanguage::English) {
        engine::Log::Error("[FontManager] 해당 언어를 지원하지 않습니다. 영어를 사용하도록 합니다. 언어: " + Name(language));
        data = LoadFontDataOf(SystemLanguage::English);
    }
    if (!data)
        engine::Log::Error("[FontManager] no English font data at \"" + _resourceFolder + "/" + _fontDataPrefix +
                           "English\": texts keep their fonts");
    _currentFontData.Reset(data);
    // Cleared even when no data was found. Otherwise keys missing from the new data would still
    // lead to materials made for the previous font.
    _materialSet.clear();
    if (!data) return;
    // Entries without a key or material are skipped, and when a key occurs twice the later entry
    // wins.
    for (const auto& entry : data->MaterialDataList())
        if (!entry.Key.empty() && entry.Material) _materialSet[entry.Key] = entry.Material;
}

void FontManager::ChangeLanguage(SystemLanguage language) {
    const SystemLanguage old = App::Language();
    if (language == old) return;
    if (!IsSupported(language)) {
        engine::Log::Error("[FontManager.ChangeLanguage] 지원하지 않는 언어 입니다. " + Name(language));
        return;
    }
    engine::Log::Info(std::string(kTag) + "언어 변경. " + Name(old) + " -> " + Name(language));
    // Must come before LoadFontData and the LocaleHelper call, as both read the language back from
    // App.
    App::SetLanguage(language);
    LoadFontData();
    // Works on a copy, because a listener that registers or unregisters while fonts are applied
    // would alter the set during the loop. The alive check skips listeners destroyed in the
    // meantime.
    const std::vector<FontChangeListener*> listeners(_listenerSet.begin(), _listenerSet.end());
    for (FontChangeListener* listener : listeners)
        if (engine::IsAlive(listener)) ApplyFont(listener);
    LocaleHelper::OnChangeLanguage();
    // Callbacks run last, so they find the new fonts and texts already in place.
    if (!_onFontChangeEvent.Empty()) _onFontChangeEvent.Invoke();
}

void FontManager::ApplyFont(FontChangeListener* listener) {
    if (!listener) return;
    engine::ui::Text* text = listener->TMP();
    if (!text) return;
    text->SetFont(CurrentFontAsset());
    // The font has been set by now, so an unknown material key costs only the material: the text
    // gets the new font and a warning is logged.
    auto it = _materialSet.find(listener->MaterialKey());
    if (it != _materialSet.end() && it->second) {
        text->SetFontSharedMaterial(it->second.Get());
        return;
    }
    engine::Log::Warning("<color=#55ff88>[FontManager.ApplyFont]</color> " + listener->object().name() +
                         " 오브젝트가 필요로 하는 Material 을 찾지 못했습니다. materialName: " + listener->MaterialKey());
}

void FontManager::RegisterListener(FontChangeListener* listener) {
    // Being a set, it holds a listener once however often it registers.
    if (listener) _listenerSet.insert(listener);
}
void FontManager::UnregisterListener(FontChangeListener* listener) {
    if (listener) _listenerSet.erase(listener);
}
void FontManager::RegisteListener(engine::Delegate<void()> callback) { _onFontChangeEvent.Add(std::move(callback)); }
void FontManager::UnregisteListener(const engine::Delegate<void()>& callback) { _onFontChangeEvent.Remove(callback); }

}  // namespace Halvern::Localize
