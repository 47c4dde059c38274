/*
 * Drives engine::Resources against small JSON and text files written on the spot, and checks what
 * it returns, what it logs and when a loaded asset goes away. A load by extensionless path yields
 * a cached pointer, which later loads of that path share until the asset is unloaded by path, in
 * bulk, or by the sweep for unused assets. Ref handles observe the result, because they read as
 * none once their asset is gone, while raw pointers can't tell. Templates go through the same
 * cache but live in their own scene, and instantiating one makes an independent copy in the live
 * world.
 */
#include <gtest/gtest.h>

#include "SceneProbes.h"
#include <unistd.h>

#include "engine/core/Statics.h"

namespace scenetest {
namespace {

class ResourcesTest : public SceneFixture {};

TEST_F(ResourcesTest, CachesPerPathAndUnloadMakesRefsReadNone) {
    Write("resources/text/notes.txt", "first");
    // The nested asset is named as Load would name it, relative to the resources folder and
    // without an extension, so "text/notes" finds notes.txt.
    Write("resources/settings/Config.json",
          R"({"type": "tests.scene.TestConfig", "fields": {"limit": 9, "title": "ward", "notes": {"asset": "text/notes"}}})");
    auto* config = engine::Resources::Load<TestConfig>("settings/Config");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->limit, 9);
    EXPECT_EQ(config->title, "ward");
    EXPECT_EQ(config->name(), "Config");
    EXPECT_EQ(config->resourcePath(), "settings/Config");
    // Checked before the second Load below, so this shows that one real load runs the hook once.
    EXPECT_EQ(config->loadedCalls, 1);
    EXPECT_EQ(config->notes.Get(), engine::Resources::Load<engine::TextAsset>("text/notes")) << "nested assets share the cache";
    EXPECT_EQ(engine::Resources::Load<TestConfig>("settings/Config"), config) << "the same pointer twice";

    // The raw text of a JSON file is a separate thing from the data asset it holds.
    auto* raw = engine::Resources::Load<engine::TextAsset>("settings/Config");
    ASSERT_NE(raw, nullptr);
    EXPECT_NE(raw->text().find("\"limit\": 9"), std::string::npos);

    // Both handles must exist before the unload: afterwards config and raw are stale addresses and
    // must not be read, while the Refs can still be asked whether their asset is there.
    engine::Ref<TestConfig> ref(config);
    engine::Ref<engine::TextAsset> rawRef(raw);
    // One path can stand for two cached assets, here the TestConfig and the raw text, and a single
    // Unload drops both.
    engine::Resources::Unload("settings/Config");
    EXPECT_FALSE(ref) << "refs to an unloaded asset read as none";
    EXPECT_FALSE(rawRef);
    auto* again = engine::Resources::Load<TestConfig>("settings/Config");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->limit, 9);
    // The counter is back at 1, not 2, because the reload built a new object instead of refilling
    // the old one.
    EXPECT_EQ(again->loadedCalls, 1);

    engine::Ref<engine::TextAsset> notes(engine::Resources::Load<engine::TextAsset>("text/notes"));
    engine::Resources::UnloadAll();
    EXPECT_FALSE(notes);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(ResourcesTest, BadPathsAndFilesGiveNullAndOneLine) {
    Write("resources/settings/Broken.json", "{not json");
    Write("resources/settings/Odd.json", R"({"type": "tests.scene.TestConfig", "fields": {"limit": "many", "title": "kept", "extra": 1}})");
    Write("resources/settings/Plain.json", R"({"type": "tests.scene.Target"})");
    struct Case {
        const char* path;
        const char* error;
    };
    // The three cases fail at different stages: no file at the path, a file that does not parse,
    // and valid JSON whose type exists but cannot be loaded as an asset.
    for (const Case& c : std::vector<Case>{{"settings/Nothing", "Resources: nothing at 'settings/Nothing'"},
                                           {"settings/Broken", "settings/Broken.json: not a resource: the text is not JSON"},
                                           {"settings/Plain", "'tests.scene.Target' is not an asset type"}}) {
        SCOPED_TRACE(c.path);
        log().Clear();
        EXPECT_EQ(engine::Resources::Load(c.path, nullptr), nullptr);
        // The total and the matching count are both 1, which proves that the expected line is the
        // sole error and not one among several.
        EXPECT_EQ(log().Count(engine::LogType::Error), 1);
        EXPECT_EQ(log().Count(engine::LogType::Error, c.error), 1) << log().Messages(engine::LogType::Error)[0];
    }
    log().Clear();
    auto* odd = engine::Resources::Load<TestConfig>("settings/Odd");
    ASSERT_NE(odd, nullptr) << "mistakes inside a data asset keep defaults and load the rest";
    // The text "many" is refused for a number field, so limit stays at the 3 that TestConfig
    // starts with, while title beside it is still read.
    EXPECT_EQ(odd->limit, 3);
    EXPECT_EQ(odd->title, "kept");
    // Two mistakes, two lines: the wrong kind for limit and the unknown field extra. Neither stops
    // the load.
    EXPECT_EQ(log().Count(engine::LogType::Error), 2);
    EXPECT_EQ(log().Count(engine::LogType::Error, "settings/Odd.json: field 'limit': expected a whole number"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "settings/Odd.json: field 'extra': no such field"), 1);

    log().Clear();
    // The same file read as text never goes through the field checks, so its bad fields do not
    // matter here.
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("settings/Odd") != nullptr, true);
    // Asking for a type the file does not hold gives null and an error naming both types, not a
    // pointer of the wrong type.
    EXPECT_EQ(engine::Resources::Load(std::string_view("settings/Odd"), engine::TypeOf<Target>()), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error, "holds tests.scene.TestConfig, not tests.scene.Target"), 1);
}

TEST_F(ResourcesTest, UnloadingUnusedAssetsKeepsWhatAHandleHoldsAndFreesTheRest) {
    Write("resources/text/notes.txt", "notes");
    Write("resources/text/menu.txt", "menu");
    Write("resources/settings/Config.json", R"({"type": "tests.scene.TestConfig", "fields": {"notes": {"asset": "text/notes"}}})");
    Write("resources/settings/Loose.json", R"({"type": "tests.scene.TestConfig", "fields": {"limit": 1}})");
    // A tree that refers to itself, and a plain one.
    Write("resources/templates/Bed.json", R"({"template": true, "objects": [
      {"id": "bed", "name": "Bed", "components": [{"type": "Target", "fields": {"other": {"ref": "pillow"},
        "peer": {"ref": "bed", "component": "Target"}}}]},
      {"id": "pillow", "name": "Pillow", "parent": "bed", "components": [{"type": "Target"}]}]})");
    Write("resources/templates/Chair.json", R"({"template": true, "objects": [{"id": "c", "name": "Chair", "components": []}]})");
    // Ids are never reused: a new id after loading again means the asset had gone.
    auto id = [](std::string_view path) { return engine::Resources::Load(path, nullptr)->InstanceId(); };
    // Ids are kept as plain numbers because they hold nothing alive, so these six loads leave no
    // owner behind. Note that id() loads whatever is not cached, and so can bring a freed asset
    // back.
    const int config = id("settings/Config"), notes = id("text/notes"), loose = id("settings/Loose"),
              menu = id("text/menu"), bed = id("templates/Bed"), chair = id("templates/Chair");

    // Config is held directly and text/notes through its notes field, so this one handle keeps two
    // assets.
    engine::Ref<TestConfig> held(engine::Resources::Load<TestConfig>("settings/Config"));
    Object& live = Make("Live");
    auto& field = live.AddComponent<Target>();
    field.text = engine::Resources::Load<engine::TextAsset>("text/menu");
    field.templateObject = engine::Resources::LoadTemplate("templates/Chair");
    // Nothing keeps a handle to the Bed template itself. The copy is a separate tree and does not
    // count as a user of it.
    Object& copy = world().Instantiate(*engine::Resources::LoadTemplate("templates/Bed"));

    // Of the six loaded assets, Config, notes, menu and Chair are reachable from a handle, which
    // leaves Loose and Bed: 2.
    EXPECT_EQ(engine::Resources::UnloadUnusedAssets(), 2);
    EXPECT_EQ(id("settings/Config"), config) << "held by a Ref";
    EXPECT_EQ(id("text/notes"), notes) << "held by a held asset";
    EXPECT_EQ(id("text/menu"), menu) << "held by a scene field";
    EXPECT_EQ(id("templates/Chair"), chair) << "a template held by a scene field";
    // These two lookups load Loose and Bed again, so both are back in the cache, unheld, when the
    // next sweep runs.
    EXPECT_NE(id("settings/Loose"), loose);
    EXPECT_NE(id("templates/Bed"), bed) << "its own references do not hold a template";
    EXPECT_TRUE(copy.GetComponent<Target>()->other) << "copies outlive their template";

    // Letting go: what only the freed asset held goes in the same call.
    held.Reset();
    field.text.Reset();
    field.templateObject.Reset();
    // The four assets just let go, Config, notes, menu and Chair, plus the reloaded Loose and Bed
    // make 6. Notes is counted although its last holder, Config, is freed in this very call.
    EXPECT_EQ(engine::Resources::UnloadUnusedAssets(), 6);
    EXPECT_NE(id("settings/Config"), config);
    EXPECT_NE(id("text/notes"), notes);
    EXPECT_NE(id("text/menu"), menu);
    EXPECT_NE(id("templates/Chair"), chair);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST(ResourcesWithoutWorld, DataAndTextAssetsNeedNoWorld) {
    // There is no fixture here, so the test does its own reset, type registration and root folder.
    // The assert below confirms that no world is left over that could make the test pass for the
    // wrong reason.
    engine::Statics::ResetAll();
    RegisterTestTypes();
    ASSERT_EQ(engine::World::Current(), nullptr);
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    auto dir = std::filesystem::temp_directory_path() / ("hospital-res-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "settings");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(dir / "settings/Config.json") << R"({"type": "TestConfig", "fields": {"limit": 5}})";
    engine::Resources::SetRoot(dir.string());
    auto* config = engine::Resources::Load<TestConfig>("settings/Config");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->limit, 5);
    EXPECT_EQ(engine::Resources::AllPaths(), std::vector<std::string>{"settings/Config"});
    engine::Statics::ResetAll();
    std::filesystem::remove_all(dir);
}

TEST_F(ResourcesTest, TemplatesInstantiateWithRefsAndActionListsPointingIntoTheCopy) {
    // Both references and both click entries name objects by their id within this file. Pillow is
    // used by bed before it is defined, and the second entry passes an object, not a number, as
    // its argument.
    Write("resources/templates/Bed.json", R"({"template": true, "objects": [
      {"id": "bed", "name": "Bed", "components": [{"type": "Recorder"},
        {"type": "Target", "fields": {"other": {"ref": "pillow"}, "peer": {"ref": "pillow", "component": "Target"},
          "onClick": [{"target": {"ref": "pillow", "component": "Target"}, "method": "Add", "arg": 2},
                      {"target": {"ref": "bed", "component": "Target"}, "method": "Link", "arg": {"ref": "pillow"}}]}}]},
      {"id": "pillow", "name": "Pillow", "parent": "bed", "transform": {"position": [0, 1, 0]},
       "components": [{"type": "Target"}]}
    ]})");
    Object* tmpl = engine::Resources::LoadTemplate("templates/Bed");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(engine::Resources::LoadTemplate("templates/Bed"), tmpl);
    EXPECT_EQ(tmpl->scene(), &world().TemplateScene());
    EXPECT_FALSE(tmpl->activeInHierarchy());
    EXPECT_EQ(world().Find("Bed"), nullptr) << "templates are not in the live scenes";
    // Bed carries a Recorder, so any wake-up of the template would have left a call here.
    EXPECT_TRUE(Take().empty()) << "templates never wake";

    Object& copy = world().Instantiate(*tmpl);
    // Bed alone has a Recorder, hence two calls. Start is absent because no frame has been stepped
    // yet.
    EXPECT_EQ(Take(), (Calls{"Bed(Clone).Awake", "Bed(Clone).OnEnable"}));
    Object& pillow = copy.transform().GetChild(0)->object();
    Target* t = copy.GetComponent<Target>();
    EXPECT_EQ(t->other.Get(), &pillow);
    EXPECT_EQ(t->peer.Get(), pillow.GetComponent<Target>());
    // Runs both entries: Add(2) on the pillow's Target, then Link(pillow) on the bed's own.
    t->onClick.Invoke();
    EXPECT_EQ(pillow.GetComponent<Target>()->count, 2) << "action-list targets point into the copy";
    EXPECT_EQ(t->linked, &pillow) << "object arguments point into the copy";
    Object& tmplPillow = tmpl->transform().GetChild(0)->object();
    // The template's pillow still reads 0, so the 2 was added to the copy and not to the original.
    EXPECT_EQ(tmplPillow.GetComponent<Target>()->count, 0);

    engine::Ref<Object> tmplRef(tmpl);
    engine::Resources::Unload("templates/Bed");
    EXPECT_FALSE(tmplRef);
    EXPECT_TRUE(copy.GetComponent<Target>()) << "copies outlive their template";
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace scenetest
