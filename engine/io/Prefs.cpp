/*
 * Keeps typed preferences in one SQLite table, through a single connection and a set of prepared
 * statements shared by the whole process. An operation takes the state's mutex, has Ensure open
 * the database (or reopen it when the data folder has changed), then binds, steps and resets a
 * statement. A newly opened file is inspected before anything is written to it, and a damaged one
 * is moved aside and replaced by a fresh one. Failures go to the log, not to the caller: a write
 * is dropped and a read gives the default or nothing.
 */
#include "engine/io/Prefs.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <optional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.sqlite3";
// ANY in a STRICT table stores a value just as it was bound, so the text "007" stays text. The
// value column may be NULL, which a NaN needs.
constexpr const char* kCreateSchema =
    "CREATE TABLE prefs(key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL, value ANY) STRICT, WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

// What an open database turned out to be.
enum class Health { Empty, Ready, Damaged, Failed };

struct Inspection {
    Health health = Health::Failed;
    std::string reason;
};

// An extended code carries its primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
// 0xFF is 11, SQLITE_CORRUPT.
bool IsDamageCode(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Damaged and Failed must stay apart, because Open moves a damaged file away but leaves one that
// merely failed (locked, unreadable) where it is.
Inspection Inspect(sqlite3* db) {
    Inspection result;
    auto fromError = [&](int rc) {
        result.health = IsDamageCode(rc) ? Health::Damaged : Health::Failed;
        result.reason = sqlite3_errmsg(db);
        return result;
    };
    sqlite3_stmt* stmt = nullptr;
    // Nothing here writes: the file must keep its bytes in case it has to be moved aside.
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fromError(rc);
    rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) {
        sqlite3_finalize(stmt);
        return fromError(rc);
    }
    const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    std::string check = verdict ? verdict : "";
    sqlite3_finalize(stmt);
    // quick_check(1) stops at the first problem, so its first row is either "ok" or the text of
    // that problem.
    if (check != "ok") {
        result.health = Health::Damaged;
        result.reason = "quick check: " + check;
        return result;
    }

    rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fromError(rc);
    rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) {
        sqlite3_finalize(stmt);
        return fromError(rc);
    }
    const int objects = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    // A file that sqlite3_open_v2 has just created has no schema objects; it is sound and only
    // needs its table.
    if (objects == 0) {
        result.health = Health::Empty;
        return result;
    }

    // For a missing table this gives no rows instead of an error, so `columns` stays empty and the
    // reason becomes "no prefs table".
    rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fromError(rc);
    std::string columns;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (!columns.empty()) columns += ',';
        columns += name ? name : "";
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return fromError(rc);
    // A sound database with another layout counts as damaged too, so it is moved aside and not
    // written into. The order of the columns matters as well as their names.
    if (columns != "key,type,value") {
        result.health = Health::Damaged;
        result.reason = columns.empty() ? "no prefs table" : "unexpected prefs columns (" + columns + ")";
        return result;
    }
    result.health = Health::Ready;
    return result;
}

// "20261227T130423Z": the ISO form without the characters that trouble file names elsewhere.
std::string CompactUtcNow() {
    std::string iso = Format::IsoUtc(Clock::Get()->Now());
    std::string out;
    for (char c : iso) {
        if (c != '-' && c != ':') out += c;
    }
    return out;
}

// The connection and everything tied to it. Between calls `db` is either null or has all five
// statements prepared and `path` naming its file. The methods take no lock themselves: callers
// hold `mutex` from Ensure until they are done with the statement.
struct PrefsState {
    std::mutex mutex;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* all = nullptr;
    std::string path;
    std::string wanted;
    // A file that could not be opened is not retried (and re-logged) until Close or a new folder.
    std::string failedPath;

    ~PrefsState() { CloseDb(); }

    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // some. Finalizing a null statement does nothing, so this also clears up after a Prepare that
    // stopped halfway.
    void CloseDb() {
        for (sqlite3_stmt** stmt : {&upsert, &select, &remove, &removeAll, &all}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        if (db) sqlite3_close(db);
        db = nullptr;
        path.clear();
    }

    bool Ensure() {
        // Every read asks: the file's name is rebuilt in a buffer kept for it, not allocated anew.
        Paths::PersistentDataPath(wanted);
        // Gives the same path as FilePath: "/data" and "/data/" both become "/data/prefs.sqlite3",
        // and an empty folder leaves the bare file name.
        if (wanted.empty()) wanted = kFileName;
        else {
            if (wanted.back() != '/') wanted += '/';
            wanted += kFileName;
        }
        if (db && wanted == path) return true;
        // The old database is closed before the failed path is checked, so after a switch to an
        // unusable folder reads give defaults and not the previous folder's values.
        if (db) CloseDb();
        if (wanted == failedPath) return false;
        if (Open(wanted)) {
            path = wanted;
            failedPath.clear();
            return true;
        }
        failedPath = wanted;
        return false;
    }

    // Makes two rounds at most: the first may find damage and move the file aside, the second then
    // creates a new one in its place. Damage in the second round is an error, which keeps files
    // from being moved aside over and over.
    bool Open(const std::string& file) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            Inspection inspection;
            // NOMUTEX turns off SQLite's own locking of the connection; the state's mutex already
            // keeps it to one thread at a time.
            int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                     nullptr);
            if (rc != SQLITE_OK) {
                inspection.health = IsDamageCode(rc) ? Health::Damaged : Health::Failed;
                // A failed open usually still leaves a handle, which holds the message and has to
                // be closed; CloseDb below does that.
                inspection.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            } else {
                sqlite3_extended_result_codes(db, 1);
                // Set before Inspect, so that its reads too wait up to 5000 ms for another
                // connection's lock instead of failing at once.
                sqlite3_busy_timeout(db, 5000);
                inspection = Inspect(db);
            }
            if (inspection.health == Health::Empty || inspection.health == Health::Ready) {
                // Prepare logs its own errors. Its failure is not taken as a sign of damage, so
                // the file stays in place.
                if (Prepare(file, inspection.health == Health::Empty)) return true;
                CloseDb();
                return false;
            }
            CloseDb();
            if (inspection.health == Health::Failed || attempt > 0) {
                Log::Error("Prefs: cannot open '" + file + "': " + inspection.reason);
                return false;
            }
            if (!MoveDamagedAside(file, inspection.reason)) return false;
        }
        return false;
    }

    static bool MoveDamagedAside(const std::string& file, const std::string& reason) {
        const std::string suffix = ".damaged-" + CompactUtcNow();
        // The main file goes first: if it cannot be moved, its log has not been touched and the
        // two stay together.
        auto moved = Files::MoveAside(file, suffix);
        if (!moved) {
            Log::Error("Prefs: the preferences database '" + file + "' is damaged (" + reason +
                       ") and could not be moved aside; preferences are unavailable");
            return false;
        }
        std::string note;
        // The log may hold the last commits of the damaged file: it goes along with it. The shared
        // memory index is rebuilt from the log, so it is only a stale cache.
        if (Files::Exists(file + "-wal")) {
            if (auto wal = Files::MoveAside(file + "-wal", suffix)) note = " (its log to '" + *wal + "')";
        }
        if (Files::Exists(file + "-shm")) Files::Delete(file + "-shm");
        Log::Error("Prefs: the preferences database '" + file + "' is damaged (" + reason + "); moved it to '" +
                   *moved + "'" + note + " and started a new one");
        return true;
    }

    // Runs one or more statements, as kCreateSchema needs, and ignores any rows, such as the mode
    // that journal_mode reports. SQLite allocates the message, so sqlite3_free must release it.
    bool Exec(const std::string& file, const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
        Log::Error("Prefs: '" + file + "': " + std::string(sql) + " failed: " + (message ? message : "unknown error"));
        sqlite3_free(message);
        return false;
    }

    bool Prepare(const std::string& file, bool create) {
        // WAL with synchronous=NORMAL: a commit is in the log file before the call returns, so it
        // outlives a killed process; only a power cut could lose the last commits.
        if (!Exec(file, "PRAGMA journal_mode=WAL") || !Exec(file, "PRAGMA synchronous=NORMAL")) return false;
        // The table has to exist before the statements below are prepared, since SQLite compiles
        // them against the schema.
        if (create && !Exec(file, kCreateSchema)) return false;
        // The upsert replaces type and value together, so a key has one type at a time: after
        // SetInt and then SetString on one key, GetInt gives its default.
        const std::pair<sqlite3_stmt**, const char*> statements[] = {
            {&upsert,
             "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
            {&select, "SELECT type, value FROM prefs WHERE key = ?1"},
            {&remove, "DELETE FROM prefs WHERE key = ?1"},
            {&removeAll, "DELETE FROM prefs"},
            {&all, "SELECT key, type, value FROM prefs ORDER BY key"},
        };
        for (auto [stmt, sql] : statements) {
            if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) {
                Log::Error("Prefs: '" + file + "': cannot prepare '" + sql + "': " + sqlite3_errmsg(db));
                return false;
            }
        }
        return true;
    }

    // Runs a prepared statement that returns no rows, then readies it for the next use.
    void Run(sqlite3_stmt* stmt, std::string_view what, std::string_view key) {
        int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            Log::Error("Prefs: " + std::string(what) + " '" + std::string(key) + "' failed: " + sqlite3_errmsg(db));
        }
        // The bindings point into the caller's memory, which may be gone after this call, so they
        // must not stay on the statement.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

Static<PrefsState> g_state;
PrefsState& TheState() { return g_state.Get(); }

// SQLITE_STATIC means SQLite makes no copy: the text must live until the bindings are cleared.
// Callers here bind, step and clear within one call.
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would bind as NULL.
    sqlite3_bind_text(stmt, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_STATIC);
}

// The enum's numbers are what the file stores, so renumbering PrefType would change the meaning of
// existing rows. A number outside 0 to 2 is refused: Lookup then treats the key as absent and
// AllKeys skips the row.
bool ToType(int stored, PrefType& type) {
    if (stored < 0 || stored > 2) return false;
    type = static_cast<PrefType>(stored);
    return true;
}

// Reads column `col` of the current row as a value of the given type.
void ReadValue(sqlite3_stmt* stmt, int col, PrefEntry& entry) {
    // The caller must have set entry.type from the row's type column; it decides which field is
    // filled.
    switch (entry.type) {
        case PrefType::Int: entry.intValue = static_cast<int>(sqlite3_column_int64(stmt, col)); break;
        case PrefType::Float:
            // SQLite keeps a NaN as NULL.
            entry.doubleValue = sqlite3_column_type(stmt, col) == SQLITE_NULL
                                    ? std::numeric_limits<double>::quiet_NaN()
                                    : sqlite3_column_double(stmt, col);
            // A value from SetFloat comes back exactly, since a double holds every float; one from
            // SetDouble is rounded here.
            entry.floatValue = static_cast<float>(entry.doubleValue);
            break;
        case PrefType::String: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
            // The length is asked for after the text, because fetching the text may convert the
            // value. Using it keeps a string with a NUL byte inside from being cut short.
            entry.stringValue.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)));
            break;
        }
    }
}

// Needs the mutex held. No database, no such key, an unknown type and a read error all give
// nullopt, and the entry's own key is left unset.
std::optional<PrefEntry> Lookup(PrefsState& s, std::string_view key) {
    if (!s.Ensure()) return std::nullopt;
    BindText(s.select, 1, key);
    std::optional<PrefEntry> found;
    int rc = sqlite3_step(s.select);
    if (rc == SQLITE_ROW) {
        PrefEntry entry;
        if (ToType(sqlite3_column_int(s.select, 0), entry.type)) {
            ReadValue(s.select, 1, entry);
            found = std::move(entry);
        }
    } else if (rc != SQLITE_DONE) {
        Log::Error("Prefs: reading '" + std::string(key) + "' failed: " + sqlite3_errmsg(s.db));
    }
    // Resetting ends the read; a statement left open on its row would keep its snapshot and hold
    // back WAL checkpoints.
    sqlite3_reset(s.select);
    sqlite3_clear_bindings(s.select);
    return found;
}

// `bindValue` fills parameter 3 and is called only after Ensure, when the upsert statement is sure
// to exist. With no transaction open, the write commits by itself as the statement runs.
template <class Bind>
void Store(std::string_view key, PrefType type, Bind bindValue) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    if (!s.Ensure()) return;
    BindText(s.upsert, 1, key);
    sqlite3_bind_int(s.upsert, 2, static_cast<int>(type));
    bindValue(s.upsert);
    s.Run(s.upsert, "saving", key);
}

}  // namespace

const char* PrefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::String: return "string";
    }
    // A value that matches no case still gets a printable name instead of null.
    return "int";
}

void Prefs::SetInt(std::string_view key, int value) {
    Store(key, PrefType::Int, [&](sqlite3_stmt* stmt) { sqlite3_bind_int(stmt, 3, value); });
}

void Prefs::SetFloat(std::string_view key, float value) {
    Store(key, PrefType::Float, [&](sqlite3_stmt* stmt) { sqlite3_bind_double(stmt, 3, value); });
}

// Stored under the same type as SetFloat, so GetFloat and GetDouble can both read it.
void Prefs::SetDouble(std::string_view key, double value) {
    Store(key, PrefType::Float, [&](sqlite3_stmt* stmt) { sqlite3_bind_double(stmt, 3, value); });
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Store(key, PrefType::String, [&](sqlite3_stmt* stmt) { BindText(stmt, 3, value); });
}

// Stores all entries or none, with one commit for the lot. If a key is listed twice, the later
// entry wins. An empty list starts no transaction.
void Prefs::SetMany(const std::vector<PrefEntry>& entries) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    if (!s.Ensure() || entries.empty()) return;
    // IMMEDIATE takes the write lock at once, so a database busy elsewhere fails here and not
    // halfway through the entries.
    if (sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error("Prefs: saving '" + entries.front().key + "' and " + std::to_string(entries.size() - 1) +
                   " more failed: " + sqlite3_errmsg(s.db));
        return;
    }
    bool ok = true;
    for (const auto& e : entries) {
        BindText(s.upsert, 1, e.key);
        sqlite3_bind_int(s.upsert, 2, static_cast<int>(e.type));
        switch (e.type) {
            case PrefType::Int: sqlite3_bind_int(s.upsert, 3, e.intValue); break;
            case PrefType::Float: sqlite3_bind_double(s.upsert, 3, e.doubleValue); break;
            case PrefType::String: BindText(s.upsert, 3, e.stringValue); break;
        }
        const int rc = sqlite3_step(s.upsert);
        sqlite3_reset(s.upsert);
        sqlite3_clear_bindings(s.upsert);
        if (rc != SQLITE_DONE) {
            Log::Error("Prefs: saving '" + e.key + "' failed: " + sqlite3_errmsg(s.db) + "; none of " +
                       std::to_string(entries.size()) + " values stored");
            ok = false;
            break;
        }
    }
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail, so both
    // kinds of failure end in ROLLBACK. `ok` is still true only when the COMMIT failed, the one
    // case not logged yet.
    if (!ok || sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        if (ok) Log::Error(std::string("Prefs: committing ") + std::to_string(entries.size()) + " values failed: " + sqlite3_errmsg(s.db));
        sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

// Types are not converted: a key stored as a float or a string gives the default here, just as a
// missing one does.
int Prefs::GetInt(std::string_view key, int defaultValue) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    auto entry = Lookup(s, key);
    return entry && entry->type == PrefType::Int ? entry->intValue : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    auto entry = Lookup(s, key);
    return entry && entry->type == PrefType::Float ? entry->floatValue : defaultValue;
}

// A value saved by SetFloat is widened, not rounded to its short decimal: 0.1f reads back as about
// 0.10000000149.
double Prefs::GetDouble(std::string_view key, double defaultValue) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    auto entry = Lookup(s, key);
    return entry && entry->type == PrefType::Float ? entry->doubleValue : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    auto entry = Lookup(s, key);
    return entry && entry->type == PrefType::String ? std::move(entry->stringValue) : std::string(defaultValue);
}

// Also false when the database cannot be opened or the stored type is unknown.
bool Prefs::HasKey(std::string_view key) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    return Lookup(s, key).has_value();
}

std::optional<PrefType> Prefs::TypeOf(std::string_view key) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    auto entry = Lookup(s, key);
    if (!entry) return std::nullopt;
    return entry->type;
}

// Deleting a key that is not there is no error: the statement finishes normally with no rows
// changed.
void Prefs::DeleteKey(std::string_view key) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    if (!s.Ensure()) return;
    BindText(s.remove, 1, key);
    s.Run(s.remove, "deleting", key);
}

void Prefs::DeleteAll() {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    if (!s.Ensure()) return;
    // "all keys" only fills the key's place in the error message.
    s.Run(s.removeAll, "deleting", "all keys");
}

// There is nothing to flush, since each setter commits before it returns.
void Prefs::Save() {}

// Entries come sorted by key. After a read error the list holds the rows read up to then.
std::vector<PrefEntry> Prefs::AllKeys() {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    std::vector<PrefEntry> entries;
    if (!s.Ensure()) return entries;
    int rc;
    while ((rc = sqlite3_step(s.all)) == SQLITE_ROW) {
        PrefEntry entry;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s.all, 0));
        entry.key.assign(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(s.all, 0)));
        if (!ToType(sqlite3_column_int(s.all, 1), entry.type)) continue;
        ReadValue(s.all, 2, entry);
        entries.push_back(std::move(entry));
    }
    if (rc != SQLITE_DONE) Log::Error(std::string("Prefs: listing keys failed: ") + sqlite3_errmsg(s.db));
    // The next call starts again from the first row; this statement has no parameters to clear.
    sqlite3_reset(s.all);
    return entries;
}

// Not final: the next operation opens the database again through Ensure, even at a path that
// failed before.
void Prefs::Close() {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    s.CloseDb();
    s.failedPath.clear();
}

// Takes no lock on the state and opens nothing, so the file may not exist yet, though asking for
// the folder may create that.
std::string Prefs::FilePath() { return Paths::Combine(Paths::PersistentDataPath(), kFileName); }

}  // namespace engine
