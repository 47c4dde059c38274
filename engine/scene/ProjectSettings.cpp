/*
 * Loads the project settings from JSON, checks them and keeps one shared copy. Get reads
 * project.json from the content directory on first use; FromFile and FromText do the parsing and
 * return a separate object. Parsing starts from the constructor's defaults and replaces only what
 * is valid, so a mistake is logged and the caller still receives usable settings. An override of
 * the content directory affects the shared settings only if it is set before the first Get.
 */
#include "engine/scene/ProjectSettings.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

// `loaded` tells whether `settings` holds the result of a load or a Set, rather than bare
// defaults.
struct SettingsState {
    bool loaded = false;
    ProjectSettings settings;
    std::string contentDir;  // override; empty for the default
};

Static<SettingsState> g_state;
SettingsState& TheState() { return g_state.Get(); }

// Reads one member, logging a mistake (and keeping the default) when it has the wrong kind.
class Reader {
public:
    // Keeps references to both arguments, so the document and the file name must outlive the
    // reader.
    Reader(const Json& doc, const std::string& file) : _doc(doc), _file(file) {}

    // Null means either absent or of the wrong kind, and only the second is logged. Callers can
    // therefore skip on null without reporting anything. The pointer leads into the document.
    const Json* Member(const char* key, bool (Json::*isKind)() const, const char* expected) {
        auto it = _doc.find(key);
        if (it == _doc.end()) return nullptr;
        if (!((*it).*isKind)()) {
            Fail(key, std::string("expected ") + expected + ", found " + JsonKindName(*it));
            return nullptr;
        }
        return &*it;
    }
    void String(const char* key, std::string& out) {
        if (auto* j = Member(key, &Json::is_string, "a string")) out = j->get<std::string>();
    }
    void Fail(const std::string& key, const std::string& message) {
        Log::Error(_file + ": setting '" + key + "': " + message);
    }

private:
    const Json& _doc;
    const std::string& _file;
};

int LayerIndex(const ProjectSettings& s, const Json& j) {
    if (j.is_number_integer()) {
        // The range is checked before narrowing to int, so a huge number such as 4294967296 is
        // refused instead of wrapping to layer 0.
        long long n = j.get<long long>();
        return n >= 0 && n < ProjectSettings::kLayerCount ? static_cast<int>(n) : -1;
    }
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        for (int i = 0; i < ProjectSettings::kLayerCount; ++i)
            if (!name.empty() && s.layers[i] == name) return i;
    }
    return -1;
}

// A new setting must be listed here as well as read in FromText, or it is reported as unknown.
const char* const kKnownKeys[] = {"product", "company", "version", "identifier", "platform", "scenes",
                                  "layers", "tags", "ignoreLayerCollisions", "executionOrder",
                                  "fixedDeltaTime", "targetFrameRate", "screen", "standIns"};

}  // namespace

// Layers not named here, such as 3, start unnamed.
ProjectSettings::ProjectSettings() {
    layers[0] = "Default";
    layers[1] = "TransparentFX";
    layers[2] = "Ignore Raycast";
    layers[4] = "Water";
    layers[5] = "UI";
    tags = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
    // One row per layer, one bit per other layer: with every bit set, all pairs collide until a
    // pair is switched off.
    collisionMatrix.fill(0xFFFFFFFFu);
}

// Bit b of row a holds the answer; a layer number out of range collides with nothing.
bool ProjectSettings::LayersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
    return (collisionMatrix[a] >> b) & 1u;
}

void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    // Writes both rows, so the matrix stays symmetric and LayersCollide gives the same answer for
    // (a, b) and (b, a).
    auto set = [&](int row, int bit) {
        if (collide) collisionMatrix[row] |= (1u << bit);
        else collisionMatrix[row] &= ~(1u << bit);
    };
    set(a, b);
    set(b, a);
}

bool ProjectSettings::HasTag(std::string_view tag) const {
    for (auto& t : tags)
        if (t == tag) return true;
    return false;
}

// Accepts the path exactly as listed or the bare file name: "scenes/Ward.json" is found by either
// that or "Ward". When two scenes share a file name, the first in the list wins.
int ProjectSettings::BuildIndexOf(std::string_view nameOrPath) const {
    for (std::size_t i = 0; i < buildScenes.size(); ++i) {
        const std::string& p = buildScenes[i];
        if (p == nameOrPath) return static_cast<int>(i);
        auto slash = p.find_last_of('/');
        std::string base = slash == std::string::npos ? p : p.substr(slash + 1);
        // Only the last extension is cut, so "Ward.v2.json" answers to "Ward.v2".
        if (auto dot = base.rfind('.'); dot != std::string::npos) base.resize(dot);
        if (base == nameOrPath) return static_cast<int>(i);
    }
    return -1;
}

// An index outside the build list gives an empty string, not a path to the content directory.
std::string ProjectSettings::ScenePath(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes.size())) return {};
    return Paths::Combine(ContentDir(), buildScenes[buildIndex]);
}

// Hands over the execution order and the fixed time step only; the other settings are not passed
// to the world here.
void ProjectSettings::ApplyTo(World& world) const {
    world.SetExecutionOrder({executionOrder.begin(), executionOrder.end()});
    world.time().fixedDeltaTime = fixedDeltaTime;
}

ProjectSettings ProjectSettings::FromText(std::string_view text, const std::string& file) {
    ProjectSettings s;
    std::string error;
    auto parsed = ParseJson(text, &error);
    // Text that does not parse and valid JSON that is not an object end the same way, but the
    // message carries the parse error or the kind found.
    if (!parsed || !parsed->is_object()) {
        Log::Error(file + ": not a settings object (" + (parsed ? std::string("found ") + JsonKindName(*parsed) : error) +
                   "); using the default project settings");
        return s;
    }
    const Json& doc = *parsed;
    Reader r(doc, file);
    // Unknown keys are only reported; the known ones beside them are still read.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        bool known = false;
        for (const char* k : kKnownKeys) known = known || it.key() == k;
        if (!known) r.Fail(it.key(), "no such setting");
    }
    r.String("product", s.productName);
    r.String("company", s.companyName);
    r.String("version", s.version);
    r.String("identifier", s.identifier);
    r.String("platform", s.platform);

    if (auto* j = r.Member("scenes", &Json::is_array, "an array of scene files")) {
        std::vector<std::string> scenes;
        bool ok = true;
        // Collecting stops at the first entry that is not a string, and the whole list is then
        // dropped. A partial list would shift the build indices of the scenes after the gap.
        for (auto& item : *j) ok = ok && item.is_string() && (scenes.push_back(item.get<std::string>()), true);
        if (ok) s.buildScenes = std::move(scenes);
        else r.Fail("scenes", "expected an array of scene files (strings)");
    }
    if (auto* j = r.Member("layers", &Json::is_array, "an array of up to 32 layer names")) {
        if (j->size() > static_cast<std::size_t>(kLayerCount)) {
            r.Fail("layers", "expected at most 32 layer names, found " + std::to_string(j->size()));
        } else {
            // Starts empty, so a given list replaces the default names instead of merging with
            // them: ["Default", "Patients"] leaves layers 2 to 31 unnamed, "UI" included.
            std::array<std::string, kLayerCount> names{};
            bool ok = true;
            for (std::size_t i = 0; i < j->size(); ++i) {
                if ((*j)[i].is_string()) names[i] = (*j)[i].get<std::string>();
                else if (!(*j)[i].is_null()) ok = false;
            }
            if (ok) s.layers = names;
            else r.Fail("layers", "expected layer names (strings, or null for an unnamed layer)");
        }
    }
    if (auto* j = r.Member("tags", &Json::is_array, "an array of tag names")) {
        std::vector<std::string> tags;
        bool ok = true;
        for (auto& item : *j) ok = ok && item.is_string() && (tags.push_back(item.get<std::string>()), true);
        if (!ok) r.Fail("tags", "expected an array of tag names (strings)");
        else {
            // The tag list keeps "Untagged" whatever the file says; an empty array yields just
            // that one tag.
            if (std::find(tags.begin(), tags.end(), "Untagged") == tags.end()) tags.insert(tags.begin(), "Untagged");
            s.tags = std::move(tags);
        }
    }
    // Has to come after "layers", because LayerIndex looks names up in s.layers as they stand at
    // this point.
    if (auto* j = r.Member("ignoreLayerCollisions", &Json::is_array, "an array of [layer, layer] pairs")) {
        for (std::size_t i = 0; i < j->size(); ++i) {
            const Json& pair = (*j)[i];
            // Both stay -1 when the entry is not a pair, so a malformed entry and an unknown layer
            // share the one check below.
            int a = -1, b = -1;
            if (pair.is_array() && pair.size() == 2) {
                a = LayerIndex(s, pair[0]);
                b = LayerIndex(s, pair[1]);
            }
            if (a < 0 || b < 0) {
                r.Fail("ignoreLayerCollisions[" + std::to_string(i) + "]", "expected a pair of known layer names or numbers, found " + pair.dump());
                continue;
            }
            // ["Water", 5] with the default names clears bit 5 of row 4 and bit 4 of row 5.
            s.SetLayersCollide(a, b, false);
        }
    }
    if (auto* j = r.Member("executionOrder", &Json::is_object, "an object of type name to priority")) {
        for (auto it = j->begin(); it != j->end(); ++it) {
            // Each entry stands alone: a bad priority is skipped and the others are kept.
            if (!it->is_number_integer()) {
                r.Fail("executionOrder." + it.key(), std::string("expected a whole number, found ") + JsonKindName(*it));
                continue;
            }
            s.executionOrder[it.key()] = static_cast<int>(it->get<long long>());
        }
    }
    if (auto* j = r.Member("fixedDeltaTime", &Json::is_number, "a number of seconds")) {
        double d = j->get<double>();
        // Zero and negative steps are refused, and the default step remains.
        if (d > 0) s.fixedDeltaTime = d;
        else r.Fail("fixedDeltaTime", "expected a positive number of seconds, found " + j->dump());
    }
    if (auto* j = r.Member("targetFrameRate", &Json::is_number_integer, "a whole number")) s.targetFrameRate = j->get<int>();
    if (auto* j = r.Member("screen", &Json::is_object, "an object")) {
        // Edited as a copy and stored only if every known value was good, so a bad height also
        // discards a good width. An unknown key is logged without spoiling the rest.
        ScreenSettings screen = s.screen;
        bool ok = true, safeAreaGiven = false;
        for (auto it = j->begin(); it != j->end(); ++it) {
            const std::string key = "screen." + it.key();
            if (it.key() == "width" || it.key() == "height") {
                if (!it->is_number_integer() || it->get<long long>() <= 0) {
                    r.Fail(key, "expected a positive whole number of pixels, found " + it->dump());
                    ok = false;
                } else {
                    (it.key() == "width" ? screen.width : screen.height) = it->get<int>();
                }
            } else if (it.key() == "dpi") {
                if (!it->is_number() || it->get<double>() <= 0) {
                    r.Fail(key, "expected a positive number, found " + it->dump());
                    ok = false;
                } else {
                    screen.dpi = it->get<float>();
                }
            } else if (it.key() == "safeArea") {
                const Json& a = *it;
                bool good = a.is_array() && a.size() == 4;
                for (std::size_t i = 0; good && i < 4; ++i) good = a[i].is_number();
                if (!good) {
                    r.Fail(key, "expected [x, y, width, height], found " + a.dump());
                    ok = false;
                } else {
                    screen.safeArea = {a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a[3].get<float>()};
                    safeAreaGiven = true;
                }
            } else {
                r.Fail(key, "no such setting");
            }
        }
        if (ok) {
            // Without a safe area of its own the screen gets one covering it entirely: 1280 by 720
            // gives {0, 0, 1280, 720}. It is worked out after the loop because width and height
            // may come in any order.
            if (!safeAreaGiven) screen.safeArea = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
            s.screen = screen;
        }
    }
    // Kept as raw JSON; nothing inside the object is checked here.
    if (auto* j = r.Member("standIns", &Json::is_object, "an object")) s.standIns = *j;
    return s;
}

ProjectSettings ProjectSettings::FromFile(const std::string& path) {
    auto text = Files::ReadAll(path);
    if (!text) {
        Log::Error(path + ": the project settings file is missing or unreadable; using the default project settings");
        return ProjectSettings();
    }
    return FromText(*text, path);
}

ProjectSettings& ProjectSettings::Get() {
    SettingsState& st = TheState();
    if (!st.loaded) {
        // Set before the file is read, so a Get made during the load returns the settings as they
        // stand instead of loading again. A missing file is likewise not retried.
        st.loaded = true;
        st.settings = FromFile(Paths::Combine(ContentDir(), "project.json"));
        // Happens only on this loading path; settings given through Set do not reach Paths.
        Paths::SetCompanyAndProduct(st.settings.companyName, st.settings.productName);
    }
    return st.settings;
}

// Marks the settings as loaded, so a later Get does not read the file over them. The shared object
// is assigned in place, so references returned by Get show the new values.
void ProjectSettings::Set(ProjectSettings settings) {
    SettingsState& st = TheState();
    st.loaded = true;
    st.settings = std::move(settings);
}

// The first that is not empty wins: the override, then the environment variable, then the
// directory compiled in.
std::string ProjectSettings::ContentDir() {
    const std::string& dir = TheState().contentDir;
    if (!dir.empty()) return dir;
    if (const char* env = std::getenv("HOSPITAL_CONTENT"); env && *env) return env;
    return HOSPITAL_CONTENT_DIR;
}

// Does not reload settings already loaded, though ScenePath uses the new directory at once. An
// empty string removes the override.
void ProjectSettings::SetContentDir(std::string_view dir) { TheState().contentDir = std::string(dir); }

}  // namespace engine
