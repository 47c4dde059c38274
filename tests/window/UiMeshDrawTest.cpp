/*
 * Draws an image whose mesh is recoloured by a modifier and reads the result back from the
 * window's pixels. TwoTone rewrites the vertex colours, the screenshot shows them blended up the
 * bar, and a CanvasGroup then fades the whole canvas out.
 */
#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshModifier.h"
#include "tests/window/WindowFixture.h"

namespace windowtests {

// Paints the lower corners red and the upper ones blue.
class TwoTone : public engine::ui::MeshModifier {
    ENGINE_TYPE(TwoTone, engine::ui::MeshModifier, "tests.window.TwoTone")
public:
    static void Reflect(engine::TypeBuilder<TwoTone>&) {}
    void ModifyMesh(engine::ui::UiMesh& mesh) override {
        // The middle is taken in the rect's own space, the same one the vertex positions are in.
        const float mid = graphic()->rectTransform().rect().center().y;
        for (auto& v : mesh.vertices()) v.color = v.position.y < mid ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 1, 1};
    }
};

namespace {

TEST_F(WindowWorld, AModifiedMeshDrawsWithItsVertexColoursAndTheGroupsAlpha) {
    engine::TypeRegistry::Register<TwoTone>();
    MakeCamera({0, 0, -5});
    auto& canvas = MakeCanvas();
    // The bar covers x 20 to 60 and y 10 to 110. The samples at y 12 and 108 lie just inside its
    // ends, where the blend is still almost pure red or blue.
    auto& rt = MakeRect("Bar", canvas.object(), {0, 0}, {20, 10}, {40, 100});
    rt.object().AddComponent<engine::ui::Image>();
    rt.object().AddComponent<TwoTone>();
    Step();
    auto shot = Shot();
    const Rgb low = At(*shot, 40, 12), high = At(*shot, 40, 108);
    EXPECT_GT(low.r, 200);
    EXPECT_LT(low.b, 60) << "near the bottom: red";
    EXPECT_GT(high.b, 200);
    EXPECT_LT(high.r, 60) << "near the top: blue";

    // The group sits on the canvas, so its alpha has to reach a child whose vertex colours were
    // replaced with an alpha of 1.
    canvas.object().AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.f);
    Step();
    shot = Shot();
    const Rgb hidden = At(*shot, 40, 12);
    EXPECT_LT(hidden.r, 100) << "a hidden group hides the mesh too";
}

}  // namespace
}  // namespace windowtests
