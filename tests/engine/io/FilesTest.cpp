#include "engine/io/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "tests/engine/io/IoFixture.h"

namespace engine::test {
namespace {

class FilesTest : public IoFixture {
protected:
    void SetUp() override {
        IoFixture::SetUp();
        _dir = Root() + "/records";
        ASSERT_TRUE(Files::EnsureDirectory(_dir));
    }
    std::string _dir;
};

TEST_F(FilesTest, WriteAtomicReplacesTheFileAndLeavesNothingElse) {
    const std::string path = _dir + "/save.json";
    ASSERT_TRUE(Files::WriteAtomic(path, "first"));
    ASSERT_TRUE(Files::WriteAtomic(path, std::string("second\0bytes", 12)));
    EXPECT_EQ(Files::ReadAll(path), std::string("second\0bytes", 12));
    EXPECT_EQ(Names(_dir), std::vector<std::string>{"save.json"});
}

// Raises the file size limit back when the test ends, whatever happens.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        _handler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _saved;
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
        files[entry.path()] = entry.is_regular_file() ? Files::ReadAll(entry.path()).value_or("?") : "<folder>";
    }
    return files;
}

class FilesFailedWriteTest : public FilesTest, public ::testing::WithParamInterface<FailedWrite> {};

TEST_P(FilesFailedWriteTest, LeavesTheOldContentAndNoTemporaryFile) {
    const std::string path = _dir + "/save.json";
    GetParam().prepare(path);
    const auto before = Snapshot(_dir);
    ASSERT_FALSE(before.empty());

    LogCapture log;
    EXPECT_FALSE(GetParam().write(path));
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
                        FileSizeLimit limit(4096);
                        return Files::WriteAtomic(path, std::string(64 * 1024, 'x'));
                    }},
        FailedWrite{"FolderInTheWay",
                    [](const std::string& path) {
                        Files::EnsureDirectory(path);
                        IoFixture::WriteBytes(path + "/inside", "kept");
                    },
                    [](const std::string& path) { return Files::WriteAtomic(path, "new content"); }},
        FailedWrite{"MissingFolder", OldFile,
                    [](const std::string& path) { return Files::WriteAtomic(path + ".d/file", "new content"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, MoveAsideNeverOverwritesAnEarlierMove) {
    const std::string path = _dir + "/prefs.db";
    IoFixture::WriteBytes(path + ".bad", "first");
    IoFixture::WriteBytes(path + ".bad-1", "second");
    IoFixture::WriteBytes(path, "third");

    EXPECT_EQ(Files::MoveAside(path, ".bad"), path + ".bad-2");
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAll(path + ".bad"), "first");
    EXPECT_EQ(Files::ReadAll(path + ".bad-1"), "second");
    EXPECT_EQ(Files::ReadAll(path + ".bad-2"), "third");

    LogCapture log;
    EXPECT_EQ(Files::MoveAside(path, ".bad"), std::nullopt);
    EXPECT_EQ(log.Count(LogType::Error, path), 1);
}

TEST_F(FilesTest, ReadDeleteAndFolders) {
    LogCapture log;
    EXPECT_EQ(Files::ReadAll(_dir + "/missing"), std::nullopt);
    EXPECT_TRUE(Files::Delete(_dir + "/missing"));
    EXPECT_TRUE(log.Entries().empty()) << "a missing file is an ordinary answer, not an error";

    ASSERT_TRUE(Files::EnsureDirectory(_dir + "/a/b/c"));
    EXPECT_TRUE(Files::EnsureDirectory(_dir + "/a/b/c"));
    IoFixture::WriteBytes(_dir + "/a/file", "x");
    EXPECT_TRUE(Files::Exists(_dir + "/a/file"));
    EXPECT_FALSE(Files::EnsureDirectory(_dir + "/a/file"));
    EXPECT_TRUE(Files::Delete(_dir + "/a/file"));
    EXPECT_FALSE(Files::Exists(_dir + "/a/file"));
    EXPECT_EQ(Files::ReadAll(_dir + "/a"), std::nullopt);
}

}  // namespace
}  // namespace engine::test
