/*
 * Checks KFileIO's path, text, byte and image calls and the JSON-backed KFileCatalog against real
 * files under the fixture's data and cache folders. The read, write and delete calls take a
 * relative path and a flag that picks the root: false for the persistent one, true for the cache
 * one. Catalog changes reach the disk when the world is stepped, so the tests call Step() before
 * they look at the file. Refusals show up as warnings in the fixture's log, and clearing that log
 * separates the phases of a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CorelibFixture.h"
#include "corelib/file/KFileCatalog.h"
#include "corelib/file/KFileIO.h"
#include "engine/assets/Texture2D.h"
#include "engine/io/Files.h"

namespace {

namespace fs = std::filesystem;
using corelib_test::CorelibWorld;
using nx::corelib::KFileCatalog;
using nx::corelib::KFileIO;
using Strings = std::vector<std::string>;

class KFileIOTest : public CorelibWorld {
protected:
    // An unreadable file turns into a marker text, so a comparison fails with a readable message
    // instead of on an empty optional.
    static std::string Slurp(const std::string& path) { return engine::Files::ReadAll(path).value_or("<missing>"); }
};

TEST_F(KFileIOTest, RootsLieUnderTheDataAndCacheFolders) {
    EXPECT_EQ(KFileIO::dataPath(), dataDir() + "/KFileIO");
    EXPECT_EQ(fs::path(KFileIO::cachePath()).filename(), "KFileIO");
    EXPECT_NE(KFileIO::cachePath(), KFileIO::dataPath());
    EXPECT_EQ(KFileIO::GetPersistentPath("x.txt", false), KFileIO::dataPath() + "/x.txt") << "the persistent root";
    EXPECT_EQ(KFileIO::GetTempPath("x.txt", false), KFileIO::cachePath() + "/x.txt");
    // The roots were asked for several times above, yet the init line must appear once.
    EXPECT_EQ(log().Count(engine::LogType::Log, "KFileIO init!\ndataPath\t: " + KFileIO::dataPath()), 1);
}

TEST_F(KFileIOTest, GetPathMakesTheFolderItNames) {
    struct Case {
        std::string relative;
        std::string folderMade;
    };
    // A last segment with an extension counts as a file, so only its parent is made: a/b.txt makes
    // a. Without an extension the whole path is a folder: c/d makes c/d.
    const std::vector<Case> cases = {{"a/b.txt", "a"}, {"c/d", "c/d"}, {"e/f/g.png", "e/f"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        const std::string path = KFileIO::GetPath(c.relative, false, true);
        EXPECT_EQ(path, KFileIO::dataPath() + "/" + c.relative);
        EXPECT_TRUE(fs::is_directory(KFileIO::dataPath() + "/" + c.folderMade));
    }
    EXPECT_FALSE(fs::exists(KFileIO::dataPath() + "/a/b.txt")) << "only the folder";
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(KFileIOTest, PathsThatLeaveTheAreaAreRefused) {
    // The last path resolves to ../KFileIO/x, which is back inside the persistent root. It is
    // still refused, because it climbs above the root on the way.
    const Strings escapes = {"../prefs.sqlite3", "a/../../x", "/etc/passwd", "a/../../KFileIO/x"};
    for (const std::string& p : escapes) {
        SCOPED_TRACE(p);
        log().Clear();
        EXPECT_EQ(KFileIO::GetPath(p, false, true), "");
        EXPECT_FALSE(KFileIO::WriteText(p, "x", false));
        EXPECT_EQ(KFileIO::ReadText(p, false), std::nullopt);
        EXPECT_FALSE(KFileIO::DeleteFile(p, false));
        EXPECT_FALSE(KFileIO::EmptyFolder(p, true));
        // One warning from each of the five calls above; the log is cleared per path so that the
        // counts don't add up.
        EXPECT_EQ(log().Count(engine::LogType::Warning, "Path leaves the file area: " + p), 5);
    }
    // This is where a/../../x would land if the climb from the persistent root were followed.
    EXPECT_FALSE(fs::exists(fs::path(dataDir()) / "x"));
    EXPECT_NE(KFileIO::GetPath("a/../b.txt", false, false), "") << "a climb that stays inside is fine";
}

TEST_F(KFileIOTest, TextBytesAndDeletion) {
    EXPECT_EQ(KFileIO::ReadText("notes/n.txt", false), std::nullopt);
    EXPECT_TRUE(KFileIO::WriteText("notes/n.txt", "hello", false));
    EXPECT_EQ(KFileIO::ReadText("notes/n.txt", false), "hello");
    EXPECT_EQ(KFileIO::ReadText("notes/n.txt", true), std::nullopt) << "the other root";
    // The explicit length matters: the data starts with a zero byte, and a string built from the
    // bare literal would be empty.
    EXPECT_TRUE(KFileIO::WriteBytes("blob.bin", std::string("\0\1\2", 3), true));
    EXPECT_EQ(KFileIO::ReadBytes("blob.bin", true), std::string("\0\1\2", 3));
    EXPECT_TRUE(KFileIO::DeleteFile("notes/n.txt", false));
    EXPECT_TRUE(KFileIO::DeleteFile("notes/n.txt", false)) << "absent counts as deleted";
    EXPECT_FALSE(KFileIO::DeleteFile("notes", false)) << "a folder is not a file";
    // The folder itself goes too, not just its contents.
    EXPECT_TRUE(KFileIO::EmptyFolder("notes", false));
    EXPECT_FALSE(fs::exists(KFileIO::dataPath() + "/notes"));
    // Of the three deletions only the one aimed at a folder warns; deleting an absent file is
    // silent.
    EXPECT_EQ(log().Count(engine::LogType::Warning, "DeleteFile error: "), 1);
}

TEST_F(KFileIOTest, ImagesSaveByExtensionAndLoadBack) {
    engine::Texture2D t(2, 2);
    // 2 x 2 pixels at 4 bytes each make 16 bytes.
    ASSERT_TRUE(t.SetPixels(std::vector<std::uint8_t>(16, 200)));
    EXPECT_TRUE(KFileIO::SaveImage("i.png", t, false));
    // The extension is matched without regard to case.
    EXPECT_TRUE(KFileIO::SaveImage("i.JPG", t, false));
    EXPECT_FALSE(KFileIO::SaveImage("i.gif", t, false));
    EXPECT_EQ(Warnings(), (Strings{"Unsupported save texture to .gif!"}));
    EXPECT_FALSE(KFileIO::SaveImage("empty.png", engine::Texture2D(2, 2), false)) << "no pixels, no bytes";
    auto back = KFileIO::LoadImage("i.png", false, false);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 2);
    // An exact comparison works because PNG is lossless; the JPG is not compared for that reason.
    EXPECT_EQ(back->pixels(), t.pixels());
    EXPECT_EQ(KFileIO::LoadImage("none.png", false, false), nullptr);
    // A file that exists but does not decode gives null, just like a missing one.
    KFileIO::WriteText("junk.png", "junk", false);
    EXPECT_EQ(KFileIO::LoadImage("junk.png", false, false), nullptr);
}

TEST_F(KFileIOTest, CatalogChangesOfOneFrameGiveOneWrite) {
    // The second argument says whether to read the file at construction. With false, Add still
    // works and leads to a save, whereas a bare Save() is refused, as the next test shows.
    KFileCatalog catalog("files.json", false);
    const std::string path = KFileIO::dataPath() + "/files.json";
    EXPECT_TRUE(catalog.Add("h1", "one.bin"));
    EXPECT_TRUE(catalog.Add("h2", "two.bin"));
    EXPECT_FALSE(fs::exists(path)) << "saved on the next pass";
    // Both adds asked for a save; the pending one runs here, once, with both entries.
    Step();
    EXPECT_EQ(Slurp(path), R"({"_entries":[{"hash":"h1","localPath":"one.bin"},{"hash":"h2","localPath":"two.bin"}]})");
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Overwrite: "), 1) << "the second request re-armed the first";

    log().Clear();
    // The write time shows whether a save ran at all, which equal contents could not.
    const auto before = fs::last_write_time(path);
    EXPECT_FALSE(catalog.Add("h1", "again.bin"));
    EXPECT_FALSE(catalog.Add(" ", "x"));
    Step();
    EXPECT_EQ(fs::last_write_time(path), before) << "refused adds leave the file";
    // A key of blanks counts as empty, so the second add is refused as invalid and not stored
    // under a space.
    EXPECT_EQ(Warnings(), (Strings{"Hash existed: h1", "Invalid entry: KCatalogEntry [hash:  localPath:x] (hash == null or empty)"}));

    EXPECT_TRUE(catalog.Remove("h1"));
    EXPECT_FALSE(catalog.Remove("h1"));
    EXPECT_FALSE(catalog.Remove(""));
    Step();
    KFileCatalog reread("files.json", true);
    EXPECT_EQ(reread.GetLocalPath("h2"), "two.bin");
    EXPECT_EQ(reread.Get("h1"), nullptr);
    // The constructor has already read the file, so an explicit Load() only warns.
    reread.Load();
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Load() called before!"), 1);
}

TEST_F(KFileIOTest, MissingEmptyAndDamagedCatalogs) {
    {
        KFileCatalog missing("none.json", true);
        EXPECT_TRUE(missing.loaded());
        EXPECT_TRUE(missing.entries().empty());
        KFileCatalog unread("none.json", false);
        // Saving an unread catalog could replace entries on disk with an empty list, so it is
        // refused.
        unread.Save();
        EXPECT_EQ(Warnings(), (Strings{"Something wrong! Can not save without read first"}));
    }
    const std::string path = KFileIO::dataPath() + "/cat.json";
    // An output stream does not create missing folders, so the root must exist before the file is
    // written by hand.
    fs::create_directories(KFileIO::dataPath());
    std::ofstream(path) << "{\"_entries\": [ broken";
    log().Clear();
    {
        KFileCatalog damaged("cat.json", true);
        EXPECT_TRUE(damaged.entries().empty());
        EXPECT_EQ(log().Count(engine::LogType::Error, "does not parse; moved aside"), 1);
        EXPECT_EQ(Slurp(path + ".corrupt"), "{\"_entries\": [ broken") << "kept aside, not overwritten";
        damaged.Add("h", "h.bin");
        // The step stays inside the block so that the pending save runs while the catalog is
        // alive.
        Step();
    }
    EXPECT_EQ(Slurp(path), R"({"_entries":[{"hash":"h","localPath":"h.bin"}]})");

    // Four entries, one survivor: the second has no hash, the third points outside the area and
    // the fourth repeats the hash ok. Each of those three costs one warning, and the first entry
    // for a hash wins.
    std::ofstream(path) << R"({"_entries":[{"hash":"ok","localPath":"ok.png"},{"localPath":"nohash.png"},)"
                        << R"({"hash":"out","localPath":"../../prefs.sqlite3"},{"hash":"ok","localPath":"twice.png"}]})";
    log().Clear();
    KFileCatalog mixed("cat.json", true);
    ASSERT_EQ(mixed.entries().size(), 1u) << "the good entry is kept";
    EXPECT_EQ(mixed.GetLocalPath("ok"), "ok.png");
    EXPECT_EQ(mixed.Get("out"), nullptr) << "a file outside the area is refused";
    EXPECT_EQ(log().Count(engine::LogType::Warning), 3);
}

}  // namespace
