/*
 * Turns the registered canvases into sorted draw lists and answers hit tests from them. Update
 * walks each active root canvas top-down through Pass and sorts the resulting batches back to
 * front; the raycasts read those batches in reverse. All of it shares one CanvasState, so hits use
 * the geometry of the last pass, not of changes made since. Registering a canvas also hooks the
 * pass and the event routing into the current world.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiScreen.h"

namespace engine::ui {
namespace {

struct Registered {
    Ref<Canvas> canvas;
    int sequence;
};

struct CanvasState {
    std::vector<Registered> canvases;
    std::vector<Registered> walking;  // this frame's copy of canvases, kept for its storage
    int nextSequence = 1;
    std::vector<CanvasBatch> batches;  // kept between frames so their item lists keep their storage
    std::size_t used = 0;
    int elements = 0;
    int drivenWorld = 0;
};

Static<CanvasState> g_state;
CanvasState& TheState() { return g_state.Get(); }

// Canvas group effects inherited down the walk, passed by value so that one subtree's groups do
// not leak into its siblings.
struct GroupState {
    float alpha = 1.f;
    bool blocks = true;
};

bool Alive(const Behaviour* b) { return b && b->isActiveAndEnabled(); }

// Builds translation * rotation * scale directly: each rotated axis column is scaled, then the
// position fills the last column.
glm::mat4 LocalMatrix(const Transform& t) {
    glm::quat q = t.localRotation();
    glm::mat4 m = (q == glm::quat(1.f, 0.f, 0.f, 0.f)) ? glm::mat4(1.f) : glm::mat4_cast(q);
    glm::vec3 sc = t.localScale();
    m[0] *= sc.x;
    m[1] *= sc.y;
    m[2] *= sc.z;
    m[3] = glm::vec4(t.localPosition(), 1.f);
    return m;
}

glm::vec3 Corner(const glm::mat4& m, float x, float y) { return glm::vec3(m[3] + m[0] * x + m[1] * y); }

template <class T>
bool Stale(const Ref<T>& r) {
    // A Ref that was never set is a valid "no such part" answer; only one that was set and now
    // reads null shows that its component has gone.
    return r.WasSet() && !r.Get();
}

class Pass {
public:
    explicit Pass(CanvasState& s) : _s(s) {}

    void Root(Canvas& canvas, int sequence) {
        RectTransform& rt = canvas.rectTransform();
        bool world = canvas.renderMode() == RenderMode::WorldSpace;
        if (!world) {
            glm::vec2 screen = UiScreen::size();
            float scale = canvas.scaleFactor();
            if (auto* scaler = canvas.GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
                scale = scaler->ScaleFor(screen);
                canvas.SetScaleFactor(scale);
            }
            // With both anchors at zero and a centred pivot, a position of half the screen centres
            // the rect. A 1920x1080 screen at scale 2 gives size 960x540 at (960, 540), and
            // scaling by 2 about the pivot then covers the screen.
            if (rt.anchorMin() != glm::vec2(0.f) || rt.anchorMax() != glm::vec2(0.f)) rt.SetAnchors({0, 0}, {0, 0});
            if (rt.pivot() != glm::vec2(0.5f)) rt.SetPivot({0.5f, 0.5f});
            glm::vec2 size = screen / scale;
            if (rt.sizeDelta() != size) rt.SetSizeDelta(size);
            if (rt.anchoredPosition() != screen * 0.5f) rt.SetAnchoredPosition(screen * 0.5f);
            if (rt.localScale() != glm::vec3(scale)) rt.SetLocalScale(glm::vec3(scale));
        }
        NewBatch(canvas, canvas.sortingOrder(), sequence, world);
        Rect parentRect = rt.ParentRect();
        glm::mat4 parentWorld = rt.parent() ? rt.parent()->localToWorldMatrix() : glm::mat4(1.f);
        Walk(rt, parentRect, parentWorld, GroupState{}, false, Rect{}, _s.used - 1, true);
    }

private:
    void NewBatch(Canvas& canvas, int order, int sequence, bool world) {
        if (_s.used == _s.batches.size()) _s.batches.emplace_back();
        CanvasBatch& b = _s.batches[_s.used++];
        b.items.clear();
        b.canvas = &canvas;
        b.sortingOrder = order;
        b.sequence = sequence;
        b.worldSpace = world;
    }

    // Visits an element, then its children. Group state, clip and batch index are copies, so what
    // an element changes reaches only its own subtree. Its graphic is listed before the children
    // are walked, so within a batch it lies behind theirs.
    void Walk(RectTransform& rt, const Rect& parentRect, const glm::mat4& parentWorld, GroupState gs, bool clipped,
              Rect clip, std::size_t batch, bool isRoot) {
        RectTransform::Slots& slots = CanvasSystem::SlotsOf(rt);
        if (!isRoot) {
            if (Canvas* c = slots.canvas.Get()) {
                if (!c->enabled()) return;
                if (c->overrideSorting()) {
                    CanvasBatch& parentBatch = _s.batches[batch];
                    // The sequence and world flag are copied as arguments before NewBatch can grow
                    // the vector and move parentBatch. Sharing the root's sequence makes equal
                    // sorting orders tie, and the sort then keeps the nested batch after the one
                    // it was opened from.
                    NewBatch(*c, c->sortingOrder(), parentBatch.sequence, parentBatch.worldSpace);
                    batch = _s.used - 1;
                }
            }
        }
        ++_s.elements;
        // The fitter may resize the element, so it has to run before RectIn yields the rect that
        // the mask, graphic and children use.
        if (auto* fitter = slots.fitter.Get(); Alive(fitter)) fitter->Fit();
        rt.SyncIn(parentRect);
        const Rect r = rt.RectIn(parentRect);
        const glm::mat4 world = parentWorld * LocalMatrix(rt);

        if (auto* g = slots.group.Get(); Alive(g)) {
            // Starting afresh drops what the groups above contributed; this group's own values
            // still apply. Inherited alpha 0.5 and own alpha 0.8 give 0.4, or 0.8 when the parents
            // are ignored.
            if (g->ignoreParentGroups()) gs = GroupState{};
            gs.alpha *= g->alpha();
            gs.blocks = gs.blocks && g->blocksRaycasts();
        }
        if (auto* m = slots.mask.Get(); Alive(m)) {
            glm::vec4 p = m->padding();
            glm::vec3 a = Corner(world, r.xMin() + p.x, r.yMin() + p.y);
            glm::vec3 b = Corner(world, r.xMax() - p.z, r.yMax() - p.w);
            // A negative scale can swap the two corners, so the box is rebuilt from their minimum
            // and maximum. The clip is set before the graphic is listed, so a mask also clips the
            // graphic on its own object.
            Rect mine = Rect::MinMax(glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a), glm::vec2(b)));
            clip = clipped ? clip.Intersect(mine) : mine;
            clipped = true;
        }
        if (auto* graphic = slots.graphic.Get(); Alive(graphic)) {
            DrawItem item;
            item.graphic = graphic;
            item.corners[0] = Corner(world, r.xMin(), r.yMin());
            item.corners[1] = Corner(world, r.xMin(), r.yMax());
            item.corners[2] = Corner(world, r.xMax(), r.yMax());
            item.corners[3] = Corner(world, r.xMax(), r.yMin());
            item.color = graphic->color();
            item.color.a *= gs.alpha;
            item.groupAlpha = gs.alpha;
            item.clipped = clipped;
            item.clip = clip;
            item.raycast = graphic->raycastTarget() && gs.blocks;
            _s.batches[batch].items.push_back(item);
        }
        if (auto* lg = slots.layoutGroup.Get(); Alive(lg)) lg->SetLayout();
        const TypeInfo* rectType = TypeOf<RectTransform>();
        for (Transform* child : rt.children()) {
            // The child's own flag is enough, since an inactive ancestor has already ended the
            // walk higher up.
            if (!child->object().activeSelf()) continue;
            // The registered type is a cheaper test than a dynamic cast on this hot path.
            auto* crt = rectType ? (child->Type() == rectType ? static_cast<RectTransform*>(child) : nullptr)
                                 : dynamic_cast<RectTransform*>(child);
            if (crt) Walk(*crt, r, world, gs, clipped, clip, batch, false);
        }
    }

    CanvasState& _s;
};

// The point is inside when the cross products with the four sides do not differ in sign, so either
// winding works and edges count as inside. For a square from (0, 0) to (2, 2), the point (1, 1)
// gives -2 on each side, while (3, 1) gives both signs.
bool InQuad(const glm::vec3 c[4], glm::vec2 p) {
    // A quad squashed flat (scaled to zero on an axis) covers nothing, though every point passes the sides' test.
    float twiceArea = 0.f;
    for (int i = 0; i < 4; ++i) twiceArea += c[i].x * c[(i + 1) % 4].y - c[(i + 1) % 4].x * c[i].y;
    if (std::abs(twiceArea) < 1e-6f) return false;
    bool pos = false, neg = false;
    for (int i = 0; i < 4; ++i) {
        glm::vec2 a(c[i]), b(c[(i + 1) % 4]);
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross > 0.f) pos = true;
        if (cross < 0.f) neg = true;
        if (pos && neg) return false;
    }
    return true;
}

}  // namespace

void CanvasSystem::Register(Canvas& canvas) {
    EnsureDriven();
    auto& s = TheState();
    // Registering twice adds nothing and keeps the sequence. A canvas that was unregistered gets a
    // new, higher sequence when it returns, and so comes out on top among equal sorting orders.
    for (auto& r : s.canvases)
        if (r.canvas.Get() == &canvas) return;
    s.canvases.push_back({Ref<Canvas>(canvas), s.nextSequence++});
}

void CanvasSystem::Unregister(Canvas& canvas) {
    std::erase_if(TheState().canvases, [&](const Registered& r) { return !r.canvas || r.canvas.Get() == &canvas; });
}

// Rescans the components only when their number changed or a cached part no longer resolves. Each
// component fills at most one slot, and the first of a kind wins.
RectTransform::Slots& CanvasSystem::SlotsOf(const RectTransform& rt) {
    RectTransform::Slots& s = rt._slots;
    const auto& comps = rt.object().components();
    bool stale = s.componentCount != comps.size() || Stale(s.graphic) || Stale(s.canvas) || Stale(s.group) ||
                 Stale(s.mask) || Stale(s.layoutGroup) || Stale(s.layoutElement) || Stale(s.fitter);
    if (!stale) return s;
    s = RectTransform::Slots{};
    for (const auto& c : comps) {
        if (c->IsDestroying()) continue;
        Component* p = c.get();
        if (auto* x = dynamic_cast<Graphic*>(p); x && !s.graphic) s.graphic.Reset(x);
        else if (auto* x = dynamic_cast<Canvas*>(p); x && !s.canvas) s.canvas.Reset(x);
        else if (auto* x = dynamic_cast<CanvasGroup*>(p); x && !s.group) s.group.Reset(x);
        else if (auto* x = dynamic_cast<RectMask2D*>(p); x && !s.mask) s.mask.Reset(x);
        else if (auto* x = dynamic_cast<LayoutGroup*>(p); x && !s.layoutGroup) s.layoutGroup.Reset(x);
        else if (auto* x = dynamic_cast<LayoutElement*>(p); x && !s.layoutElement) s.layoutElement.Reset(x);
        else if (auto* x = dynamic_cast<ContentSizeFitter*>(p); x && !s.fitter) s.fitter.Reset(x);
    }
    // Components being destroyed are counted although they were skipped, so the number differs
    // once they are removed and the scan runs again.
    s.componentCount = comps.size();
    return s;
}

void CanvasSystem::Update() {
    auto& s = TheState();
    s.used = 0;
    s.elements = 0;
    std::erase_if(s.canvases, [](const Registered& r) { return !r.canvas; });
    s.walking.assign(s.canvases.begin(), s.canvases.end());  // layout callbacks may add or drop canvases
    Pass pass(s);
    for (auto& r : s.walking) {
        Canvas* c = r.canvas.Get();
        // Tested at its turn, because laying out an earlier canvas may have destroyed or disabled
        // this one. Nested canvases are left to the walk of their root.
        if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        pass.Root(*c, r.sequence);
    }
    // Drops batches left from an earlier, longer pass, which would otherwise still be drawn and
    // hit.
    s.batches.resize(s.used);
    // Few batches: an insertion sort keeps equal ones in order without the buffer a stable sort allocates.
    auto before = [](const CanvasBatch& a, const CanvasBatch& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.sequence < b.sequence;
    };
    for (std::size_t i = 1; i < s.batches.size(); ++i)
        for (std::size_t j = i; j > 0 && before(s.batches[j], s.batches[j - 1]); --j) std::swap(s.batches[j], s.batches[j - 1]);
    s.walking.clear();
}

const std::vector<CanvasBatch>& CanvasSystem::Batches() { return TheState().batches; }
int CanvasSystem::elementCount() { return TheState().elements; }

std::vector<RaycastResult> CanvasSystem::RaycastAll(glm::vec2 p) {
    std::vector<RaycastResult> out;
    auto& batches = TheState().batches;
    // Batches and their items are stored back to front, so reading both in reverse yields the
    // topmost hit first.
    for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
        if (b->worldSpace) continue;
        for (auto it = b->items.rbegin(); it != b->items.rend(); ++it) {
            if (!it->raycast) continue;
            if (it->clipped && !it->clip.Contains(p)) continue;
            if (!InQuad(it->corners, p)) continue;
            // The lists can be older than the scene, so graphics destroyed or disabled since the
            // pass are filtered out here.
            Graphic* g = it->graphic.Get();
            if (!g || !g->isActiveAndEnabled()) continue;
            out.push_back({&g->object(), g, b->sortingOrder});
        }
    }
    return out;
}

RaycastResult CanvasSystem::Raycast(glm::vec2 p) {
    auto all = RaycastAll(p);
    return all.empty() ? RaycastResult{} : all.front();
}

void CanvasSystem::EnsureDriven() {
    World* w = World::Current();
    if (!w) return;
    Input::EnsureLatched();  // input latches first, so routing sees this frame's pointers
    auto& s = TheState();
    int id = w->AppHost().InstanceId();
    if (s.drivenWorld == id) return;
    s.drivenWorld = id;
    w->AddSystem(Phase::Input, [] {
        // The layout runs first, so pointer events are routed against this frame's lists rather
        // than the previous frame's.
        CanvasSystem::Update();
        EventSystem::ProcessFrame();
    });
}

}  // namespace engine::ui
