/*
 * Fans each ad event out by passing ForEach a lambda that calls the handler method of the same
 * name. The arguments go through unchanged, and the methods here keep no state. Failure forms that
 * take a source and code wrap them in an ErrorInfo and call the ErrorInfo overload, so both routes
 * reach the handlers through one place.
 */
#include "sdk/services/analytics/AdsEventDelegator.h"

namespace Halvern::Core::AnalyticsV2::Delegator {

using Handlers::IAdsEventHandler;

void AdsEventDelegator::Prompt(const std::string& p) { ForEach([&](IAdsEventHandler& h) { h.Prompt(p); }); }
void AdsEventDelegator::Load(const std::string& p) { ForEach([&](IAdsEventHandler& h) { h.Load(p); }); }
// The lambda borrows p and e by reference, so ForEach has to finish with it before this call
// returns.
void AdsEventDelegator::FailedToLoad(const std::string& p, const ErrorInfo& e) {
    ForEach([&](IAdsEventHandler& h) { h.FailedToLoad(p, e); });
}
// This calls a virtual overload, so a subclass that overrides the ErrorInfo form also receives
// failures reported by code.
void AdsEventDelegator::FailedToLoad(const std::string& p, EErrorFromType from, int code, const std::string& str) {
    FailedToLoad(p, ErrorInfo(from, code, str));
}
void AdsEventDelegator::Loaded(const std::string& p) { ForEach([&](IAdsEventHandler& h) { h.Loaded(p); }); }
void AdsEventDelegator::Start(const std::string& p) { ForEach([&](IAdsEventHandler& h) { h.Start(p); }); }
void AdsEventDelegator::FailedToStart(const std::string& p, const ErrorInfo& e) {
    ForEach([&](IAdsEventHandler& h) { h.FailedToStart(p, e); });
}
// Start failures have no text parameter, so the ErrorInfo is given an empty one.
void AdsEventDelegator::FailedToStart(const std::string& p, EErrorFromType from, int code) {
    FailedToStart(p, ErrorInfo(from, code, {}));
}
void AdsEventDelegator::Show(const std::string& p) { ForEach([&](IAdsEventHandler& h) { h.Show(p); }); }
void AdsEventDelegator::FailedToShow(const std::string& p, const ErrorInfo& e) {
    ForEach([&](IAdsEventHandler& h) { h.FailedToShow(p, e); });
}
void AdsEventDelegator::FailedToShow(const std::string& p, EErrorFromType from, int code, const std::string& str) {
    FailedToShow(p, ErrorInfo(from, code, str));
}
void AdsEventDelegator::Complete(const std::string& p) { ForEach([&](IAdsEventHandler& h) { h.Complete(p); }); }
void AdsEventDelegator::FailedToComplete(const std::string& p, const ErrorInfo& e) {
    ForEach([&](IAdsEventHandler& h) { h.FailedToComplete(p, e); });
}
void AdsEventDelegator::FailedToComplete(const std::string& p, EErrorFromType from, int code, const std::string& str) {
    FailedToComplete(p, ErrorInfo(from, code, str));
}
// Click and RevenuePaid carry an ad unit id, not the placement that the other events carry.
void AdsEventDelegator::Click(const std::string& id) { ForEach([&](IAdsEventHandler& h) { h.Click(id); }); }
void AdsEventDelegator::RevenuePaid(const std::string& id, const RevenuePaidInfo& info) {
    ForEach([&](IAdsEventHandler& h) { h.RevenuePaid(id, info); });
}

}  // namespace Halvern::Core::AnalyticsV2::Delegator
