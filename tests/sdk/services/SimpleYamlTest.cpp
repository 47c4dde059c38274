/*
 * Checks a small YAML reader that turns a text into a tree of named nodes, each with a list of
 * values and child nodes. Tests parse short texts and walk the tree by name. A missing name gives
 * an empty node instead of an error, so a lookup can be chained without checks. Parsing itself
 * fails just when the version header is absent or the text is empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "sdk/services/util/SimpleYaml.h"

namespace {

using Halvern::SimpleYaml;

TEST(SimpleYamlTest, ReadsTheSubset) {
    auto doc = SimpleYaml::TryParseYaml("%YAML 1.1\n--- \nname: Tom\nlist:\n- a\n- b\nmap:\n  x: 1");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->YamlVersion, "1.1");
    EXPECT_EQ(doc->CountOfChild(), 3);
    EXPECT_EQ((*doc)["name"].Value(), "Tom");
    EXPECT_EQ((*doc)["list"].Values, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ((*doc)["list"].Name, "list");
    EXPECT_TRUE((*doc)["map"].HasChild());
    EXPECT_EQ((*doc)["map"]["x"].Value(), "1");
    EXPECT_FALSE((*doc)["missing"].HasChild());
    EXPECT_EQ((*doc)["missing"].Value(), "");
}

TEST(SimpleYamlTest, TableOfSmallDocuments) {
    struct Case {
        const char* name;
        const char* text;
        const char* path;  // child names separated by '/'
        std::vector<std::string> values;
    };
    // A colon ends the key just once, so "a: b" stays whole, and one blank after it is dropped:
    // three blanks leave two. In the nested list, the items sit at the same depth as their key and
    // the list ends at "after".
    const Case cases[] = {
        {"value after the first colon", "%YAML 1.1\n--- \nkey: a: b", "key", {"a: b"}},
        {"one blank removed", "%YAML 1.1\n--- \nkey:   spaced", "key", {"  spaced"}},
        {"later child replaces", "%YAML 1.1\n--- \nk: 1\nk: 2", "k", {"2"}},
        {"tag lines before the start", "%YAML 1.2\n%TAG ! tag:x\nignored\n--- \nk: v", "k", {"v"}},
        {"nested lists", "%YAML 1.1\n--- \nroot:\n  items:\n  - one\n  - two\n  after: 3", "root/items", {"one", "two"}},
        {"block ends at a shallower line", "%YAML 1.1\n--- \nroot:\n  a: 1\nb: 2", "b", {"2"}},
        {"two levels", "%YAML 1.1\n--- \na:\n  b:\n    c: deep", "a/b/c", {"deep"}},
        {"line without a colon skipped", "%YAML 1.1\n--- \njunk\nk: v", "k", {"v"}},
        {"empty value without a block", "%YAML 1.1\n--- \nempty:\nk: v", "empty", {}},
        // Lines split at line feeds only: the carriage return stays in values and items.
        {"CRLF value", "%YAML 1.1\r\n--- \r\nname: Tom\r\n", "name", {"Tom\r"}},
        {"CRLF empty value is a value", "%YAML 1.1\r\n--- \r\nlist:\r\n- a\r\n", "list", {"\r"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = SimpleYaml::TryParseYaml(c.text);
        ASSERT_TRUE(doc);
        // Walks the path one name at a time. For "a/b/c" the starts are 0, 2 and 4; the last part
        // has no slash, so its end is the text's size and the next start, 6, ends the loop.
        const SimpleYaml* node = &*doc;
        std::string path = c.path;
        for (std::size_t start = 0; start <= path.size();) {
            std::size_t slash = path.find('/', start);
            if (slash == std::string::npos) slash = path.size();
            node = &(*node)[path.substr(start, slash - start)];
            start = slash + 1;
        }
        // A misspelt path would also give an empty list, so the row expecting {} cannot tell a
        // present key from a missing one.
        EXPECT_EQ(node->Values, c.values);
    }
}

TEST(SimpleYamlTest, HeaderRulesAndFailures) {
    // Must exist before the parsing calls, since it counts what is logged from here on.
    engine::LogCapture log;
    auto crlf = SimpleYaml::TryParseYaml("%YAML 1.1\r\n--- \r\nk: v");
    ASSERT_TRUE(crlf);
    EXPECT_EQ(crlf->YamlVersion, "1.1\r");

    auto noStart = SimpleYaml::TryParseYaml("%YAML 1.1\n---\nname: Tom");
    ASSERT_TRUE(noStart);  // "---" without its blank starts nothing: the document is empty
    EXPECT_FALSE(noStart->HasChild());

    auto tagged = SimpleYaml::TryParseYaml("%YAML 1.1\n%TAG !e! tag:example.com\n--- \n");
    ASSERT_TRUE(tagged);
    EXPECT_EQ(tagged->Tag, "!e! tag:example.com");

    // The two failures differ in level: a text without the version line is an ordinary log entry,
    // an empty text is an error.
    EXPECT_FALSE(SimpleYaml::TryParseYaml("name: Tom"));
    EXPECT_EQ(log.Count(engine::LogType::Log, "[SimpleYaml.TryParse] 버전 정보를 찾을 수 없습니다."), 1);
    EXPECT_FALSE(SimpleYaml::TryParseYaml(""));
    EXPECT_EQ(log.Count(engine::LogType::Error, "[Halvern.SimpleYaml.TryParseYaml] token 이 null 입니다."), 1);
}

}  // namespace
