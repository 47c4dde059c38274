#pragma once
// The static data loader. The resource "text/statics/versions" lists every table with its
// version ({"RemoteConfig": 3}); each table is the text resource "text/statics/<name>_<version>"
// and goes to the parser hook. Table names must be plain identifiers (letters, digits and '_',
// not starting with a digit); any other name is refused before it reaches a path or an address.
//
// A second way, Co_LoadFromServer, asks the remote static-data address for the versions object
// and for the tables that the application does not carry; start-up does not use it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/io/JsonText.h"
#include "sdk/foundation/statics/IParser.h"

namespace Halvern::Statics {

class Helper {
public:
    using LoadingListener = engine::Delegate<void(bool isSuccess)>;

    static constexpr const char* POST_FIX = ".json";
    static constexpr const char* VERSION = "versions";
    static constexpr const char* DATA = "data";
    static constexpr const char* SEP = "/";
    // Frame time a server download may take before it counts as failed.
    static constexpr float kDownloadBudgetSeconds = 15.f;

    // The loader made by the last Init, or nullptr.
    static Helper* singleton();
    // The versions object last read, written back as JSON text; empty when none has been read.
    static std::string staticVersions();
    // FIREBASE_URL + "/" + CODE of the build settings.
    static std::string URL();

    // Makes a new loader with this parser and keeps it as the singleton (replacing any earlier one).
    static void Init(std::shared_ptr<IParser> parser);
    // LoadFromResources on the singleton, then the callback with its result, all before it returns.
    // Without Init it logs an error and calls back with false.
    static void Load(LoadingListener callback);

    // False when the versions resource is missing or not a JSON object; otherwise true, also when
    // a table it names is missing or has a refused name (each is logged and skipped).
    bool LoadFromResources();
    // The text of table fileName at that version, when the resource exists.
    bool LoadData(const std::string& fileName, int version, std::string& loadedString);
    // Run it on a routine host. Calls back with true only when the versions object came from the
    // server and every table it names was found or downloaded; a failed versions download falls
    // back to LoadFromResources and reports its result.
    engine::Routine Co_LoadFromServer(LoadingListener callback);
    void SaveToLocal(const std::string& fileName, int version, const std::string& loadedString) {}

    static bool IsPlainName(std::string_view name);

private:
    explicit Helper(std::shared_ptr<IParser> parser) : _parser(std::move(parser)) {}
    static void KeepVersions(const engine::JsonNode& versions, std::string_view text);

    std::shared_ptr<IParser> _parser;
};

}  // namespace Halvern::Statics
