/*
 * Finds a key's row, picks the column for the app's language and turns escaped line breaks into
 * real ones. The overload with parameters runs that lookup first and formats its result, so a key
 * returned in place of a text goes through the formatter too. Nothing is kept between calls: the
 * language is read anew on each lookup.
 */
#include "sdk/foundation/localize/ExtensionMethod.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "sdk/foundation/localize/Locale.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/services/app/App.h"

namespace Halvern::Statics {

namespace {

// Points into the row rather than copying. nullptr means the language has no column; a column that
// is merely empty still gives a pointer, so Locale then returns empty text and not the key.
const std::string* Column(const Statics::Locale& row, engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::English: return &row.en;
        case L::ChineseSimplified: return &row.zh_simp;
        case L::ChineseTraditional: return &row.zh_trad;
        case L::Japanese: return &row.ja;
        case L::Korean: return &row.ko;
        case L::German: return &row.de;
        case L::French: return &row.fr;
        case L::Spanish: return &row.es;
        case L::Portuguese: return &row.po;
        case L::Arabic: return &row.ar;
        case L::Italian: return &row.it;
        case L::Turkish: return &row.tu;
        case L::Thai: return &row.th;
        case L::Indonesian: return &row.id_;
        case L::Russian: return &row.ru;
        default: return nullptr;
    }
}

}  // namespace

std::string ExtensionMethod::Locale(std::string_view key) {
    if (key.empty()) return {};
    const auto* row = DataBase::Get<Statics::Locale>(key);
    if (!row) {
        engine::Log::Info("<color=#FF0000>Not Found : " + std::string(key) + "</color>");
        return std::string(key);
    }
    const std::string* text = Column(*row, App::Language());
    if (!text) return std::string(key);
    std::string out;
    out.reserve(text->size());
    for (std::size_t i = 0; i < text->size(); ++i) {
        // The four characters a, backslash, n, b become three, with a line break in the middle. A
        // backslash at the very end of the text is kept.
        if ((*text)[i] == '\\' && i + 1 < text->size() && (*text)[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += (*text)[i];
        }
    }
    return out;
}

std::string ExtensionMethod::Locale(std::string_view key, const std::vector<std::string>& parameters) {
    return FormatText(Locale(key), parameters);
}

std::string ExtensionMethod::FormatText(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives the literal "{0}" and no
        // argument is inserted.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = format.find('}', i);
            // "{}" has its close right after the opening brace and stays as written.
            if (close != std::string_view::npos && close > i + 1) {
                std::size_t index = 0;
                bool digits = true;
                for (std::size_t k = i + 1; k < close; ++k) {
                    if (format[k] < '0' || format[k] > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<std::size_t>(format[k] - '0');
                }
                // With two arguments "{1}" is replaced, while "{2}" fails this test: its brace is
                // copied alone and the rest follows as plain characters. Inserted arguments are
                // not scanned again.
                if (digits && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

}  // namespace Halvern::Statics
