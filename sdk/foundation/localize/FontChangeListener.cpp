/*
 * Ties a text's start and destruction to the font manager's listener set, with a flag so that it
 * registers only once.
 */
#include "sdk/foundation/localize/FontChangeListener.h"

#include "sdk/foundation/localize/FontManager.h"

namespace Halvern::Localize {

void FontChangeListener::Start() {
    if (!_canChangeFont) return;
    FontManager& manager = FontManager::Instance();
    if (manager.CurrentLanguage() != _currentLanguage) manager.ApplyFont(this);
    if (!_registeredOnChangeListener) {
        manager.RegisterListener(this);
        _registeredOnChangeListener = true;
    }
}

void FontChangeListener::OnDestroy() {
    if (!_registeredOnChangeListener) return;
    // The manager holds raw pointers, so the entry must go before this object does.
    FontManager::Instance().UnregisterListener(this);
    _registeredOnChangeListener = false;
}

}  // namespace Halvern::Localize
