#pragma once
// Named delayed calls on a behaviour: Invoke(host, "ReturnToPool", 1.f) calls the host's
// reflected method of that name (one without an argument) after 1 second of scaled time, at the
// animation phase of the frame in which the time is reached. A name the host's type does not
// declare is refused with a warning. Pending calls survive disabling and deactivating the host
// and are dropped quietly when it is destroyed. A call may be invoked again while one is pending
// (both run).
#include <string>
#include <string_view>

namespace engine {

class Behaviour;

class Invoker {
public:
    static bool Invoke(Behaviour& host, std::string_view method, float delaySeconds);
    static void CancelInvoke(Behaviour& host, std::string_view method);
    static void CancelInvoke(Behaviour& host);
    static bool IsInvoking(const Behaviour& host, std::string_view method);
    static bool IsInvoking(const Behaviour& host);

    // One frame; the world's animation phase calls this itself.
    static void Update(double scaledTime);
};

}  // namespace engine
