/*
 * Runs the image loader, its disk catalog and the component that shows an image from a URL against
 * a local HTTP server that counts requests per path. A load is served from memory if possible,
 * then from the cached file, and otherwise by a download whose answer is handed on while the world
 * is stepped. The tests therefore start loads, step frames until the URL is done, and then look at
 * callbacks, files and counts. Forgetting the memory plays the part of a restart: the cached files
 * stay and the catalog is read again. The request counts tell a cached answer from a new download.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CorelibFixture.h"
#include "corelib/file/ImageCatalog.h"
#include "corelib/file/KFileIO.h"
#include "corelib/file/KImageLoader.h"
#include "corelib/file/UIImageURL.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/testing/LocalHttpServer.h"

namespace {

namespace fs = std::filesystem;
using corelib_test::CorelibWorld;
using nx::corelib::ImageCatalog;
using nx::corelib::KFileIO;
using nx::corelib::KImageLoader;
using nx::corelib::UIImageURL;

// A PNG of the given size, one colour.
std::string Png(int w, int h, std::uint8_t shade) {
    // Four bytes per pixel, all set to the shade: a 4 x 2 image takes 4 * 2 * 4 = 32 bytes.
    engine::Texture2D t(w, h);
    t.SetPixels(std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), shade));
    return t.EncodeToPNG();
}

// The server's handlers run on its own threads. The hit counts are therefore reached only under
// the mutex, while the two PNG answers are made before the server starts and only read after that.
class KImageLoaderTest : public CorelibWorld {
protected:
    void SetUp() override {
        CorelibWorld::SetUp();
        square = Png(2, 2, 90);
        wide = Png(4, 2, 90);
        // Any name is served, so tests can pick fresh URLs freely. Two names are special: slow
        // answers after 100 ms, and wide gets the 4 x 2 image where the others get the 2 x 2 one.
        server.Get(R"(/img/(\w+)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
            Hit(req.path);
            const std::string name = req.matches[1];
            // The delay keeps the request open long enough for a test to issue more loads, change
            // the URL or destroy the component meanwhile.
            if (name == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(100));
            res.set_content(name == "wide" ? wide : square, "image/png");
        });
        // The request itself succeeds here, so the failure comes from decoding the body; the
        // missing path below fails by its status instead.
        server.Get("/garbage", [this](const httplib::Request& req, httplib::Response& res) {
            Hit(req.path);
            res.set_content("<html>not an image</html>", "text/html");
        });
        server.Get("/missing", [this](const httplib::Request& req, httplib::Response& res) {
            Hit(req.path);
            res.status = 404;
        });
        // Started last, once the routes and the answers they send are in place.
        ASSERT_TRUE(http.Start());
    }
    void TearDown() override {
        // The server stops before the world is torn down, the reverse of the order in SetUp.
        http.Stop();
        CorelibWorld::TearDown();
    }
    std::string Url(const std::string& path) const { return http.Url(path); }
    int Hits(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex);
        // A path that was never requested reads as 0; the lookup may insert it, so even reading
        // needs the lock.
        return hits[path];
    }
    void Hit(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex);
        ++hits[path];
    }
    // Frames until the URL is no longer being downloaded (the answer comes on a worker thread).
    void WaitFor(const std::string& url) {
        // The sleep gives the worker real time and the step lets its result be delivered. After
        // 2000 rounds, at least 4 seconds of sleeping, the wait gives up so that a lost answer
        // fails the test instead of hanging it.
        for (int i = 0; i < 2000 && KImageLoader::IsLoading(url); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
        ASSERT_FALSE(KImageLoader::IsLoading(url)) << url;
        Step();  // the catalog's save pass
    }
    // The callback keeps a reference to the vector, which must outlive the load. Each call makes a
    // separate callback, so a test that wants to repeat the same one has to keep it and pass it
    // again.
    KImageLoader::OnComplete Into(std::vector<engine::Texture2D*>& out) {
        return KImageLoader::OnComplete([&out](engine::Texture2D* t) { out.push_back(t); });
    }
    // A catalog that was never written reads as empty text.
    std::string CatalogText() { return engine::Files::ReadAll(KFileIO::dataPath() + "/image_catalog.json").value_or(""); }

    std::string square, wide;  // answers made on the main thread
    engine::testing::LocalHttpServer http;
    // Bound to the server inside http, so it must be declared after it.
    httplib::Server& server = http.server();
    std::mutex mutex;
    std::map<std::string, int> hits;
};

TEST_F(KImageLoaderTest, ADownloadIsCachedFoundAfterARestartAndNotFetchedAgain) {
    const std::string url = Url("/img/cat.png");
    std::vector<engine::Texture2D*> got;
    KImageLoader::Load(url, Into(got));
    EXPECT_TRUE(got.empty()) << "not before the answer";
    WaitFor(url);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->width(), 2);
    const std::vector<std::uint8_t> pixels = got[0]->pixels();  // the image goes with the memory below
    // The name follows from the URL, which lets the test work out where the cached file lies
    // without asking the loader.
    const std::string file = ImageCatalog::FileNameFor(url, "");
    EXPECT_EQ(file.size(), 36u);
    EXPECT_TRUE(fs::exists(KFileIO::dataPath() + "/" + file));
    EXPECT_EQ(CatalogText(), R"({"_entries":[{"hash":")" + url + R"(","localPath":")" + file + R"("}]})");

    // A new run: nothing in memory, the cache on disk.
    KImageLoader::ForgetMemory();
    std::vector<engine::Texture2D*> again;
    KImageLoader::Load(url, Into(again));
    // There is no wait before this check: a hit on disk runs the callback inside Load itself.
    ASSERT_EQ(again.size(), 1u) << "found on disk at once";
    EXPECT_EQ(again[0]->width(), 2);
    EXPECT_EQ(again[0]->pixels(), pixels);
    EXPECT_EQ(Hits("/img/cat.png"), 1) << "never downloaded again";
    EXPECT_TRUE(Warnings().empty());

    // Released from the catalog's memory, the image is read from disk again.
    ImageCatalog& catalog = KImageLoader::catalog();
    ASSERT_NE(catalog.FindImageCache(url), nullptr);
    EXPECT_NE(catalog.FindImageCache(url)->texture, nullptr);
    // Only the texture is let go. The entry stays in the catalog, which is how LoadFromDisk can
    // still find the file below.
    catalog.ReleaseRAM();
    EXPECT_EQ(catalog.FindImageCache(url)->texture, nullptr);
    auto reread = catalog.LoadFromDisk(url);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->pixels(), pixels);
    // A URL that is already cached is refused silently; the empty URL and the null texture after
    // it log one warning each, in that order.
    EXPECT_FALSE(catalog.Add2Cache(reread, url)) << "already cached";
    EXPECT_FALSE(catalog.Add2Cache(reread, ""));
    EXPECT_FALSE(catalog.Add2Cache(nullptr, Url("/img/x.png")));
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"url should not be null or empty!", "tex should not be null or empty!"}));
}

TEST_F(KImageLoaderTest, LoadsOfOneUrlShareOneRequestAndEachCallbackRunsOnce) {
    const std::string url = Url("/img/slow.png");
    std::vector<engine::Texture2D*> a, b;
    const auto cbA = Into(a);
    KImageLoader::Load(url, cbA);
    KImageLoader::Load(url, Into(b));
    // The same callback for the same running download is not added twice: three loads end in one
    // request, one call for a and one for b.
    KImageLoader::Load(url, cbA);
    WaitFor(url);
    EXPECT_EQ(Hits("/img/slow.png"), 1);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    // Both callers get the same texture object, not two copies.
    EXPECT_EQ(a[0], b[0]);
    std::vector<engine::Texture2D*> c;
    KImageLoader::Load(url, Into(c));
    // Checked without a wait, since an image in memory is handed over inside Load.
    EXPECT_EQ(c, a) << "from memory";
    KImageLoader::Load("");
    EXPECT_EQ(log().Count(engine::LogType::Log, "Can not load a null url!"), 1);
}

TEST_F(KImageLoaderTest, AFinishedDownloadIsHandedOnWhileTimeStands) {
    // With the time scale at 0 scaled time stands still, so this passes only if delivery does not
    // wait on it.
    engine::Time::SetTimeScale(0.f);
    const std::string url = Url("/img/cat.png");
    std::vector<engine::Texture2D*> got;
    KImageLoader::Load(url, Into(got));
    WaitFor(url);
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(KImageLoaderTest, FailuresAreReportedNotCachedAndTriedAgain) {
    struct Case {
        std::string path;
        std::string warning;
    };
    // The log count matches part of a message, so the second case leaves the text after the prefix
    // open.
    const std::vector<Case> cases = {{"/garbage", "LoadImageRoutine error: the answer is not an image\n"},
                                     {"/missing", "LoadImageRoutine error: "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log().Clear();
        const std::string url = Url(c.path);
        std::vector<engine::Texture2D*> got;
        KImageLoader::Load(url, Into(got));
        WaitFor(url);
        EXPECT_TRUE(got.empty());
        EXPECT_EQ(log().Count(engine::LogType::Warning, c.warning), 1);
        EXPECT_NE(Warnings().at(0).find(url), std::string::npos);
        EXPECT_EQ(KImageLoader::catalog().FindImageCache(url), nullptr);
        // The failure left neither an image nor a block on the URL, so this load sends a second
        // request.
        KImageLoader::Load(url, Into(got));
        WaitFor(url);
        EXPECT_EQ(Hits(c.path), 2) << "tried again";
    }
    EXPECT_EQ(CatalogText(), "") << "nothing cached";
}

TEST_F(KImageLoaderTest, ACorruptCachedFileIsDroppedAndFetchedAgainKeepingTheOthers) {
    const std::string cat = Url("/img/cat.png"), dog = Url("/img/dog.png");
    KImageLoader::Load(cat);
    KImageLoader::Load(dog);
    WaitFor(cat);
    WaitFor(dog);
    // Without this the next load would be answered from memory and never touch the damaged file.
    KImageLoader::ForgetMemory();
    {
        // The temporary stream closes at the end of the statement, so the bad bytes are on disk
        // before the load reads them.
        std::ofstream(KFileIO::dataPath() + "/" + ImageCatalog::FileNameFor(cat, "")) << "scrambled";
    }
    log().Clear();
    std::vector<engine::Texture2D*> got;
    KImageLoader::Load(cat, Into(got));
    // Checked before the wait: Load itself finds that the file does not decode, logs the one
    // error, and goes on to download.
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "does not decode"), 1);
    WaitFor(cat);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(Hits("/img/cat.png"), 2) << "a fresh download";
    EXPECT_NE(KImageLoader::catalog().FindImageCache(dog), nullptr) << "the other entry stays";
    EXPECT_NE(CatalogText().find(dog), std::string::npos);
    EXPECT_NE(CatalogText().find(cat), std::string::npos) << "cached again";

    // A file deleted by hand is dropped quietly.
    KImageLoader::ForgetMemory();
    // A missing file is not treated as damage: the image is fetched again, and no error is logged.
    fs::remove(KFileIO::dataPath() + "/" + ImageCatalog::FileNameFor(dog, ""));
    log().Clear();
    KImageLoader::Load(dog);
    WaitFor(dog);
    EXPECT_EQ(Hits("/img/dog.png"), 2);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(KImageLoaderTest, ACorruptCatalogIsMovedAsideAndTheImageFetchedAgain) {
    const std::string cat = Url("/img/cat.png"), dog = Url("/img/dog.png");
    KImageLoader::Load(cat);
    KImageLoader::Load(dog);
    WaitFor(cat);
    WaitFor(dog);
    KImageLoader::ForgetMemory();
    const std::string catalog = KFileIO::dataPath() + "/image_catalog.json";
    const std::string good = CatalogText();
    // Half of the JSON cannot parse. It is written after the memory was forgotten, so the next
    // load reads this text and not the entries held before.
    std::ofstream(catalog) << good.substr(0, good.size() / 2);
    log().Clear();
    std::vector<engine::Texture2D*> got;
    KImageLoader::Load(cat, Into(got));
    WaitFor(cat);
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
    ASSERT_EQ(got.size(), 1u);
    // The image file of cat is still on disk, but the entry leading to it went with the catalog,
    // so it has to be downloaded again.
    EXPECT_EQ(Hits("/img/cat.png"), 2);
    EXPECT_EQ(engine::Files::ReadAll(catalog + ".corrupt").value_or(""), good.substr(0, good.size() / 2))
        << "the damaged catalog is kept aside, never overwritten";
    EXPECT_TRUE(fs::exists(KFileIO::dataPath() + "/" + ImageCatalog::FileNameFor(dog, ""))) << "no cached file is lost";
    EXPECT_NE(CatalogText().find(cat), std::string::npos);
}

// Adds an object with an image and the URL component to the loader's fixture. The fixture owns the
// placeholder sprite, while image and view are plain pointers to components held by the object and
// are valid only as long as it lives.
class UIImageURLTest : public KImageLoaderTest {
protected:
    void SetUp() override {
        KImageLoaderTest::SetUp();
        // The sprite has no texture, as the tests only compare its address.
        placeholder = engine::Sprite::Make(nullptr);
        engine::Object& o = Make("Avatar");
        // Kept inactive until a test has set the URL, so the component starts with its fields
        // filled in.
        o.SetActive(false);
        image = &o.AddComponent<engine::ui::Image>();
        view = &o.AddComponent<UIImageURL>();
        view->target.Reset(image);
        view->defaultImage.Reset(placeholder.get());
    }
    std::unique_ptr<engine::Sprite> placeholder;
    engine::ui::Image* image = nullptr;
    UIImageURL* view = nullptr;
};

TEST_F(UIImageURLTest, ShowsTheDefaultWhileLoadingAndOnlyTheLatestUrlsImage) {
    // A is delayed by 100 ms, so B, asked for later, can finish first. Their widths, 2 and 4, show
    // whose image ended up on screen.
    const std::string a = Url("/img/slow.png"), b = Url("/img/wide.png");
    view->url = a;
    view->object().SetActive(true);
    Step();  // starts, asks for A
    EXPECT_EQ(image->sprite(), placeholder.get());
    view->SetURL(b);
    WaitFor(b);
    // A's late answer has to arrive before the checks, or they would not show that it is ignored.
    WaitFor(a);
    ASSERT_NE(image->sprite(), nullptr);
    ASSERT_NE(image->sprite(), placeholder.get());
    EXPECT_EQ(image->sprite()->texture()->width(), 4) << "B's image, not A's";
    EXPECT_FLOAT_EQ(image->sprite()->rect().width, 4.f);

    // An empty URL brings the default back at once, without a step.
    view->SetURL("");
    EXPECT_EQ(image->sprite(), placeholder.get());
}

TEST_F(UIImageURLTest, AnAnswerForADestroyedComponentIsDropped) {
    const std::string a = Url("/img/slow.png");
    view->url = a;
    view->object().SetActive(true);
    Step();
    // The download is still running at this point, held up by the server's delay. Don't use view
    // or image after this line.
    world().Destroy(view->object());
    Step();
    WaitFor(a);
    // Only the delivery to the component is dropped; the download still ends up in the loader for
    // later use.
    EXPECT_TRUE(KImageLoader::IsLoaded(a)) << "the image is still kept";
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

}  // namespace
