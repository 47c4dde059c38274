/*
 * Checks that Prefs keeps typed values in an SQLite file in the data folder, through process
 * kills, damaged files, folder changes and concurrent writers. Prefs is used through static calls,
 * so the open database is shared state: a test calls Prefs::Close to make the next call open the
 * file again and read what really reached the disk. The kill tests write in a forked child and
 * read in the parent. The damage tests plant a bad file first and then follow the first Prefs call
 * that meets it. Fallback values differ from the stored ones, so a missing value can't pass for a
 * real one.
 */
#include "engine/io/Prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/ManualClock.h"
#include "tests/engine/io/IoFixture.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

class PrefsTest : public IoFixture {
protected:
    // The place where Prefs is expected to keep its database; the damage cases write their bad
    // files here.
    std::string DbPath() const { return DataDir() + "/prefs.sqlite3"; }
};

// SIGKILL can't be caught, so no destructor, exit handler or Close runs in the child. What the
// parent reads must have been committed by the Set calls themselves.
TEST_F(PrefsTest, ValueWrittenJustBeforeSigkillIsThereOnNextStart) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child inherits the data folder and has never opened the database.
        for (int i = 0; i <= 40; ++i) Prefs::SetInt("counter", i);
        Prefs::SetFloat("volume", 0.35f);
        Prefs::SetString("last", "written right before the kill");
        ::raise(SIGKILL);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // An ordinary exit, such as the fallback code 3 after raise, fails here: it would not show
    // that the values survive a kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    // A killed process leaves its commits in the write-ahead log, not folded into the file.
    ASSERT_TRUE(Files::Exists(DbPath() + "-wal"));

    // The loop's last write is 40; a smaller number would mean that later commits were lost.
    EXPECT_EQ(Prefs::GetInt("counter", -1), 40);
    EXPECT_EQ(Prefs::GetFloat("volume", -1.0f), 0.35f);
    EXPECT_EQ(Prefs::GetString("last"), "written right before the kill");
}

// Two values written together are both there or both not, wherever the kill lands.
TEST_F(PrefsTest, ValuesSetTogetherSurviveAKillTogether) {
    // The rounds let the child run for 2, 5, 8, 11 and 14 ms after its first write, so the kill
    // lands at different points of its loop.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // From the second round on the parent has the database open from its own reads. An SQLite
        // connection must not be carried across a fork, so it is closed first.
        Prefs::Close();
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // Has no end of its own; the child writes pairs until the parent kills it.
            for (int i = 1;; ++i) {
                PrefEntry stack;
                stack.key = "stack";
                // Every pair adds up to 1000000, for example 999750 and 250 when i is 250. A kill
                // that split a pair would leave a stack and a money value from different rounds of
                // the loop, and the sum would be off.
                stack.intValue = 1000000 - i;
                PrefEntry money;
                money.key = "money";
                money.type = PrefType::Float;
                money.doubleValue = static_cast<double>(i);
                // Both entries go in one call; two separate Set calls would leave a gap in which a
                // kill could split them.
                Prefs::SetMany({stack, money});
                if (i == 1) {
                    (void)!::write(ready[1], "x", 1);
                    ::close(ready[1]);
                }
            }
        }
        ::close(ready[1]);
        // The read waits for the child's byte, sent after its first SetMany returned. The parent
        // has closed its own write end, so if the child dies early the read returns 0 instead of
        // blocking for good.
        char byte = 0;
        if (::read(ready[0], &byte, 1) != 1) {
            ::kill(child, SIGKILL);
            FAIL() << "the child never wrote";
        }
        ::close(ready[0]);
        ::usleep(2000 + round * 3000);
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting until the child is gone makes sure that no further write can slip in between the
        // two reads below.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const int stack = Prefs::GetInt("stack", -1);
        const double money = Prefs::GetDouble("money", -1.0);
        // The first pair was written before the byte was sent, so finding the default here would
        // mean a finished write was lost.
        ASSERT_GE(money, 1.0) << "the child wrote nothing before the kill";
        EXPECT_EQ(stack + money, 1000000.0);
    }
}

struct DamageCase {
    const char* name;
    // Leaves a damaged database at the path and returns its bytes.
    std::function<std::string(PrefsTest&, const std::string& path)> make;
};

class PrefsDamageTest : public PrefsTest, public ::testing::WithParamInterface<DamageCase> {};

// The fixed clock makes the name of the moved file predictable: ".damaged-" plus the UTC time.
// That name is already taken here, so the new file must get "-1" added. The damaged bytes, the
// earlier file and the new database then all exist side by side.
TEST_P(PrefsDamageTest, IsMovedAsideReportedOnceAndReplaced) {
    const std::string path = DbPath();
    auto clock = std::make_shared<ManualClock>();
    clock->SetNow(Clock::TimePoint{std::chrono::seconds{1772600767}});  // 2026-03-04T05:06:07Z
    Clock::Set(clock);
    ASSERT_TRUE(Files::EnsureDirectory(DataDir()));
    const std::string bytes = GetParam().make(*this, path);
    // Comparing inside ASSERT_TRUE keeps the raw bytes out of the failure message.
    ASSERT_TRUE(Files::ReadAll(path) == bytes);
    // An earlier damaged file under the same name must survive.
    const std::string earlier = path + ".damaged-20260304T050607Z";
    WriteBytes(earlier, "earlier evidence");

    // Starts after the damage is made, so that entries logged while building the file are not
    // counted below.
    LogCapture log;
    // The first Prefs call since the file was damaged; it has to find the damage, move the file,
    // create a new one and still keep this write.
    Prefs::SetInt("fresh", 7);
    EXPECT_EQ(Prefs::GetInt("fresh"), 7);
    // The truncated case stored this key, and it must not reappear in the new database.
    EXPECT_FALSE(Prefs::HasKey("old0"));

    const std::string moved = earlier + "-1";
    EXPECT_TRUE(Files::ReadAll(moved) == bytes) << "the moved file keeps the original bytes";
    EXPECT_EQ(Files::ReadAll(earlier), "earlier evidence");
    ASSERT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(log.Entries().size(), 1u);
    const std::string line = log.Messages(LogType::Error)[0];
    EXPECT_THAT(line, HasSubstr("'" + path + "'"));
    EXPECT_THAT(line, HasSubstr("'" + moved + "'"));

    // The new database is healthy: it reopens without complaint and kept the write.
    Prefs::Close();
    EXPECT_EQ(Prefs::GetInt("fresh"), 7);
    EXPECT_EQ(log.Entries().size(), 1u);
}

// The bytes run 0, 138, 25 and so on, repeating every 251. The first is already wrong for an
// SQLite file, which starts with a readable header text.
std::string Garbage(PrefsTest&, const std::string& path) {
    std::string bytes;
    for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 7919) % 251);
    IoFixture::WriteBytes(path, bytes);
    return bytes;
}

std::string Truncated(PrefsTest&, const std::string& path) {
    // Enough rows for a tree of many pages, so that half the file loses some of them.
    for (int i = 0; i < 300; ++i) Prefs::SetString("old" + std::to_string(i), std::string(200, 'a' + i % 26));
    // Must come before the read: closing the last connection folds SQLite's write-ahead log into
    // the main file, and it also makes the next Prefs call open the shortened file afresh.
    Prefs::Close();
    std::string whole = *Files::ReadAll(path);
    std::string half = whole.substr(0, whole.size() / 2);
    IoFixture::WriteBytes(path, half);
    return half;
}

// A sound SQLite file that holds somebody else's table. It opens without error, so it has to be
// recognised by its schema and not by broken pages.
std::string ForeignSchema(PrefsTest&, const std::string& path) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE settings(name TEXT, value TEXT); INSERT INTO settings VALUES('a', 'b');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    return *Files::ReadAll(path);
}

// Named cases, so that a failure names the case instead of printing its bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Damage, PrefsDamageTest,
                         ::testing::Values(DamageCase{"Garbage", Garbage}, DamageCase{"Truncated", Truncated},
                                           DamageCase{"ForeignSchema", ForeignSchema}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, ReadingAKeyAsAnotherTypeGivesTheDefault) {
    Prefs::SetInt("int", 42);
    Prefs::SetFloat("float", 2.5f);
    Prefs::SetString("string", "text");

    // One row per key, with the result of reading it as each type. Where the types differ the
    // fallback is expected: -1, -1.0f or "none". A missing key has no type at all.
    struct Read {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
        std::optional<PrefType> type;
    };
    const Read reads[] = {
        {"int", 42, -1.0f, "none", PrefType::Int},
        {"float", -1, 2.5f, "none", PrefType::Float},
        {"string", -1, -1.0f, "text", PrefType::String},
        {"missing", -1, -1.0f, "none", std::nullopt},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(Prefs::TypeOf(r.key), r.type);
        EXPECT_EQ(Prefs::GetInt(r.key, -1), r.asInt);
        EXPECT_EQ(Prefs::GetFloat(r.key, -1.0f), r.asFloat);
        EXPECT_EQ(Prefs::GetString(r.key, "none"), r.asString);
    }

    // Writing another type replaces the key's type as well as its value.
    Prefs::SetString("int", "now text");
    EXPECT_EQ(Prefs::GetInt("int", -1), -1);
    EXPECT_EQ(Prefs::GetString("int"), "now text");
}

// Whole numbers above 2^24 are not floats; a double key keeps them exact, and float and double
// reads meet on the one stored number.
TEST_F(PrefsTest, DoublesKeepWholeNumbersAboveFloatPrecision) {
    // A float has 24 significant bits, so 16777217 lies halfway between two floats and rounds to
    // the even one, 16777216. That is why the float read below differs from the double read.
    const double big = 16777217.0;  // 2^24 + 1
    Prefs::SetDouble("money", big);
    Prefs::Close();
    EXPECT_EQ(Prefs::GetDouble("money"), big);
    EXPECT_EQ(Prefs::GetFloat("money"), 16777216.0f);
    auto all = Prefs::AllKeys();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].type, PrefType::Float);
    EXPECT_EQ(all[0].doubleValue, big);

    Prefs::SetFloat("old", 0.1f);  // written by a float writer, read back as the same float
    // 0.1f widened to double is not the double 0.1, so the expected value has to be widened from
    // the float as well.
    EXPECT_EQ(Prefs::GetDouble("old"), static_cast<double>(0.1f));
    Prefs::SetInt("count", 3);
    // Float and double share a type, but an int key does not convert: asking for 3 as a double
    // gives the default.
    EXPECT_EQ(Prefs::GetDouble("count", -1.0), -1.0);
    EXPECT_EQ(Prefs::GetDouble("missing", -2.0), -2.0);
}

TEST_F(PrefsTest, HasKeyDeleteKeyAndDeleteAll) {
    EXPECT_FALSE(Prefs::HasKey("a"));
    Prefs::SetString("a", "");  // an empty value still counts as a key
    Prefs::SetInt("b", 0);
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));

    Prefs::DeleteKey("a");
    // Deleting an absent key does nothing, and the other keys stay.
    Prefs::DeleteKey("never there");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_TRUE(Prefs::AllKeys().empty());
}

TEST_F(PrefsTest, AllKeysShowsEachTypeAndValuesSurviveReopening) {
    // The length is needed because the constructor would otherwise stop at the zero byte and keep
    // just "a".
    const std::string withNul("a\0b", 3);
    Prefs::SetString("name", "Zoë 病院");
    Prefs::SetString("raw", withNul);
    Prefs::SetInt("min", INT_MIN);
    Prefs::SetFloat("tenth", 0.1f);
    Prefs::Close();

    // Entries come back sorted by key, not in the order written: "min" was stored third and is
    // listed first.
    auto all = Prefs::AllKeys();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].key, "min");
    EXPECT_EQ(all[0].type, PrefType::Int);
    EXPECT_EQ(all[0].intValue, INT_MIN);
    EXPECT_EQ(all[1].key, "name");
    EXPECT_EQ(all[1].type, PrefType::String);
    EXPECT_EQ(all[1].stringValue, "Zoë 病院");
    EXPECT_EQ(all[2].key, "raw");
    EXPECT_EQ(all[2].stringValue, withNul);
    EXPECT_EQ(all[3].key, "tenth");
    EXPECT_EQ(all[3].type, PrefType::Float);
    EXPECT_EQ(all[3].floatValue, 0.1f);
}

// The database follows the path: after a change the next call uses the file in the new folder, and
// the old file keeps its values for when the path returns. The reset at the end also drops the
// path override, so it is set again before reading 2 from the other folder.
TEST_F(PrefsTest, FollowsTheDataFolderWhenItChanges) {
    const std::string other = Root() + "/other";
    Prefs::SetInt("where", 1);
    Paths::SetPersistentDataPath(other);
    EXPECT_FALSE(Prefs::HasKey("where"));
    Prefs::SetInt("where", 2);
    EXPECT_TRUE(Files::Exists(other + "/prefs.sqlite3"));

    Paths::SetPersistentDataPath(DataDir());
    EXPECT_EQ(Prefs::GetInt("where"), 1);
    Statics::ResetAll();
    Paths::SetPersistentDataPath(other);
    EXPECT_EQ(Prefs::GetInt("where"), 2);
}

TEST_F(PrefsTest, UnusableFolderGivesDefaultsAndReportsOnce) {
    // A path that runs through a plain file can't be created even by root, unlike a folder that is
    // merely read-only.
    const std::string blocker = Root() + "/blocker";
    WriteBytes(blocker, "a file where the folder should be");
    Paths::SetPersistentDataPath(blocker + "/data");

    LogCapture log;
    Prefs::SetInt("a", 1);
    EXPECT_EQ(Prefs::GetInt("a", 9), 9);
    // Remembers the count after one failed write and one read; the calls that follow must not add
    // to it.
    const int errors = log.Count(LogType::Error);
    EXPECT_GE(errors, 1);
    Prefs::SetInt("a", 2);
    EXPECT_EQ(Prefs::GetString("a", "d"), "d");
    EXPECT_TRUE(Prefs::AllKeys().empty());
    EXPECT_EQ(log.Count(LogType::Error), errors);
}

TEST_F(PrefsTest, ConcurrentWritersLoseNothing) {
    constexpr int kThreads = 4, kKeys = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            // Key and value both encode thread and index, so thread 3 with index 7 stores 3007
            // under "3/7". The 200 keys are distinct, and a lost or mixed-up write shows.
            for (int k = 0; k < kKeys; ++k) Prefs::SetInt(std::to_string(t) + "/" + std::to_string(k), t * 1000 + k);
        });
    }
    for (auto& thread : threads) thread.join();
    ASSERT_EQ(Prefs::AllKeys().size(), static_cast<std::size_t>(kThreads * kKeys));
    for (int t = 0; t < kThreads; ++t) {
        for (int k = 0; k < kKeys; ++k) EXPECT_EQ(Prefs::GetInt(std::to_string(t) + "/" + std::to_string(k)), t * 1000 + k);
    }
}

}  // namespace
}  // namespace engine::test
