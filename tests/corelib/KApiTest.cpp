/*
 * Checks a table of commands that are registered under a string id and executed with named
 * arguments. Recorded calls show which command ran and with what, while warnings in the log show
 * the calls that were refused or failed. The table is shared through static functions, so a test
 * that reuses an id must remove it first or ask for a rewrite.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "CorelibFixture.h"
#include "corelib/core/KApi.h"

namespace {

using corelib_test::CorelibWorld;
using Strings = std::vector<std::string>;
using Command = KApi::Command;

class KApiTest : public CorelibWorld {
protected:
    // A command that records its name and its "id" argument.
    Command Rec(std::string name) {
        // The command keeps a pointer to the fixture and appends to its call list, so it may only
        // run while the test is alive.
        return Command([this, name](const KApi::Args& args) -> std::any {
            std::string line = name;
            // The stored value must be exactly a std::string, or the cast throws. A literal given
            // to Execute meets this, as it is stored as a string.
            if (auto it = args.find("id"); it != args.end()) line += ":" + std::any_cast<std::string>(it->second);
            calls.push_back(line);
            return {};
        });
    }
};

TEST_F(KApiTest, RegistrationTable) {
    struct Case {
        const char* name;
        bool rewrite;
        Strings expectedCalls;
        Strings expectedWarnings;
    };
    const std::vector<Case> cases = {
        {"second without rewrite keeps the first", false, {"first:click"}, {"CommandId PlaySFX registered before!"}},
        {"second with rewrite replaces", true, {"second:click"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the id first makes "first" a fresh registration in both cases; otherwise the
        // second case would begin with a warning of its own.
        KApi::RemoveCommand("PlaySFX");
        calls.clear();
        log().Clear();
        KApi::RegisterCommand("PlaySFX", Rec("first"));
        KApi::RegisterCommand("PlaySFX", Rec("second"), c.rewrite);
        KApi::Execute("PlaySFX", "id", "click");
        EXPECT_EQ(calls, c.expectedCalls);
        EXPECT_EQ(Warnings(), c.expectedWarnings);
    }
}

TEST_F(KApiTest, MissingNullAndFailingCommands) {
    KApi::RegisterCommand("PlaySFX", Rec("play"));
    KApi::RemoveCommand("PlaySFX");
    KApi::RemoveCommand("never registered");
    KApi::Execute("PlaySFX", "id", "click");
    KApi::RegisterCommand("AddSFX", Command());
    // Only the execution and the null registration warn. Removing an id, known or not, is silent.
    EXPECT_EQ(Warnings(), (Strings{"KApi command not found <PlaySFX>", "Can not register a null cmd, commandId = AddSFX"}));
    EXPECT_EQ(KApi::GetCommand("AddSFX"), nullptr);
    log().Clear();

    int runs = 0;
    KApi::RegisterCommand("Boom", Command([&](const KApi::Args& args) -> std::any {
                              ++runs;
                              return std::any_cast<std::string>(args.at("id"));  // a missing key fails the command
                          }));
    // Without "id" the lookup throws inside the command. Execute turns that into a warning and
    // keeps the registration, so the second call runs it again.
    KApi::Execute("Boom");
    KApi::Execute("Boom");
    EXPECT_EQ(runs, 2);
    const Strings w = Warnings();
    ASSERT_EQ(w.size(), 2u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test
    // that leaves the exception's own text open.
    EXPECT_EQ(w[0].rfind("Exception when executing command Boom \n ", 0), 0u) << w[0];
    EXPECT_EQ(KApi::ExecuteT<std::string>("Boom", "id", "x"), "x");
}

TEST_F(KApiTest, ArgumentsAndSilence) {
    KApi::Args seen;
    KApi::RegisterCommand("Cmd", Command([&](const KApi::Args& a) -> std::any {
                              seen = a;
                              return {};
                          }));
    KApi::Execute("Cmd");
    EXPECT_TRUE(seen.empty());
    KApi::Execute("Cmd", "id", "click", "volume", 0.5f);
    EXPECT_EQ(std::any_cast<std::string>(seen.at("id")), "click");
    EXPECT_EQ(std::any_cast<float>(seen.at("volume")), 0.5f);
    // A repeated argument name reaches the caller as an exception, unlike a failure inside a
    // command, which is only logged.
    EXPECT_THROW(KApi::Execute("Cmd", "id", "a", "id", "b"), std::invalid_argument);

    KApi::SetEnableLog(false);
    KApi::Execute("Missing");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(KApiTest, CommandOfDestroyedServerCountsAsMissing) {
    auto& server = Make("SoundFX").AddComponent<corelib_test::Listener>();
    // The command is tied to its server's lifetime, so once the server is destroyed the id is
    // treated as unregistered.
    KApi::RegisterCommand("PlaySFX", Command::Owned(&server, [](const KApi::Args&) -> std::any { return {}; }));
    world().Destroy(server.object());
    Step();
    KApi::Execute("PlaySFX", "id", "click");
    EXPECT_EQ(Warnings(), (Strings{"KApi command not found <PlaySFX>"}));
    log().Clear();
    KApi::RegisterCommand("PlaySFX", Rec("next scene"));  // a new server takes the id without a warning
    KApi::Execute("PlaySFX", "id", "click");
    EXPECT_EQ(calls, (Strings{"next scene:click"}));
    EXPECT_TRUE(Warnings().empty());
}

}  // namespace
