/*
 * Fills the popup from a built-in text table and turns a button press or a Hide call into an
 * answer. Show stores the callback and lets RefreshView set the texts before the object is
 * activated. Closing goes through _Hide, which locks the buttons, deactivates the object and then
 * runs the callback. The callback leaves its field before it runs, so one Show gives at most one
 * answer.
 */
#include "sdk/services/appupdate/AppUpdateNotifyPopupView.h"

#include "engine/core/Object.h"
#include "sdk/services/app/App.h"

namespace Halvern {

const std::map<int, AppUpdateNotifyPopupView::LocalizeText>& AppUpdateNotifyPopupView::TextSet() {
    // Built on the first call and kept. The four strings of an entry fill LocalizeText by
    // position: title, message, update caption, not-now caption.
    static const std::map<int, LocalizeText> texts = {
        {10, {"Notice", "This feature requires an update.", "UPDATE", "Not now"}},
        {22, {"知らせ", "この機能にはアップデートが必要です。", "アップデート", "今じゃない"}},
        {23, {"Notice", "이 기능을 사용하려면 업데이트가 필요합니다.", "업데이트", "나중에 하기"}},
        {40, {"注意", "此功能需要更新。", "更新", "现在不要"}},
        {41, {"注意", "此功能需要更新。", "更新", "現在不要"}},
        {15, {"Beachten", "Für diese Funktion ist ein Update erforderlich.", "AKTUALISIEREN", "Nicht jetzt"}},
        {14, {"Avis", "Cette fonctionnalité nécessite une mise à jour.", "MISE À JOUR", "Pas maintenant"}},
        {34, {"Aviso", "Esta característica requiere una actualización.", "ACTUALIZAR", "Ahora no"}},
        {36, {"สังเกต", "คุณลักษณะนี้ต้องมีการอัปเดต", "อัปเดต", "ไม่ใช่ตอนนี้"}},
        {20, {"Melihat", "Fitur ini memerlukan pembaruan.", "MEMPERBARUI", "Tidak sekarang"}},
        {28, {"Perceber", "Este recurso requer uma atualização.", "ATUALIZAR", "Agora não"}},
        {1, {"يلاحظ", "هذه الميزة تتطلب التحديث.", "تحديث", "ليس الآن"}},
        {37, {"Fark etme", "Bu özellik bir güncelleme gerektirir.", "GÜNCELLEME", "Şimdi değil"}},
        {21, {"Avviso", "Questa funzionalità richiede un aggiornamento.", "AGGIORNAMENTO", "Non adesso"}},
        {30, {"Уведомление", "Эта функция требует обновления.", "ОБНОВЛЯТЬ", "Не сейчас"}},
    };
    return texts;
}

void AppUpdateNotifyPopupView::Show(Callback onHideCallback) {
    _lockedButtons = false;
    _onHideCallback = std::move(onHideCallback);
    if (RefreshView()) {
        object().SetActive(true);
        return;
    }
    // The field is emptied before the call, so a callback that calls Show again can store a new
    // callback without losing it here.
    auto cb = std::move(_onHideCallback);
    _onHideCallback = nullptr;
    if (cb) cb(AppUpdateNotifyManager::EResult::FailedToShow);
}

// Closing from code counts as the user's refusal and is answered with NotNow.
void AppUpdateNotifyPopupView::Hide() { _Hide(AppUpdateNotifyManager::EResult::NotNow); }

bool AppUpdateNotifyPopupView::RefreshView() {
    const auto& set = TextSet();
    auto it = set.find(static_cast<int>(App::Language()));
    // A number with no entry, such as 99, takes the texts of DEFAULT_LAN; the refresh fails only
    // if that entry is absent too.
    if (it == set.end()) it = set.find(App::DEFAULT_LAN);
    if (it == set.end()) return false;
    const LocalizeText& t = it->second;
    // An unbound text control is skipped and the view still counts as filled.
    auto put = [](engine::ui::Text* text, const std::string& value) {
        if (text) text->SetText(value);
    };
    put(TXT_Title.Get(), t.Title);
    put(TXT_Message.Get(), t.Message);
    put(TXT_UpdateCaption.Get(), t.Update);
    put(TXT_NotNowCaption.Get(), t.NotNow);
    return true;
}

void AppUpdateNotifyPopupView::OnButtonEvent(engine::ui::Button* button) {
    if (_lockedButtons || !button) return;
    if (button == BTN_Update.Get()) _Hide(AppUpdateNotifyManager::EResult::Update);
    else if (button == BTN_NotNow.Get()) _Hide(AppUpdateNotifyManager::EResult::NotNow);
}

void AppUpdateNotifyPopupView::_Hide(AppUpdateNotifyManager::EResult result) {
    // Locking and deactivating come before the callback: if it calls Show again, that Show unlocks
    // and activates the view, and doing these steps afterwards would close the reopened popup.
    _lockedButtons = true;
    object().SetActive(false);
    auto cb = std::move(_onHideCallback);
    _onHideCallback = nullptr;
    if (cb) cb(result);
}

}  // namespace Halvern
