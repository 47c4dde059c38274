#pragma once
// Refreshes the values of the "RemoteConfig" rows that already exist from the A/B service's
// remote values. Init starts the service's SDK from the template object "ByteBrew";
// UpdateRemoveConfig asks for fresh values and later calls doneCallback(isChanged).
//
// The SDK answers on a thread of its own; the answer is handed to the main loop (the next frame
// of the current world) before any row is read or written. A row takes the remote value with every
// character removed that is not an ASCII letter, digit or one of ! # $ % & ( ) * + , - . / : ; <
// = > ? @ ^ _ ~ `; a value that lost characters this way is logged as a warning. An empty cleaned
// value, one equal to the row's, an unknown key or a row missing from the table leave the row as
// it is. "USPATH_A" opens in a browser, so it takes only an https address with a host. Rows are
// changed in memory only; the next start begins from the packaged table again. Without a world to
// run the answer in, nothing changes and doneCallback(false) comes at once.
#include <functional>

namespace Halvern::Core::ABTestHelper {

class ByteBrewABTestHelper {
public:
    static constexpr const char* kTemplatePath = "ByteBrew";

    static void Init();
    static bool IsInited();
    static void UpdateRemoveConfig(std::function<void(bool isChanged)> doneCallback);

    ByteBrewABTestHelper() = delete;
};

}  // namespace Halvern::Core::ABTestHelper
