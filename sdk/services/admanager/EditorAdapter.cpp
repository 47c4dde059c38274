/*
 * Fakes both kinds of show with a delayed success, run as a routine on the app object.
 */
#include "sdk/services/admanager/EditorAdapter.h"

#include "engine/core/Routine.h"
#include "sdk/services/app/App.h"
#include "sdk/services/records/User.h"

namespace Halvern::Ads::Adapter {

namespace {
// Takes the function by value so that the routine owns it across the wait; a reference would
// outlive the caller's argument.
engine::Routine AnswerLater(std::function<void()> answer) {
    co_await engine::Seconds(1.f);
    answer();
}
}  // namespace

void EditorAdapter::ShowInterstitial(std::function<void(bool)> callback, std::string, bool, float) {
    App::Coroutine(AnswerLater([callback = std::move(callback)] {
        if (callback) callback(true);
    }));
}

void EditorAdapter::ShowRewardedVideo(std::function<void(AdManagerCode)> callback, std::string, bool, float) {
    App::Coroutine(AnswerLater([callback = std::move(callback)] {
        // Moved before the callback runs; the interstitial above leaves this time alone.
        Core::User::SetLastAdTime(Core::LocalDateTime::Now());
        if (callback) callback(AdManagerCode::REWARED);
    }));
}

}  // namespace Halvern::Ads::Adapter
