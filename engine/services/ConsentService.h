#pragma once
// Stand-in for the user-consent SDK: consent information update, status, form load and show.
// Every call is appended to the call log under "Consent". Answers come on the main loop after
// their delays, as the real SDK's completions do.
//
// Script (standIns.consent of content/project.json, or Configure in tests):
//   "required"     true: the user is in a region that needs consent (default true)
//   "answer"       what the user does with the form: "consent", "refuse", or "ask" (the form waits
//                  for a tap on "ConsentForm/Consent" or "ConsentForm/DoNotConsent"); default
//                  "ask" in the window, "consent" headless
//   "answerDelay"  seconds the user takes (default 1)
//   "updateDelay"  seconds the update takes (default 0.2)
//   "updateError"  a message: the update answers with this error
//   "formError"    a message: the form load answers with this error
//   "silent"       true: the update never answers
// The user's choice is kept across runs in "consent_standin.json" of the data folder, as the
// real SDK keeps it on the phone; Reset forgets it.
#include <functional>
#include <optional>
#include <string>

#include "engine/io/Json.h"

namespace engine::services {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct ConsentError {
    int code = 0;
    std::string message;
};

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    bool debugGeographyEea = false;
    std::string testDeviceId;
};

class ConsentService {
public:
    static constexpr const char* kService = "Consent";
    static constexpr const char* kSettings = "consent";
    static constexpr const char* kFileName = "consent_standin.json";
    using Completion = std::function<void(std::optional<ConsentError>)>;

    // Replaces the project's section for this run (tests).
    static void Configure(Json script);

    static void Reset();
    static void RequestInfoUpdate(const ConsentRequest& request, Completion done);
    // Unknown until an update has answered.
    static ConsentStatus Status();
    // Obtained and the user consented (not refused).
    static bool HasConsent();
    static void LoadForm(Completion done);
    // Shows the loaded form; `dismissed` runs when the user has answered.
    static void ShowForm(Completion dismissed);

    ConsentService() = delete;
};

}  // namespace engine::services
