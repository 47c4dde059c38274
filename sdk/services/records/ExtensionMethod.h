#pragma once
// Base64 of the UTF-16 little-endian bytes of a text (no byte-order mark, standard alphabet with
// padding), the form of the SDK's stored file names and contents: "abc" <-> "YQBiAGMA".
#include <string>
#include <string_view>

namespace Halvern::Core {

class ExtensionMethod {
public:
    static std::string EncodeToBase64(std::string_view txt);
    // The decoded text; a text that is not base64 of whole UTF-16 units logs a warning and gives
    // empty text.
    static std::string DecodeFromBase64(std::string_view base64);
    // As DecodeFromBase64, but says whether the text was base64 of whole UTF-16 units instead of
    // logging. Unpaired surrogates decode as U+FFFD.
    static bool TryDecodeFromBase64(std::string_view base64, std::string& text);

    ExtensionMethod() = delete;
};

}  // namespace Halvern::Core
