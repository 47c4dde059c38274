#pragma once
// The rating prompt's report: Show sends the custom event "prompt_ratings" without parameters and
// shows nothing itself.
namespace Halvern::Core {

class InappReview {
public:
    static void Show();

    InappReview() = delete;
};

}  // namespace Halvern::Core
