/*
 * Checks object pooling from end to end: named pools that fill over several frames, hand copies
 * out, take them back, and cope with templates, copies or owners being destroyed. A test builds
 * its pool through MakePool or directly with CreateTemplatePool, drives it with the static Get and
 * Return, and advances the world with Step. Copies carrying SlowCopy move a hand-driven clock as
 * they wake and write the pool's calls into the fixture's trace. The static pointers behind this
 * are set in SetUp and cleared in TearDown, so copies report nothing outside that span.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CorelibFixture.h"
#include "corelib/pool/KPool.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/io/ManualClock.h"

namespace {

using corelib_test::CorelibWorld;
using nx::corelib::KPool;
using nx::corelib::KPoolPolicy;
using nx::corelib::KPoolTemplate;
using Strings = std::vector<std::string>;

// A copy that costs 2 ms of real time to make, and hears the pool's calls.
class SlowCopy : public engine::Behaviour, public nx::corelib::IKPoolHandler {
    ENGINE_TYPE(SlowCopy, engine::Behaviour, "tests.corelib.SlowCopy")
public:
    static void Reflect(engine::TypeBuilder<SlowCopy>&) {}
    void Awake() override {
        // A fixed advance of the hand-driven clock stands in for real work, so the point where a
        // prewarm step runs out of time does not depend on the machine.
        if (clock) clock->Advance(0.002);
    }
    void OnGet() override { Note("get"); }
    void OnReturn() override { Note("return"); }
    void OnCreate() override { Note("create"); }
    void OnDestroy() override {}

    // The pool makes the copies itself, so they reach the fixture through statics; these must be
    // null again before the clock and vector they point to are gone.
    static inline engine::ManualClock* clock = nullptr;
    static inline Strings* calls = nullptr;

private:
    void Note(const char* what) {
        // The instance id ties a call to one copy: taking the copy with id 12 is written as "get
        // 12", which the expected lists rebuild with Id.
        if (calls) calls->push_back(std::string(what) + " " + std::to_string(object().InstanceId()));
    }
};

class KPoolTest : public CorelibWorld {
protected:
    void SetUp() override {
        CorelibWorld::SetUp();
        engine::TypeRegistry::Register<SlowCopy>();
        engine::TypeRegistry::Register<engine::AudioSource>();
        SlowCopy::clock = &clock();
        SlowCopy::calls = &calls;
        idle = &Make("Idle");
    }
    void TearDown() override {
        SlowCopy::clock = nullptr;
        SlowCopy::calls = nullptr;
        CorelibWorld::TearDown();
    }
    engine::Object& Template(const std::string& name) {
        engine::Object& t = world().CreateObject(name, &world().TemplateScene());
        t.AddComponent<SlowCopy>();
        return t;
    }
    // A KPool with one group, started at once.
    KPool& MakePool(std::vector<engine::Object*> templates, int prewarm) {
        engine::Object& o = Make("Pool");
        // The object stays inactive while the component is added and its group filled in, so the
        // pool does not wake with an empty list.
        o.SetActive(false);
        KPool& pool = o.AddComponent<KPool>();
        KPoolTemplate group;
        for (auto* t : templates) group.templates.emplace_back(t);
        // Idle copies hang under this object, so its child count tells how many are waiting; a
        // copy that is taken leaves it.
        group.policy.parent.Reset(&idle->transform());
        group.policy.prewarm = prewarm;
        pool.templateGroups.push_back(group);
        o.SetActive(true);
        Step();  // starts
        return pool;
    }
    static std::string Id(engine::Object* o) { return std::to_string(o->InstanceId()); }

    Strings calls;
    engine::Object* idle = nullptr;
};

TEST_F(KPoolTest, PrewarmIsSpreadOverFramesByTheRealTimeSlice) {
    MakePool({&Template("Spark")}, 20);
    const KPool::TemplatePool* pool = KPool::FindPool("Spark");
    ASSERT_NE(pool, nullptr);
    // The frame that started the pool already ran the prewarm step once: 2 ms a copy, the slice
    // is passed after the sixth.
    std::vector<int> perFrame{pool->instCount};
    for (int i = 0; i < 4; ++i) {
        Step();
        perFrame.push_back(pool->instCount);
    }
    // Five copies use 10 ms and leave room for one more, while the sixth brings 12 ms and ends the
    // step. Twenty copies therefore take three steps of six and one of two, and the fifth entry
    // shows that the count then stays put.
    EXPECT_EQ(perFrame, (std::vector<int>{6, 12, 18, 20, 20}));
    EXPECT_EQ(KPool::PrewarmQueueLength(), 0u);
    EXPECT_EQ(idle->transform().childCount(), 20);
    for (const engine::Transform* c : idle->transform().children()) {
        EXPECT_FALSE(c->object().activeSelf());
        EXPECT_EQ(c->object().name(), "Spark");
    }
    EXPECT_TRUE(calls.empty()) << "OnCreate is never called";
}

TEST_F(KPoolTest, TakesReuseTheOldestIdleCopyAndGiveBacksAreCheckedOnce) {
    MakePool({&Template("Puff")}, 0);
    engine::Object& holder = Make("Holder");
    engine::Object* a = KPool::Get("Puff", &holder.transform());
    engine::Object* b = KPool::Get("Puff", &holder.transform());
    engine::Object* c = KPool::Get("Puff");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(KPool::FindPool("Puff")->instCount, 3) << "an empty pool makes copies on the spot";
    EXPECT_EQ(a->transform().parent(), &holder.transform());
    EXPECT_EQ(c->transform().parent(), nullptr);
    EXPECT_TRUE(a->activeSelf());

    // b goes back before a, so a queue hands out b first, while a stack or a search in creation
    // order would hand out a.
    EXPECT_TRUE(KPool::Return(b));
    EXPECT_TRUE(KPool::Return(a));
    EXPECT_FALSE(KPool::Return(a)) << "already back";
    EXPECT_FALSE(KPool::Return(&holder)) << "not from the pool";
    // The cast gives the null a pointer type, since Return takes component pointers as well as
    // objects.
    EXPECT_FALSE(KPool::Return(static_cast<engine::Object*>(nullptr)));
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->transform().parent(), &idle->transform());

    EXPECT_EQ(KPool::Get("Puff"), b) << "oldest idle first";
    EXPECT_EQ(KPool::Get("Puff"), a);
    EXPECT_EQ(calls, (Strings{"get " + Id(a), "get " + Id(b), "get " + Id(c), "return " + Id(b), "return " + Id(a),
                              "get " + Id(b), "get " + Id(a)}));
    EXPECT_EQ(KPool::Get("Nothing"), nullptr);
    // Refused give-backs and an unknown pool name are reported through the return value alone,
    // without a log line.
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(KPoolTest, DestroyingThePoolMidPrewarmEndsItAndForgetsItsCopies) {
    KPool& owner = MakePool({&Template("Spark")}, 20);
    engine::Object* taken = KPool::Get("Spark");
    // The raw pointer must not be followed once the object is destroyed; the Ref reads as null
    // from then on, which is what the later check relies on.
    engine::Ref<engine::Object> takenRef(taken);
    world().Destroy(owner.object());
    Step();
    EXPECT_FALSE(KPool::Return(takenRef.Get())) << "its pool is gone";
    EXPECT_EQ(KPool::FindPool("Spark"), nullptr);
    EXPECT_EQ(KPool::PrewarmQueueLength(), 0u);
    EXPECT_FALSE(takenRef) << "taken copies go with their pool";
    EXPECT_EQ(idle->transform().childCount(), 0);
    // Only part of the 20 copies existed when the owner went, so a prewarm still running would add
    // children under Idle in these steps.
    Step(3);
    EXPECT_EQ(idle->transform().childCount(), 0) << "no prewarm for a pool that is gone";
    (void)taken;
}

TEST_F(KPoolTest, AGiveBackAfterThePoolWasDestroyedIsRefused) {
    engine::Object& t = Template("Puff");
    auto policy = std::make_shared<KPoolPolicy>();
    KPool::CreateTemplatePool(t, policy);
    engine::Object* a = KPool::Get("Puff");
    KPool::DestroyTemplatePool("Puff");
    EXPECT_FALSE(KPool::Return(a));
    // The count drops with the pool itself, since no give-back has succeeded here.
    EXPECT_EQ(KPool::TakenCount(), 0u);
}

TEST_F(KPoolTest, TwoTemplatesOfOneNameMakeOnePoolAndOneWarning) {
    engine::Object& first = Template("Puff");
    engine::Object& second = Template("Puff");
    // Only the second template carries an AudioSource, so a typed take that yields null tells
    // which of the two the pool kept.
    second.AddComponent<engine::AudioSource>();
    MakePool({&first, &second}, 0);
    EXPECT_EQ(Warnings(), (Strings{"PoolId existed: Puff"}));
    EXPECT_EQ(KPool::Get<engine::AudioSource>("Puff"), nullptr) << "the first template's pool stays";
}

TEST_F(KPoolTest, TheTypedTakeCachesOneComponentType) {
    engine::Object& t = Template("Sfx3D");
    t.AddComponent<engine::AudioSource>();
    MakePool({&t}, 0);
    engine::AudioSource* s = KPool::Get<engine::AudioSource>("Sfx3D");
    ASSERT_NE(s, nullptr);
    // The single copy must go back first, or the next take would make a second one and the
    // identity check below would fail.
    EXPECT_TRUE(KPool::Return(s));
    EXPECT_TRUE(Warnings().empty());
    SlowCopy* other = KPool::Get<SlowCopy>("Sfx3D");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(&other->object(), &s->object()) << "the same copy";
    ASSERT_EQ(Warnings().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the rest of the message names the two types.
    EXPECT_EQ(Warnings()[0].rfind("GetComponent with different types will not have cache benefit ", 0), 0u);
    EXPECT_NE(Warnings()[0].find("SlowCopy"), std::string::npos);
    EXPECT_NE(Warnings()[0].find("AudioSource"), std::string::npos);
    EXPECT_TRUE(KPool::Return(other));
    EXPECT_EQ(KPool::Get<engine::AudioSource>("Sfx3D"), s) << "the cache kept the first type";
}

TEST_F(KPoolTest, ACopyDestroyedBySomeoneElseIsNoLongerCounted) {
    MakePool({&Template("Puff")}, 3);
    const KPool::TemplatePool* pool = KPool::FindPool("Puff");
    ASSERT_EQ(pool->instCount, 3);
    engine::Object* taken = KPool::Get("Puff");
    world().Destroy(*taken);
    // The give-back comes before the next step, while the destroyed copy can still be passed in.
    // It is accepted but not queued as idle: the pool warns and lowers its count from 3 to 2.
    EXPECT_TRUE(KPool::Return(taken)) << "a taken copy of a live pool";
    EXPECT_EQ(Warnings(), (Strings{"Pooled object got destroyed!"}));
    EXPECT_EQ(pool->instCount, 2);
    Step();

    // A taken copy destroyed without a give-back, and an idle one destroyed in its pool.
    world().Destroy(*KPool::Get("Puff"));
    ASSERT_EQ(idle->transform().childCount(), 1);
    world().Destroy(idle->transform().GetChild(0)->object());
    Step();
    // The count goes from 2 to 1 for the taken copy alone; the dead idle one is still included
    // until a take comes across it.
    EXPECT_EQ(KPool::FindPool("Puff")->instCount, 1) << "the taken one is no longer counted";
    EXPECT_NE(KPool::Get("Puff"), nullptr) << "a fresh copy is made";
    // The take drops the dead idle copy, 1 to 0, and then makes a new one, 0 to 1, so the count
    // looks unchanged.
    EXPECT_EQ(KPool::FindPool("Puff")->instCount, 1) << "the idle one is forgotten too";
    EXPECT_EQ(KPool::TakenCount(), 1u);
}

TEST_F(KPoolTest, APoolWhoseTemplateWentWithItsSceneMakesNothingMore) {
    engine::Scene& level = world().CreateScene("Level");
    engine::Object& t = world().CreateObject("Crate", &level);
    world().MakeLive(level);
    auto policy = std::make_shared<KPoolPolicy>();
    policy->prewarm = 4;
    KPool::CreateTemplatePool(t, policy);
    // The template belongs to the level's scene, so unloading that takes it away while the pool
    // and its prewarm request remain.
    world().UnloadNow(level);
    Step();
    EXPECT_EQ(log().Count(engine::LogType::Error, "Template of pool Crate is gone!"), 1);
    EXPECT_EQ(KPool::PrewarmQueueLength(), 0u) << "prewarm ends for it";
    // Clearing the log makes the next count belong to the take alone, which reports the missing
    // template again.
    log().Clear();
    EXPECT_EQ(KPool::Get("Crate"), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error, "Template of pool Crate is gone!"), 1);
    // A prewarm step still running would log the error again here and raise the count above 1.
    Step(2);
    EXPECT_EQ(log().Count(engine::LogType::Error), 1) << "the prewarm step is no longer registered";
}

}  // namespace
