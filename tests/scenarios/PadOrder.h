#pragma once
// The shape of a hospital's buying order as its scenario tests walk it; each hospital keeps its own rows.
#include <span>

namespace scenarios {

struct PadRow {
    const char* unlock;
    int cost;
    double drain;  // seconds the doctor stands on the pad to pay it all
    int stars;
    const char* sells = nullptr;  // the object path the bought pad shows
};

// The star level (0-based) that `stars` reach when the levels begin at the `required` counts.
inline int StarLevel(std::span<const int> required, int stars) {
    int level = 0;
    for (int i = 0; i < static_cast<int>(required.size()); ++i)
        if (stars >= required[i]) level = i;
    return level;
}

}  // namespace scenarios
