#pragma once
// Stand-ins for the two header-bidding partner SDKs. The first asks for bids before the mediation
// SDK loads: start with an application id, the mediation network it feeds, logging and test mode,
// and video (320 x 480) and banner (320 x 50) requests for a slot, each answered after "delay"
// seconds (standIns.bidder, default 0.3) with a response, or with an error when "fails" is true.
// The second only receives the app's store address. Calls are logged under "HeaderBidder" and
// "StoreBidder"; the application id never is.
#include <functional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace engine::services {

struct BidResponse {
    std::string slotId;
    std::string bidId;
};

struct BidError {
    int code = 0;
    std::string message;
};

class HeaderBidder {
public:
    static constexpr const char* kService = "HeaderBidder";
    static constexpr const char* kSettings = "bidder";
    using Answer = std::function<void(const BidResponse* response, const BidError* error)>;

    // Replaces the project's section for this run (tests).
    static void Configure(Json script);
    static void Initialize(std::string_view appId);
    static void SetMediationNetwork(std::string_view network);
    static void SetLogging(bool on);
    static void SetTesting(bool on);
    static void RequestVideo(std::string_view slotId, int width, int height, Answer answer);
    static void RequestBanner(std::string_view slotId, int width, int height, Answer answer);
    // Tells the second partner the app's store address.
    static void SetStoreUrl(std::string_view url);

    HeaderBidder() = delete;
};

}  // namespace engine::services
