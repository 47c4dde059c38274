/*
 * Assembles a full-screen panel from ordinary UI objects: Open makes the persistent root with its
 * canvas, backdrop and two labels, AddButton hangs buttons on that root, and Message finds the
 * message label again by its child name. The object tree is the only state, so the child names and
 * the root passed back in are what tie the calls together.
 */
#include "engine/services/StandInPanel.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::services {

namespace {

// With both anchors equal, `size` is the rectangle's own size around that point; with anchors
// (0,0) and (1,1) and a size of zero, as for the backdrop, the rectangle fills its parent.
ui::RectTransform& Rect(Object& o, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pos, glm::vec2 size) {
    auto& rt = o.UseTransform<ui::RectTransform>();
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return rt;
}

ui::Text& Label(Object& parent, const std::string& name, const std::string& text, int size, glm::vec2 anchor,
                glm::vec2 rectSize) {
    World& w = parent.world();
    Object& o = w.CreateObject(name);
    o.transform().SetParent(&parent.transform(), false);
    Rect(o, anchor, anchor, {0, 0}, rectSize);
    auto& t = o.AddComponent<ui::Text>();
    t.SetText(text);
    t.SetFontSize(size);
    t.SetAlignment(ui::TextAnchor::MiddleCenter);
    t.SetColor(Color::White());
    // Text takes no touches, so a caption lying over its whole button leaves the tap to the
    // button.
    t.SetRaycastTarget(false);
    return t;
}

}  // namespace

Object& StandInPanel::Open(const std::string& name, const std::string& title, const std::string& message) {
    World& w = World::Get();
    Object& root = w.CreateObject(name);
    w.DontDestroyOnLoad(root);
    auto& canvas = root.AddComponent<ui::Canvas>();
    canvas.SetSortingOrder(kSortingOrder);

    Object& backdrop = w.CreateObject("Backdrop");
    backdrop.transform().SetParent(&root.transform(), false);
    Rect(backdrop, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    backdrop.AddComponent<ui::Image>().SetColor({0.08f, 0.08f, 0.1f, 0.96f});

    Label(root, "Title", title, 64, {0.5f, 0.7f}, {900, 160});
    Label(root, "Message", message, 40, {0.5f, 0.55f}, {900, 300});
    return root;
}

ui::Button& StandInPanel::AddButton(Object& panel, const std::string& name, const std::string& caption, int row,
                                    std::function<void()> onClick) {
    World& w = panel.world();
    Object& o = w.CreateObject(name);
    o.transform().SetParent(&panel.transform(), false);
    // Rows climb 180 units from a point at 15% of the panel's height. Buttons are 140 high, so 40
    // units stay free between neighbours; row 2 sits 360 above row 0.
    Rect(o, {0.5f, 0.15f}, {0.5f, 0.15f}, {0, 180.f * static_cast<float>(row)}, {600, 140});
    o.AddComponent<ui::Image>().SetColor({0.25f, 0.45f, 0.85f, 1.f});
    auto& button = o.AddComponent<ui::Button>();
    button.onClick.AddListener(std::move(onClick));
    Label(o, "Caption", caption, 44, {0.5f, 0.5f}, {600, 140});
    return button;
}

ui::Text* StandInPanel::Message(Object& panel) {
    // Null when the panel has no child of this name, or when that child carries no text.
    Object* o = panel.transform().Find("Message") ? &panel.transform().Find("Message")->object() : nullptr;
    return o ? o->GetComponent<ui::Text>() : nullptr;
}

}  // namespace engine::services
