/*
 * Checks where Paths puts the data and cache folders and how it joins path pieces. Each folder
 * test points the environment variables into the fixture's root, calls the setters, then asks for
 * the path and looks for the folder on disk. The overrides and the company and product names are
 * static state, so a test has to set or clear what it depends on before it reads a path. The
 * joining tests need neither fixture nor environment.
 */
#include "engine/io/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/io/Files.h"
#include "tests/engine/io/IoFixture.h"

namespace engine::test {
namespace {

// Sets or clears an environment variable for the test and puts the old value back afterwards.
class EnvVar {
public:
    // The old value is copied before setenv runs, since the pointer from getenv may stop being
    // valid once the environment changes. An empty optional unsets the variable, which is not the
    // same as setting it to "".
    EnvVar(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    ~EnvVar() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

private:
    // Not copied, so the name must outlive this object; string literals do.
    const char* _name;
    std::optional<std::string> _old;
};

struct DefaultCase {
    const char* name;
    std::optional<std::string> xdgData;   // relative to the test root when not absolute
    std::optional<std::string> xdgCache;
    const char* expectedData;             // relative to the test root
    const char* expectedCache;
};

// gtest calls this to describe the parameter in its messages, so a failure shows the case name.
void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.name; }

class PathsDefaultTest : public IoFixture, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(PathsDefaultTest, FollowsXdgThenHome) {
    const auto& c = GetParam();
    // Puts absolute values under the test root, so "/xdg/data" becomes Root() + "/xdg/data".
    // Unset, empty and relative values pass through unchanged, because those are the forms the
    // fallback to HOME has to handle.
    auto rooted = [&](const std::optional<std::string>& v) -> std::optional<std::string> {
        if (!v || v->empty() || (*v)[0] != '/') return v;
        return Root() + *v;
    };
    // HOME lies under the root too, so the fallback cases create their folders there and not in
    // the real home folder.
    EnvVar home("HOME", Root() + "/home");
    EnvVar data("XDG_DATA_HOME", rooted(c.xdgData));
    EnvVar cache("XDG_CACHE_HOME", rooted(c.xdgCache));
    // An empty path clears an override; with one in place the defaults would not be reached.
    Paths::SetPersistentDataPath("");
    Paths::SetTemporaryCachePath("");
    Paths::SetCompanyAndProduct("Studio", "Hospital");

    EXPECT_EQ(Paths::PersistentDataPath(), Root() + c.expectedData);
    EXPECT_EQ(Paths::TemporaryCachePath(), Root() + c.expectedCache);
    EXPECT_TRUE(Files::Exists(Root() + c.expectedData)) << "created on request";
    EXPECT_TRUE(Files::Exists(Root() + c.expectedCache));
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, PathsDefaultTest,
    ::testing::Values(DefaultCase{"Xdg", "/xdg/data", "/xdg/cache", "/xdg/data/Studio/Hospital",
                                  "/xdg/cache/Studio/Hospital"},
                      DefaultCase{"Unset", std::nullopt, std::nullopt, "/home/.local/share/Studio/Hospital",
                                  "/home/.cache/Studio/Hospital"},
                      // XDG values that are not absolute are to be ignored.
                      DefaultCase{"RelativeXdgIgnored", "rel/data", "", "/home/.local/share/Studio/Hospital",
                                  "/home/.cache/Studio/Hospital"}),
    [](const auto& info) { return std::string(info.param.name); });

using PathsTest = IoFixture;

// After the clear the path ends in DefaultCompany/DefaultProduct, as no names were set here. The
// second half sets both an override and names, and the reset has to drop both to give that same
// path.
TEST_F(PathsTest, OverrideWinsUntilClearedOrReset) {
    EnvVar data("XDG_DATA_HOME", Root() + "/xdg");
    const std::string custom = Root() + "/custom/deeper";
    Paths::SetPersistentDataPath(custom);
    EXPECT_EQ(Paths::PersistentDataPath(), custom);
    EXPECT_TRUE(Files::Exists(custom));

    Paths::SetPersistentDataPath("");
    EXPECT_EQ(Paths::PersistentDataPath(), Root() + "/xdg/DefaultCompany/DefaultProduct");

    Paths::SetPersistentDataPath(custom);
    Paths::SetCompanyAndProduct("Other", "Game");
    Statics::ResetAll();
    EXPECT_EQ(Paths::PersistentDataPath(), Root() + "/xdg/DefaultCompany/DefaultProduct");
}

TEST(PathsCombine, JoinsWithOneSlash) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    // An absolute second part replaces the first, and an empty part on either side adds no slash.
    const Case cases[] = {
        {"/data", "prefs.sqlite3", "/data/prefs.sqlite3"},
        {"/data/", "prefs.sqlite3", "/data/prefs.sqlite3"},
        {"/data", "sub/file", "/data/sub/file"},
        {"/data", "/abs/file", "/abs/file"},
        {"", "file", "file"},
        {"/data", "", "/data"},
        {"rel", "file", "rel/file"},
    };
    for (const auto& c : cases) EXPECT_EQ(Paths::Combine(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

}  // namespace
}  // namespace engine::test
