/*
 * Forwards both conversions to StringExtensions and adds a form check of its own, so that
 * TryDecodeFromBase64 can refuse bad text before the decoder sees it.
 */
#include "sdk/services/records/ExtensionMethod.h"

#include "sdk/foundation/util/StringExtensions.h"

namespace Halvern::Core {

namespace {

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Whole quads of the standard alphabet, padding only at the end, an even number of bytes.
bool IsBase64OfUtf16(std::string_view s) {
    if (s.size() % 4 != 0) return false;
    std::size_t pad = 0;
    while (pad < 2 && pad < s.size() && s[s.size() - 1 - pad] == '=') ++pad;
    for (std::size_t i = 0; i + pad < s.size(); ++i)
        if (!IsBase64Char(s[i])) return false;
    // Each quad holds three bytes less the padding: "YQBiAGMA" gives 8 / 4 * 3 - 0 = 6 bytes,
    // three units, while "YWJj" gives 3, odd, and is refused. Empty text gives 0 and passes.
    const std::size_t bytes = s.size() / 4 * 3 - pad;
    return bytes % 2 == 0;
}

}  // namespace

std::string ExtensionMethod::EncodeToBase64(std::string_view txt) { return Util::StringExtensions::EncodeToBase64(txt); }

std::string ExtensionMethod::DecodeFromBase64(std::string_view base64) {
    return Util::StringExtensions::DecodeFromBase64(base64);
}

bool ExtensionMethod::TryDecodeFromBase64(std::string_view base64, std::string& text) {
    text.clear();
    if (!IsBase64OfUtf16(base64)) return false;
    text = Util::StringExtensions::DecodeFromBase64(base64);
    return true;
}

}  // namespace Halvern::Core
