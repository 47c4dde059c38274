/*
 * Holds entries twice over the same shared objects: a map for lookup by hash and a vector for the
 * order in which they are written. Loading, adding and removing change both together. Lookups and
 * changes load the file first if that has not happened, and a change then queues Save through
 * KAsync instead of writing at once. Save rebuilds the whole JSON text from the vector.
 */
#pragma once
// A catalog of files kept as JSON in the data root of the file area:
//   {"_entries":[{"hash":"...","localPath":"..."},...]}   (compact)
// It is read lazily (or at construction when asked) and saved one KAsync pass after a change, so
// all the changes made before that pass give one write (a second request in the meantime logs
// the queue's "Overwrite: " warning).
//
// A file that does not parse is moved aside (".corrupt", never overwritten) with one error and
// the catalog starts empty; an entry without a hash, one whose hash is already listed and one
// whose localPath leaves the file area are dropped with a warning; the rest are kept.
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corelib/file/KFileIO.h"
#include "corelib/system/KAsync.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace nx::corelib {

// TEntry needs a default constructor, string members hash and localPath, and ToString(). Only
// those two members are stored, so whatever else a derived entry holds is lost between runs.
template <class TEntry>
class KFileCatalogT {
public:
    explicit KFileCatalogT(std::string catalogFileName, bool doLoad = false) : _catalogFileName(std::move(catalogFileName)) {
        if (doLoad) Load();
    }
    virtual ~KFileCatalogT() {
        // The queued call is bound to this object and must not run once it is gone; a change still
        // waiting is dropped with it.
        if (_savePending) KAsync::Kill(SaveAction());
    }
    // A copy would share the entry objects and write to the same catalog file.
    KFileCatalogT(const KFileCatalogT&) = delete;
    KFileCatalogT& operator=(const KFileCatalogT&) = delete;

    void Load() {
        if (_loaded) {
            engine::Log::Warning("Load() called before!");
            return;
        }
        // Set before reading, so that a missing, blank or damaged file counts as a loaded, empty
        // catalog and is not tried again.
        _loaded = true;
        const auto text = KFileIO::ReadText(_catalogFileName, false);
        if (!text || IsBlank(*text)) return;
        // The last argument turns exceptions off: bad text gives a discarded value, which the next
        // test catches.
        const engine::Json j = engine::Json::parse(*text, nullptr, false);
        if (j.is_discarded() || !j.is_object() || (j.contains("_entries") && !j["_entries"].is_array())) {
            const std::string path = KFileIO::GetPath(_catalogFileName, false, false);
            // Moved away because the next Save would otherwise write over the damaged text.
            const auto aside = engine::Files::MoveAside(path, ".corrupt");
            engine::Log::Error("Catalog " + path + " does not parse; moved aside to " + aside.value_or("(move failed)") +
                               " and started empty");
            return;
        }
        // An object without the list, such as {}, is a valid empty catalog, while [] or
        // {"_entries":5} was moved aside above.
        if (!j.contains("_entries")) return;
        for (const auto& e : j["_entries"]) {
            auto entry = std::make_shared<TEntry>();
            if (e.is_object()) {
                if (e.contains("hash") && e["hash"].is_string()) entry->hash = e["hash"].template get<std::string>();
                if (e.contains("localPath") && e["localPath"].is_string())
                    entry->localPath = e["localPath"].template get<std::string>();
            }
            const std::string where = "catalog " + _catalogFileName + ": ";
            // An element that is no object, or whose hash is no string, still has an empty hash
            // and is dropped here. The path needs its own empty test further down because IsInside
            // accepts an empty path. Dropping changes memory only; the file keeps the element
            // until a later Save.
            if (IsBlank(entry->hash)) {
                engine::Log::Warning(where + "an entry without a hash was dropped");
            } else if (!KFileIO::IsInside(entry->localPath) || entry->localPath.empty()) {
                engine::Log::Warning(where + "the entry " + entry->hash + " names a file outside the file area (" +
                                     entry->localPath + "); dropped");
            } else if (_map.count(entry->hash)) {
                engine::Log::Warning(where + "the hash " + entry->hash + " is listed twice; the first is kept");
            } else {
                _map[entry->hash] = entry;
                _entries.push_back(entry);
            }
        }
    }

    void Save() {
        _savePending = false;
        // Writing before the file was read would replace its entries with an empty list.
        if (!_loaded) {
            engine::Log::Warning("Something wrong! Can not save without read first");
            return;
        }
        engine::Json list = engine::Json::array();
        // Braced pairs that start with a string become a JSON object, so each entry gives
        // {"hash":...,"localPath":...}.
        for (const auto& e : _entries) list.push_back({{"hash", e->hash}, {"localPath", e->localPath}});
        const engine::Json j = {{"_entries", list}};
        KFileIO::WriteText(_catalogFileName, j.dump(), false);
    }

    // The pointer is borrowed from the catalog; adding other entries does not move it, but
    // removing this one can leave it dangling.
    TEntry* Get(const std::string& hash) {
        if (!_loaded) Load();
        auto it = _map.find(hash);
        return it == _map.end() ? nullptr : it->second.get();
    }
    std::optional<std::string> GetLocalPath(const std::string& hash) {
        const TEntry* e = Get(hash);
        if (!e) return std::nullopt;
        return e->localPath;
    }

    // Give a localPath that is not empty and lies inside the file area: it is not checked here,
    // but Load drops any other when the catalog is read back.
    bool Add(std::shared_ptr<TEntry> entry) {
        if (!entry || IsBlank(entry->hash)) {
            engine::Log::Warning("Invalid entry: " + (entry ? entry->ToString() : std::string("null")) +
                                 " (hash == null or empty)");
            return false;
        }
        if (!_loaded) Load();
        if (_map.count(entry->hash)) {
            engine::Log::Warning("Hash existed: " + entry->hash);
            return false;
        }
        // The map takes its share first, since the next line moves the pointer away.
        _map[entry->hash] = entry;
        _entries.push_back(std::move(entry));
        ScheduleSave();
        return true;
    }

    bool Remove(const std::string& hash) {
        if (IsBlank(hash)) {
            engine::Log::Warning("Invalid hash!");
            return false;
        }
        if (!_loaded) Load();
        auto it = _map.find(hash);
        if (it == _map.end()) return false;
        // The vector's share keeps the entry alive during the search, even when hash refers to the
        // entry's own field.
        _map.erase(it);
        for (auto e = _entries.rbegin(); e != _entries.rend(); ++e) {
            if ((*e)->hash == hash) {
                // The base of a reverse iterator lies one past its element, so the next one's base
                // is the element itself: with three entries, rbegin() has base 3 and its successor
                // has base 2, the last index. The loop must then stop, as the erase invalidates e.
                _entries.erase(std::next(e).base());
                break;
            }
        }
        ScheduleSave();
        return true;
    }

    bool loaded() const { return _loaded; }
    const std::vector<std::shared_ptr<TEntry>>& entries() const { return _entries; }
    const std::string& catalogFileName() const { return _catalogFileName; }

protected:
    // True for an empty string too, as all_of holds on an empty range.
    static bool IsBlank(const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
    }
    // Queueing and killing both build the action here, so they name the same object and method.
    KAsync::Action SaveAction() { return KAsync::Action::Bind(this, &KFileCatalogT::Save); }
    void ScheduleSave() {
        const KAsync::Action save = SaveAction();
        KAsync::DelayCall(save, 0, KAsync::Key(save), true);
        _savePending = true;
    }

    std::vector<std::shared_ptr<TEntry>> _entries;
    bool _loaded = false;
    bool _savePending = false;
    std::string _catalogFileName;
    // Keyed by the hash at the time of filing; an entry's hash must not change while it is listed,
    // or lookup and removal would miss it.
    std::map<std::string, std::shared_ptr<TEntry>> _map;
};

}  // namespace nx::corelib
