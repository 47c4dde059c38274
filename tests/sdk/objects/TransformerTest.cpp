/*
 * Drives SimpleTransformer2 and the older SimpleTransformer through an engine world, step by step,
 * and compares the target's pose with values worked out by hand. The fixture makes a host, a
 * target and keyed markers; a helper then adds the transformer to the host and gives it the
 * markers collected so far, so markers come before that helper. A change finds its marker and
 * curve by key and moves the target during the following steps. The expected values take one step
 * as a sixtieth of a second, so Step(30) covers half of a one-second move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineRegistration.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Time.h"
#include "engine/testing/WorldFixture.h"
#include "sdk/foundation/transformer/SimpleTransformer.h"
#include "sdk/foundation/transformer/SimpleTransformer2.h"

namespace {

using Halvern::SimpleTransformer;
using Halvern::SimpleTransformer2;
using Halvern::SimpleTransformInfo;
using Opt = SimpleTransformer2::EOption;

// False as soon as one component is NaN or infinite, which is what dividing by a zero duration or
// ratio can leave in a position.
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class TransformerTest : public engine::testing::World {
protected:
    void SetUp() override {
        World::SetUp();
        engine::RegisterEngineTypes();
        host = &Make("Transformer");
        target = &Make("Target").transform();
    }
    // Places a marker and records it for the transformer. The returned transform lets a test move
    // the marker later and see whether a running change follows it.
    engine::Transform& Marker(const std::string& key, glm::vec3 position, glm::vec3 scale = glm::vec3(1.f)) {
        engine::Object& o = Make("Marker_" + key);
        o.transform().SetPosition(position);
        o.transform().SetLocalScale(scale);
        auto& info = o.AddComponent<SimpleTransformInfo>();
        info.Key = key;
        markers.emplace_back(info);
        return o.transform();
    }
    SimpleTransformer2& Transformer2() {
        auto& t = host->AddComponent<SimpleTransformer2>();
        // The fields are filled directly, with the markers that exist at this moment.
        t._infos = markers;
        t._curves = {{"linear", engine::AnimationCurve::Linear(0, 0, 1, 1)},
                     {"over", engine::AnimationCurve::Linear(0, 0, 1, 2)},  // 1.2 at 60 %
                     {"easeIn", engine::AnimationCurve::EaseInOut(0, 0, 1, 1)}};
        return t;
    }
    // The callback adds to a counter of the fixture, so a test can see that it ran and how many
    // times.
    std::function<void()> Count() {
        return [this] { ++callbacks; };
    }
    engine::Object* host = nullptr;
    engine::Transform* target = nullptr;
    std::vector<engine::Ref<SimpleTransformInfo>> markers;
    int callbacks = 0;
};

TEST_F(TransformerTest, FailedChangesLogOneLineCallBackAndReturnNoHandle) {
    Marker("end", {1, 0, 0});
    auto& tf = Transformer2();
    const std::string tag = "[SimpleTransformer2.Change] ";
    struct Row {
        engine::Transform* target;
        int option;
        const char* begin;  // nullptr: the end-key form
        const char* end;
        const char* curve;
        std::string message;
    };
    // Each row spoils one argument and leaves the others valid, so just one message fits. Option 0
    // selects nothing to change, and 8 is refused in the same way.
    const Row rows[] = {
        {nullptr, Opt::Position, nullptr, "end", "linear", tag + "타겟을 찾을 수 없습니다."},
        {target, Opt::Position, "", "end", "linear", tag + "시작 정보의 키가 없습니다."},
        {target, Opt::Position, nullptr, "", "linear", tag + "끝 정보의 키가 없습니다."},
        {target, Opt::Position, nullptr, "end", "", tag + "커브 정보의 키가 없습니다."},
        {target, Opt::Position, "nowhere", "end", "linear", tag + "시작 정보를 찾을 수 없습니다. key: nowhere"},
        {target, Opt::Position, nullptr, "nowhere", "linear", tag + "끝 정보를 찾을 수 없습니다. key: nowhere"},
        {target, Opt::Position, nullptr, "end", "wobble", tag + "커브 정보를 찾을 수 없습니다. key: wobble"},
        {target, 0, nullptr, "end", "linear", tag + "해당 옵션을 실행할 수 없습니다. option: 0"},
        {target, 8, nullptr, "end", "linear", tag + "해당 옵션을 실행할 수 없습니다. option: 8"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        log().Clear();
        callbacks = 0;
        // A null begin picks the overload without a begin key. An empty string is something else:
        // it goes to the overload with a begin key and fails there as a missing key.
        engine::RoutineHandle h = row.begin
                                      ? tf.Change(row.target, row.option, 1.f, row.begin, row.end, row.curve, Count(), true)
                                      : tf.Change(row.target, row.option, 1.f, row.end, row.curve, Count(), true);
        EXPECT_FALSE(h.IsRunning());
        EXPECT_TRUE(h.IsEmpty());
        // The callback runs once, before Change returns, so a caller that continues in it goes on
        // after a failure too.
        EXPECT_EQ(callbacks, 1);
        // The total comes first and then the exact text: together they show one line, and the
        // right one.
        EXPECT_EQ(log().Count(engine::LogType::Error), 1);
        EXPECT_EQ(log().Count(engine::LogType::Error, row.message), 1);
    }
    EXPECT_EQ(target->position(), glm::vec3(0.f));
}

TEST_F(TransformerTest, ChangeFollowsTheCurveAndAMovingEndMarker) {
    engine::Transform& end = Marker("end", {10, 0, 0}, {3, 3, 3});
    auto& tf = Transformer2();

    // A duration of 0: the end pose and the callback before Change returns.
    tf.Change(target, Opt::Position | Opt::Scale, 0.f, "end", "linear", Count());
    // Compared exactly, not within a tolerance, because the end pose has to be reached in full and
    // not almost.
    EXPECT_EQ(target->position(), glm::vec3(10, 0, 0));
    EXPECT_EQ(target->localScale(), glm::vec3(3.f));
    EXPECT_EQ(callbacks, 1);

    // This form has no begin key: the move starts from wherever the target is, so it is put back
    // to 0 first.
    target->SetPosition({0, 0, 0});
    engine::RoutineHandle h = tf.Change(target, Opt::Position, 1.f, "end", "linear", Count());
    EXPECT_TRUE(h.IsRunning());
    Step(30);  // half way
    EXPECT_NEAR(target->position().x, 5.f, 0.2f);
    end.SetPosition({20, 0, 0});  // followed from here on
    Step(1);
    // The marker's new place counts at once, while the start and the elapsed time stay: 31/60 of
    // the way from 0 to 20 is about 10.3, a jump from about 5 one step before.
    EXPECT_NEAR(target->position().x, 31.f / 60.f * 20.f, 0.4f);
    // 71 steps in all, past the 60 the move needs, so it has ended and called back; the count of 2
    // includes the immediate change above.
    Step(40);
    EXPECT_EQ(target->position(), glm::vec3(20, 0, 0));
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(TransformerTest, AnOvershootingCurveIsClampedOnlyWhenAsked) {
    Marker("end", {10, 0, 0});
    Marker("begin", {0, 0, 0});
    auto& tf = Transformer2();
    for (bool clamped : {false, true}) {
        SCOPED_TRACE(clamped);
        tf.Change(target, Opt::Position, 1.f, "begin", "end", "over", {}, clamped);
        // From 0 to 10, a factor of 1.2 gives 12; clamped to 1 it gives 10.
        Step(36);  // 60 % of the duration: the curve says 1.2
        EXPECT_NEAR(target->position().x, clamped ? 10.f : 12.f, 0.1f);
        // Brings the move to 66 steps, so it is over before the next round starts another on the
        // same target.
        Step(30);
        // At full time the curve says 2, which would mean 20. Both rounds still end at 10, so the
        // last pose is the marker's and not the curve's.
        EXPECT_EQ(target->position().x, 10.f);
    }
}

TEST_F(TransformerTest, ImmediateChangesAndLookups) {
    engine::Transform& end = Marker("end", {1, 2, 3}, {2, 2, 2});
    end.SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
    auto& tf = Transformer2();
    tf.ChangeImmediate(target, Opt::Rotation | Opt::Scale, "end");
    // Position was not among the options, so it stays although the marker stands elsewhere.
    EXPECT_EQ(target->position(), glm::vec3(0.f));
    // For two unit quaternions a dot product of 1 means the same rotation.
    EXPECT_NEAR(glm::dot(target->rotation(), end.rotation()), 1.f, 1e-5f);
    EXPECT_EQ(target->localScale(), glm::vec3(2.f));
    tf.ChangeImmediate(target, Opt::Position, "missing");
    EXPECT_EQ(log().Count(engine::LogType::Error, "[SimpleTransformer2.ChangeImmediate] 해당 키의 정보를 찾을 수 없습니다. key: missing"), 1);
    tf.ChangeImmediate(target, Opt::Position, "");
    EXPECT_EQ(log().Count(engine::LogType::Error, "[SimpleTransformer2.ChangeImmediate] 변경할 정보의 키가 없습니다."), 1);
    tf.ChangeImmediate(nullptr, Opt::Position, "end");
    EXPECT_EQ(log().Count(engine::LogType::Error, "[SimpleTransformer2.ChangeImmediate] 타겟을 찾을 수 없습니다."), 1);

    EXPECT_EQ(tf.GetPosition("end"), glm::vec3(1, 2, 3));
    // Rotations are returned as angles in degrees, not as a quaternion.
    EXPECT_NEAR(tf.GetRotation("end").y, 90.f, 1e-3f);
    EXPECT_EQ(tf.GetScale("end"), glm::vec3(2.f));
    // A failed lookup gives a zero vector for scale as well, not a scale of one, so a caller
    // cannot apply the result blindly. Transforms and curves come back as null.
    EXPECT_EQ(tf.GetScale("missing"), glm::vec3(0.f));
    EXPECT_EQ(tf.GetPosition(""), glm::vec3(0.f));
    EXPECT_EQ(tf.GetTransform("missing"), nullptr);
    EXPECT_NE(tf.GetCurve("linear"), nullptr);
    EXPECT_EQ(tf.GetCurve("missing"), nullptr);
}

TEST_F(TransformerTest, BezierPointsAreFixedWhenTheMoveStarts) {
    engine::Transform& middle = Marker("mid", {5, 10, 0});
    engine::Transform& end = Marker("end", {10, 0, 0});
    auto& tf = Transformer2();
    // At 0.5 the three points weigh 1/4, 1/2 and 1/4: x is 2.5 + 2.5 = 5 and y is half of 10, also
    // 5.
    EXPECT_EQ(SimpleTransformer2::LerpBezier({0, 0, 0}, {5, 10, 0}, {10, 0, 0}, 0.5f), glm::vec3(5, 5, 0));

    tf.ChangePositionBezier(target, SimpleTransformer2::EUpdateOption::Update, 1.f, "mid", "end", "linear", Count());
    // Both markers move after the start and must have no effect, unlike in Change, which follows
    // its end marker.
    middle.SetPosition({100, 100, 100});
    end.SetPosition({-50, 0, 0});
    Step(30);
    EXPECT_NEAR(target->position().x, 5.f, 0.2f);
    EXPECT_NEAR(target->position().y, 5.f, 0.2f);
    Step(31);
    EXPECT_EQ(target->position(), glm::vec3(10, 0, 0));
    EXPECT_EQ(callbacks, 1);

    // With spread: the end lands within half the range of the marker, per axis.
    target->SetPosition({0, 0, 0});
    tf.ChangeRangePositionBezier(target, SimpleTransformer2::EUpdateOption::FixedUpdate, 0.5f, "mid", {2, 2, 2}, "end",
                                 {4, 0, 0}, "linear", Count());
    // One second for a move of half a second, so it has surely ended.
    Step(60);
    EXPECT_EQ(callbacks, 2);
    // The marker stands at -50 by now, and a range of 4 allows 2 to either side. The range for y
    // is 0, so y must match exactly.
    EXPECT_LE(std::abs(target->position().x - -50.f), 2.f);
    EXPECT_EQ(target->position().y, 0.f);

    tf.ChangePositionBezier(target, SimpleTransformer2::EUpdateOption::Update, 1.f, "", "end", "linear", Count());
    EXPECT_EQ(log().Count(engine::LogType::Error, "[SimpleTransformer2.ChangeBezier] 중간 정보의 키가 없습니다."), 1);
    EXPECT_EQ(callbacks, 3);
}

TEST_F(TransformerTest, AShakeLastsItsDurationAndEndsAtItsOrigin) {
    auto& tf = Transformer2();
    target->SetPosition({1, 2, 3});
    // Record every frame's distance from the origin.
    std::vector<float> distances;
    engine::RoutineHandle h = tf.Shake(target, 1.f, 3, 2.f, 0.5f, true);
    ASSERT_TRUE(h.IsRunning());
    // Stops one step short of the full second. If the shake ended early, the loop would leave too
    // and the check after it would report that.
    for (int frame = 0; frame < 59 && h.IsRunning(); ++frame) {
        Step();
        const glm::vec3 off = target->position() - glm::vec3(1, 2, 3);
        EXPECT_EQ(off.y, 0.f);  // sideways only
        distances.push_back(glm::length(off));
    }
    EXPECT_TRUE(h.IsRunning()) << "ended early";
    Step(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(target->position(), glm::vec3(1, 2, 3));
    float furthest = 0.f;
    for (float d : distances) furthest = std::max(furthest, d);
    // The lower bound proves that the target really moved; the upper one is the range of 2 with a
    // little room for rounding.
    EXPECT_GT(furthest, 0.5f);
    EXPECT_LE(furthest, 2.f + 1e-4f);

    // The range is multiplied by the ratio once per count: 2 * 0.5 * 0.5 * 0.5 = 0.25. With a
    // count of 0 it stays 2.
    EXPECT_FLOAT_EQ(SimpleTransformer2::CalcShakeToLargeRange(2.f, 0.5f, 3), 0.25f);
    EXPECT_FLOAT_EQ(SimpleTransformer2::CalcShakeToLargeRange(2.f, 0.5f, 0), 2.f);
    // Without a single shake to do, or without a target, nothing starts and the handle is empty.
    EXPECT_TRUE(tf.Shake(target, 1.f, 0, 2.f, 0.5f, true).IsEmpty());
    EXPECT_TRUE(tf.Shake(nullptr, 1.f, 3, 2.f, 0.5f, true).IsEmpty());
}

TEST_F(TransformerTest, ShakesWithZeroDurationOrRatioStayFinite) {
    auto& tf = Transformer2();
    struct Row {
        float duration, ratio;
        bool toSmall;
    };
    // A zero duration, a zero ratio in both directions, and both zero at once: the values that
    // could end up as divisors.
    for (const Row& row : {Row{0.f, 0.5f, true}, Row{1.f, 0.f, false}, Row{1.f, 0.f, true}, Row{0.f, 0.f, false}}) {
        SCOPED_TRACE(testing::Message() << row.duration << " " << row.ratio << " " << row.toSmall);
        target->SetPosition({1, 0, 1});
        engine::RoutineHandle h = tf.Shake(target, row.duration, 4, 3.f, row.ratio, row.toSmall);
        for (int i = 0; i < 70; ++i) {
            // Checked before the step, so the pose that Shake itself leaves behind is covered too.
            EXPECT_TRUE(Finite(target->position()));
            Step();
        }
        EXPECT_FALSE(h.IsRunning());
        EXPECT_EQ(target->position(), glm::vec3(1, 0, 1));
    }
}

// ---- The older transformer ----

class OldTransformerTest : public TransformerTest {
protected:
    // This transformer keeps one target in a field instead of taking it with each call, and its
    // changes are started here without callbacks or handles.
    SimpleTransformer& Transformer() {
        auto& t = host->AddComponent<SimpleTransformer>();
        t._target = engine::Ref<engine::Transform>(target);
        t._infos = markers;
        t._curves = {{"linear", engine::AnimationCurve::Linear(0, 0, 1, 1)}};
        return t;
    }
};

TEST_F(OldTransformerTest, ANewChangeOfASlotStopsTheRunningOne) {
    engine::Object& parent = Make("Parent");
    // The offset parent separates the two spaces: 10 in world space and 10 in the parent's space
    // differ by 100, so the result shows which change has won.
    parent.transform().SetPosition({100, 0, 0});
    target->SetParent(&parent.transform(), true);
    engine::Transform& marker = Marker("a", {10, 0, 0});
    marker.SetLocalPosition({10, 0, 0});
    auto& tf = Transformer();

    // The local change would start moving only after its delay, towards world (110, 0, 0).
    tf.ChangeLocalPosition("a", "linear", 0.5f, 0.1f);
    // World and local position share a slot, so this call also cancels a change that is still
    // waiting out its delay.
    tf.ChangePosition("a", "linear", 0.f, 0.2f);  // same slot: stops it
    // A full second, longer than the 0.6 the first change needed with its delay, so it would have
    // pulled the target to 110 had it survived.
    Step(60);
    EXPECT_NEAR(target->position().x, 10.f, 1e-4f);

    // A delay holds the change back in scaled time; the end value is the marker's at the call.
    marker.SetLocalScale({3, 3, 3});
    tf.ChangeLocalScale("a", "linear", 0.5f, 0.5f);
    marker.SetLocalScale({5, 5, 5});
    // A third of a second, still within the delay of 0.5, so the scale must be untouched.
    Step(20);
    EXPECT_EQ(target->localScale(), glm::vec3(1.f));
    Step(60);
    // The marker says 5 by now, but the change keeps the 3 it read when it was called.
    EXPECT_EQ(target->localScale(), glm::vec3(3.f));

    tf.ChangeLocalScaleImmediate("a");
    // The immediate form reads the marker now and so gets the 5.
    EXPECT_EQ(target->localScale(), glm::vec3(5.f));
}

TEST_F(OldTransformerTest, FailuresNameTheOperation) {
    Marker("a", {1, 0, 0});
    auto& tf = Transformer();
    tf.ChangeRotation("missing", "linear", 0.f, 1.f);
    tf.ChangeLocalScale("a", "bouncy", 0.f, 1.f);
    tf.ChangePositionImmediate("missing");
    EXPECT_EQ(log().Count(engine::LogType::Error, "[SimpleTF.SimpleTransformer.ChangeRotation] 해당 키의 정보를 찾을 수 없습니다. key: missing"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "[SimpleTF.SimpleTransformer.ChangeLocalScale] 해당 키의 커브를 찾을 수 없습니다. key: bouncy"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error, "[SimpleTF.SimpleTransformer.ChangePositionImmediate] 해당 키의 정보를 찾을 수 없습니다. key: missing"), 1);
    tf._target = {};
    tf.ChangeLocalRotation("a", "linear", 0.f, 1.f);
    EXPECT_EQ(log().Count(engine::LogType::Error, "[SimpleTF.SimpleTransformer.ChangeLocalRotation] 타겟이 지정되지 않았습니다."), 1);
    // Four failing calls, four lines: none of them logs twice or fails silently.
    EXPECT_EQ(log().Count(engine::LogType::Error), 4);
    EXPECT_EQ(target->position(), glm::vec3(0.f));
}

}  // namespace
