#pragma once
// Localised texts by key, in the app's current language.
#include <string>
#include <string_view>
#include <vector>

namespace Halvern::Statics {

class ExtensionMethod {
public:
    // The key's text in the current language, with each backslash-n made a line break. An empty
    // key gives empty text; a key without a row logs an info line and gives the key itself; a
    // language without a column gives the key.
    static std::string Locale(std::string_view key);
    // Locale(key) as a format text: "{0}", "{1}", ... are replaced by the arguments ("{{" and "}}"
    // stand for braces); a placeholder without an argument stays as written.
    static std::string Locale(std::string_view key, const std::vector<std::string>& parameters);
    static std::string FormatText(std::string_view format, const std::vector<std::string>& args);

    ExtensionMethod() = delete;
};

}  // namespace Halvern::Statics
