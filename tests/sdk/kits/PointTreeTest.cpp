#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/testing/WorldFixture.h"
#include "sdk/foundation/quadtree/PointTree.h"

namespace {

// Targets whose hashes all collide: the tree must tell them apart by equality.
struct Target {
    int id = 0;
    friend bool operator==(const Target&, const Target&) = default;
};

}  // namespace

template <>
struct std::hash<Target> {
    std::size_t operator()(const Target&) const { return 42; }
};

namespace {

using Halvern::Util::Quadtree::PointTree;

class PointTreeTest : public engine::testing::World {};

// Depth 3 over 4 x 4 around the origin: 16 leaves of 1 x 1.
PointTree<Target> Small() { return PointTree<Target>({0, 0}, {4, 4}, 3); }

TEST_F(PointTreeTest, NearestLooksAcrossLeafBordersWhenACloserTargetMayLieThere) {
    auto tree = Small();
    tree.Add({1}, {0.2f, 0.5f});    // leaf (0..1, 0..1)
    tree.Add({2}, {1.05f, 0.5f});   // the next leaf, just across the border
    tree.Add({3}, {-1.5f, -1.5f});  // far away, in an empty corner
    struct Case {
        glm::vec2 at;
        int expected;
    } cases[] = {
        {{1.02f, 0.5f}, 2},    // own leaf
        {{0.98f, 0.5f}, 2},    // own leaf holds 1, but 2 across the border is nearer
        {{0.3f, 0.5f}, 1},     // own leaf wins
        {{-1.9f, -0.9f}, 3},   // an empty leaf: the search widens until it finds one
        {{1.9f, -1.9f}, 2},
        {{0.f, 0.f}, 1},       // the shared corner belongs to the left-bottom leaf; 1 is nearest anyway
    };
    for (const auto& c : cases) {
        Target got;
        ASSERT_TRUE(tree.TryGetNearby(c.at, got)) << c.at.x << "," << c.at.y;
        EXPECT_EQ(got.id, c.expected) << c.at.x << "," << c.at.y;
    }
    Target got{99};
    EXPECT_FALSE(tree.TryGetNearby({5, 0}, got));  // outside the rectangle
    EXPECT_EQ(got.id, 0);
}

TEST_F(PointTreeTest, TargetsAreToldApartByIdentityNotHash) {
    auto tree = Small();
    tree.Add({1}, {0.5f, 0.5f});
    tree.Add({2}, {0.6f, 0.6f});  // same leaf, same hash
    EXPECT_EQ(tree.Count(), 2);
    Target got;
    ASSERT_TRUE(tree.TryGetNearby({0.45f, 0.45f}, got));
    EXPECT_EQ(got.id, 1);
    ASSERT_TRUE(tree.TryGetNearby({0.7f, 0.7f}, got));
    EXPECT_EQ(got.id, 2);
}

TEST_F(PointTreeTest, ReAddMovesRemoveDeletesClearEmptiesAndKeepsTheTreeUsable) {
    auto tree = Small();
    tree.Add({1}, {-1.5f, -1.5f});
    tree.Add({1}, {1.5f, 1.5f});  // another leaf: moved, not copied
    EXPECT_EQ(tree.Count(), 1);
    Target got;
    ASSERT_TRUE(tree.TryGetNearby({-1.5f, -1.5f}, got));
    EXPECT_EQ(got.id, 1);
    tree.Add({2}, {-1.4f, -1.4f});
    ASSERT_TRUE(tree.TryGetNearby({-1.5f, -1.5f}, got));
    EXPECT_EQ(got.id, 2);

    EXPECT_TRUE(tree.Remove({2}));
    EXPECT_FALSE(tree.Remove({2}));
    ASSERT_TRUE(tree.TryGetNearby({-1.5f, -1.5f}, got));
    EXPECT_EQ(got.id, 1);

    tree.Clear();
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_FALSE(tree.TryGetNearby({1.5f, 1.5f}, got));
    tree.Add({3}, {0.5f, -0.5f});
    ASSERT_TRUE(tree.TryGetNearby({1.5f, 1.5f}, got));
    EXPECT_EQ(got.id, 3);
}

TEST_F(PointTreeTest, CellsSplitLeftBottomFirstAndBordersGoToTheEarlierChild) {
    auto tree = Small();
    tree.Add({1}, {0, 0});
    const auto& root = tree.Root();
    ASSERT_EQ(root.ChildNodes().size(), 4u);
    const auto& leftBottom = *root.ChildNodes()[0];
    EXPECT_EQ(leftBottom.Center, glm::vec2(-1, -1));
    EXPECT_EQ(root.ChildNodes()[3]->Center, glm::vec2(1, 1));
    // (0, 0) lies in the top-right leaf of the left-bottom quarter.
    const auto& leaf = *leftBottom.ChildNodes()[3];
    ASSERT_TRUE(leaf.IsLastDepth());
    ASSERT_EQ(leaf.DataSet().size(), 1u);
    EXPECT_EQ(leaf.DataSet()[0].Target.id, 1);
}

TEST_F(PointTreeTest, DepthOneHoldsAnyPositionAndDeeperTreesRefuseOutsiders) {
    PointTree<Target> flat({0, 0}, {2, 2}, 1);
    flat.Add({1}, {50, 50});
    Target got;
    ASSERT_TRUE(flat.TryGetNearby({-50, 0}, got));
    EXPECT_EQ(got.id, 1);

    auto tree = Small();
    tree.Add({2}, {10, 0});
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(log().Count(engine::LogType::Error, "[Halvern.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: (10, 0)"), 1);
}

}  // namespace
