/*
 * Walks the consent flow: RequestInfoUpdate makes the status known, LoadForm makes one form
 * available, and ShowForm opens it and waits for a button or a timed answer. Both kinds of answer
 * end in Answer, which writes the choice to a file, closes the panel and calls the waiting
 * callback. Status and HasConsent read that file again at each call, so a choice outlasts the run,
 * but the status stays unknown until an update succeeds.
 */
#include "engine/services/ConsentService.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/platform/Application.h"
#include "engine/services/CallLog.h"
#include "engine/services/StandIn.h"
#include "engine/services/StandInPanel.h"

namespace engine::services {

namespace {

// formLoaded is good for one ShowForm. dismissed also marks that an answer is awaited: Answer does
// nothing while it is empty.
struct ConsentState {
    bool updated = false;
    bool formLoaded = false;
    Ref<Object> form;
    ConsentService::Completion dismissed;
};
Static<ConsentState> g_state;
ConsentState& TheState() { return g_state.Get(); }

Json Script() { return StandIn::Section(ConsentService::kSettings); }

std::string FilePath() { return Paths::Combine(Paths::PersistentDataPath(), ConsentService::kFileName); }

// "consent", "refuse" or "" when the user has not chosen yet.
std::string StoredChoice() {
    auto text = Files::ReadAll(FilePath());
    if (!text) return {};
    // Parsing without exceptions turns broken text into a discarded value, which is not an object,
    // so a damaged file reads as no choice.
    Json j = Json::parse(*text, nullptr, false);
    return j.is_object() && j.contains("choice") && j["choice"].is_string() ? j["choice"].get<std::string>() : "";
}

void Answer(bool consented) {
    ConsentState& s = TheState();
    // When a button is tapped at 0.4 s, the timed answer at 1 s finds no callback waiting and
    // returns without writing a second choice.
    if (!s.dismissed) return;
    Files::WriteAtomic(FilePath(), Json{{"choice", consented ? "consent" : "refuse"}}.dump());
    CallLog::Append(ConsentService::kService, "FormAnswered", {{"choice", consented ? "consent" : "refuse"}});
    if (Object* form = s.form.Get()) Destroy(*form);
    s.form = {};
    // Taken out and cleared before the call, because the callback may itself call ShowForm and
    // store a new one, which clearing afterwards would wipe.
    auto done = std::move(s.dismissed);
    s.dismissed = nullptr;
    StandIn::Guard(ConsentService::kService, "ShowForm", [&] { done(std::nullopt); });
}

std::optional<ConsentError> ErrorOf(const Json& script, const char* key) {
    std::string message = StandIn::Text(script, key, "");
    if (message.empty()) return std::nullopt;
    return ConsentError{1, message};
}

}  // namespace

void ConsentService::Configure(Json script) { StandIn::Configure(kSettings, std::move(script)); }

void ConsentService::Reset() {
    CallLog::Append(kService, "Reset");
    Files::Delete(FilePath());
    // With the file gone and this flag down, Status returns Unknown until another update succeeds,
    // and Required after that if consent is required.
    TheState().updated = false;
}

void ConsentService::RequestInfoUpdate(const ConsentRequest& request, Completion done) {
    const Json script = Script();
    CallLog::Append(kService, "RequestInfoUpdate",
                    {{"tagForUnderAgeOfConsent", request.tagForUnderAgeOfConsent},
                     {"debugGeography", request.debugGeographyEea ? "EEA" : "none"},
                     {"testDevice", !request.testDeviceId.empty()}});
    // A silent script leaves done uncalled, so a caller that must go on needs its own time limit.
    if (StandIn::Flag(script, "silent", false)) return;
    auto error = ErrorOf(script, "updateError");
    StandIn::After(kService, "RequestInfoUpdate", StandIn::Number(script, "updateDelay", 0.2),
                   [done = std::move(done), error] {
                       // A failed update leaves the flag as it was, so a status known from an
                       // earlier success stays known.
                       if (!error) TheState().updated = true;
                       if (done) done(error);
                   });
}

ConsentStatus ConsentService::Status() {
    if (!TheState().updated) return ConsentStatus::Unknown;
    if (!StandIn::Flag(Script(), "required", true)) return ConsentStatus::NotRequired;
    // Obtained means that a choice was made, not that it was yes: after "refuse" the status is
    // Obtained and HasConsent is false.
    return StoredChoice().empty() ? ConsentStatus::Required : ConsentStatus::Obtained;
}

bool ConsentService::HasConsent() { return Status() == ConsentStatus::Obtained && StoredChoice() == "consent"; }

void ConsentService::LoadForm(Completion done) {
    const Json script = Script();
    CallLog::Append(kService, "LoadForm");
    auto error = ErrorOf(script, "formError");
    StandIn::After(kService, "LoadForm", 0.1, [done = std::move(done), error] {
        // A failed load also withdraws a form that an earlier load had made available.
        TheState().formLoaded = !error;
        if (done) done(error);
    });
}

void ConsentService::ShowForm(Completion dismissed) {
    ConsentState& s = TheState();
    CallLog::Append(kService, "ShowForm");
    if (!s.formLoaded) {
        StandIn::After(kService, "ShowForm", 0, [dismissed = std::move(dismissed)] {
            if (dismissed) dismissed(ConsentError{2, "no form is loaded"});
        });
        return;
    }
    s.formLoaded = false;
    s.dismissed = std::move(dismissed);
    Object& form = StandInPanel::Open("ConsentForm", "Your privacy",
                                      "We and our partners use your data to show personalised ads.");
    StandInPanel::AddButton(form, "DoNotConsent", "Do not consent", 0, [] { Answer(false); });
    StandInPanel::AddButton(form, "Consent", "Consent", 1, [] { Answer(true); });
    s.form = &form;

    const Json script = Script();
    // In the window the default "ask" leaves the form to its buttons; otherwise the default
    // "consent" answers by itself after "answerDelay". The buttons work in both cases.
    const std::string answer = StandIn::Text(script, "answer", Application::windowMode() ? "ask" : "consent");
    if (answer == "consent" || answer == "refuse")
        StandIn::After(kService, "ShowForm", StandIn::Number(script, "answerDelay", 1.0),
                       [consented = answer == "consent"] { Answer(consented); });
}

}  // namespace engine::services
