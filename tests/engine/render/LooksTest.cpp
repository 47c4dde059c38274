/*
 * Covers what gives an object its look, from content files to geometry. Scene JSON and asset files
 * written to a temporary folder are loaded as shapes, renderers, materials and meshes, and
 * mistakes in them must be reported while the rest still loads. The OBJ reader and the built-in
 * primitives are tested directly, with no world around them. Primitives are built to unit size and
 * stretched by a shape's size, so the last tests check both the unit meshes and the world bounds
 * that result from size, offset and transform.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshShape.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/testing/SceneBuilder.h"
#include "engine/testing/WorldFixture.h"

namespace {

using engine::Mesh;
using engine::MeshShape;
using engine::PrimitiveMesh;
using engine::PrimitiveType;

// Points the resource root at a folder of its own, so asset paths in the tests resolve to files
// that Write has just made.
class LooksTest : public engine::testing::World {
protected:
    void SetUp() override {
        engine::testing::World::SetUp();
        engine::RegisterRenderTypes();
        // The process id keeps test processes running at the same time out of each other's folder.
        _dir = std::filesystem::temp_directory_path() / ("hospital-looks-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        engine::Resources::SetRoot(_dir.string());
    }
    // The world goes first, and only then the folder its resources were loaded from.
    void TearDown() override {
        engine::testing::World::TearDown();
        std::filesystem::remove_all(_dir);
    }
    // Creates missing parent folders, since opening a stream does not. The stream is a temporary
    // that closes at the end of the statement, so the text is on disk before a test loads it.
    void Write(const std::string& rel, const std::string& text) {
        auto p = _dir / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    std::filesystem::path _dir;
};

TEST_F(LooksTest, ShapeRendererAndMaterialLoadFromSceneDataAndCopyWithTheObject) {
    Write("materials/Doctor.json",
          R"({"type": "engine.Material", "fields": {"color": [0.2, 0.4, 0.9], "lit": false, "transparent": true}})");
    Write("materials/Dead.json", R"({"type": "engine.Material", "fields": {"color": [0.5, 0.5, 0.5]}})");
    engine::testing::SceneBuilder b(world(), "Ward");
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty list of errors after a successful parse.
    ASSERT_TRUE(b.AddJson(R"({"objects": [
      {"id": "doc", "name": "Doctor", "transform": {"position": [1, 0, 2]}, "components": [
        {"type": "engine.MeshShape", "fields": {"shape": "Capsule", "size": [0.6, 1.8, 0.6], "offset": [0, 0.9, 0]}},
        {"type": "engine.Renderer", "fields": {"material": {"asset": "materials/Doctor"}, "color": [1, 0.5, 0.5, 1]}}]}
    ]})")) << log().Messages(engine::LogType::Error).front();
    b.Load();
    engine::Object* doc = world().Find("Doctor");
    ASSERT_NE(doc, nullptr);
    auto* shape = doc->GetComponent<MeshShape>();
    auto* renderer = doc->GetComponent<engine::Renderer>();
    ASSERT_TRUE(shape && renderer);
    EXPECT_EQ(shape->shape(), PrimitiveType::Capsule);
    EXPECT_EQ(shape->size(), glm::vec3(0.6f, 1.8f, 0.6f));
    EXPECT_EQ(shape->offset(), glm::vec3(0.f, 0.9f, 0.f));
    ASSERT_NE(renderer->material(), nullptr);
    // The file gives three numbers for the colour; alpha is filled in as 1.
    EXPECT_EQ(renderer->material()->color(), (engine::Color{0.2f, 0.4f, 0.9f, 1.f}));
    EXPECT_FALSE(renderer->material()->lit());
    EXPECT_TRUE(renderer->material()->transparent());
    EXPECT_EQ(renderer->color(), (engine::Color{1.f, 0.5f, 0.5f, 1.f}));

    // Instantiate copies the components but not the material: both renderers point at one
    // Material. A change made to that material would show on both objects, which is why a
    // different look for one of them is made by giving its renderer another material.
    engine::Object& copy = world().Instantiate(*doc);
    EXPECT_EQ(copy.GetComponent<MeshShape>()->size(), shape->size());
    EXPECT_EQ(copy.GetComponent<engine::Renderer>()->material(), renderer->material()) << "materials are shared";

    // The dead look is a material swap on one renderer; the other keeps its own.
    copy.GetComponent<engine::Renderer>()->SetMaterial(engine::Resources::Load<engine::Material>("materials/Dead"));
    EXPECT_EQ(renderer->material()->resourcePath(), "materials/Doctor");
    EXPECT_EQ(copy.GetComponent<engine::Renderer>()->material()->resourcePath(), "materials/Dead");
}

// AddJson returns false when it meets mistakes, yet keeps what it could read, so Load still
// produces the object. A field with a bad value stays at its default: Box for the shape and null
// for the material.
TEST_F(LooksTest, MistakesInLooksNameTheObjectAndField) {
    engine::testing::SceneBuilder b(world(), "Ward");
    EXPECT_FALSE(b.AddJson(R"({"objects": [
      {"id": "bed", "name": "Bed", "components": [
        {"type": "engine.MeshShape", "fields": {"shape": "Pyramid"}},
        {"type": "engine.Renderer", "fields": {"material": {"asset": "materials/Nowhere"}}}]}
    ]})"));
    auto errors = log().Messages(engine::LogType::Error);
    // One error per mistake, in the order the components are written, so the indices below tell
    // the shape's error from the material's.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("'Bed'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("shape"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Pyramid"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("material"), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("materials/Nowhere"), std::string::npos) << errors[1];
    b.Load();
    engine::Object* bed = world().Find("Bed");
    ASSERT_NE(bed, nullptr) << "the rest of the object loads";
    EXPECT_EQ(bed->GetComponent<MeshShape>()->shape(), PrimitiveType::Box) << "the default is kept";
    EXPECT_EQ(bed->GetComponent<engine::Renderer>()->material(), nullptr);
}

// Lines starting with o, usemtl and s are accepted and add no geometry. Negative face indices
// count back from the latest vertex: five positions exist when the last face is read, so -5, -4
// and -1 mean the first, the second and the fifth.
TEST(ObjMeshTest, ReadsPolygonsNormalsAndTextureCoordinates) {
    Mesh m;
    std::string error;
    ASSERT_TRUE(m.ReadObj("# a unit square and a triangle\n"
                          "o square\nv 0 0 0\nv 1 0 0\nv 1 0 1\nv 0 0 1\n"
                          "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 2 0\n"
                          "usemtl floor\ns off\n"
                          "f 1/1/1 2/2/1 3/3/1 4/4/1\n"
                          "v 0 1 0\nf -5 -4 -1\n",
                          error))
        << error;
    // The square's four corners give two triangles, so indices 0 to 5 belong to it and 6 to 8 to
    // the last face.
    EXPECT_EQ(m.triangleCount(), 3) << "a quad splits in two, plus the triangle";
    EXPECT_EQ(m.boundsMin(), glm::vec3(0.f));
    // The square reaches 1 in x and z; the y of 1 comes from the triangle's tip.
    EXPECT_EQ(m.boundsMax(), glm::vec3(1.f));
    // The square shares its corners; its normal is made unit length.
    EXPECT_EQ(m.vertices()[0].normal, glm::vec3(0.f, 1.f, 0.f));
    EXPECT_EQ(m.vertices()[2].uv, glm::vec2(1.f, 1.f));
    // The triangle had no normals: it gets its face's, on corners of its own.
    const auto& idx = m.indices();
    glm::vec3 n = m.vertices()[idx[6]].normal;
    // The sign depends on the winding of the corners, so only the axis is checked.
    EXPECT_NEAR(std::abs(n.z), 1.f, 1e-6f) << "the triangle lies in the XY plane";
    EXPECT_EQ(m.vertices()[idx[6]].position, glm::vec3(0.f));
    EXPECT_EQ(m.vertices()[idx[8]].position, glm::vec3(0.f, 1.f, 0.f));
    // Four corners for the square and three for the triangle. The triangle reuses two of the
    // square's positions, but a vertex carries one normal, so those corners cannot be shared.
    EXPECT_EQ(m.vertices().size(), 7u);
}

// Each text breaks one rule, and the expected error is a piece of the full message. Lines count
// from 1, and so do OBJ indices: corner 0 is refused just like corner 4 of three vertices. The
// normal case fails because its faces name normal 1 while the text defines no normals.
TEST(ObjMeshTest, MalformedFilesSayWhereAndLeaveTheMeshEmpty) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {
        {"short vertex", "v 1 2\n", "line 1: 'v' needs three numbers"},
        {"not a number", "v 0 0 0\nv 1 x 0\n", "line 2: 'v' needs three numbers"},
        {"two corners", "v 0 0 0\nv 1 0 0\nf 1 2\n", "line 3: a face needs at least three corners"},
        {"index past the end", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 4\n", "line 4: face corner '4' points past"},
        {"zero index", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 0 1 2\n", "line 4: face corner '0' points past"},
        {"normal past the end", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1//1 2//1 3//1\n", "points past"},
        {"garbage corner", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 a\n", "line 4: 'a' is not a face corner"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh m;
        std::string error;
        // A good triangle is read first, so the empty check below proves that a failed read also
        // clears what the mesh held before.
        ASSERT_TRUE(m.ReadObj("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", error));
        EXPECT_FALSE(m.ReadObj(c.text, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(m.empty()) << "a failed read leaves nothing half-read";
    }
}

// A mesh asset is a JSON file naming an OBJ file. When the geometry is missing or malformed, Load
// still returns the asset, so callers get an empty mesh and one logged error instead of null.
TEST_F(LooksTest, MeshAssetsReadTheirFileAndReportAMissingOne) {
    Write("meshes/tri.obj", "v 0 0 0\nv 2 0 0\nv 0 3 0\nf 1 2 3\n");
    Write("meshes/Tri.json", R"({"type": "engine.Mesh", "fields": {"file": "meshes/tri.obj"}})");
    Write("meshes/Lost.json", R"({"type": "engine.Mesh", "fields": {"file": "meshes/lost.obj"}})");
    Write("meshes/Bad.json", R"({"type": "engine.Mesh", "fields": {"file": "meshes/bad.obj"}})");
    Write("meshes/bad.obj", "v 0 0\n");
    Mesh* tri = engine::Resources::Load<Mesh>("meshes/Tri");
    ASSERT_NE(tri, nullptr);
    EXPECT_EQ(tri->triangleCount(), 1);
    EXPECT_EQ(tri->boundsMax(), glm::vec3(2.f, 3.f, 0.f));
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);

    Mesh* lost = engine::Resources::Load<Mesh>("meshes/Lost");
    ASSERT_NE(lost, nullptr) << "the asset loads; it just has nothing to draw";
    EXPECT_TRUE(lost->empty());
    EXPECT_EQ(log().Count(engine::LogType::Error, "Mesh 'meshes/Lost': 'meshes/lost.obj': the file could not be read"), 1);
    Mesh* bad = engine::Resources::Load<Mesh>("meshes/Bad");
    ASSERT_NE(bad, nullptr);
    // The reader's own message, with its line number, follows the names of the asset and the file.
    EXPECT_EQ(log().Count(engine::LogType::Error, "Mesh 'meshes/Bad': 'meshes/bad.obj': line 1"), 1);
}

// The unit box is centred on the origin with sides of 1, so a shape's size can be used directly as
// its scale. Plane is flat in y and faces +Y; Quad is flat in z and faces -Z.
TEST(PrimitiveMeshTest, EveryShapeFitsTheUnitBoxWithOutwardNormals) {
    struct Case {
        PrimitiveType type;
        glm::vec3 min, max;
    } cases[] = {
        {PrimitiveType::Box, glm::vec3(-0.5f), glm::vec3(0.5f)},
        {PrimitiveType::Sphere, glm::vec3(-0.5f), glm::vec3(0.5f)},
        {PrimitiveType::Capsule, glm::vec3(-0.5f), glm::vec3(0.5f)},
        {PrimitiveType::Cylinder, glm::vec3(-0.5f), glm::vec3(0.5f)},
        {PrimitiveType::Plane, {-0.5f, 0.f, -0.5f}, {0.5f, 0.f, 0.5f}},
        {PrimitiveType::Quad, {-0.5f, -0.5f, 0.f}, {0.5f, 0.5f, 0.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        const Mesh& m = PrimitiveMesh::Get(c.type);
        ASSERT_GT(m.triangleCount(), 0);
        // Comparing addresses shows that Get hands out the same mesh on a second call.
        EXPECT_EQ(&m, &PrimitiveMesh::Get(c.type)) << "built once";
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(m.boundsMin()[a], c.min[a], 1e-5f);
            EXPECT_NEAR(m.boundsMax()[a], c.max[a], 1e-5f);
        }
        // An index past the vertices would make the drawing code read outside the array, and the
        // loop stops at the first one.
        for (auto i : m.indices()) ASSERT_LT(i, m.vertices().size());
        for (const auto& v : m.vertices()) {
            EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
            // Outward: away from the centre (flat shapes: their one facing).
            if (c.type == PrimitiveType::Plane) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
            else if (c.type == PrimitiveType::Quad) EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
            else EXPECT_GE(glm::dot(v.normal, v.position), -1e-5f);
        }
    }
}

// Scaling one fixed capsule would squash its caps into ellipsoids. Capsule therefore takes the
// final width and height and returns a unit mesh whose caps become round once it is stretched to
// that size.
TEST(PrimitiveMeshTest, ACapsuleKeepsRoundCapsAtAnySize) {
    struct Case {
        float width, height;
    } cases[] = {{0.6f, 1.8f}, {1.f, 1.f}, {0.5f, 4.f}, {2.f, 1.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const Mesh& unit = PrimitiveMesh::Capsule(c.width, c.height);
        const float r = c.width * 0.5f;
        // For 0.6 by 1.8 the radius is 0.3 and this is 0.6. For 2 by 1 the difference is negative;
        // the floor of 0 keeps the bounds given to clamp in order, which it requires.
        const float body = std::max(0.f, c.height * 0.5f - r);  // half the straight part
        float top = -1e9f;
        for (const auto& v : unit.vertices()) {
            glm::vec3 p = v.position * glm::vec3(c.width, c.height, c.width);
            top = std::max(top, p.y);
            // Every point lies on the swept sphere around the core segment.
            float y = std::clamp(p.y, -body, body);
            // The distance to the nearest point of the capsule's core: at y = 0.9 the nearest core
            // height is 0.6, leaving 0.3, the radius.
            float dist = glm::length(p - glm::vec3(0, y, 0));
            // A capsule wider than it is high has no room for round caps, so for 2 by 1 only the
            // height is checked. The 2% margin allows for rounding and facets.
            if (c.height >= c.width) {
                EXPECT_NEAR(dist, r, r * 0.02f) << "at " << p.y;
            }
        }
        EXPECT_NEAR(top, c.height * 0.5f, 1e-4f) << "end to end it is as high as asked";
    }
}

// Size and offset are applied first, then the object's scale, rotation and position. In y the
// offset 0.25 and the half height 0.25 give a range from 0 to 0.5.
TEST_F(LooksTest, ShapeBoundsFollowTheObjectOffsetAndSize) {
    engine::Object& o = Make("Desk");
    o.transform().SetPosition({10, 0, 0});
    o.transform().SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
    o.transform().SetLocalScale({2, 1, 1});
    auto& shape = o.AddComponent<MeshShape>();
    shape.SetSize({1, 0.5f, 3});
    shape.SetOffset({0, 0.25f, 1});
    glm::vec3 lo, hi;
    shape.WorldBounds(lo, hi);
    // Local box x in [-0.5, 0.5] times scale 2, z in [-0.5, 2.5]; a quarter turn about Y maps
    // local x to world -z and local z to world x.
    const glm::vec3 wantLo(9.5f, 0.f, -1.f), wantHi(12.5f, 0.5f, 1.f);
    // The rotation goes through a quaternion, so the results are compared with a tolerance.
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(lo[a], wantLo[a], 1e-4f) << "axis " << a;
        EXPECT_NEAR(hi[a], wantHi[a], 1e-4f) << "axis " << a;
    }
    EXPECT_TRUE(shape.castsShadow());
    shape.SetShape(PrimitiveType::Plane);
    EXPECT_FALSE(shape.castsShadow()) << "flat shapes cast none";
}

}  // namespace
