/*
 * Tests the two animation players, the state-machine Animator and the clip-based Animation, by
 * stepping a world at 60 frames a second. Events name a method as text; the Relay component on the
 * same object receives the calls and counts them, so a test can tell which events fired and how
 * often. The Animator tests share a two-layer controller built in code, and one of them loads
 * another from a JSON file. Relay has to be registered with the type registry so that its methods
 * can be found by name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorRegistration.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/testing/WorldFixture.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorConditionMode;
using PT = engine::AnimatorControllerParameterType;

// The animation-event relay of the animated object.
class Relay : public engine::Behaviour {
    ENGINE_TYPE(Relay, engine::Behaviour, "tests.AnimRelay")
public:
    // The strings here are what the events carry in functionName, so a name changed on one side
    // only leaves the event without a method to call.
    static void Reflect(engine::TypeBuilder<Relay>& t) {
        t.Method("LoopEnd", &Relay::LoopEnd).Method("WalkEnd", &Relay::WalkEnd).Method("Layered", &Relay::Layered).Method("Amount", &Relay::Amount);
    }
    void LoopEnd() { ++loopEnds; }
    void WalkEnd() { ++walkEnds; }
    void Layered() { ++layered; }
    // Keeps the last value instead of a count, which shows that the event's float parameter is
    // passed on.
    void Amount(float v) { amount = v; }
    int loopEnds = 0, walkEnds = 0, layered = 0;
    float amount = 0;
};

engine::AnimatorState State(const char* name, float length, float speed, bool loop) {
    engine::AnimatorState s;
    s.name = name;
    s.length = length;
    s.speed = speed;
    s.loop = loop;
    return s;
}

engine::AnimationEvent Event(float time, const char* function, float floatParameter = 0.f) {
    engine::AnimationEvent e;
    e.time = time;
    e.functionName = function;
    e.floatParameter = floatParameter;
    return e;
}

// Idle (1 s, looping, event at its end) -> Walk on trigger "go"; Walk (0.5 s) -> Idle at its end.
// Layer "Upper": Wave (1 s, looping, event at 0.5).
std::unique_ptr<AnimatorController> MakeController() {
    // Walk's events are listed out of time order, 0.5 before 0.25, and both are still expected to
    // fire.
    auto c = std::make_unique<AnimatorController>();
    c->SetName("Patient");
    c->parameters = {{"go", PT::Trigger}, {"moving", PT::Float}};
    engine::AnimatorControllerLayer base;
    base.name = "Base";
    base.defaultState = "Idle";
    engine::AnimatorState idle = State("Idle", 1.f, 1.f, true);
    idle.events.push_back(Event(1.f, "LoopEnd"));
    engine::AnimatorTransition toWalk;
    toWalk.to = "Walk";
    toWalk.conditions.push_back({"go", AnimatorConditionMode::If});
    idle.transitions.push_back(toWalk);
    engine::AnimatorState walk = State("Walk", 0.5f, 1.f, false);
    walk.events.push_back(Event(0.5f, "WalkEnd"));
    walk.events.push_back(Event(0.25f, "Amount", 2.5f));
    engine::AnimatorTransition back;
    back.to = "Idle";
    // With no conditions, the exit time alone triggers this transition. It is a fraction of the
    // state's length, so 1 means the end of Walk at 0.5 s.
    back.hasExitTime = true;
    back.exitTime = 1.f;
    walk.transitions.push_back(back);
    base.states = {idle, walk};
    // No default state is named for this layer, and its only state, Wave, is expected to run from
    // the start.
    engine::AnimatorControllerLayer upper;
    upper.name = "Upper";
    engine::AnimatorState wave = State("Wave", 1.f, 1.f, true);
    wave.events.push_back(Event(0.5f, "Layered"));
    upper.states = {wave};
    c->layers = {base, upper};
    // A controller built in code does not pass through the resource loader, so OnLoaded is called
    // by hand once every layer is in place.
    c->OnLoaded();
    return c;
}

class AnimatorTest : public engine::testing::World {
protected:
    void SetUp() override {
        // The base SetUp comes first because Make needs its world.
        engine::testing::World::SetUp();
        engine::RegisterAnimatorTypes();
        engine::TypeRegistry::Register<Relay>();
        controller = MakeController();
        engine::Object& o = Make("Patient");
        relay = &o.AddComponent<Relay>();
        anim = &o.AddComponent<Animator>();
        // The animator gets a raw pointer, so the fixture keeps ownership of the controller while
        // the animator uses it.
        anim->SetController(controller.get());
    }
    bool In(const char* state, int layer = 0) { return anim->GetCurrentAnimatorStateInfo(layer).IsName(state); }

    std::unique_ptr<AnimatorController> controller;
    Relay* relay = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, ATriggerStartsItsTransitionOnceAndIsConsumed) {
    Step(5);
    ASSERT_TRUE(In("Idle"));
    anim->SetTrigger("go");
    Step();
    EXPECT_TRUE(In("Walk"));
    EXPECT_TRUE(In("Base.Walk")) << "full path names match too";
    // 40 frames are about 0.67 s, enough for Walk to reach its end and return. The next 60 would
    // show a second Walk if the trigger were still set.
    Step(40);  // Walk ends after 0.5 s and goes back by exit time
    EXPECT_TRUE(In("Idle"));
    Step(60);
    EXPECT_TRUE(In("Idle")) << "the trigger was used up by the first transition";
    EXPECT_EQ(relay->walkEnds, 1);
    EXPECT_FLOAT_EQ(relay->amount, 2.5f) << "the float parameter reaches a float method";
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    anim->SetTrigger("go");
    anim->ResetTrigger("go");
    Step(3);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, CrossFadeBlendsIntoTheStateAndAZeroFadeSwitchesAtOnce) {
    // The fade lasts 0.25 s, or 15 frames. Until it ends, Idle stays the current state and Walk is
    // the next one, so 12 frames are still inside it and 16 are past it.
    anim->CrossFadeInFixedTime("Walk", 0.25f, 0);
    EXPECT_TRUE(anim->IsInTransition(0));
    EXPECT_TRUE(anim->GetNextAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_TRUE(In("Idle"));
    Step(12);  // 0.2 s
    EXPECT_TRUE(anim->IsInTransition(0));
    Step(4);
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_TRUE(In("Walk"));
    // Outside a transition there is no next state, which shows as a hash of 0.
    EXPECT_EQ(anim->GetNextAnimatorStateInfo(0).shortNameHash, 0);

    // A fade of zero takes effect inside the call, without a step, and starts the state from its
    // beginning.
    anim->CrossFade("Idle", 0.f, 0);
    EXPECT_TRUE(In("Idle"));
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
}

TEST_F(AnimatorTest, AnEventAtAStatesEndCallsItsMethodOncePerLoop) {
    // The event sits at the end of the loop, so 3.5 s pass it at 1, 2 and 3 s. The following 30
    // frames end at 4 s and must include the fourth.
    Step(210);  // 3.5 s of a 1 s looping state
    EXPECT_EQ(relay->loopEnds, 3);
    Step(30);
    EXPECT_EQ(relay->loopEnds, 4);
    // One long frame over two loops calls it twice.
    world().time().maximumDeltaTime = 10;
    // The maximum frame time is raised first so that the 2 s pass as one frame and are not cut
    // short.
    world().Step(2.0);
    EXPECT_EQ(relay->loopEnds, 6);
}

TEST_F(AnimatorTest, SpeedAndLayerWeightsScaleTime) {
    anim->SetSpeed(2.f);
    Step(60);
    // One second at speed 2 covers two loops of the 1 s state. Wave's event at 0.5 is passed at
    // 0.5 and 1.5, which gives two calls as well.
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.f, 1e-3f);
    EXPECT_EQ(relay->loopEnds, 2);
    EXPECT_EQ(relay->layered, 2) << "the speed applies to every layer";
}

TEST_F(AnimatorTest, ALayerAtWeightZeroAdvancesWithoutEvents) {
    anim->SetLayerWeight(1, 0.f);
    Step(60);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(1).normalizedTime, 1.f, 1e-3f);
    EXPECT_EQ(relay->layered, 0);
    // The upper layer has already reached 1.0 by now. The next second takes it to 2.0 and past
    // 1.5, so exactly one event fires, and those skipped at weight zero are not made up for.
    anim->SetLayerWeight(1, 0.5f);
    Step(60);
    EXPECT_EQ(relay->layered, 1);
    EXPECT_EQ(relay->loopEnds, 2) << "the base layer is not affected";
}

TEST_F(AnimatorTest, TheBaseLayerKeepsItsWeightAndItsEvents) {
    // Every one of these weights is refused with a warning of its own, so three calls give three
    // warnings and the weight stays 1.
    for (float w : {0.f, 0.5f, -1.f}) {
        SCOPED_TRACE(w);
        anim->SetLayerWeight(0, w);
        EXPECT_FLOAT_EQ(anim->GetLayerWeight(0), 1.f);
    }
    EXPECT_EQ(log().Count(engine::LogType::Warning, "base layer"), 3);
    anim->SetLayerWeight(0, 1.f);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "base layer"), 3) << "asking for 1 is no mistake";
    Step(60);
    EXPECT_EQ(relay->loopEnds, 1) << "its events still fire";
    anim->SetLayerWeight(1, 0.25f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(1), 0.25f) << "other layers take any weight";
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesTheAnimator) {
    engine::Time::SetTimeScale(0.f);
    // 120 frames would be two full loops at normal time scale.
    Step(120);
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
    EXPECT_EQ(relay->loopEnds, 0);
}

TEST_F(AnimatorTest, AnEventNamingAMissingMethodIsReportedOnceAtTheFirstFrame) {
    controller->layers[0].states[0].events.push_back(Event(0.5f, "NoSuchMethod"));
    // The controller was changed after the animator first received it, so it is set again for the
    // new event to be taken in.
    anim->SetController(controller.get());
    Step();
    EXPECT_EQ(log().Count(engine::LogType::Error, "controller 'Patient': layer 'Base': state 'Idle': the event 'NoSuchMethod'"), 1);
    // Idle passes 0.5 s twice in these frames without adding an error. Counting errors without a
    // filter also shows that nothing else went wrong.
    Step(120);
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
    EXPECT_EQ(relay->loopEnds, 2) << "the other events still run";
}

TEST_F(AnimatorTest, UnknownParametersAndStatesWarnOnceAndChangeNothing) {
    anim->SetBool("hasDrug", true);
    anim->SetBool("hasDrug", true);
    // The name exists but has another type, which gets a different message from an unknown name.
    // The repeated SetBool above must still log only one warning.
    anim->SetFloat("go", 1.f);  // a trigger, not a float
    anim->Play("Dance");
    EXPECT_EQ(log().Count(engine::LogType::Warning, "parameter 'hasDrug' does not exist"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "parameter 'go' is not a Float"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "no state 'Dance'"), 1);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, DeactivatingResetsStatesAndParameters) {
    anim->SetFloat("moving", 3.f);
    anim->Play("Walk", 0);
    anim->object().SetActive(false);
    // Activating again starts from the default state and the default parameter values, so neither
    // Walk nor the 3 survives.
    anim->object().SetActive(true);
    EXPECT_TRUE(In("Idle"));
    EXPECT_FLOAT_EQ(anim->GetFloat("moving"), 0.f);
}

TEST_F(AnimatorTest, ControllerLoadsFromContentAndNamesItsMistakes) {
    const auto root = std::filesystem::path(dataDir()) / "res";
    std::filesystem::create_directories(root / "anim");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded. The bad transition to Nowhere is reported during loading, but the
    // controller remains usable.
    std::ofstream(root / "anim" / "Slide.json") << R"({"type": "engine.AnimatorController", "fields": {
        "parameters": [{"name": "out", "type": "Trigger"}],
        "layers": [{"name": "Base", "defaultState": "SlideIn", "states": [
            {"name": "SlideIn", "length": 0.5, "events": [{"time": 0.5, "functionName": "WalkEnd"}],
             "transitions": [{"to": "SlideOut", "conditions": [{"parameter": "out", "mode": "If"}]},
                             {"to": "Nowhere", "hasExitTime": true}]},
            {"name": "SlideOut", "length": 0.5}]}]}})";
    engine::Resources::SetRoot(root.string());
    auto* c = engine::Resources::Load<AnimatorController>("anim/Slide");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error, "'anim/Slide': layer 'Base': state 'SlideIn': transition to 'Nowhere': no such state"), 1);
    anim->SetController(c);
    // The event at 0.5 s falls on frame 30, and one more frame leaves room for rounding. SlideIn
    // has finished by then and still accepts the trigger below.
    Step(31);
    EXPECT_EQ(relay->walkEnds, 1);
    anim->SetTrigger("out");
    Step();
    EXPECT_TRUE(In("SlideOut"));
}

class AnimationTest : public engine::testing::World {};

TEST_F(AnimationTest, LegacyClipsPlayByNameFireEventsAndStopAtTheirEnd) {
    engine::RegisterAnimatorTypes();
    engine::TypeRegistry::Register<Relay>();
    engine::AnimationClip pop;
    pop.SetName("StarPop");
    pop.length = 0.5f;
    pop.events.push_back(Event(0.5f, "WalkEnd"));
    engine::Object& o = Make("Star");
    auto& relay = o.AddComponent<Relay>();
    auto& a = o.AddComponent<engine::Animation>();
    a.AddClip(&pop, "StarPop");
    EXPECT_FALSE(a.Play("Missing"));
    EXPECT_EQ(log().Count(engine::LogType::Warning, "no clip named 'Missing'"), 1);
    ASSERT_TRUE(a.Play("StarPop"));
    EXPECT_TRUE(a.IsPlaying("StarPop"));
    // 29 frames are about 0.483 s, just short of the clip's end. Two more pass 0.5 s, where the
    // event fires and playback stops.
    Step(29);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_EQ(relay.walkEnds, 0);
    Step(2);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(relay.walkEnds, 1);
    a.Play("StarPop");
    // Stopping before a frame has run must drop the event at the end, so the count stays at 1
    // through a full second.
    a.Stop();
    Step(60);
    EXPECT_EQ(relay.walkEnds, 1);
}

}  // namespace
