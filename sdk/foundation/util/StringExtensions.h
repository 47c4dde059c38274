#pragma once
// Text conversions, digests, base64 of UTF-16 text, dates in a fixed format, and the filling of
// plain objects from JSON through their declared public fields (see PublicFields.h).
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/io/JsonText.h"
#include "sdk/foundation/util/PublicFields.h"

namespace Halvern::Util {

class StringExtensions {
public:
    // 100 ns ticks, counted like any system_clock time (a zero count is 1970-01-01 00:00:00).
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    static constexpr const char* DefaultFormatForDateTime = "yyyy/MM/dd HH:mm:ss";
    // 0001-01-01 00:00:00, what a failed ToDateTime gives.
    static DateTime MinDateTime();

    // MD5 of the UTF-8 bytes, 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view strToEncrypt);
    // SHA-256 of the UTF-8 bytes, in base64.
    static std::string ToSha256(std::string_view strOrg);

    // Fills o's declared fields from a JSON object (absent members give empty text, 0 or false).
    // nullptr or a node that is not an object: "Not JsonClass!!!" at info level and false.
    template <class T>
    static bool DecodeTo(const engine::JsonNode* jsonNode, T& o) {
        if (!jsonNode || !jsonNode->IsObject()) {
            engine::Log::Info("Not JsonClass!!!");
            return false;
        }
        for (const auto& f : PublicFields<T>::Of())
            if (f.decode) f.decode(&o, jsonNode->Find(f.name));
        return true;
    }

    // One member per declared field: bool, int, float and double as values; strings only when not
    // empty and not "null"; other types left out.
    template <class T>
    static engine::Json EncodeToJsonClass(const T& o) {
        engine::Json out = engine::Json::object();
        for (const auto& f : PublicFields<T>::Of())
            if (f.encode) f.encode(&o, out);
        return out;
    }

    // The type's full name and a line break, then "<field>:<value>\n" for each declared field.
    template <class T>
    static std::string Obj2String(const T& o) {
        std::string s = T::kTypeName;
        s += '\n';
        for (const auto& f : PublicFields<T>::Of()) s += f.name + ":" + f.text(&o) + "\n";
        return s;
    }

    // Snake case to Pascal case: "user_name_id" -> "UserNameId".
    static std::string ConvertClassString(std::string_view inValue);
    // The first `length` characters (code points) and "..." when the text is longer.
    static std::string Short(std::string_view o, std::size_t length = 7);

    // Base64 of the UTF-16 little-endian bytes of the text, and back. A text that is not base64
    // (or not whole UTF-16 units) logs a warning and gives empty text.
    static std::string EncodeToBase64(std::string_view txt);
    static std::string DecodeFromBase64(std::string_view base64);

    // The text through UTF-16 and back: unchanged for valid UTF-8; bad bytes become U+FFFD.
    static std::string Unicode(std::string_view o);
    // Characters 32 to 126 unchanged; every other UTF-16 unit as "\u" and four lower-case digits.
    static std::string UTF8(std::string_view str);

    static std::string Join(const std::vector<std::string>& list, std::string_view delemiter = ",");

    // Maps each character (walking from the last to the first) to another or to nothing (removed).
    static std::string ReplaceChar(std::string_view value,
                                   const std::function<std::optional<char32_t>(char32_t)>& callback);

    // Exactly in the format, in the "en-US" culture: yyyy, MM, M, dd, d, HH, H, hh, h, mm, m, ss,
    // s, f to fffffff, tt, quoted literals and any other character as itself. MinDateTime() when
    // the text does not match.
    static DateTime ToDateTime(std::string_view s, std::string_view format = DefaultFormatForDateTime);
    static std::string DateTimeToString(DateTime t);

    StringExtensions() = delete;
};

}  // namespace Halvern::Util
