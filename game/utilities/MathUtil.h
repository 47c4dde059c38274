#pragma once
// The game's compact money text for the upgrade tree and the star panel.
#include <string>

namespace hospital {

class MathUtil {
public:
    // "0"; up to three digits as they are ("999"); four to six digits with one decimal and "k"
    // ("1.5k", "1000.0k"); seven and more with two decimals and "m" or "b" ("2.50m", "1.00b").
    // Negative amounts keep their sign.
    static std::string NiceCash(int cash);

    MathUtil() = delete;
};

}  // namespace hospital
