/*
 * Checks how templates and assets are loaded, copied, cached and released, along with a
 * change-tracking value and the layer and destroy helpers. The tests write their own resource
 * files and load them by path, or by id through PrefabLoader, which fills the id into a path
 * format kept per type. ObjectUtil turns a template into a copy in the scene and hands back the
 * object or one of its components. The caches hold what they loaded, so rewriting a file shows
 * whether a value came from memory or was read anew. Destroying takes effect with the next Step,
 * which is why one stands before the checks on what is left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <typeindex>

#include "engine/EngineRegistration.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "sdk/foundation/loader/BufferedValue.h"
#include "sdk/foundation/loader/CachedAsset.h"
#include "sdk/foundation/loader/ObjectUtil.h"
#include "sdk/foundation/loader/PrefabLoader.h"
#include "tests/sdk/SdkFixture.h"

namespace tests_sdk {

class LoaderProbe : public engine::Behaviour {
    ENGINE_TYPE(LoaderProbe, engine::Behaviour, "tests.sdk.LoaderProbe")
public:
    // The template files use the key "tag" for this field, not the member's name, and
    // WriteTemplate has to write the same key.
    static void Reflect(engine::TypeBuilder<LoaderProbe>& t) { t.Field("tag", &LoaderProbe::probeTag); }
    std::string probeTag;
};

// Never put on any template.
class AbsentProbe : public engine::Behaviour {
    ENGINE_TYPE(AbsentProbe, engine::Behaviour, "tests.sdk.AbsentProbe")
public:
    static void Reflect(engine::TypeBuilder<AbsentProbe>&) {}
};

}  // namespace tests_sdk

namespace {

using Halvern::ObjectUtil;
using Halvern::PrefabLoader;
using tests_sdk::AbsentProbe;
using tests_sdk::LoaderProbe;

const char* kNotFound = "[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.";

class LoaderTest : public sdk_testing::ResourceWorld {
protected:
    void SetUp() override {
        ResourceWorld::SetUp();
        engine::RegisterEngineTypes();
        engine::TypeRegistry::Register<LoaderProbe>();
        engine::TypeRegistry::Register<AbsentProbe>();
    }
    // A template named `name` with a child "Part"; with the probe on its root when asked.
    void WriteTemplate(const std::string& path, const std::string& name, bool withProbe, const std::string& tag = "") {
        // Name and tag are joined into the JSON without escaping, so they must not contain quotes
        // or backslashes. The component is found by its registered type string.
        std::string components = withProbe ? R"([{"type": "tests.sdk.LoaderProbe", "fields": {"tag": ")" + tag + R"("}}])" : "[]";
        // The file gets the .json ending here, while the load calls give the same path without it.
        Write(path + ".json", R"({"template": true, "objects": [{"id": "r", "name": ")" + name +
                                  R"(", "components": )" + components +
                                  R"(}, {"id": "c", "name": "Part", "parent": "r"}]})");
    }
    // Counts scene copies: a loaded template adds to ObjectCount but does not turn up in this
    // walk, which the test of the missing component relies on.
    int Named(const std::string& name) {
        int n = 0;
        for (engine::Object* o : world().AllObjects()) n += o->name() == name;
        return n;
    }
};

TEST_F(LoaderTest, InstantiatePutsTheCopyUnderItsParentWithTheGivenLocalPose) {
    engine::Object& original = Make("Original");
    // A position of its own, so that a copy which kept or added the original's pose would be
    // noticed.
    original.transform().SetLocalPosition({9, 9, 9});
    engine::Object& parent = Make("Parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    const glm::quat turn = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));

    // The order after the parent is position, scale, rotation. These are local values, so the
    // parent at x = 10 puts the copy at 11 in the world.
    engine::Object* copy = ObjectUtil::Instantiate(&original, &parent.transform(), {1, 2, 3}, {2, 2, 2}, turn);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &original);
    EXPECT_EQ(copy->transform().parent(), &parent.transform());
    EXPECT_EQ(copy->transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(copy->transform().position(), glm::vec3(11, 2, 3));
    EXPECT_EQ(copy->transform().localScale(), glm::vec3(2, 2, 2));
    EXPECT_NEAR(glm::dot(copy->transform().localRotation(), turn), 1.f, 1e-6f);

    // Without a parent and values: a root with the identity pose.
    engine::Object* root = ObjectUtil::Instantiate(&original, nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform().parent(), nullptr);
    // Left-out values are not taken from the original: its (9, 9, 9) is replaced by the identity
    // pose.
    EXPECT_EQ(root->transform().position(), glm::vec3(0));
    EXPECT_EQ(root->transform().localScale(), glm::vec3(1));
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(LoaderTest, AMissingOrDestroyedTemplateGivesNullAndOneError) {
    EXPECT_EQ(ObjectUtil::Instantiate(nullptr, nullptr), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error, kNotFound), 1);

    engine::Object& gone = Make("Gone");
    LoaderProbe& probe = gone.AddComponent<LoaderProbe>();
    // The reference is taken while the component is alive. Once the object is gone the plain C++
    // reference must not be used any more, so the call below goes through this one.
    engine::Ref<LoaderProbe> probeRef(probe);
    world().Destroy(gone);
    Step();
    // Drops the error from the null call, so the counts below start from zero.
    log().Clear();
    // The failure is reported twice in different words: the general line about the template and a
    // line that names the component type.
    EXPECT_EQ(ObjectUtil::Instantiate<LoaderProbe>(probeRef.Get(), nullptr), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error, kNotFound), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "오브젝트 생성에 실패했습니다. type: tests.sdk.LoaderProbe"), 1);
}

TEST_F(LoaderTest, ACopyWithoutTheAskedComponentIsDestroyedWithOneError) {
    WriteTemplate("Views/Plain", "Plain", false);
    // Taken before the load, so the difference at the end shows what the load and the failed copy
    // leave behind.
    const std::size_t before = world().ObjectCount();
    EXPECT_EQ(ObjectUtil::LoadAndInstantiate<LoaderProbe>("Views/Plain", nullptr), nullptr);
    // The total is checked as well as the text, so no second line for the same failure can slip
    // in.
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error,
                          "[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: tests.sdk.LoaderProbe"),
              1);
    Step();
    EXPECT_EQ(Named("Plain"), 0);  // no stray copy in the scene
    EXPECT_EQ(Named("Part"), 0);
    // The two are the template's root and its child "Part", which stay loaded after the copy is
    // gone.
    EXPECT_EQ(world().ObjectCount(), before + 2);  // only the loaded template itself
}

TEST_F(LoaderTest, LoadAndInstantiateByPathHandsBackTheCopysComponent) {
    WriteTemplate("Views/Toast", "Toast", true, "from-file");
    engine::Object& parent = Make("Canvas");
    LoaderProbe* probe = ObjectUtil::LoadAndInstantiate<LoaderProbe>("Views/Toast", &parent.transform(), {0, 5, 0});
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->probeTag, "from-file");
    EXPECT_EQ(probe->transform().parent(), &parent.transform());
    EXPECT_EQ(probe->transform().localPosition(), glm::vec3(0, 5, 0));
    EXPECT_TRUE(probe->object().activeInHierarchy());
    // The child "Part" came along with the root.
    EXPECT_EQ(probe->transform().childCount(), 1);

    // From a live template component too.
    LoaderProbe* again = ObjectUtil::Instantiate(probe, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, probe);
    EXPECT_EQ(again->probeTag, "from-file");

    log().Clear();
    EXPECT_EQ(ObjectUtil::LoadAndInstantiate<LoaderProbe>("Views/Missing", nullptr), nullptr);
    // A missing file must not bring an error line from ObjectUtil itself.
    EXPECT_EQ(log().Count(engine::LogType::Error, "ObjectUtil"), 0);
}

TEST_F(LoaderTest, PrefabLoaderLoadsEachIdOnceUntilCleared) {
    WriteTemplate("Items/Item_7", "Item7", true, "seven");
    PrefabLoader& loader = PrefabLoader::Instance();
    EXPECT_EQ(&loader, &PrefabLoader::Instance());
    // Types and formats are matched by position, and {0} stands for the id: 7 gives Items/Item_7.
    loader.AddResourcePathes({std::type_index(typeid(LoaderProbe))}, {"Items/Item_{0}"});

    LoaderProbe* first = loader.GetPrefab<LoaderProbe>(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->probeTag, "seven");
    // A new format for the type: the kept template is still what id 7 gives.
    loader.AddResourcePathes({std::type_index(typeid(LoaderProbe))}, {"Other/Item_{0}"});
    // Kept templates are found by type and id, not by path, so changing the format has no effect
    // until they are cleared.
    EXPECT_EQ(loader.GetPrefab<LoaderProbe>(7), first);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);

    loader.ClearAllPrefabs<LoaderProbe>();
    // With the old template gone the new format applies, and Other/Item_7 has not been written
    // yet.
    EXPECT_EQ(loader.GetPrefab<LoaderProbe>(7), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error,
                          "[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: LoaderProbe,  path: Other/Item_7"),
              1);
    // A failure is not kept: once the file is there the same call loads it.
    WriteTemplate("Other/Item_7", "Other7", true, "other");
    LoaderProbe* other = loader.GetPrefab<LoaderProbe>(7);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->probeTag, "other");

    // Through ObjectUtil by key.
    LoaderProbe* copy = ObjectUtil::LoadAndInstantiate<LoaderProbe>(7, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, other);
    EXPECT_EQ(copy->object().scene(), world().ActiveScene());
}

TEST_F(LoaderTest, PrefabLoaderRefusesBadPathListsAndUnknownTypes) {
    PrefabLoader& loader = PrefabLoader::Instance();
    const std::type_index probe(typeid(LoaderProbe)), absent(typeid(AbsentProbe));
    struct Case {
        std::vector<std::type_index> types;
        std::vector<std::string> formats;
    };
    // Refused are two types against three formats, two empty lists, and a type with no format. The
    // lists must be non-empty and of equal length.
    for (const Case& c : {Case{{probe, absent}, {"A/{0}", "B/{0}", "C/{0}"}}, Case{{}, {}}, Case{{probe}, {}}}) {
        log().Clear();
        loader.AddResourcePathes(c.types, c.formats);
        EXPECT_EQ(log().Count(engine::LogType::Error, "[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다."), 1);
    }
    log().Clear();
    // A refused list must leave nothing behind, not even the pairs that would have matched, such
    // as LoaderProbe with "A/{0}". The check needs a loader with no format for this type.
    EXPECT_EQ(loader.GetPrefab<LoaderProbe>(1), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error,
                          "[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: LoaderProbe"),
              1);
    EXPECT_EQ(ObjectUtil::LoadAndInstantiate<LoaderProbe>(1, nullptr), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error), 2);  // GetPrefab's line only
    // Both placeholders are filled, and a negative id keeps its sign.
    EXPECT_EQ(PrefabLoader::PathOf("Items/{0}/Item_{0}", -3), "Items/-3/Item_-3");
}

TEST_F(LoaderTest, CachedAssetKeepsAssetsUnderTheShortPathAndUnloadsOnRemove) {
    Write("Sounds/click.txt", "one");
    // The folder is put in front of each path when loading, while the cache's own keys stay
    // without it.
    Halvern::CachedAsset<engine::TextAsset> cache("Sounds");
    // Settled at compile time: a text asset can be unloaded by itself, but components and objects
    // belong to templates and cannot.
    static_assert(Halvern::CachedAsset<engine::TextAsset>::isUnloadable);
    static_assert(!Halvern::CachedAsset<LoaderProbe>::isUnloadable);
    static_assert(!Halvern::CachedAsset<engine::Object>::isUnloadable);

    engine::TextAsset* click = cache.Get("click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->text(), "one");
    EXPECT_TRUE(cache.IsCached("click"));
    EXPECT_FALSE(cache.IsCached("Sounds/click"));
    EXPECT_EQ(cache.Get("click"), click);

    // Remove unloads it from the engine too: the next Get reads the file anew.
    Write("Sounds/click.txt", "two");
    EXPECT_TRUE(cache.Remove("click"));
    EXPECT_FALSE(cache.Remove("click"));
    // Reading "two" proves the reload, because an asset still loaded in the engine would have
    // answered "one".
    EXPECT_EQ(cache.Get("click")->text(), "two");

    log().Clear();
    EXPECT_EQ(cache.Get("boom"), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error, "Get : Sounds/boom는 존재하지 않는 Asset 입니다."), 1);
    EXPECT_FALSE(cache.IsCached("boom"));
    // An empty path is refused by both calls, as an error in Get but just a warning in Remove.
    EXPECT_EQ(cache.Get(""), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error, "Get : 가 Empty 입니다."), 1);
    EXPECT_FALSE(cache.Remove(""));
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Remove : path가 Empty 입니다."), 1);
    // The cast selects the overload that takes a pointer to the list, which has to report null and
    // not read through it.
    cache.Caching(static_cast<const std::vector<std::string>*>(nullptr));
    EXPECT_EQ(log().Count(engine::LogType::Error, "Caching : paths가 null 입니다."), 1);

    Write("Sounds/boom.txt", "bang");
    cache.Caching(std::vector<std::string>{"boom"});
    EXPECT_TRUE(cache.IsCached("boom"));
    // Rewritten while "boom" is still cached, so the last line shows that Clear unloaded it and
    // did not merely forget the key.
    Write("Sounds/boom.txt", "bang2");
    cache.Clear();
    EXPECT_FALSE(cache.IsCached("boom"));
    EXPECT_FALSE(cache.IsCached("click"));
    EXPECT_EQ(cache.Get("boom")->text(), "bang2");
}

TEST_F(LoaderTest, WhatACacheHoldsSurvivesTheUnloadingOfUnusedAssetsAndClearSweepsTheRest) {
    Write("Sounds/click.txt", "one");
    Write("other.txt", "other");
    WriteTemplate("Views/Toast", "Toast", true, "kept");
    // Returns just the id and keeps no hold on the asset, so the asset counts as unused straight
    // away. A different id later means that it was loaded again.
    auto other = [] { return engine::Resources::Load<engine::TextAsset>("other")->InstanceId(); };
    Halvern::CachedAsset<engine::TextAsset> sounds("Sounds");
    Halvern::CachedAsset<engine::Object> views;
    const int click = sounds.Get("click")->InstanceId();
    const int toast = views.Get("Views/Toast")->InstanceId();
    const int first = other();

    // Exactly one asset goes, the "other" text. The sound and the template are held by their
    // caches.
    EXPECT_EQ(engine::Resources::UnloadUnusedAssets(), 1);
    EXPECT_EQ(sounds.Get("click")->InstanceId(), click) << "held by the cache";
    EXPECT_EQ(views.Get("Views/Toast")->InstanceId(), toast);
    const int second = other();
    EXPECT_NE(second, first);

    sounds.Clear();
    // Clear reaches beyond its own entries: "other" was never in this cache but is swept too,
    // while what the second cache holds stays loaded.
    EXPECT_NE(other(), second) << "Clear sweeps what nothing holds";
    EXPECT_EQ(views.Get("Views/Toast")->InstanceId(), toast);
}

TEST_F(LoaderTest, CachedTemplateComponentsSurviveClear) {
    WriteTemplate("Views/Toast", "Toast", true, "kept");
    Halvern::CachedAsset<LoaderProbe> cache;
    LoaderProbe* probe = cache.Get("Views/Toast");
    ASSERT_NE(probe, nullptr);
    // Watches the component from outside the cache, so that its life can be checked after the
    // entry is gone.
    engine::Ref<LoaderProbe> ref(probe);
    cache.Clear();
    EXPECT_FALSE(cache.IsCached("Views/Toast"));
    EXPECT_TRUE(ref);  // templates are not unloaded one by one
}

TEST_F(LoaderTest, BufferedValueTracksChanges) {
    Halvern::BufferedValue<int> v(3);
    // A new value counts as changed until the first Confirm, which returns it and clears the mark.
    EXPECT_TRUE(v.IsChanged());
    EXPECT_EQ(v.Confirm(), 3);
    EXPECT_FALSE(v.IsChanged());
    // Setting the value it already holds is not a change.
    v.SetValue(3);
    EXPECT_FALSE(v.IsChanged());
    v.SetValue(4);
    EXPECT_TRUE(v.IsChanged());
    EXPECT_EQ(v.ToString(), "4, True");
    v.Confirm();
    EXPECT_EQ(v.ToString(), "4, False");
    Halvern::BufferedValue<float> f(0.1f);
    // The float is printed in short form, not as 0.100000.
    EXPECT_EQ(f.ToString(), "0.1, True");
    Halvern::BufferedValue<std::string> s("a");
    Halvern::BufferedValue<std::string> copy = s;  // copied on assignment
    copy.SetValue("b");
    EXPECT_EQ(s.Value(), "a");
}

TEST_F(LoaderTest, LayersAndSafeDestroy) {
    engine::Object& root = Make("Root");
    engine::Object& child = Make("Child", &root);
    engine::Object& grandchild = Make("Grandchild", &child);
    // Goes down the whole tree and not just one level, which the grandchild shows.
    ObjectUtil::ChangeLayerWithAllChilds(&root, 5);
    EXPECT_EQ(root.layer(), 5);
    EXPECT_EQ(child.layer(), 5);
    EXPECT_EQ(grandchild.layer(), 5);
    ObjectUtil::ChangeLayerWithAllChilds(nullptr, 3);  // nothing

    LoaderProbe& probe = child.AddComponent<LoaderProbe>();
    engine::Ref<engine::Object> childRef(child);
    // Given a component, it destroys the whole object that carries it, so the reference to the
    // child goes empty, while the parent stays.
    ObjectUtil::SafeDestroy(&probe);
    ObjectUtil::SafeDestroy(&probe);  // twice before the frame ends: no harm
    Step();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Named("Root"), 1);
    // The type is written out because a bare nullptr gives the template nothing to deduce it from.
    // Null is ignored without an error.
    ObjectUtil::SafeDestroy<LoaderProbe>(nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

}  // namespace
