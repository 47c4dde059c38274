/*
 * Checks how the pool manager builds, hands out and takes back objects, and how loading a hospital
 * fills the shared illness lists. Build writes the templates and patient data as resources, loads
 * a scene around them and returns the manager that woke in it. GetObject then activates an idle
 * copy or makes a new one, and ReturnObject makes it idle again. The illness lists are reached
 * through static calls and not through the scene, so the next load has to replace them.
 */
#include <gtest/gtest.h>

#include "game/data/IllnessManager.h"
#include "game/managers/PoolManager.h"
#include "GameFixture.h"

namespace {

using engine::testing::SceneBuilder;
using hospital::IllnessManager;
using hospital::IllnessName;
using hospital::IllnessType;
using hospital::PoolManager;

class PoolManagerTest : public hospital::testing::GameFixture {
protected:
    // Pools "Money" (amount) and "Arrow" (1); the patient data has two ward and one ER illness.
    PoolManager& Build(int moneyAmount, bool withSurgery = false) {
        // File, root object and pool share one name, so "Money" is also the id that GetObject
        // expects.
        for (const char* name : {"Money", "Arrow"})
            WriteResource(std::string("templates/") + name, std::string(R"({"template": true, "objects": [{"id": "r", "name": ")") +
                                                                 name + R"(", "parent": null, "active": true, "components": []}]})");
        // No pool called Patient or PatientER is built here, so those ids can be compared as text
        // but not used to fetch an object.
        WriteResource("ill/Head", R"({"type": "hospital.IllnessData", "fields": {"Name": "Headache", "Type": "Pain", "Treatment": "BasicTreatment", "PoolID": "Patient"}})");
        WriteResource("ill/Leg", R"({"type": "hospital.IllnessData", "fields": {"Name": "LegPain", "Type": "Pain", "Treatment": "BasicTreatment", "PoolID": "Patient"}})");
        WriteResource("ill/Burn", R"({"type": "hospital.IllnessData", "fields": {"Name": "Burn", "Type": "ER", "Treatment": "ERTreatment", "PoolID": "PatientER"}})");
        std::string surgery = withSurgery ? R"([{"asset": "ill/Burn"}])" : "[]";
        // One test loads both variants, so they get separate resource names and a cached copy of
        // the first cannot stand in for the second.
        const std::string patients = withSurgery ? "patientsWithSurgery" : "patients";
        WriteResource(patients, R"({"type": "hospital.LevelPatientData", "fields": {"Basic": [{"asset": "ill/Head"}, {"asset": "ill/Leg"}],
            "ER": [{"asset": "ill/Burn"}], "Surgery": )" + surgery + "}}");
        SceneBuilder b(world(), "H1");
        EXPECT_TRUE(b.AddJson(R"({"objects": [
            {"id": "parent", "name": "Pools", "parent": null, "active": true, "components": []},
            {"id": "pm", "name": "PoolManager", "parent": null, "active": true, "components": [{"type": "hospital.PoolManager", "fields": {
              "_poolsToCreate": [{"Object": {"asset": "templates/Money"}, "Amount": )" + std::to_string(moneyAmount) + R"(},
                                 {"Object": {"asset": "templates/Arrow"}, "Amount": 1}],
              "_poolParent": {"ref": "parent", "component": "engine.Transform"},
              "_levelPatientData": {"asset": ")" + patients + R"("}}}]}]})"));
        // The manager exists once the scene is loaded, so Instance() has to be asked after this.
        b.Load();
        return *PoolManager::Instance();
    }
};

TEST_F(PoolManagerTest, WakeBuildsIdleCopiesUnderTheParentAndTheIllnessLists) {
    PoolManager& pm = Build(3);
    ASSERT_EQ(pm.Pools().size(), 2u);
    EXPECT_EQ(pm.Pools()[0].PoolID, "Money");
    ASSERT_EQ(pm.Pools()[0].Objects.size(), 3u);
    // Idle copies are switched off themselves and parked under the pool parent, ready to be handed
    // out.
    for (auto& o : pm.Pools()[0].Objects) {
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->transform().parent(), &world().Find("Pools")->transform());
    }
    ASSERT_EQ(IllnessManager::Basic().size(), 2u);
    // The lists keep the order of the patient data, so index 1 is the second entry, ill/Leg.
    EXPECT_EQ(IllnessManager::Basic()[1]->Name(), IllnessName::LegPain);
    ASSERT_EQ(IllnessManager::ER().size(), 1u);
    EXPECT_EQ(IllnessManager::ER()[0]->Type(), IllnessType::ER);
    EXPECT_EQ(IllnessManager::ER()[0]->PoolID(), "PatientER");
    EXPECT_TRUE(IllnessManager::Surgery().empty());
}

// No scene is built here: the fixed illnesses do not depend on a hospital's patient data.
TEST_F(PoolManagerTest, FixedIllnessesKeepTheirIdentity) {
    EXPECT_EQ(IllnessManager::Dead()->Name(), IllnessName::Dead);
    EXPECT_EQ(IllnessManager::Dead()->Type(), IllnessType::ER);
    EXPECT_EQ(IllnessManager::Dead()->Treatment(), "CorpseCleaning");
    EXPECT_EQ(IllnessManager::AfterTransfer()->Name(), IllnessName::Stomachache);
    EXPECT_EQ(IllnessManager::AfterTransfer()->Type(), IllnessType::Pain);
    // Both calls must give the same object, so code may compare these illnesses by pointer.
    EXPECT_EQ(IllnessManager::Dead().get(), IllnessManager::Dead().get());
}

TEST_F(PoolManagerTest, AnEmptyPoolGrowsOnFirstUseAndAGivenBackObjectIsHandedOutNext) {
    // An amount of 0 still registers the pool under its id; it just starts without copies.
    PoolManager& pm = Build(0);
    engine::Object* first = pm.GetObject("Money");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeInHierarchy());
    // A handed-out object leaves the pool parent and becomes a root object.
    EXPECT_EQ(first->transform().parent(), nullptr);
    engine::Object* second = pm.GetObject("Money");
    EXPECT_NE(second, first);
    pm.ReturnObject(*first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pm.GetObject("Money"), first);
    // Two requests while nothing was idle made two copies; the third reused the returned one, so
    // the count stays at 2.
    EXPECT_EQ(pm.Pools()[0].Objects.size(), 2u);
}

TEST_F(PoolManagerTest, AHandedOutObjectUnderAnInactiveParentIsNotHandedOutAgain) {
    PoolManager& pm = Build(1);
    engine::Object* bill = pm.GetObject("Money");
    engine::Object& stack = Make("Stack");
    bill->transform().SetParent(&stack.transform());
    stack.SetActive(false);
    // Guards the setup: the bill must read as inactive in the hierarchy although it is still in
    // use. A pool that took that reading for idle would hand the same bill out twice.
    ASSERT_FALSE(bill->activeInHierarchy());
    engine::Object* next = pm.GetObject("Money");
    EXPECT_NE(next, bill);
    // With its one copy in use, the pool has to grow from 1 to 2.
    EXPECT_EQ(pm.Pools()[0].Objects.size(), 2u);
}

TEST_F(PoolManagerTest, AnIdThatNamesNoPoolLogsOneErrorAndHandsOutNone) {
    PoolManager& pm = Build(1);
    // The caller gets null for an unknown id, so it must check the result where the id may be
    // wrong.
    EXPECT_EQ(pm.GetObject("money"), nullptr);  // ids are case-sensitive
    EXPECT_EQ(log().Count(engine::LogType::Error, "no pool has the id 'money'"), 1);
    // The failed request leaves the other pools working. Pools keep the order of _poolsToCreate,
    // so index 1 is Arrow, and its one idle copy is used without growing the pool.
    EXPECT_EQ(pm.GetObject("Arrow"), pm.Pools()[1].Objects[0].Get());
}

TEST_F(PoolManagerTest, TheNextHospitalReplacesTheIllnessLists) {
    Build(1, /*withSurgery=*/false);
    // The first hospital is gone before the second wakes, so there are not two managers at once.
    world().UnloadNow(*world().FindScene("H1"));
    Build(1, /*withSurgery=*/true);
    // Still 2 and not 4: the second load replaces the entries and does not append to them.
    EXPECT_EQ(IllnessManager::Basic().size(), 2u);
    EXPECT_EQ(IllnessManager::Surgery().size(), 1u);
}

}  // namespace
