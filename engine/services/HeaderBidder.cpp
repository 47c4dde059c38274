/*
 * Logs each bidder call and answers bid requests after a scripted delay. RequestVideo and
 * RequestBanner differ only in the logged call name; both go through Request, which reads the
 * settings, takes the next bid number and schedules the answer with StandIn::After. The remaining
 * setters just write a log entry.
 */
#include "engine/services/HeaderBidder.h"

#include "engine/core/Statics.h"
#include "engine/services/CallLog.h"
#include "engine/services/StandIn.h"

namespace engine::services {

namespace {
struct BidderState {
    int bids = 0;
};
Static<BidderState> g_state;
BidderState& TheState() { return g_state.Get(); }

Json Script() { return StandIn::Section(HeaderBidder::kSettings); }

void Request(const char* call, std::string_view slotId, int width, int height, HeaderBidder::Answer answer) {
    CallLog::Append(HeaderBidder::kService, call, {{"slotId", std::string(slotId)}, {"width", width}, {"height", height}});
    // The settings are read at the time of the request, so a later Configure does not change an
    // answer already on its way.
    const Json script = Script();
    const bool fails = StandIn::Flag(script, "fails", false);
    // Failing requests use up a number too: if the first request fails and the second succeeds,
    // the second gets "bid-2".
    const int bid = ++TheState().bids;
    StandIn::After(HeaderBidder::kService, call, StandIn::Number(script, "delay", 0.3),
                   [answer = std::move(answer), fails, bid, slot = std::string(slotId)] {
                       // A request without a callback is still logged and counted; only the answer
                       // is dropped.
                       if (!answer) return;
                       if (fails) {
                           // Exactly one of the two pointers is set. Both objects live on this
                           // stack frame, so the callback must copy what it wants to keep.
                           BidError e{1, "no bid"};
                           answer(nullptr, &e);
                       } else {
                           BidResponse r{slot, "bid-" + std::to_string(bid)};
                           answer(&r, nullptr);
                       }
                   });
}
}  // namespace

void HeaderBidder::Configure(Json script) { StandIn::Configure(kSettings, std::move(script)); }
void HeaderBidder::Initialize(std::string_view appId) {
    // Records only whether an id was given, which keeps its text out of the log.
    CallLog::Append(kService, "Initialize", {{"appIdSet", !appId.empty()}});
}
void HeaderBidder::SetMediationNetwork(std::string_view network) {
    CallLog::Append(kService, "SetMediationNetwork", {{"network", std::string(network)}});
}
void HeaderBidder::SetLogging(bool on) { CallLog::Append(kService, "SetLogging", {{"on", on}}); }
void HeaderBidder::SetTesting(bool on) { CallLog::Append(kService, "SetTesting", {{"on", on}}); }
void HeaderBidder::RequestVideo(std::string_view slotId, int width, int height, Answer answer) {
    Request("RequestVideo", slotId, width, height, std::move(answer));
}
void HeaderBidder::RequestBanner(std::string_view slotId, int width, int height, Answer answer) {
    Request("RequestBanner", slotId, width, height, std::move(answer));
}
void HeaderBidder::SetStoreUrl(std::string_view url) {
    CallLog::Append("StoreBidder", "SetStoreUrl", {{"url", std::string(url)}});
}

}  // namespace engine::services
