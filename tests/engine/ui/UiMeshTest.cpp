/*
 * Checks the vertices and triangles that Image and Text write into a UiMesh, and how mesh
 * modifiers on the same object change them afterwards. The fixture adds a canvas to the UI world,
 * and the tests put a graphic under it and call BuildMesh directly, with no drawing involved.
 * Marker makes the order of modifiers visible by overwriting one colour channel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"
#include "tests/engine/ui/UiFixture.h"

namespace uimeshtest {

// Writes its mark into the red channel of every vertex: the last one run wins.
class Marker : public engine::ui::MeshModifier {
    ENGINE_TYPE(Marker, engine::ui::MeshModifier, "tests.engine.Marker")
public:
    static void Reflect(engine::TypeBuilder<Marker>&) {}
    void ModifyMesh(engine::ui::UiMesh& mesh) override {
        for (auto& v : mesh.vertices()) v.color.r = mark;
    }
    float mark = 0.f;
};

namespace {

using namespace engine::ui;

class UiMeshTest : public engine::testing::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        engine::TypeRegistry::Register<Marker>();
        canvas = &MakeCanvas("Canvas").object();
    }
    engine::Object* canvas = nullptr;
};

TEST_F(UiMeshTest, AGraphicsMeshIsItsQuadsInItsColourWithTwoTrianglesEach) {
    // The pivot of 0, 0 puts the rect's lower left corner at the mesh's origin, so the expected
    // corners are plain sizes.
    RectTransform& rt = MakeRect("Img", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {0.f, 0.f});
    Image& img = rt.object().AddComponent<Image>();
    img.SetColor({0.5f, 0.25f, 1.f, 0.75f});
    UiMesh mesh;
    img.BuildMesh(mesh);
    ASSERT_EQ(mesh.vertexCount(), 4);
    // The corners run lower left, upper left, upper right, lower right, and the two triangles
    // share the diagonal from 0 to 2.
    EXPECT_EQ(mesh.indices(), (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
    const glm::vec2 at[4] = {{0, 0}, {0, 100}, {200, 100}, {200, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.vertices()[i].position, at[i]) << i;
        EXPECT_EQ(mesh.vertices()[i].color, img.color()) << i;
    }

    // A sliced sprite gives its nine quads, each with the sprite's UVs.
    engine::Texture2D tex(64, 64);
    auto sprite = engine::Sprite::Make(&tex, {0, 0, 32, 32});
    sprite->SetBorder({8, 8, 8, 8});
    img.SetSprite(sprite.get());
    img.SetType(ImageType::Sliced);
    img.BuildMesh(mesh);
    // Nine quads of four vertices. The mesh still held the plain quad, so 36 and not 40 also shows
    // that BuildMesh starts afresh.
    EXPECT_EQ(mesh.vertexCount(), 36);
    EXPECT_EQ(mesh.triangleCount(), 18);
    EXPECT_EQ(img.mainTexture(), &tex);
    // The sprite covers 32 of the texture's 64 px, so u may not pass 32 / 64 = 0.5.
    for (const UiVertex& v : mesh.vertices()) EXPECT_LE(v.uv.x, 0.5f + 1e-6f);
}

TEST_F(UiMeshTest, ModifiersRunInComponentOrderAndOnlyWhileEnabled) {
    RectTransform& rt = MakeRect("Img", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    Image& img = rt.object().AddComponent<Image>();
    EXPECT_FALSE(img.HasMeshModifiers());
    Marker& first = rt.object().AddComponent<Marker>();
    Marker& second = rt.object().AddComponent<Marker>();
    first.mark = 0.25f;
    second.mark = 0.5f;
    UiMesh mesh;
    img.BuildMesh(mesh);
    EXPECT_TRUE(img.HasMeshModifiers());
    EXPECT_FLOAT_EQ(mesh.vertices()[0].color.r, 0.5f);

    const auto before = img.verticesVersion();
    second.SetEnabled(false);
    // The version has to rise when a modifier is switched off, or a holder of the built vertices
    // could not tell that they are out of date.
    EXPECT_GT(img.verticesVersion(), before);
    img.BuildMesh(mesh);
    EXPECT_FLOAT_EQ(mesh.vertices()[0].color.r, 0.25f);
    first.SetEnabled(false);
    img.BuildMesh(mesh);
    // With both modifiers off the image's own red of 1 is back, so earlier marks do not linger in
    // the graphic.
    EXPECT_FLOAT_EQ(mesh.vertices()[0].color.r, 1.f);
    EXPECT_FALSE(img.HasMeshModifiers());
}

TEST_F(UiMeshTest, ATextsMeshHasOneQuadPerVisibleGlyphTopCornersFirst) {
    RectTransform& rt = MakeRect("Label", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100});
    Text& text = rt.object().AddComponent<Text>();
    text.SetText("ab c");
    text.SetFontSize(20);
    UiMesh mesh;
    text.BuildMesh(mesh);
    ASSERT_EQ(mesh.vertexCount(), 12);  // the space draws nothing
    for (int q = 0; q < 3; ++q) {
        // Text quads start at the upper left and run upper right, lower right, lower left, whereas
        // an Image starts at its lower left corner.
        const auto* v = &mesh.vertices()[static_cast<std::size_t>(q * 4)];
        EXPECT_GT(v[0].position.y, v[3].position.y) << q;
        EXPECT_FLOAT_EQ(v[0].position.y, v[1].position.y) << q;
        EXPECT_LT(v[0].position.x, v[1].position.x) << q;
        EXPECT_FLOAT_EQ(v[1].position.x, v[2].position.x) << q;
    }
    // Vertex 4 opens the second quad, so the quads follow the text from left to right.
    EXPECT_LT(mesh.vertices()[0].position.x, mesh.vertices()[4].position.x);
}

}  // namespace
}  // namespace uimeshtest
