/*
 * Checks which trigger notices are sent, to whom and in what order, as colliders move, change
 * state or disappear. Most of it is one table: each case gets a new floor, its act changes the
 * floor before a step, and the strings recorded by the probes in that step are compared with the
 * expected list. The comparison is exact, so an extra notice or a swapped order fails too. Two
 * further tests cover a handler that deactivates the other side and a collider on a child object.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Object;
using Lines = std::vector<std::string>;
using physics_test::TriggerProbe;

// The floor: a zone volume at the origin, a doctor with a body outside it, a nurse with a body
// further out (used by some cases only).
struct Floor {
    // Plain pointers to objects the world holds. The table destroys them after each case, so a
    // Floor must not be kept beyond its own case.
    Object* zone;
    Object* doc;
    Object* nurse;
};

// Each case runs steps; before each step `act(step, floor)` may change the floor, and the step's
// notices must equal expected[step].
struct TriggerCase {
    const char* name;
    std::function<void(int step, Floor& f)> act;
    std::vector<Lines> expected;
};

class TriggerTest : public physics_test::PhysicsWorld {
protected:
    Floor MakeFloor() {
        Floor f;
        // The zone is made first, then the doctor, then the nurse. The expected lists depend on
        // this: within a pair, the collider registered first is notified first.
        f.zone = &Make("Zone");
        f.zone->AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        f.zone->GetComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        f.zone->AddComponent<TriggerProbe>();
        f.doc = &Make("Doc");
        f.doc->transform().SetPosition({5, 0, 0});
        f.doc->AddComponent<engine::Rigidbody>();
        f.doc->AddComponent<engine::SphereCollider>();
        f.doc->AddComponent<TriggerProbe>();
        f.nurse = &Make("Nurse");
        f.nurse->transform().SetPosition({-5, 0, 0});
        f.nurse->AddComponent<engine::Rigidbody>();
        f.nurse->AddComponent<engine::SphereCollider>();
        f.nurse->AddComponent<TriggerProbe>();
        return f;
    }
};

void At(Object* o, float x) { o->transform().SetPosition({x, 0, 0}); }

TEST_F(TriggerTest, EnterStayExitSequences) {
    const Lines none;
    const Lines enter = {"Zone.Enter:Doc", "Doc.Enter:Zone"};
    const Lines stay = {"Zone.Stay:Doc", "Doc.Stay:Zone"};
    const Lines exit = {"Zone.Exit:Doc", "Doc.Exit:Zone"};
    std::vector<TriggerCase> cases = {
        {"move in, stay, move out",
         [](int s, Floor& f) {
             if (s == 1) At(f.doc, 0.9f);  // the sphere's edge just inside the box
             // The sphere's nearest point is at 1.6 - 0.5 = 1.1, while the zone, 2 wide, ends at x
             // = 1.
             if (s == 3) At(f.doc, 1.6f);  // just clear of it
         },
         {none, enter, stay, exit, none}},
        {"deactivating inside sends no exit; reactivating sends enter",
         [](int s, Floor& f) {
             if (s == 0) At(f.doc, 0);
             if (s == 1) f.doc->SetActive(false);
             // The pair was forgotten while the doctor was inactive, so this brings an enter and
             // not a stay. The doctor still registers after the zone, so the order is unchanged.
             if (s == 3) f.doc->SetActive(true);
         },
         {enter, none, none, enter, stay}},
        {"deactivating the zone sends no exit to the body either",
         [](int s, Floor& f) {
             if (s == 0) At(f.doc, 0);
             if (s == 1) f.zone->SetActive(false);
         },
         {enter, none, none}},
        {"a volume that becomes active around a body sends enter on the next step",
         [](int s, Floor& f) {
             if (s == 0) {
                 f.zone->SetActive(false);
                 At(f.doc, 0);
             }
             if (s == 2) f.zone->SetActive(true);
         },
         // The zone registered again after the doctor, so the doctor hears first.
         {none, none, {"Doc.Enter:Zone", "Zone.Enter:Doc"}, {"Doc.Stay:Zone", "Zone.Stay:Doc"}}},
        {"a volume hidden and shown again around a body within one step sends a fresh enter",
         [](int s, Floor& f) {
             if (s == 0) At(f.doc, 0);
             if (s == 1) {
                 f.zone->SetActive(false);
                 // The overlap looks the same at both steps, but registering again makes it a new
                 // pair: an enter without an exit, and the doctor now comes first.
                 f.zone->SetActive(true);
             }
         },
         {enter, {"Doc.Enter:Zone", "Zone.Enter:Doc"}, {"Doc.Stay:Zone", "Zone.Stay:Doc"}}},
        {"one of two bodies leaving exits only its own pair",
         [](int s, Floor& f) {
             if (s == 0) {
                 At(f.doc, 0.3f);
                 At(f.nurse, -0.3f);
             }
             // The exit of the nurse's pair is expected ahead of the stay of the doctor's pair,
             // although the doctor's pair was listed first on entering.
             if (s == 1) At(f.nurse, -5);
         },
         {{"Zone.Enter:Doc", "Doc.Enter:Zone", "Zone.Enter:Nurse", "Nurse.Enter:Zone"},
          {"Zone.Exit:Nurse", "Nurse.Exit:Zone", "Zone.Stay:Doc", "Doc.Stay:Zone"}}},
        {"disabling the collider inside sends no exit",
         [](int s, Floor& f) {
             if (s == 0) At(f.doc, 0);
             if (s == 1) f.doc->GetComponent<engine::SphereCollider>()->SetEnabled(false);
             // Switching only the collider off and on acts like deactivating the whole object:
             // silence, then a fresh enter.
             if (s == 2) f.doc->GetComponent<engine::SphereCollider>()->SetEnabled(true);
         },
         {enter, none, enter}},
        {"destroying the body inside sends no exit, nor anything while it waits for the end of frame",
         [](int s, Floor& f) {
             if (s == 0) At(f.doc, 0);
             // The object lives on until the end of the frame, yet its notices must stop in this
             // very step. Later steps leave f.doc alone.
             if (s == 1) engine::Destroy(*f.doc);
         },
         {enter, none, none}},
        {"layers the matrix keeps apart never pair",
         [](int s, Floor& f) {
             if (s == 0) {
                 f.zone->SetLayer(8);
                 f.doc->SetLayer(9);
                 engine::Physics::IgnoreLayerCollision(8, 9);
                 At(f.doc, 0);
             }
         },
         {none, none}},
        {"two bodies each pair with the zone; solid bodies send nothing to each other",
         [](int s, Floor& f) {
             if (s == 0) {
                 // The two spheres are 0.6 apart with radii adding up to 1, so they overlap each
                 // other as well; neither is a trigger, so that pair stays silent.
                 At(f.doc, 0.3f);
                 At(f.nurse, -0.3f);
             }
         },
         {{"Zone.Enter:Doc", "Doc.Enter:Zone", "Zone.Enter:Nurse", "Nurse.Enter:Zone"},
          {"Zone.Stay:Doc", "Doc.Stay:Zone", "Zone.Stay:Nurse", "Nurse.Stay:Zone"}}},
        {"trigger against trigger pairs when one side has a body",
         [](int s, Floor& f) {
             if (s == 0) {
                 // Both colliders are now triggers, and only the doctor has a body, which is
                 // enough for a pair.
                 f.doc->GetComponent<engine::SphereCollider>()->SetIsTrigger(true);
                 At(f.doc, 0);
             }
         },
         {enter}},
        {"a trigger body meets a solid body",
         [](int s, Floor& f) {
             if (s == 0) {
                 // Hiding the zone leaves the doctor's trigger and the nurse's solid sphere, 0.8
                 // apart and so overlapping.
                 f.zone->SetActive(false);
                 f.doc->GetComponent<engine::SphereCollider>()->SetIsTrigger(true);
                 At(f.doc, 0.4f);
                 At(f.nurse, -0.4f);
             }
         },
         {{"Doc.Enter:Nurse", "Nurse.Enter:Doc"}}},
        {"no body on either side: no pair",
         [](int s, Floor& f) {
             if (s == 0) {
                 f.doc->SetActive(false);
                 f.nurse->SetActive(false);
                 // The wall stays at the origin, inside the zone. With both bodies inactive, the
                 // overlap alone must not produce a notice.
                 auto& wall = f.zone->world().CreateObject("Wall");
                 wall.AddComponent<engine::BoxCollider>();
                 wall.AddComponent<TriggerProbe>();
             }
         },
         {none, none}},
    };
    for (auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Floor f = MakeFloor();
        Take();
        // The length of the expected list sets how many steps a case runs; an empty entry still
        // demands a silent step.
        for (int s = 0; s < static_cast<int>(tc.expected.size()); ++s) {
            tc.act(s, f);
            Fixed();
            EXPECT_EQ(Take(), tc.expected[s]) << "step " << s;
        }
        // Destruction is deferred, so a step has to run to complete it. The Take after that step
        // drops leftover notices before the next case.
        for (Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        Fixed();
        Take();
        // One case changes which layers may meet, so the defaults that SetUp applied are put back
        // for the next case.
        engine::ProjectSettings::Set(engine::ProjectSettings{});
    }
}

// A notice that deactivates the other side stops the notices still due for it in that step.
class Deactivator : public engine::Behaviour {
    ENGINE_TYPE(Deactivator, engine::Behaviour, "tests.Deactivator")
public:
    void OnTriggerEnter(engine::Collider& other) override { other.object().SetActive(false); }
};

TEST_F(TriggerTest, NoticeThatDeactivatesTheOtherSideDropsItsPendingNotices) {
    Floor f = MakeFloor();
    // Added after the zone's probe, so the enter is recorded before the doctor is switched off.
    f.zone->AddComponent<Deactivator>();
    At(f.doc, 0);
    Fixed();
    // The zone's probe ran before the deactivator; the doctor never hears of the zone.
    EXPECT_EQ(Take(), (Lines{"Zone.Enter:Doc"}));
    EXPECT_FALSE(f.doc->activeSelf());
    Fixed();
    EXPECT_EQ(Take(), Lines{});
    // The pair itself is gone too, not just silent, once a step has run with the doctor inactive.
    EXPECT_EQ(engine::PhysicsScene::Find(world())->pairCount(), 0);
}

// A collider on a child moves with the parent's body, and its notices also reach the body's object.
TEST_F(TriggerTest, ChildColliderUsesParentBodyAndNotifiesBothObjects) {
    Floor f = MakeFloor();
    f.nurse->SetActive(false);
    // With the doctor's own sphere off and the nurse inactive, notices can come only through the
    // collider on the child.
    f.doc->GetComponent<engine::SphereCollider>()->SetEnabled(false);
    Object& feet = Make("Feet", f.doc);
    auto& feetCollider = feet.AddComponent<engine::SphereCollider>();
    feet.AddComponent<TriggerProbe>();
    EXPECT_EQ(feetCollider.attachedRigidbody(), f.doc->GetComponent<engine::Rigidbody>());
    At(f.doc, 0);
    Fixed();
    // The zone is told of the object that carries the collider, not the one with the body. The
    // body's object hears last.
    EXPECT_EQ(Take(), (Lines{"Zone.Enter:Feet", "Feet.Enter:Zone", "Doc.Enter:Zone"}));
}

}  // namespace
