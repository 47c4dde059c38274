// One committed preference write through Prefs, against the same upsert on a bare SQLite
// connection with the same settings (WAL, synchronous=NORMAL): the difference is Prefs' own cost.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Statics.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"

namespace {

// Times repeated integer writes to a single key, once through Prefs and once through a prepared
// SQLite statement. Each benchmark works in its own new temporary folder, whose name mkdtemp fills
// in by overwriting the X characters of the pattern in place, and deletes that folder at the end.
std::string FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hospital-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

void BM_PrefsSetInt(benchmark::State& state) {
    engine::Statics::ResetAll();
    const std::string dir = FreshFolder();
    engine::Paths::SetPersistentDataPath(dir);
    // A write to another key comes first, so first-use work stays out of the timing.
    engine::Prefs::SetInt("warm", 1);
    int value = 0;
    for (auto _ : state) engine::Prefs::SetInt("money", value++);
    // The counter ends one past the last value written: after 100 iterations it is 100 and the
    // stored value 99.
    if (engine::Prefs::GetInt("money") != value - 1) state.SkipWithError("last write missing");
    engine::Statics::ResetAll();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSetInt);

void BM_RawSqliteUpsert(benchmark::State& state) {
    const std::string dir = FreshFolder();
    sqlite3* db = nullptr;
    sqlite3_open((dir + "/raw.sqlite3").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE prefs(key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL, value ANY) STRICT,"
                 " WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &upsert, nullptr);
    int value = 0;
    for (auto _ : state) {
        // The literal outlives the statement, so SQLITE_STATIC spares a copy; 5 is its length in
        // bytes.
        sqlite3_bind_text(upsert, 1, "money", 5, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, 0);
        sqlite3_bind_int(upsert, 3, value++);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        // A stepped statement must be reset before values can be bound to it again.
        sqlite3_reset(upsert);
    }
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one open.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RawSqliteUpsert);

}  // namespace
