/*
 * Tests the upgrade tree, a panel in which nodes are bought one after another with money. Build
 * writes the node list as an asset and a scene with the panel, its texts and buttons, an inactive
 * node template and the manager that ties them together. Show clones the template into views, and
 * each purchase moves the current node on, changes the multipliers and is saved in the
 * preferences. Preferences that affect waking have to be set before Build, and those that affect
 * the hint before Show. The animation checks step a fixed number of frames at 60 per second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FloorFixture.h"
#include "engine/io/Prefs.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
    static constexpr const char* kNodes = R"([{"nodeType": "MoveSpeed", "nodeValue": 0.05, "price": 0},
        {"nodeType": "TreatmentSpeed", "nodeValue": 0.1, "price": 100}, {"nodeType": "Income", "nodeValue": 0.2, "price": 250}])";
    // `nodeFields` and `nodeParts` add fields to the node template's view and objects under it (led by a comma).
    void Build(const std::string& nodes = kNodes, const std::string& nodeFields = "", const std::string& nodeParts = "") {
        WriteResource("tree/Nodes", R"({"type": "hospital.UpgradeTreeScriptable", "fields": {"NodeData": )" + nodes + "}}");
        // The parent is passed as raw JSON: either null or an id that carries its own quotes. The
        // 100 by 100 size also goes to the node template, and the scroll test takes its node
        // height from it.
        const auto ui = [](const char* id, const char* parent, const char* extra, bool active = true) {
            return std::string(R"({"id": ")") + id + R"(", "name": ")" + id + R"(", "parent": )" + parent + R"(, "active": )" +
                   (active ? "true" : "false") + R"(, "components": [{"type": "engine.ui.RectTransform", "fields": {"sizeDelta": [100, 100]}})" + extra + "]}";
        };
        const std::string text = R"(, {"type": "engine.ui.Text", "fields": {}})";
        const std::string button = R"(, {"type": "engine.ui.Button", "fields": {}})";
        // The panel, the hint overlays and the node template start inactive, so a check that one
        // is active proves that the manager switched it on. The temporary strings behind the c_str
        // calls live until the end of this statement, and ui copies them into its result. The
        // nodeParts text directly follows the template and brings its own leading comma.
        BuildFloor(ui("Panel", "null", "", false) + "," + ui("Container", "\"Panel\"", "") + "," + ui("Cost", "\"Panel\"", text.c_str()) + "," +
                   ui("Price", "\"Panel\"", text.c_str()) + "," + ui("LevelText", "\"Panel\"", text.c_str()) + "," +
                   ui("Upgrade", "\"Panel\"", button.c_str()) + "," + ui("UpgradeHint", "\"Upgrade\"", "", false) + "," +
                   ui("Close", "\"Panel\"", button.c_str()) + "," + ui("Open", "null", "", false) + "," +
                   ui("OpenHint", "\"Open\"", "", false) + "," + ui("Dark1", "null", "", false) + "," + ui("Dark2", "null", "", false) + "," +
                   ui("Node", "null", (R"(, {"type": "hospital.UpgradeNode", "fields": {)" + nodeFields + "}}").c_str(), false) +
                   nodeParts + "," +
                   R"({"id": "tree", "name": "Tree", "parent": null, "active": true, "components": [{"type": "hospital.UpgradeTreeManager", "fields": {
                     "_upgradeTreeValue": {"asset": "tree/Nodes"}, "_treeRect": {"ref": "Panel"},
                     "_buttonShow": {"ref": "Open"}, "_scrollingPanel": {"ref": "Container", "component": "engine.ui.RectTransform"}, "_buttonClose": {"ref": "Close", "component": "engine.ui.Button"},
                     "_buttonUpgrade": {"ref": "Upgrade", "component": "engine.ui.Button"}, "_nodeTemplate": {"ref": "Node"},
                     "_container": {"ref": "Container", "component": "engine.Transform"},
                     "_nodeCostText": {"ref": "Cost", "component": "engine.ui.Text"}, "_nodePriceText": {"ref": "Price", "component": "engine.ui.Text"},
                     "_nodeLevelText": {"ref": "LevelText", "component": "engine.ui.Text"},
                     "_BGdark1": {"ref": "Dark1"}, "_BGdark2": {"ref": "Dark2"}}}]})");
        Step(2);
    }
    UpgradeTreeManager& Tree() { return *world().Find("/Tree")->GetComponent<UpgradeTreeManager>(); }
    // Searches every object by bare name, at any depth and whether active or not. It returns the
    // first match, so it suits names that occur once; the parts of node views repeat in each clone
    // and are reached through the view's transform instead.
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
    // The first node in kNodes has price 0, which is shown as a word and not as a number.
    EXPECT_EQ(TextOf("Cost"), "FREE");
    EXPECT_EQ(TextOf("LevelText"), "LEVEL 1");
    Tree().OnUpgradeButtonClick();
    EXPECT_EQ(Tree().CurrentNode(), 1);
    // A multiplier starts at 1 and the node's value is added: 1 + 0.05.
    EXPECT_FLOAT_EQ(Tree().MoveSpeedMultiplier(), 1.05f);
    EXPECT_FALSE(Any("Dark1")->activeSelf());
    EXPECT_FALSE(Any("Dark2")->activeSelf());
    // This preference records that the hint is done. Later tests set it to 1 themselves to open
    // the tree without the overlays.
    EXPECT_EQ(Prefs::GetInt("UpgradeButton"), 1);
    // Too little money: nothing changes.
    pm().IncreaseMoney(99);
    Tree().OnUpgradeButtonClick();
    EXPECT_EQ(Tree().CurrentNode(), 1);
    EXPECT_EQ(pm().TotalMoney(), 99);
    // Brings the money to exactly 100, the price of node 1: an equal amount is enough and leaves
    // 0.
    pm().IncreaseMoney(1);
    Tree().OnUpgradeButtonClick();
    EXPECT_EQ(Tree().CurrentNode(), 2);
    EXPECT_EQ(pm().TotalMoney(), 0);
    // The saved number is the count of bought nodes, which is also the index of the next one to
    // buy.
    EXPECT_EQ(Prefs::GetInt("Node"), 2);
    // Reopened, the bought nodes show bought.
    Tree().OnCloseButtonClick();
    Step();
    // Only one frame has passed since closing, and the shrinking panel is still active after
    // three, so the tree is reopened in the middle of its closing animation. The list still has to
    // hold three views and not the old ones plus new ones.
    Tree().Show();
    ASSERT_EQ(Tree().Nodes().size(), 3u);
    EXPECT_TRUE(Tree().Nodes()[0]->IsBought());
    EXPECT_TRUE(Tree().Nodes()[1]->IsBought());
    EXPECT_FALSE(Tree().Nodes()[2]->IsBought());
}

TEST_F(UpgradeTreeTest, FirstNodeWithAPriceIsNotFreeAndAFullTreeIsMaxed) {
    Build(R"([{"nodeType": "MoveSpeed", "nodeValue": 0.05, "price": 40}])");
    Tree().Show();
    // Unlike the free first node above, a priced one leaves the cost text at "0" and puts its 40
    // in the price text.
    EXPECT_EQ(TextOf("Cost"), "0");
    EXPECT_EQ(TextOf("Price"), "40");
    pm().IncreaseMoney(40);
    Tree().OnUpgradeButtonClick();
    // After the only node is bought the current index equals the node count, so there is nothing
    // left to price and the upgrade button is hidden.
    EXPECT_EQ(TextOf("LevelText"), "LEVEL MAXED!");
    EXPECT_FALSE(Any("Upgrade")->activeSelf());
}

TEST_F(UpgradeTreeTest, BoughtNodesAddUpAtWakeAndAnUnknownKindIsReported) {
    // Has to be set before Build, because the bought nodes are summed when the manager wakes; 3
    // means that all three nodes below are bought.
    Prefs::SetInt("Node", 3);
    Build(R"([{"nodeType": "Income", "nodeValue": 0.2, "price": 0}, {"nodeType": "Income", "nodeValue": 0.3, "price": 5},
              {"nodeType": "MoveSpeed", "nodeValue": 0.5, "price": 5}])");
    // Values of one kind are added, not multiplied: 1 + 0.2 + 0.3 = 1.5, where 1.2 x 1.3 would
    // give 1.56.
    EXPECT_FLOAT_EQ(Tree().IncomeMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(Tree().MoveSpeedMultiplier(), 1.5f);
    // Content refuses a kind that names no member; one made in code is reported when a tree wakes.
    auto* nodes = engine::Resources::Load<hospital::UpgradeTreeScriptable>("tree/Nodes");
    ASSERT_NE(nodes, nullptr);
    // Changes the loaded asset itself, so any tree that wakes from now on reads the altered node.
    // The tree already awake has its sums behind it, which is why a copy is made next.
    nodes->Nodes[2].nodeType = static_cast<hospital::NodeType>(7);
    auto& copy = world().Instantiate(*world().Find("/Tree"));
    Step();
    // Node 2 was the only one that gave speed, so skipping it leaves the bare 1.
    EXPECT_FLOAT_EQ(copy.GetComponent<UpgradeTreeManager>()->MoveSpeedMultiplier(), 1.f);
    bool reported = false;
    for (auto& e : log().Entries())
        if (e.message.find("node 2 is of kind 7") != std::string::npos) reported = true;
    EXPECT_TRUE(reported);
}

// Views with an icon, three backgrounds, an arrow, a fading overlay and a tick: sprites per kind
// (not bought, bought) and per background (last node, root).
TEST_F(UpgradeTreeTest, NodeViewsShowTheirKindAndStateAndThePanelGrowsPulsesScrollsAndShrinks) {
    // Each look has its own asset, so comparing sprite pointers tells exactly which one a view
    // shows.
    for (const char* name : {"Speed0", "Speed1", "Heal0", "Heal1", "Income0", "Income1", "Last", "Root", "UpOn"})
        WriteResource(std::string("tree/") + name, R"({"type": "engine.Sprite", "fields": {"rect": [0, 0, 8, 8]}})");
    // Parts hang under the template and are cloned with it. Their alpha of 0.2 differs from the
    // target of 0.8 set below, so an overlay the view has touched can be told from an untouched
    // one.
    const auto part = [](const char* id, bool enabled = false) {
        return std::string(R"(, {"id": ")") + id + R"(", "name": ")" + id + R"(", "parent": "Node", "active": true, "components": [
            {"type": "engine.ui.RectTransform", "fields": {}}, {"type": "engine.ui.Image", "enabled": )" + (enabled ? "true" : "false") +
               R"(, "fields": {"color": [1, 1, 1, 0.2]}}]})";
    };
    const auto text = [](const char* id) {
        return std::string(R"(, {"id": ")") + id + R"(", "name": ")" + id + R"(", "parent": "Node", "active": true, "components": [
            {"type": "engine.ui.RectTransform", "fields": {}}, {"type": "engine.ui.Text", "fields": {}}]})";
    };
    const auto img = [](const char* id) { return std::string(R"({"ref": ")") + id + R"(", "component": "engine.ui.Image"})"; };
    const auto spr = [](const char* name) { return std::string(R"({"asset": "tree/)") + name + R"("})"; };
    // The key is raw JSON because it is either a quoted kind name or an image reference. The first
    // sprite is used for not bought or last node, the second for bought or root.
    const auto pair = [&](const std::string& key, const char* a, const char* b) {
        return R"({"Key": )" + key + R"(, "Value": [)" + spr(a) + ", " + spr(b) + "]}";
    };
    const std::string fields = R"("_nodeIcon": )" + img("Icon") + R"(, "_imgBg0": )" + img("Bg0") + R"(, "_imgBg1": )" + img("Bg1") +
        R"(, "_imgBg2": )" + img("Bg2") + R"(, "_imgUp": )" + img("Up") + R"(, "_imgBgAlpha": )" + img("Alpha") + R"(, "_imgTick": )" +
        img("Tick") + R"(, "_imgUpToggle": )" + spr("UpOn") + R"(, "_targetImgBgAlpha": 0.8, "_colorOn": [0, 1, 0, 1],
        "_levelText": {"ref": "Lvl", "component": "engine.ui.Text"}, "_nodeIcons": {"list": [)" +
        pair("\"MoveSpeed\"", "Speed0", "Speed1") + ", " + pair("\"TreatmentSpeed\"", "Heal0", "Heal1") + ", " +
        pair("\"Income\"", "Income0", "Income1") + R"(]}, "_nodeBackgrounds": {"list": [)" + pair(img("Bg0"), "Last", "Root") + ", " +
        pair(img("Bg1"), "Last", "Root") + ", " + pair(img("Bg2"), "Last", "Root") + "]}";
    // Bg1, Bg2 and Tick start disabled and Icon and Up start enabled, so the checks below see real
    // changes made by the views and not the template's defaults.
    Build(kNodes, fields, part("Icon", true) + part("Bg0", true) + part("Bg1") + part("Bg2") + part("Up", true) + part("Alpha", true) +
                              part("Tick") + text("Lvl"));
    Prefs::SetInt("UpgradeButton", 1);  // no hint
    const auto sprite = [](const char* name) { return engine::Resources::Load<engine::Sprite>(std::string("tree/") + name); };
    // Looks inside the given clone, so each check reads that view's own part and not the
    // template's.
    const auto image = [](engine::Object& view, const char* part) {
        return view.transform().Find(part)->object().GetComponent<engine::ui::Image>();
    };
    auto& panel = Any("Panel")->transform();
    Tree().Show();
    EXPECT_FLOAT_EQ(panel.localScale().x, 0.f);
    // 6 frames are 0.1 s, part of the way through the growth; the 8 after them bring it to 14
    // frames, about 0.23 s, when it has to be finished.
    Step(6);
    EXPECT_GT(panel.localScale().x, 0.f);
    EXPECT_LT(panel.localScale().x, 1.f);
    Step(8);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1.f);

    // The root first, then the nodes in order; none bought yet.
    auto& container = Any("Container")->transform();
    // One root and three node views. The template is not counted because it lies outside the
    // container.
    ASSERT_EQ(container.childCount(), 4);
    engine::Object& root = container.GetChild(0)->object();
    EXPECT_EQ(image(root, "Bg0")->sprite(), sprite("Root"));
    EXPECT_TRUE(image(root, "Bg1")->enabled());
    EXPECT_FALSE(image(root, "Icon")->enabled());
    EXPECT_FALSE(image(root, "Up")->enabled());
    // The root takes the target alpha at once, as a bought node does, while the unbought views
    // below keep the template's 0.2.
    EXPECT_FLOAT_EQ(image(root, "Alpha")->color().a, 0.8f);
    const auto& views = Tree().Nodes();
    ASSERT_EQ(views.size(), 3u);
    const char* unbought[] = {"Speed0", "Heal0", "Income0"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::Object& v = views[i]->object();
        EXPECT_EQ(image(v, "Icon")->sprite(), sprite(unbought[i]));
        EXPECT_FALSE(image(v, "Tick")->enabled());
        // The part images have no sprite of their own, so the first two nodes must still show none
        // here.
        EXPECT_FLOAT_EQ(image(v, "Alpha")->color().a, 0.2f);
        // Only the last node takes the last look.
        EXPECT_EQ(image(v, "Bg2")->sprite(), i == 2 ? sprite("Last") : nullptr);
    }

    // Buying the first node gives it the bought look and pulses it.
    Tree().OnUpgradeButtonClick();
    engine::Object& first = views[0]->object();
    EXPECT_EQ(image(first, "Icon")->sprite(), sprite("Speed1"));
    EXPECT_TRUE(image(first, "Tick")->enabled());
    EXPECT_TRUE(image(first, "Bg1")->enabled());
    EXPECT_TRUE(image(first, "Bg2")->enabled());
    EXPECT_EQ(image(first, "Up")->sprite(), sprite("UpOn"));
    EXPECT_FLOAT_EQ(image(first, "Alpha")->color().a, 0.8f);
    EXPECT_EQ(first.transform().Find("Lvl")->object().GetComponent<engine::ui::Text>()->color(), (engine::Color{0, 1, 0, 1}));
    // The pulse peaks at 1.3 after 12 frames, 0.2 s, and is back at 1 by the 25th, about 0.42 s.
    // The peak gets a small tolerance, while the end has to land on 1.
    Step(12);
    EXPECT_NEAR(first.transform().localScale().x, 1.3f, 1e-3f);
    Step(13);
    EXPECT_FLOAT_EQ(first.transform().localScale().x, 1.f);

    // Closing shrinks the panel first and hides it when it is gone.
    Tree().OnCloseButtonClick();
    // Closing is quicker than opening: after 3 frames the panel is smaller but still active, and
    // after 8 it is hidden.
    Step(3);
    EXPECT_TRUE(Any("Panel")->activeSelf());
    EXPECT_LT(panel.localScale().x, 1.f);
    Step(5);
    EXPECT_FALSE(Any("Panel")->activeSelf());
    // The view list is emptied once the panel is hidden, so the views fetched above must not be
    // used past this point.
    EXPECT_TRUE(Tree().Nodes().empty());
}

TEST_F(UpgradeTreeTest, TheListScrollsTowardsTheNextNodeOverAFifthOfASecond) {
    // Nodes 100 high: node e rests at y = -(e - 2.5) x 100, never above 0.
    Build(R"([{"nodeType": "MoveSpeed", "nodeValue": 0.05, "price": 0}, {"nodeType": "MoveSpeed", "nodeValue": 0.05, "price": 0},
              {"nodeType": "MoveSpeed", "nodeValue": 0.05, "price": 0}, {"nodeType": "MoveSpeed", "nodeValue": 0.05, "price": 0},
              {"nodeType": "MoveSpeed", "nodeValue": 0.05, "price": 0}])");
    auto* content = Any("Container")->GetComponent<engine::ui::RectTransform>();
    content->SetSizeDelta({100, 1000});
    Prefs::SetInt("UpgradeButton", 1);
    Tree().Show();
    // Lets the opening animation finish, so that only scrolling moves anything from here on.
    Step(15);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.f);  // node 0 sits below the snap line
    // The count of bought nodes is also the index of the node to scroll to. At 5 no such node
    // exists, yet the list still moves on to the place where it would rest.
    for (int bought = 1; bought <= 5; ++bought) {
        SCOPED_TRACE(bought);
        // Read before the click, since the click starts the scroll.
        const float from = content->anchoredPosition().y;
        Tree().OnUpgradeButtonClick();
        // For 1 to 5 bought this gives 0, 0, -50, -150 and -250. The first two would be 150 and
        // 50, and are cut to 0.
        const float to = std::min(-(static_cast<float>(bought) - 2.5f) * 100.f, 0.f);
        // The first two purchases do not move the list, so the check for being under way would
        // fail there and is skipped.
        if (to != from) {
            Step(6);
            EXPECT_NE(content->anchoredPosition().y, to);
        }
        // Together with the 6 frames above this makes 16, about 0.27 s, which is past the 0.2 s
        // the scroll takes.
        Step(10);
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, to);
    }
}

}  // namespace
