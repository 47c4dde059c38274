#pragma once
// The one rule by which the loading scene ("AO_MV") and the ad manager ("ADS_NR") decide whether
// the remote configuration asks for a newer app, and which store address the update notice may
// open ("USPATH_A").
#include <string_view>

namespace Halvern::Core {

class AppVersionRule {
public:
    // Both texts are split at '.'; with different part counts the remote one is not newer. Parts
    // are compared from the first as decimal 32-bit integers (surrounding blanks and a sign
    // allowed); a part that does not read as one counts as 0. The first pair that differs decides.
    static bool IsNewer(std::string_view remote, std::string_view app);
    // An https address on an app store's host (Google Play or the App Store), without blanks,
    // control characters or a user part.
    static bool IsStoreAddress(std::string_view url);
    // The checks of a remote pair that come before the comparison: neither empty nor "0".
    static bool IsSet(std::string_view value) { return !value.empty() && value != "0"; }

    AppVersionRule() = delete;
};

}  // namespace Halvern::Core
