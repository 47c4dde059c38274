/*
 * Exercises file writing, reading, moving aside and deleting on real files in a temporary folder.
 * Failures are produced with process limits and awkward paths, then judged by comparing folder
 * contents and log entries before and after. The cleanup test forks children that die while
 * writing, because leftovers are told apart by the process id in their names.
 */
#include "engine/io/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "tests/engine/io/IoFixture.h"

namespace engine::test {
namespace {

class FilesTest : public IoFixture {
protected:
    void SetUp() override {
        // The base must run first: Root() is empty until it has made the temporary folder.
        IoFixture::SetUp();
        _dir = Root() + "/records";
        ASSERT_TRUE(Files::EnsureDirectory(_dir));
    }
    std::string _dir;
};

TEST_F(FilesTest, WriteAtomicReplacesTheFileAndLeavesNothingElse) {
    const std::string path = _dir + "/save.json";
    ASSERT_TRUE(Files::WriteAtomic(path, "first"));
    // The explicit length keeps the NUL: 6 + 1 + 5 = 12 bytes. A plain literal would end at
    // "second".
    ASSERT_TRUE(Files::WriteAtomic(path, std::string("second\0bytes", 12)));
    EXPECT_EQ(Files::ReadAll(path), std::string("second\0bytes", 12));
    // The listing includes dot files, so a forgotten temporary file would show up here.
    EXPECT_EQ(Names(_dir), std::vector<std::string>{"save.json"});
}

// Raises the file size limit back when the test ends, whatever happens.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        // With SIGXFSZ ignored, a write past the limit fails with an error; by default the signal
        // would kill the test process.
        _handler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _saved;
        // Only the soft limit drops. The hard limit stays as it was, so the destructor can raise
        // the soft one again without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        ::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _saved{};
    sighandler_t _handler{};
};

// One way for a write to fail: prepare builds the state that must survive, and write returns the
// result of the attempt, expected to be false.
struct FailedWrite {
    const char* name;
    std::function<void(const std::string& path)> prepare;
    std::function<bool(const std::string& path)> write;
};

// Test listings show the case's name, not its bytes.
void PrintTo(const FailedWrite& w, std::ostream* os) { *os << w.name; }

// Every file under the folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        // Folders get an entry too and unreadable files become "?", so an added, lost or altered
        // entry makes two snapshots differ.
        files[entry.path()] = entry.is_regular_file() ? Files::ReadAll(entry.path()).value_or("?") : "<folder>";
    }
    return files;
}

class FilesFailedWriteTest : public FilesTest, public ::testing::WithParamInterface<FailedWrite> {};

TEST_P(FilesFailedWriteTest, LeavesTheOldContentAndNoTemporaryFile) {
    const std::string path = _dir + "/save.json";
    GetParam().prepare(path);
    const auto before = Snapshot(_dir);
    // An empty snapshot would make the comparison below prove nothing about old content.
    ASSERT_FALSE(before.empty());

    LogCapture log;
    EXPECT_FALSE(GetParam().write(path));
    // The missing-folder case writes to a longer name that begins with this path, so the same
    // search text serves every case.
    EXPECT_EQ(log.Count(LogType::Error, path), 1);
    EXPECT_EQ(Snapshot(_dir), before);
}

void OldFile(const std::string& path) { ASSERT_TRUE(Files::WriteAtomic(path, "old content")); }

INSTANTIATE_TEST_SUITE_P(
    Failures, FilesFailedWriteTest,
    ::testing::Values(
        // The disk fills up halfway through the new bytes (works as root, unlike a read-only folder).
        FailedWrite{"DiskFullMidWrite", OldFile,
                    [](const std::string& path) {
                        // 64 KiB against a 4 KiB limit stops the write partway. The limit ends
                        // with this lambda, so the snapshot and log checks run under the normal
                        // one.
                        FileSizeLimit limit(4096);
                        return Files::WriteAtomic(path, std::string(64 * 1024, 'x'));
                    }},
        FailedWrite{"FolderInTheWay",
                    [](const std::string& path) {
                        // A folder with something in it sits at the target name, so a file cannot
                        // be renamed over it.
                        Files::EnsureDirectory(path);
                        IoFixture::WriteBytes(path + "/inside", "kept");
                    },
                    [](const std::string& path) { return Files::WriteAtomic(path, "new content"); }},
        FailedWrite{"MissingFolder", OldFile,
                    [](const std::string& path) { return Files::WriteAtomic(path + ".d/file", "new content"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A child process that dies in the middle of writing `path`: the file size limit kills it with
// SIGXFSZ once its temporary file holds 4 KiB.
void WriteKilledHalfWay(const std::string& path) {
    // The limits set below are meant to be fatal, so they are applied in a child and the test
    // process keeps its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The default action of SIGXFSZ dumps core; a zero limit keeps core files from being
        // written.
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        ::signal(SIGXFSZ, SIG_DFL);
        // The signal should end the child inside this call. If it returns, _exit leaves without
        // running the parent's test code or exit handlers, and the status check below fails.
        Files::WriteAtomic(path, std::string(64 * 1024, 'x'));
        ::_exit(0);
    }
    int status = 0;
    // Waiting also reaps the child. Until then its process id would still exist, and its temporary
    // file could pass for one of a running process.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the child was not killed mid-write";
}

// rfind with position 0 can match only at the start, which makes it a prefix test.
std::vector<std::string> Starting(const std::vector<std::string>& names, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& n : names)
        if (n.rfind(prefix, 0) == 0) out.push_back(n);
    return out;
}

TEST_F(FilesTest, TemporaryFilesOfKilledWritesGoAtTheNextWriteOrStart) {
    // The data folder is used instead of _dir because the last part of the test relies on the
    // cleanup done for that folder.
    const std::string dir = DataDir();
    ASSERT_TRUE(Files::EnsureDirectory(dir));
    const std::string save = dir + "/save.json";
    ASSERT_TRUE(Files::WriteAtomic(save, "old"));
    for (int i = 0; i < 3; ++i) WriteKilledHalfWay(save);
    WriteKilledHalfWay(dir + "/other.json");
    // Each killed write removed the one before it: one is left, not three.
    ASSERT_EQ(Starting(Names(dir), ".save.json.tmp-").size(), 1u);
    ASSERT_EQ(Starting(Names(dir), ".other.json.tmp-").size(), 1u);
    EXPECT_EQ(Files::ReadAll(save), "old") << "a killed write leaves the file as it was";

    // Temporary files of running processes may be writes in progress, and look-alikes are not ours.
    const std::vector<std::string> kept = {
        ".save.json.tmp-" + std::to_string(::getpid()) + "-77",
        ".save.json.tmp-" + std::to_string(::getppid()) + "-5",
        ".save.json.tmp-x-1",
        ".save.json.tmp-",
        "save.json.tmp-1-1",
    };
    // The first two names carry the ids of this process and its parent, both alive. The others
    // break the name pattern: no numeric id, nothing after the dash, or no leading dot.
    for (const auto& name : kept) IoFixture::WriteBytes(dir + "/" + name, "in progress");

    // The next write of the file removes its own leftovers only.
    ASSERT_TRUE(Files::WriteAtomic(save, "new"));
    EXPECT_EQ(Files::ReadAll(save), "new");
    std::vector<std::string> expected = kept;
    expected.push_back("save.json");
    // The child's id is not known here, so the real leftover name is taken from the folder.
    expected.push_back(Starting(Names(dir), ".other.json.tmp-").at(0));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(dir), expected);

    // A start removes the leftovers of every file in the data folder.
    LogCapture log;
    // Asking for the path is what triggers the cleanup, so the log capture has to exist before
    // this call.
    EXPECT_EQ(Paths::PersistentDataPath(), dir);
    expected = kept;
    expected.push_back("save.json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(dir), expected);
    // The one file is the leftover of other.json; that of save.json went with the write above.
    EXPECT_EQ(log.Count(LogType::Log, "removed 1 temporary files"), 1);
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir), 0) << "nothing stale is left";
}

TEST_F(FilesTest, MoveAsideNeverOverwritesAnEarlierMove) {
    const std::string path = _dir + "/prefs.db";
    IoFixture::WriteBytes(path + ".bad", "first");
    IoFixture::WriteBytes(path + ".bad-1", "second");
    IoFixture::WriteBytes(path, "third");

    // ".bad" and ".bad-1" are taken, so the next free number is 2.
    EXPECT_EQ(Files::MoveAside(path, ".bad"), path + ".bad-2");
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAll(path + ".bad"), "first");
    EXPECT_EQ(Files::ReadAll(path + ".bad-1"), "second");
    EXPECT_EQ(Files::ReadAll(path + ".bad-2"), "third");

    LogCapture log;
    // The file has already been moved. Unlike reading or deleting, moving a missing file counts as
    // an error and is logged.
    EXPECT_EQ(Files::MoveAside(path, ".bad"), std::nullopt);
    EXPECT_EQ(log.Count(LogType::Error, path), 1);
}

TEST_F(FilesTest, ReadDeleteAndFolders) {
    LogCapture log;
    EXPECT_EQ(Files::ReadAll(_dir + "/missing"), std::nullopt);
    // Delete reports whether the file is gone afterwards, so a missing one is a success.
    EXPECT_TRUE(Files::Delete(_dir + "/missing"));
    EXPECT_TRUE(log.Entries().empty()) << "a missing file is an ordinary answer, not an error";

    ASSERT_TRUE(Files::EnsureDirectory(_dir + "/a/b/c"));
    EXPECT_TRUE(Files::EnsureDirectory(_dir + "/a/b/c"));
    IoFixture::WriteBytes(_dir + "/a/file", "x");
    EXPECT_TRUE(Files::Exists(_dir + "/a/file"));
    // A plain file already has this name, so no folder can exist there.
    EXPECT_FALSE(Files::EnsureDirectory(_dir + "/a/file"));
    EXPECT_TRUE(Files::Delete(_dir + "/a/file"));
    EXPECT_FALSE(Files::Exists(_dir + "/a/file"));
    EXPECT_EQ(Files::ReadAll(_dir + "/a"), std::nullopt);
}

}  // namespace
}  // namespace engine::test
