/*
 * Exposes five hooks by name and forwards each call straight to a static call in the core library,
 * so the component holds no state and the hooks need no order among themselves.
 */
#include "game/common/DispatchUtils.h"

#include "corelib/core/KEvent.h"
#include "corelib/utils/TQUtils.h"
#include "corelib/view/KView.h"

namespace hospital {

void DispatchUtils::Reflect(engine::TypeBuilder<DispatchUtils>& t) {
    // The quoted names are separate from the C++ names, so renaming a method leaves its registered
    // name as it was until the string changes too.
    t.Method("DispatchPlaySfx", &DispatchUtils::DispatchPlaySfx)
        .Method("DispatchEvent", &DispatchUtils::DispatchEvent)
        .Method("ShowView", &DispatchUtils::ShowView)
        .Method("ShowPopup", &DispatchUtils::ShowPopup)
        .Method("HidePopup", &DispatchUtils::HidePopup);
}

void DispatchUtils::DispatchPlaySfx(std::string sfxName) { Vellmark::Utils::TQUtils::PlaySFX(sfxName, false, 0.f); }
void DispatchUtils::DispatchEvent(std::string eventName) { nx::corelib::KEvent::Dispatch(eventName); }
void DispatchUtils::ShowView(std::string viewName) { nx::corelib::KView::Goto(viewName, {}, std::nullopt); }
void DispatchUtils::ShowPopup(std::string popupName) { nx::corelib::KView::ShowPopup(popupName, {}, false); }
void DispatchUtils::HidePopup() { nx::corelib::KView::HidePopup(); }

}  // namespace hospital
