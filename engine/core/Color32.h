#pragma once
// An RGBA colour with byte channels, 0 to 255.
#include <cstdint>

namespace engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
