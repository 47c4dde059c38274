/*
 * Feeds scene files to engine::SceneLoader and compares the objects, components and error lines
 * that come out. One test reads a correct file with each kind of link in it, and another plants
 * one mistake at a time and expects a single error with the rest of the scene intact. The same
 * broken text is also built through the parsed-document route, whose messages must equal those of
 * the file route. Files that cannot be read as a scene at all must give null and leave the list of
 * loaded scenes as it was.
 */
#include <gtest/gtest.h>

#include "SceneProbes.h"
#include "engine/core/MathUtil.h"

namespace scenetest {
namespace {

class SceneFileTest : public SceneFixture {
protected:
    // Writes the text under the content folder and loads the path that Write returns, so a test
    // sees the loader work from a real file. Pass r to get the error list as well; without it the
    // errors can be seen in the log alone.
    engine::Scene* Load(const std::string& rel, const std::string& text, engine::SceneLoader::Result* r = nullptr) {
        return engine::SceneLoader::LoadFile(world(), Write(rel, text), -1, r);
    }
    // Looks at the roots and their direct children, no deeper, and returns the first match or
    // null. That is enough for the parent cycle case, where Door ends up a root with Lamp below
    // it, but a grandchild would not be found.
    static Object* Named(engine::Scene& s, const std::string& name) {
        for (Object* root : s.GetRootObjects()) {
            if (root->name() == name) return root;
            for (auto* c : root->transform().children())
                if (c->object().name() == name) return &c->object();
        }
        return nullptr;
    }
};

TEST_F(SceneFileTest, ReadsObjectsHierarchyTransformsComponentsAndReferences) {
    Write("resources/text/notes.txt", "hello");
    Write("resources/templates/Pill.json",
          R"({"template": true, "objects": [{"id": "p", "name": "Pill", "components": [{"type": "Target"}]}]})");
    // Bed comes first yet names room as its parent and refers to lamp, so neither parents nor
    // references may depend on file order. Layers are given once by name and once by number, and
    // types by both their full and their short name.
    auto* scene = Load("scenes/Ward.json", R"({"objects": [
      {"id": "bed", "name": "Bed", "parent": "room", "layer": "Floor", "tag": "Bed",
       "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
       "components": [{"type": "tests.scene.Target", "enabled": false,
                       "fields": {"count": 4, "speed": 2.5, "label": "bed", "other": {"ref": "room"},
                                  "peer": {"ref": "lamp"}, "text": {"asset": "text/notes"},
                                  "template": {"asset": "templates/Pill"}}}]},
      {"id": "room", "name": "Room", "layer": 8, "components": [{"type": "TestRect", "fields": {"pivot": [0, 1]}}]},
      {"id": "lamp", "name": "Lamp", "parent": "room", "active": false, "components": [{"type": "Target"}]}
    ]})");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name(), "Ward");
    EXPECT_EQ(log().Count(engine::LogType::Error), 0) << (log().Entries().empty() ? "" : log().Entries()[0].message);
    // Bed and lamp both hang under room, which leaves room as the one root.
    ASSERT_EQ(scene->rootCount(), 1);
    Object& room = *scene->GetRootObjects()[0];
    ASSERT_EQ(room.transform().childCount(), 2);
    Object& bed = *Named(*scene, "Bed");
    Object& lamp = *Named(*scene, "Lamp");
    EXPECT_EQ(&bed.transform().parent()->object(), &room);
    // The cast succeeds only if the object's transform is itself the TestRect, not a plain
    // transform with a TestRect added beside it.
    auto* rect = dynamic_cast<TestRect*>(&room.transform());
    ASSERT_NE(rect, nullptr) << "a Transform-derived component replaces the transform";
    EXPECT_EQ(rect->pivot, glm::vec2(0, 1));
    EXPECT_EQ(&bed.transform().parent()->object(), &room) << "children follow the replaced transform";
    // The name "Floor" and the number 8 must land on the same layer.
    EXPECT_EQ(bed.layer(), 8);
    EXPECT_EQ(room.layer(), 8);
    EXPECT_EQ(bed.tag(), "Bed");
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_EQ(bed.transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(bed.transform().localScale(), glm::vec3(2, 2, 2));
    // Rotations are compared by the dot product of two unit quaternions, which is 1 when they are
    // equal. The tolerance is needed because the Euler conversion works in floats.
    EXPECT_TRUE(engine::Mathf::Approximately(glm::dot(bed.transform().localRotation(), engine::Mathf::Euler(0, 90, 0)), 1.f));
    Target* t = bed.GetComponent<Target>();
    ASSERT_NE(t, nullptr);
    // The enabled flag sits next to "fields" in the file, not inside it, and is applied to the
    // component itself.
    EXPECT_FALSE(t->enabled());
    EXPECT_EQ(t->count, 4);
    EXPECT_FLOAT_EQ(t->speed, 2.5f);
    EXPECT_EQ(t->label, "bed");
    EXPECT_EQ(t->other.Get(), &room);
    EXPECT_EQ(t->peer.Get(), lamp.GetComponent<Target>()) << "a ref without a component picks the field's type";
    ASSERT_TRUE(t->text);
    EXPECT_EQ(t->text->text(), "hello");
    // The file's key is "template" while the member is templateObject, so the name registered for
    // a field can differ from the C++ one.
    ASSERT_TRUE(t->templateObject);
    EXPECT_EQ(t->templateObject->name(), "Pill");
    // The reference leads to the shared template, not to a copy placed in the loaded scene.
    EXPECT_EQ(t->templateObject->scene(), &world().TemplateScene());
}

// One mistake per case; each must give exactly one error naming the file, the object and the
// field, keep the default of what was wrong, and load the rest.
TEST_F(SceneFileTest, EachMistakeIsOneErrorNamingFileObjectAndField) {
    // The door text is pasted into the middle of Door's JSON object, so it must leave that object
    // open at its end. It may also close Door and begin another object, as the duplicate id case
    // does.
    struct Case {
        const char* name;
        const char* door;      // the Door object's members after "id"/"name"
        const char* expected;  // the error, after "<file>: "
        int doorTargets;       // Target components on Door afterwards
    };
    // Each entry also sets label to "ok" on a Target of Door, so the checks below can tell that a
    // good field survived next to the bad part. In the duplicate id case Twin takes the id "lamp"
    // first, so the error names Lamp, the later of the two, and Lamp is still loaded.
    const std::vector<Case> cases = {
        {"unknown type", R"("components": [{"type": "NoSuchThing"}, {"type": "Target", "fields": {"label": "ok"}}])",
         "object 'Door': field 'components[0].type': unknown type 'NoSuchThing'", 1},
        {"unknown field", R"("components": [{"type": "Target", "fields": {"nope": 1, "label": "ok"}}])",
         "object 'Door': field 'Target.nope': no such field", 1},
        {"wrong kind", R"("components": [{"type": "Target", "fields": {"count": "three", "label": "ok"}}])",
         "object 'Door': field 'Target.count': expected a whole number, found a string", 1},
        {"dangling ref", R"("components": [{"type": "Target", "fields": {"other": {"ref": "ghost"}, "label": "ok"}}])",
         "object 'Door': field 'Target.other': no object with id 'ghost'", 1},
        {"wrong component in a ref",
         R"("components": [{"type": "Target", "fields": {"peer": {"ref": "lamp", "component": "Recorder"}, "label": "ok"}}])",
         "object 'Door': field 'Target.peer': object 'lamp' has no Recorder component", 1},
        {"missing method",
         R"("components": [{"type": "Target", "fields": {"label": "ok", "onClick": [{"target": {"ref": "lamp", "component": "Target"}, "method": "Nope"}]}}])",
         "object 'Door': field 'Target.onClick[0]': no method 'Nope' on tests.scene.Target", 1},
        {"action target without a ref",
         R"("components": [{"type": "Target", "fields": {"label": "ok", "onClick": [{"target": {}, "method": "Add"}]}}])",
         "object 'Door': field 'Target.onClick[0]': expected {\"ref\": \"<object id>\"}, found no \"ref\"", 1},
        {"wrong argument kind",
         R"("components": [{"type": "Target", "fields": {"label": "ok", "onClick": [{"target": {"ref": "lamp", "component": "Target"}, "method": "Add", "arg": "two"}]}}])",
         "object 'Door': field 'Target.onClick[0]': method 'Add' takes a whole number, found a string", 1},
        {"unknown layer", R"("layer": "Roof", "components": [{"type": "Target", "fields": {"label": "ok"}}])",
         "object 'Door': field 'layer': unknown layer 'Roof'", 1},
        {"unknown tag", R"("tag": "Nope", "components": [{"type": "Target", "fields": {"label": "ok"}}])",
         "object 'Door': field 'tag': unknown tag 'Nope'", 1},
        {"missing parent", R"("parent": "attic", "components": [{"type": "Target", "fields": {"label": "ok"}}])",
         "object 'Door': field 'parent': no object with id 'attic' to be the parent", 1},
        {"duplicate id", R"("components": [{"type": "Target", "fields": {"label": "ok"}}]}, {"id": "lamp", "name": "Twin")",
         "object 'Lamp': field 'id': duplicate id 'lamp'", 1},
        {"parent cycle", R"("parent": "lamp", "components": [{"type": "Target", "fields": {"label": "ok"}}])",
         "object 'Door': field 'parent': parent 'lamp' would make a parent cycle", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log().Clear();
        // A cycle needs both ends: Door names lamp in its case text, and Lamp has to name door
        // here. In the other cases Lamp stays a root.
        const std::string lampParent = std::string(c.name) == "parent cycle" ? R"("parent": "door", )" : "";
        // Door is written first and Lamp second, so every reference to lamp in the cases points
        // forward in the file.
        const std::string text = R"({"objects": [{"id": "door", "name": "Door", )" + std::string(c.door) +
                                 R"(}, {"id": "lamp", "name": "Lamp", )" + lampParent +
                                 R"("components": [{"type": "Target"}]}]})";
        engine::SceneLoader::Result result;
        auto* scene = Load("scenes/Broken.json", text, &result);
        ASSERT_NE(scene, nullptr);
        auto errors = log().Messages(engine::LogType::Error);
        // An assert, not an expect, because errors[0] is read right after it.
        ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
        EXPECT_NE(errors[0].find("Broken.json: " + std::string(c.expected)), std::string::npos) << errors[0];
        // The caller's result and the log must carry the same messages, so code that shows
        // result.errors misses nothing.
        EXPECT_EQ(result.errors, errors);
        Object* door = Named(*scene, "Door");
        ASSERT_NE(door, nullptr);
        EXPECT_NE(Named(*scene, "Lamp"), nullptr) << "the rest loads";
        auto targets = door->GetComponents<Target>();
        // Also an assert: the checks below index targets[0], which needs at least one Target on
        // Door.
        ASSERT_EQ(static_cast<int>(targets.size()), c.doorTargets);
        EXPECT_EQ(targets[0]->label, "ok") << "good fields beside the bad one are read";
        // One set of default checks serves the whole table. No case gives Door a valid count,
        // reference, click entry, layer or tag, so whichever one is wrong must read as if it had
        // not been set.
        EXPECT_EQ(targets[0]->count, 0) << "a bad field keeps its default";
        EXPECT_FALSE(targets[0]->other);
        EXPECT_EQ(targets[0]->onClick.GetPersistentEventCount(), 0);
        EXPECT_EQ(door->layer(), 0);
        EXPECT_EQ(door->tag(), "Untagged");
        // Takes the scene out again so that loaded scenes do not pile up from case to case.
        world().UnloadNow(*scene);

        // Scene files are read from the tape; templates and test scenes from nlohmann's tree. Both
        // word each mistake the same.
        const std::string label = engine::SceneLoader::DisplayPath(Write("scenes/Broken.json", text));
        auto doc = engine::SceneLoader::ParseDocument(text, label);
        ASSERT_TRUE(doc);
        engine::Scene& viaTree = world().CreateScene("BrokenTree", {}, -1);
        // The vectors are compared whole, so wording, number and order of the errors must agree
        // between the two readers.
        EXPECT_EQ(engine::SceneLoader::Build(world(), viaTree, *doc, label).errors, result.errors);
        world().UnloadNow(viaTree);
    }
}

TEST_F(SceneFileTest, AFileTheTapeTurnsDownLoadsThroughTheFullReader) {
    // Nesting deeper than the tape's cap, in a field nothing reads: nlohmann still takes it.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    engine::SceneLoader::Result result;
    auto* scene = Load("scenes/Deep.json", R"({"objects": [{"id": "door", "name": "Door", "components": [
        {"type": "Target", "fields": {"label": "deep"}}]}, {"id": "lamp", "name": "Lamp"}], "template": )" + deep + "}",
                       &result);
    ASSERT_NE(scene, nullptr);
    Object* door = Named(*scene, "Door");
    ASSERT_NE(door, nullptr);
    ASSERT_NE(door->GetComponent<Target>(), nullptr);
    EXPECT_EQ(door->GetComponent<Target>()->label, "deep");
    EXPECT_NE(Named(*scene, "Lamp"), nullptr);
    // Falling back to the other reader is not a mistake in the file, so it must not show up as an
    // error. The message after it is evaluated only on failure, when the list has a first entry.
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
}

TEST_F(SceneFileTest, NotJsonOrNoObjectsFailsWholeWithOneError) {
    // The first text is cut off and fails to parse. The other two are valid JSON of the wrong
    // shape, an array and an object without "objects", and share one message.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\"objects\": [", "not a scene file: the text is not JSON"},
        {"[1, 2]", "not a scene file: expected an object with an \"objects\" array"},
        {"{\"things\": []}", "not a scene file: expected an object with an \"objects\" array"},
    };
    // Counted before the first attempt, so the check at the end would notice an empty or
    // half-built scene left behind by any of the failures.
    const auto before = world().LoadedScenes().size();
    for (auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        log().Clear();
        EXPECT_EQ(Load("scenes/Bad.json", text), nullptr);
        auto errors = log().Messages(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Bad.json: " + expected), std::string::npos) << errors[0];
    }
    log().Clear();
    // This path is never written. A missing file gets its own message, apart from the one for text
    // that is not JSON.
    EXPECT_EQ(engine::SceneLoader::LoadFile(world(), (content / "scenes/Missing.json").string()), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error, "Missing.json: the scene file is missing"), 1);
    EXPECT_EQ(world().LoadedScenes().size(), before);
}

}  // namespace
}  // namespace scenetest
