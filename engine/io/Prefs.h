#pragma once
// Key-value preferences kept in SQLite (prefs.sqlite3 in the persistent data folder, WAL journal).
//
// Every Set commits before it returns: a value that was set survives the process being killed the
// next instant. Reading a key that holds another type gives the default, as does any read while
// the database cannot be opened (which is logged once per folder). A damaged database (not SQLite,
// failing its quick check, or with a foreign schema) is renamed to
// prefs.sqlite3.damaged-<UTC time>, never overwritten or deleted, reported with one error line, and
// replaced by an empty one.
//
// Opened on first use, and again on the next use after Close() or after the data folder changed.
// Safe to call from any thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PrefType { Int, Float, String };

const char* PrefTypeName(PrefType type);

struct PrefEntry {
    std::string key;
    PrefType type = PrefType::Int;
    int intValue = 0;
    float floatValue = 0.0f;
    double doubleValue = 0.0;  // the stored number of a float key at full precision
    std::string stringValue;
};

class Prefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // A float key at double precision: what SetFloat wrote reads back exactly, and GetFloat reads
    // what SetDouble wrote (rounded to the nearest float).
    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key, double defaultValue = 0.0);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    // Writes every entry (by its type; a float entry writes doubleValue) in one commit: after a
    // kill either all of them are stored or none. A failure stores none and is logged once.
    static void SetMany(const std::vector<PrefEntry>& entries);
    static bool HasKey(std::string_view key);
    // The type the key is stored as; none when it is not there.
    static std::optional<PrefType> TypeOf(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes already commit; kept for callers that flush at pause and quit.
    static void Save();

    // Every key with its value, sorted by key.
    static std::vector<PrefEntry> AllKeys();

    // Closes the database (the write-ahead log is folded back into the file).
    static void Close();
    // The database file the next call would use.
    static std::string FilePath();

    Prefs() = delete;
};

}  // namespace engine
