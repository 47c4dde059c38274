/*
 * Drives navigation agents over small floors built in code and checks where they end up. The
 * fixture's helpers create floors, walls and agents; a test then sets a destination and steps the
 * world, since paths are worked out and agents moved during those steps. Distances are mostly
 * measured flat, ignoring height. The Follower class covers the other way of moving, in which the
 * agent only leads and the actor trails behind it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavFollow.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavRegistration.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/testing/WorldFixture.h"

namespace {

using engine::NavMeshAgent;
using engine::NavMeshPathStatus;

class NavTest : public engine::testing::World {
protected:
    // The nav component types are registered once the world is up and before a test adds such
    // components.
    void SetUp() override {
        engine::testing::World::SetUp();
        engine::RegisterNavTypes();
    }
    // A flat floor of the given size centred at `at`, top at y = 0.
    engine::NavMeshSurface& Floor(glm::vec3 at, glm::vec2 size) {
        auto& s = Make("Floor").AddComponent<engine::NavMeshSurface>();
        // The box is 0.1 thick and its centre sits 0.05 below the given point, which puts its top
        // at that point's height. The second component of size runs along z.
        s.walkableBoxes.push_back({at + glm::vec3(0, -0.05f, 0), {size.x, 0.1f, size.y}});
        return s;
    }
    // Takes the full size, not half: a width of 12 centred on 0 reaches from x = -6 to 6.
    void Wall(glm::vec3 centre, glm::vec3 size) {
        auto& o = Make("Wall").AddComponent<engine::NavMeshObstacle>();
        o.transform().SetPosition(centre);
        o.size = size;
    }
    NavMeshAgent& Agent(const char* name, glm::vec3 at) {
        engine::Object& o = Make(name);
        // The position is set before the component is added, so the agent starts out where its
        // object stands.
        o.transform().SetPosition(at);
        return o.AddComponent<NavMeshAgent>();
    }
    // Steps until done() or the time runs out; returns the seconds it took (or -1).
    template <class F>
    double RunUntil(F done, double seconds) {
        // Counts 60 steps as one second and asks done() after each, so a done() that also records
        // a maximum sees every step. Success gives at least 1/60, which is why callers can test
        // for a result above 0.
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            Step();
            if (done()) return (f + 1) / 60.0;
        }
        return -1;
    }
};

// Leaves out y, because an agent's height may differ from the floor's by up to a voxel.
float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

TEST_F(NavTest, AgentWalksAroundAnObstacleToItsTarget) {
    Floor({0, 0, 0}, {20, 20});
    Wall({0, 1, 0}, {12, 2, 0.5f});
    NavMeshAgent& a = Agent("Patient", {0, 0, -5});
    const glm::vec3 target(0, 0, 5);
    ASSERT_TRUE(a.SetDestination(target));
    // The path need not be ready when SetDestination returns; true means the request was taken.
    EXPECT_TRUE(a.pathPending() || a.hasPath());
    float widest = 0;
    const double t = RunUntil([&] {
        widest = std::max(widest, std::abs(a.transform().position().x));
        return Flat(a.transform().position(), target) < 0.1f;
    }, 20);
    ASSERT_GT(t, 0) << "the agent never arrived";
    // Walking through the wall would keep x near 0, so the widest x proves the detour.
    EXPECT_GT(widest, 6.f) << "the agent must go round the wall's end, 6 m from the middle";
    EXPECT_EQ(a.pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_FALSE(a.pathPending());
    EXPECT_LT(a.remainingDistance(), 0.1f);
    // Turned to face its way (it walked toward +z at the end).
    EXPECT_GT(a.transform().forward().z, 0.f);
}

TEST_F(NavTest, CornersAndRemainingDistanceFollowThePath) {
    Floor({0, 0, 0}, {20, 20});
    Wall({0, 1, 0}, {12, 2, 0.5f});
    NavMeshAgent& a = Agent("Patient", {0, 0, -5});
    a.SetDestination({0, 0, 5});
    // Corners and distance describe the finished path, so they are read only after the search has
    // ended.
    RunUntil([&] { return !a.pathPending(); }, 2);
    auto c = a.corners();
    ASSERT_GE(c.size(), 3u) << "start, a corner at the wall's end, the target";
    EXPECT_LT(Flat(c.back(), {0, 0, 5}), 0.05f);
    EXPECT_GT(std::abs(c[1].x), 6.f);
    // The remaining distance has to equal the sum of the pieces between corners. Around the wall's
    // end that is at least 2 * sqrt(6² + 5²), about 15.6 m, against 10 m straight.
    float along = 0;
    for (std::size_t i = 1; i < c.size(); ++i) along += glm::distance(c[i - 1], c[i]);
    EXPECT_NEAR(a.remainingDistance(), along, 1e-3f);
    EXPECT_GT(a.remainingDistance(), 10.f) << "longer than the straight 10 m";
}

TEST_F(NavTest, WarpMovesTheAgentAndForgetsItsPath) {
    Floor({0, 0, 0}, {20, 20});
    NavMeshAgent& a = Agent("Nurse", {0, 0, -5});
    a.SetDestination({0, 0, 5});
    // Gets the agent walking first, so that there is a path for Warp to forget.
    Step(10);
    ASSERT_TRUE(a.Warp({5, 0, 5}));
    EXPECT_LT(Flat(a.nextPosition(), {5, 0, 5}), 0.05f);
    EXPECT_LT(Flat(a.transform().position(), {5, 0, 5}), 0.05f);
    EXPECT_LT(std::abs(a.transform().position().y), 0.15f) << "on the floor, within a voxel";
    EXPECT_FALSE(a.hasPath());
    Step(30);
    EXPECT_LT(Flat(a.transform().position(), {5, 0, 5}), 0.05f) << "no path: it stays";
    // The floor ends at 10 in both directions, so this point has nothing to stand on and Warp
    // reports failure.
    EXPECT_FALSE(a.Warp({100, 0, 100})) << "no floor there";
}

TEST_F(NavTest, StopBrakesAndKeepsThePathResumeWalksOn) {
    Floor({0, 0, 0}, {20, 20});
    NavMeshAgent& a = Agent("Cleaner", {0, 0, -8});
    a.SetDestination({0, 0, 8});
    // Half a second of walking, so that there is speed to brake.
    Step(30);
    a.SetIsStopped(true);
    Step(60);  // 3.5 m/s braking at 8 m/s² stops well within a second
    // Taken after the braking time: 3.5 / 8 is about 0.44 seconds, or 27 steps of the 60. From
    // here on the agent must hold still.
    const glm::vec3 held = a.transform().position();
    Step(30);
    EXPECT_LT(glm::distance(a.transform().position(), held), 0.01f);
    EXPECT_LT(glm::length(a.velocity()), 0.01f);
    EXPECT_TRUE(a.hasPath());
    // No new destination is given; the agent must finish on the path it kept.
    a.SetIsStopped(false);
    EXPECT_GT(RunUntil([&] { return Flat(a.transform().position(), {0, 0, 8}) < 0.1f; }, 10), 0);
}

TEST_F(NavTest, UnreachableTargetsGiveAPathStatusNotAHang) {
    // Two rooms with no door between them.
    Floor({-6, 0, 0}, {8, 8});
    auto& second = Make("Island").AddComponent<engine::NavMeshSurface>();
    second.walkableBoxes.push_back({{6, -0.05f, 0}, {8, 0.1f, 8}});
    NavMeshAgent& a = Agent("Patient", {-6, 0, 0});

    // Accepted although it can't be reached, because the point does lie on a floor. The status
    // shows the difference once the search is done.
    ASSERT_TRUE(a.SetDestination({6, 0, 0}));
    ASSERT_GT(RunUntil([&] { return !a.pathPending(); }, 2), 0);
    EXPECT_EQ(a.pathStatus(), NavMeshPathStatus::PathPartial);
    Step(300);
    // The first room ends at x = -2 and the second begins at 2. The agent goes as far as it can
    // towards the target, so it stops near -2.
    EXPECT_GT(a.transform().position().x, -3.f) << "walked to the near edge of its room";
    EXPECT_LT(a.transform().position().x, -1.f);

    // Unlike the cut-off room, a point without floor is refused at once, and the invalid status
    // must still be there after more steps.
    EXPECT_FALSE(a.SetDestination({50, 0, 50})) << "nowhere near any floor";
    EXPECT_EQ(a.pathStatus(), NavMeshPathStatus::PathInvalid);
    Step(10);
    EXPECT_EQ(a.pathStatus(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavTest, WithoutAWalkableFloorAgentsStayOffTheMesh) {
    // A surface without boxes or other floor bakes to nothing. That must give one warning and a
    // refused destination, and the steps afterwards must leave the agent at rest.
    Make("Empty").AddComponent<engine::NavMeshSurface>();
    NavMeshAgent& a = Agent("Patient", {0, 0, 0});
    EXPECT_FALSE(a.SetDestination({1, 0, 1}));
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_EQ(log().Count(engine::LogType::Warning, "nothing baked: no walkable area"), 1);
    Step(5);
    EXPECT_EQ(a.velocity(), glm::vec3(0.f));
}

TEST_F(NavTest, TheMoreImportantAgentKeepsItsLineWhenTwoPass) {
    Floor({0, 0, 0}, {3, 24});
    // The two walk towards each other on lines just 0.1 m apart on a floor 3 m wide, so at least
    // one must give way. The lower priority number is the more important one.
    NavMeshAgent& ill = Agent("Ill", {0.05f, 0, -9});
    NavMeshAgent& healed = Agent("Healed", {-0.05f, 0, 9});
    ill.SetAvoidancePriority(30);
    healed.SetAvoidancePriority(70);
    ill.SetDestination({0.05f, 0, 9});
    healed.SetDestination({-0.05f, 0, -9});
    float illOff = 0, healedOff = 0;
    const double t = RunUntil([&] {
        // Sideways drift is measured from each agent's own line, hence minus 0.05 for one and plus
        // 0.05 for the other.
        illOff = std::max(illOff, std::abs(ill.transform().position().x - 0.05f));
        healedOff = std::max(healedOff, std::abs(healed.transform().position().x + 0.05f));
        return Flat(ill.transform().position(), {0.05f, 0, 9}) < 0.2f &&
               Flat(healed.transform().position(), {-0.05f, 0, -9}) < 0.2f;
    }, 20);
    ASSERT_GT(t, 0) << "both must get past each other";
    EXPECT_GT(healedOff, 0.4f) << "the healed patient steps aside";
    EXPECT_LT(illOff, healedOff * 0.5f) << "the ill patient (more important) keeps its line";
}

// The floor actors' walk: position updating off, the actor follows in each physics step.
class Follower : public engine::Behaviour {
    ENGINE_TYPE(Follower, engine::Behaviour, "tests.Follower")
public:
    // Both pointers must be set before moving becomes true, as the update methods use them without
    // a check.
    NavMeshAgent* agent = nullptr;
    engine::Transform* target = nullptr;
    glm::vec3 velocity{0.f};
    bool moving = false, arrived = false;
    float maxLag = 0;
    void FixedUpdate() override {
        if (!moving) return;
        engine::NavFollow::Step(transform(), *agent, velocity, engine::Time::deltaTime());
        // Measured after the follow step, so it is the gap that remains, not the one the step just
        // closed.
        maxLag = std::max(maxLag, glm::distance(transform().position(), agent->nextPosition()));
    }
    void Update() override {
        // Clearing moving here also ends the following in FixedUpdate, so the actor stays where it
        // arrived.
        if (moving && engine::NavFollow::HasArrived(transform(), *target)) {
            moving = false;
            arrived = true;
        }
    }
};

TEST_F(NavTest, NextPositionWithPositionUpdatingOffAndSmoothFollowArrives) {
    // Names layer 9 so that the bed's layer can be looked up as "Bed" at the end.
    engine::ProjectSettings settings;
    settings.layers[9] = "Bed";
    engine::ProjectSettings::Set(settings);
    Floor({0, 0, 0}, {20, 20});
    engine::Object& bed = Make("BedStart");
    bed.transform().SetPosition({3, 0, 6});
    bed.SetLayer(9);
    engine::Object& nurse = Make("Nurse");
    nurse.transform().SetPosition({-3, 0, -6});
    auto& agent = nurse.AddComponent<NavMeshAgent>();
    auto& f = nurse.AddComponent<Follower>();
    // From here the agent moves its own nextPosition and leaves the object's transform to
    // Follower.
    agent.SetUpdatePosition(false);
    f.agent = &agent;
    f.target = &bed.transform();
    ASSERT_TRUE(agent.SetDestination(bed.transform().position()));
    f.moving = true;

    Step();
    EXPECT_GT(glm::distance(agent.nextPosition(), glm::vec3(-3, 0, -6)), 0.f) << "the agent walks";
    ASSERT_GT(RunUntil([&] { return f.arrived; }, 15), 0);
    const glm::vec3 d = bed.transform().position() - nurse.transform().position();
    // Compares squared lengths, as the constant is a squared distance.
    EXPECT_LT(glm::dot(d, d), engine::NavFollow::kArrivalSqrDistance);
    EXPECT_GT(f.maxLag, 0.05f) << "the actor trails the agent: the agent does not move it";
    EXPECT_TRUE(engine::NavFollow::TargetLayerIs(bed.transform(), "Bed"));
    EXPECT_FALSE(engine::NavFollow::TargetLayerIs(bed.transform(), "Chair"));
}

TEST_F(NavTest, DisablingForgetsThePathAndEnablingPlacesTheAgentWhereItStands) {
    Floor({0, 0, 0}, {20, 20});
    NavMeshAgent& a = Agent("Patient", {0, 0, 0});
    a.SetDestination({0, 0, 8});
    Step(20);
    a.SetEnabled(false);
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.velocity(), glm::vec3(0.f));
    a.transform().SetPosition({-4, 0, -4});  // parented to a bed and moved by an animation, say
    a.SetEnabled(true);
    // Checked without a step in between: enabling must place the agent at its new spot at once,
    // not at the one it was disabled on.
    EXPECT_LT(Flat(a.nextPosition(), {-4, 0, -4}), 0.05f);
    EXPECT_TRUE(a.SetDestination({4, 0, -4}));
}

TEST_F(NavTest, AFullCrowdGrowsAndKeepsEveryAgentsWalk) {
    Floor({0, 0, 0}, {40, 40});
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 70; ++i) {  // past the first crowd's 64 places
        // Ten agents to a row, 4 m apart, with rows 2 m apart. Number 69 stands at x = 18, z = -6
        // and its target at z = 10, so starts and targets all lie on the floor, which reaches 20
        // each way.
        agents.push_back(&Agent("A", {-18.f + (i % 10) * 4.f, 0, -18.f + (i / 10) * 2.f}));
        // Earlier agents already have destinations when the 65th is added, so growing the crowd
        // must carry those over.
        ASSERT_TRUE(agents.back()->SetDestination(agents.back()->transform().position() + glm::vec3(0, 0, 16)));
    }
    Step(60);
    for (int i = 0; i < 70; ++i) {
        // A second of walking is too short for the 16 m, so a path must still be there; an agent
        // dropped while the crowd grew would have none or would not have moved.
        EXPECT_TRUE(agents[i]->hasPath());
        EXPECT_GT(agents[i]->transform().position().z, -18.f + (i / 10) * 2.f + 1.f) << "agent " << i << " walked";
    }
}

}  // namespace
