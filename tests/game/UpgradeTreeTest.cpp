#include <gtest/gtest.h>

#include <string>

#include "FloorFixture.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "game/upgrade/UpgradeNode.h"
#include "game/upgrade/UpgradeTreeManager.h"
#include "game/upgrade/UpgradeTreeScriptable.h"

namespace {

using engine::Prefs;
using hospital::UpgradeTreeManager;

// Nodes priced 0, 100, 250 (+5 % speed, +10 % treatment, +20 % income), with the hint overlays.
class UpgradeTreeTest : public hospital::testing::FloorFixture {
protected:
    void Build(const std::string& nodes = R"([{"nodeType": "MoveSpeed", "nodeValue": 0.05, "price": 0},
        {"nodeType": "TreatmentSpeed", "nodeValue": 0.1, "price": 100}, {"nodeType": "Income", "nodeValue": 0.2, "price": 250}])") {
        WriteResource("tree/Nodes", R"({"type": "hospital.UpgradeTreeScriptable", "fields": {"NodeData": )" + nodes + "}}");
        const auto ui = [](const char* id, const char* parent, const char* extra, bool active = true) {
            return std::string(R"({"id": ")") + id + R"(", "name": ")" + id + R"(", "parent": )" + parent + R"(, "active": )" +
                   (active ? "true" : "false") + R"(, "components": [{"type": "engine.ui.RectTransform", "fields": {"sizeDelta": [100, 100]}})" + extra + "]}";
        };
        const std::string text = R"(, {"type": "engine.ui.Text", "fields": {}})";
        const std::string button = R"(, {"type": "engine.ui.Button", "fields": {}})";
        BuildFloor(ui("Panel", "null", "", false) + "," + ui("Container", "\"Panel\"", "") + "," + ui("Cost", "\"Panel\"", text.c_str()) + "," +
                   ui("Price", "\"Panel\"", text.c_str()) + "," + ui("LevelText", "\"Panel\"", text.c_str()) + "," +
                   ui("Upgrade", "\"Panel\"", button.c_str()) + "," + ui("UpgradeHint", "\"Upgrade\"", "", false) + "," +
                   ui("Close", "\"Panel\"", button.c_str()) + "," + ui("Open", "null", "", false) + "," +
                   ui("OpenHint", "\"Open\"", "", false) + "," + ui("Dark1", "null", "", false) + "," + ui("Dark2", "null", "", false) + "," +
                   ui("Node", "null", R"(, {"type": "hospital.UpgradeNode", "fields": {}})", false) + "," +
                   R"({"id": "tree", "name": "Tree", "parent": null, "active": true, "components": [{"type": "hospital.UpgradeTreeManager", "fields": {
                     "_upgradeTreeValue": {"asset": "tree/Nodes"}, "_treeRect": {"ref": "Panel"},
                     "_buttonShow": {"ref": "Open"}, "_buttonClose": {"ref": "Close", "component": "engine.ui.Button"},
                     "_buttonUpgrade": {"ref": "Upgrade", "component": "engine.ui.Button"}, "_nodeTemplate": {"ref": "Node"},
                     "_container": {"ref": "Container", "component": "engine.Transform"},
                     "_nodeCostText": {"ref": "Cost", "component": "engine.ui.Text"}, "_nodePriceText": {"ref": "Price", "component": "engine.ui.Text"},
                     "_nodeLevelText": {"ref": "LevelText", "component": "engine.ui.Text"},
                     "_BGdark1": {"ref": "Dark1"}, "_BGdark2": {"ref": "Dark2"}}}]})");
        Step(2);
    }
    UpgradeTreeManager& Tree() { return *world().Find("/Tree")->GetComponent<UpgradeTreeManager>(); }
    engine::Object* Any(const std::string& name) {
        for (engine::Object* o : world().AllObjects())
            if (o->name() == name) return o;
        return nullptr;
    }
    std::string TextOf(const char* name) { return Any(name)->GetComponent<engine::ui::Text>()->text(); }
};

TEST_F(UpgradeTreeTest, NodesAreBoughtInOrderWithMoneyAndTheHintEndsWithTheFirst) {
    Build();
    Tree().EnableUpgradeTreeFeature();
    Tree().Show();
    EXPECT_TRUE(Any("Dark2")->activeSelf());
    EXPECT_TRUE(Any("Close")->activeSelf());  // the player may always leave
    EXPECT_EQ(TextOf("Cost"), "FREE");
    EXPECT_EQ(TextOf("LevelText"), "LEVEL 1");
    Tree().OnUpgradeButtonClick();
    EXPECT_EQ(Tree().CurrentNode(), 1);
    EXPECT_FLOAT_EQ(Tree().MoveSpeedMultiplier(), 1.05f);
    EXPECT_FALSE(Any("Dark1")->activeSelf());
    EXPECT_FALSE(Any("Dark2")->activeSelf());
    EXPECT_EQ(Prefs::GetInt("UpgradeButton"), 1);
    // Too little money: nothing changes.
    pm().IncreaseMoney(99);
    Tree().OnUpgradeButtonClick();
    EXPECT_EQ(Tree().CurrentNode(), 1);
    EXPECT_EQ(pm().TotalMoney(), 99);
    pm().IncreaseMoney(1);
    Tree().OnUpgradeButtonClick();
    EXPECT_EQ(Tree().CurrentNode(), 2);
    EXPECT_EQ(pm().TotalMoney(), 0);
    EXPECT_EQ(Prefs::GetInt("Node"), 2);
    // Reopened, the bought nodes show bought.
    Tree().OnCloseButtonClick();
    Step();
    Tree().Show();
    ASSERT_EQ(Tree().Nodes().size(), 3u);
    EXPECT_TRUE(Tree().Nodes()[0]->IsBought());
    EXPECT_TRUE(Tree().Nodes()[1]->IsBought());
    EXPECT_FALSE(Tree().Nodes()[2]->IsBought());
}

TEST_F(UpgradeTreeTest, FirstNodeWithAPriceIsNotFreeAndAFullTreeIsMaxed) {
    Build(R"([{"nodeType": "MoveSpeed", "nodeValue": 0.05, "price": 40}])");
    Tree().Show();
    EXPECT_EQ(TextOf("Cost"), "0");
    EXPECT_EQ(TextOf("Price"), "40");
    pm().IncreaseMoney(40);
    Tree().OnUpgradeButtonClick();
    EXPECT_EQ(TextOf("LevelText"), "LEVEL MAXED!");
    EXPECT_FALSE(Any("Upgrade")->activeSelf());
}

TEST_F(UpgradeTreeTest, BoughtNodesAddUpAtWakeAndAnUnknownKindIsReported) {
    Prefs::SetInt("Node", 3);
    Build(R"([{"nodeType": "Income", "nodeValue": 0.2, "price": 0}, {"nodeType": "Income", "nodeValue": 0.3, "price": 5},
              {"nodeType": "MoveSpeed", "nodeValue": 0.5, "price": 5}])");
    EXPECT_FLOAT_EQ(Tree().IncomeMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(Tree().MoveSpeedMultiplier(), 1.5f);
    // Content refuses a kind that names no member; one made in code is reported when a tree wakes.
    auto* nodes = engine::Resources::Load<hospital::UpgradeTreeScriptable>("tree/Nodes");
    ASSERT_NE(nodes, nullptr);
    nodes->Nodes[2].nodeType = static_cast<hospital::NodeType>(7);
    auto& copy = world().Instantiate(*world().Find("/Tree"));
    Step();
    EXPECT_FLOAT_EQ(copy.GetComponent<UpgradeTreeManager>()->MoveSpeedMultiplier(), 1.f);
    bool reported = false;
    for (auto& e : log().Entries())
        if (e.message.find("node 2 is of kind 7") != std::string::npos) reported = true;
    EXPECT_TRUE(reported);
}

}  // namespace
