/*
 * Answers questions about the machine from uname, the LANG environment variable, a small file and
 * the screen settings. The uname-based calls ask the system afresh each time and put fallback text
 * in place of an empty field. The unique identifier and the window's screen are held in one shared
 * DeviceState, reached through TheState(). Until SetScreen is called the screen getters read the
 * project settings, so their answers can change once a screen is set.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <optional>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

struct DeviceState {
    std::optional<ScreenSettings> screen;  // set by the window; otherwise the project settings'
    // Empty until deviceUniqueIdentifier() has found or made an identifier.
    std::string uniqueId;
};

Static<DeviceState> g_state;
DeviceState& TheState() { return g_state.Get(); }

// On failure the struct is reset to zeros, so its strings are empty and callers need to test only
// the first character.
struct utsname Uname() {
    struct utsname u {};
    if (uname(&u) != 0) u = {};
    return u;
}

// The source is chosen on each call, so a later SetScreen shows at once in the getters below.
const ScreenSettings& Screen() {
    auto& s = TheState().screen;
    return s ? *s : ProjectSettings::Get().screen;
}

// Accepts just the form deviceUniqueIdentifier() writes: 32 lowercase hex digits. An uppercase
// digit or a stray space makes the text invalid.
bool IsIdentifier(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

struct LanguageCode {
    const char* code;
    SystemLanguage language;
};

// Codes are lowercase, as systemLanguage() lowercases before it compares. Old and new codes share
// a language (iw and he, in and id). Chinese is not here because it also depends on the region.
const LanguageCode kLanguages[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic}, {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech}, {"da", SystemLanguage::Danish}, {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English}, {"et", SystemLanguage::Estonian}, {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish}, {"fr", SystemLanguage::French}, {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek}, {"he", SystemLanguage::Hebrew}, {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian}, {"is", SystemLanguage::Icelandic}, {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian}, {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean}, {"lv", SystemLanguage::Latvian}, {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian}, {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish}, {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian}, {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak}, {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish}, {"sv", SystemLanguage::Swedish}, {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish}, {"uk", SystemLanguage::Ukrainian}, {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},
};

}  // namespace

std::string Device::deviceModel() {
    struct utsname u = Uname();
    return std::string("Linux ") + (u.machine[0] ? u.machine : "unknown");
}

std::string Device::deviceName() {
    struct utsname u = Uname();
    return u.nodename[0] ? u.nodename : "unknown";
}

// Looks in memory, then in the file, and makes a new identifier only when neither gives a usable
// one.
std::string Device::deviceUniqueIdentifier() {
    DeviceState& st = TheState();
    if (!st.uniqueId.empty()) return st.uniqueId;
    const std::string folder = Paths::PersistentDataPath();
    const std::string path = Paths::Combine(folder, "device-id");
    if (auto text = Files::ReadAll(path)) {
        // The file is written with a trailing newline, which must go before the check for exactly
        // 32 characters.
        std::string id = *text;
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
        if (IsIdentifier(id)) return st.uniqueId = id;
        Log::Warning("Device: '" + path + "' does not hold a device identifier; a new one is made");
    }
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    Files::EnsureDirectory(folder);
    // A failed write is only logged: this run goes on with the identifier in memory, but the next
    // run cannot read it back.
    if (!Files::WriteAtomic(path, id + "\n")) Log::Warning("Device: the device identifier could not be kept in " + path);
    return st.uniqueId = id;
}

std::string Device::operatingSystem() {
    struct utsname u = Uname();
    if (!u.sysname[0]) return "Linux";
    return std::string(u.sysname) + " " + u.release + " (" + u.version + ")";
}

SystemLanguage Device::systemLanguage() {
    const char* lang = std::getenv("LANG");
    std::string value = lang ? lang : "";
    // Without this test "C.UTF-8" would be cut to the code "c" and end as Unknown.
    if (value.empty() || value == "C" || value == "POSIX" || value.starts_with("C.")) return SystemLanguage::English;
    std::string code;
    // Keeps the language and drops region, encoding and modifier: "pt_BR.UTF-8" gives "pt".
    for (char c : value) {
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    // The region is searched in the whole value, since the code was cut before it: "zh_TW.UTF-8"
    // is traditional, "zh_CN.UTF-8" and plain "zh" are simplified.
    if (code == "zh") {
        // Taiwan, Hong Kong and Macau write traditional characters.
        if (value.find("_TW") != std::string::npos || value.find("_HK") != std::string::npos ||
            value.find("_MO") != std::string::npos)
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    // The whole code must match, so "fil" is not taken for "fi" and gives Unknown.
    for (auto& l : kLanguages)
        if (code == l.code) return l.language;
    return SystemLanguage::Unknown;
}

int Device::screenWidth() { return Screen().width; }
int Device::screenHeight() { return Screen().height; }
float Device::dpi() { return Screen().dpi; }
SafeArea Device::safeArea() { return Screen().safeArea; }
void Device::SetScreen(const ScreenSettings& screen) { TheState().screen = screen; }

}  // namespace engine
