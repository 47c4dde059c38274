/*
 * Checks how KView shows, hides, stacks, reuses and destroys views on its layers, and how a
 * KViewButton reaches the right KView. The fixture prepares view templates and layer parents, and
 * MakeView combines them into a KView with three layers of different rules. The templates carry a
 * ProbeView that reports its callbacks through a static pointer into the fixture's trace, so a
 * test can compare the whole sequence caused by one call. Stack reads the logical state of a layer
 * and Containers the objects really placed under it.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "CorelibFixture.h"
#include "corelib/core/KApi.h"
#include "corelib/core/KEventExtension.h"
#include "corelib/view/KView.h"
#include "corelib/view/KViewBase.h"
#include "corelib/view/KViewButton.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace {

using corelib_test::CorelibWorld;
using nx::corelib::KView;
using nx::corelib::KViewAlias;
using nx::corelib::KViewButton;
using nx::corelib::KViewContext;
using nx::corelib::KViewInfo;
using nx::corelib::KViewLayer;
using Strings = std::vector<std::string>;

// A view that writes every callback into one trace, with the view id and whether
// currentContext was its own context at that moment.
class ProbeView : public nx::corelib::KViewBase {
    ENGINE_TYPE(ProbeView, nx::corelib::KViewBase, "tests.corelib.ProbeView")
public:
    // The flag is set on a template and read on the instance made from it, so it is declared as a
    // reflected field. The trace pointer needs no such entry, being static.
    static void Reflect(engine::TypeBuilder<ProbeView>& t) { t.Field("throwOnBeforeShow", &ProbeView::throwOnBeforeShow); }
    void Init(const std::shared_ptr<KViewContext>& ctx) override {
        // Hands the context to the base class first; Note later compares its _context with the
        // current one.
        KViewBase::Init(ctx);
        if (trace) trace->push_back("Init " + object().name());  // not a transition: no context pushed
    }
    void OnBeforeShow() override {
        // Noted before the throw, so the step appears in the trace even when the callback fails.
        Note("BeforeShow");
        if (throwOnBeforeShow) throw std::runtime_error("view failed");
    }
    void OnAfterShow() override { Note("AfterShow"); }
    void OnBeforeHide() override { Note("BeforeHide"); }
    void OnAfterHide() override { Note("AfterHide"); }

    bool throwOnBeforeShow = false;
    // Static because KView makes the instances itself and a test has no chance to hand each one a
    // pointer. While it is null the callbacks record nothing.
    static inline Strings* trace = nullptr;

private:
    void Note(const std::string& step) {
        const bool own = KView::currentContext().get() == _context.get();
        // A wrong context changes the text of the entry, so any comparison of a full trace also
        // checks the context of each step.
        if (trace) trace->push_back(step + " " + object().name() + (own ? "" : " (foreign context)"));
    }
};

class KViewTest : public CorelibWorld {
protected:
    void SetUp() override {
        CorelibWorld::SetUp();
        engine::TypeRegistry::Register<ProbeView>();
        ProbeView::trace = &trace;
        canvas = &Make("Canvas");
        canvas->UseTransform<engine::ui::RectTransform>();
        for (const char* id : {"MAIN", "POPUP", "SYSTEM"}) {
            engine::Object& o = Make(std::string("Layer ") + id, canvas);
            layerParents.push_back(&o.UseTransform<engine::ui::RectTransform>());
        }
        // The order counts: MakeView assigns layers by position, so Home and Shop go to MAIN, PopA
        // and PopB to POPUP, and Toast to SYSTEM.
        for (const char* v : {"Home", "Shop", "PopA", "PopB", "Toast"}) Template(v);
    }
    void TearDown() override {
        // Cleared before the world is torn down, so that callbacks during teardown write nothing
        // and the pointer does not outlive the trace it points to.
        ProbeView::trace = nullptr;
        CorelibWorld::TearDown();
    }

    engine::Object& Template(const std::string& name) {
        // Lives in the template scene, apart from the objects a test sees, and serves as the model
        // from which KView makes its instances.
        engine::Object& t = world().CreateObject(name, &world().TemplateScene());
        t.AddComponent<ProbeView>();
        templates.push_back(&t);
        return t;
    }

    // A KView with MAIN (no stack, not empty), POPUP (stack, empty) and SYSTEM (duplicates),
    // set up before it wakes.
    KView& MakeView(bool asDefault = true, const std::string& kViewId = {}, const std::string& initView = {}) {
        engine::Object& o = Make("KView");
        // Kept inactive while the fields are filled: the default flag is settled and initViewId is
        // shown on waking, and the latter needs the layers and view infos in place.
        o.SetActive(false);
        KView& v = o.AddComponent<KView>();
        v.useAsDefault = asDefault;
        v.kViewId = kViewId;
        v.initViewId = initView;
        v.viewLayers = {Layer("MAIN", 0, false, false, false), Layer("POPUP", 1, true, true, false),
                        Layer("SYSTEM", 2, true, true, true)};
        // Layer index for each template, in the order in which SetUp creates them.
        const int layerOf[] = {0, 0, 1, 1, 2};
        for (std::size_t i = 0; i < templates.size(); ++i) {
            KViewInfo info;
            info.viewId = templates[i]->name();
            info.viewTemplate.Reset(templates[i]);
            // A template that a test adds after the first five falls on layer 0, MAIN, and does
            // not read past the table.
            info.layerIndex = i < 5 ? layerOf[i] : 0;
            v.viewInfos.push_back(info);
        }
        o.SetActive(true);
        return v;
    }
    KViewLayer Layer(const char* id, int parent, bool allowEmpty, bool allowStack, bool allowDuplicated) {
        KViewLayer l;
        l.id = id;
        l.parent.Reset(layerParents[static_cast<std::size_t>(parent)]);
        l.allowEmpty = allowEmpty;
        l.allowStack = allowStack;
        l.allowDuplicated = allowDuplicated;
        return l;
    }
    // Lists the visible views of a layer from the oldest to the newest, so the last id is the one
    // on top.
    static Strings Stack(const KView& v, int layer) {
        Strings ids;
        for (const auto& c : v.viewLayers[static_cast<std::size_t>(layer)].stack) ids.push_back(c->viewId());
        return ids;
    }
    Strings Containers(int layer) const {
        Strings names;
        // The order of the children is also the order of drawing, with the last child in front.
        for (const engine::Transform* c : layerParents[static_cast<std::size_t>(layer)]->children())
            names.push_back(c->object().name());
        return names;
    }
    // Writes the show event into the same trace as the callbacks, which makes its place between
    // them testable. Tests that do not call this see callbacks only.
    void ListenShows(KView& v) {
        nx::corelib::KEventExtension::AddListener(
            v, KView::EVENT_SHOW,
            engine::Delegate<void(std::string, std::string)>([this](std::string layer, std::string view) {
                trace.push_back("event " + layer + " " + view);
            }));
    }

    Strings trace;
    engine::Object* canvas = nullptr;
    std::vector<engine::ui::RectTransform*> layerParents;
    std::vector<engine::Object*> templates;
};

TEST_F(KViewTest, GotoShowsOnTheViewsLayerAndHidesTheLastOneWithEventsInOrder) {
    KView& v = MakeView();
    ListenShows(v);
    KView::Goto("Home");
    // The event falls between the two show callbacks, after BeforeShow and before AfterShow.
    EXPECT_EQ(trace, (Strings{"Init Home", "BeforeShow Home", "event MAIN Home", "AfterShow Home"}));
    EXPECT_EQ(Containers(0), (Strings{"[Container] Home"}));
    auto* holder = dynamic_cast<engine::ui::RectTransform*>(layerParents[0]->GetChild(0));
    ASSERT_NE(holder, nullptr);
    // Anchors from 0 to 1 with a size delta of 0 make the container fill its parent whatever the
    // parent's size.
    EXPECT_EQ(holder->anchorMin(), glm::vec2(0.f, 0.f));
    EXPECT_EQ(holder->anchorMax(), glm::vec2(1.f, 1.f));
    EXPECT_EQ(holder->sizeDelta(), glm::vec2(0.f, 0.f));
    ASSERT_EQ(holder->childCount(), 1);
    EXPECT_EQ(holder->GetChild(0)->object().name(), "Home");

    trace.clear();
    KView::Goto("Shop", std::string("sale"));
    // The old view is fully hidden before the new one is even made. MAIN may not be empty, yet
    // this replacement is allowed and logs no warning.
    EXPECT_EQ(trace, (Strings{"BeforeHide Home", "AfterHide Home", "Init Shop", "BeforeShow Shop", "event MAIN Shop",
                              "AfterShow Shop"}));
    EXPECT_EQ(Stack(v, 0), (Strings{"Shop"}));
    // Contexts stay in the order in which they were made, hidden ones included: Home is at 0 and
    // Shop at 1.
    EXPECT_EQ(std::any_cast<std::string>(v.listContexts[1]->viewData), "sale");
    EXPECT_FALSE(v.listContexts[0]->viewGO->activeSelf());
    EXPECT_EQ(v.listContexts[0]->viewData.has_value(), false);

    // Back to Home: the hidden instance is reused, Init does not run again.
    trace.clear();
    // Remembered before the call, to prove below that the same object comes back and not an equal
    // copy.
    engine::Object* homeObject = v.listContexts[0]->viewGO.Get();
    KView::Goto("Home");
    EXPECT_EQ(trace, (Strings{"BeforeHide Shop", "AfterHide Shop", "BeforeShow Home", "event MAIN Home", "AfterShow Home"}));
    EXPECT_EQ(v.listContexts[0]->viewGO.Get(), homeObject);
    EXPECT_TRUE(homeObject->activeSelf());
    EXPECT_EQ(v.listContexts.size(), 2u);
    EXPECT_EQ(KView::currentContext(), nullptr) << "the context stack is empty outside callbacks";
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(KViewTest, AVisibleViewOnALayerWithoutDuplicatesOnlyTakesTheNewData) {
    KView& v = MakeView();
    ListenShows(v);
    KView::Goto("Home", 1);
    trace.clear();
    // Only the payload differs from the first call, so the data is the one thing that may change:
    // 1 becomes 2 in the same context.
    KView::Goto("Home", 2);
    EXPECT_TRUE(trace.empty()) << "no callbacks, no event";
    EXPECT_EQ(std::any_cast<int>(v.listContexts[0]->viewData), 2);
    EXPECT_EQ(v.listContexts.size(), 1u);
}

TEST_F(KViewTest, ALayerWithDuplicatesMakesASecondInstance) {
    KView& v = MakeView();
    KView::Goto("Toast");
    // SYSTEM allows duplicates, so the visible Toast is left alone and a second context and
    // container are made for the same view id.
    KView::Goto("Toast");
    EXPECT_EQ(Stack(v, 2), (Strings{"Toast", "Toast"}));
    EXPECT_EQ(Containers(2), (Strings{"[Container] Toast", "[Container] Toast"}));
    EXPECT_EQ(v.listContexts.size(), 2u);
}

TEST_F(KViewTest, PopupsReplaceOrStackOverTheView) {
    KView& v = MakeView();
    KView::Goto("Home");
    KView::ShowPopup("PopA");
    // POPUP allows stacking, but a pop-up has to ask for it; without the third argument PopA is
    // hidden before PopB appears.
    KView::ShowPopup("PopB");
    EXPECT_EQ(Stack(v, 1), (Strings{"PopB"})) << "without stack the first pop-up is hidden first";
    EXPECT_EQ(Stack(v, 0), (Strings{"Home"})) << "the view under the pop-up stays";

    // Here the call asks to stack and the layer permits it, so PopB stays visible under PopA.
    KView::ShowPopup("PopA", {}, true);
    EXPECT_EQ(Stack(v, 1), (Strings{"PopB", "PopA"}));
    EXPECT_EQ(Containers(1), (Strings{"[Container] PopB", "[Container] PopA"})) << "the newest is drawn on top";

    // Back: hiding the pop-ups leaves the view.
    KView::HidePopup();
    EXPECT_TRUE(Stack(v, 1).empty());
    EXPECT_EQ(Stack(v, 0), (Strings{"Home"}));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(KViewTest, HidingRulesOfLayersThatMayNotBeEmpty) {
    KView& v = MakeView();
    KView::Goto("Home");
    // Both ways of hiding are refused on MAIN, each with its own message, because they would leave
    // the layer without a view.
    v.HideLayer("MAIN");
    v.HideLastView("MAIN");
    EXPECT_EQ(Stack(v, 0), (Strings{"Home"}));
    EXPECT_EQ(Warnings(), (Strings{"Can not hide layer MAIN: allowEmpty == false!",
                                   "Can not hide last View on layer: MAIN: allowEmpty == false!"}));

    // Two visible views on a stacking layer that may not be empty: the top one goes.
    v.viewLayers[1].allowEmpty = false;
    v.ShowView("PopA");
    // ShowView stacks here without being asked, unlike ShowPopup: PopA and PopB are both visible
    // afterwards.
    v.ShowView("PopB");
    log().Clear();
    v.HideLastView("POPUP");
    EXPECT_EQ(Stack(v, 1), (Strings{"PopA"}));
    // Only PopA is left now, so the same call that just worked is refused.
    v.HideLastView("POPUP");
    EXPECT_EQ(Stack(v, 1), (Strings{"PopA"}));
    // Hiding pop-ups obeys the layer's rule too and logs the message of a whole-layer hide.
    KView::HidePopup();
    EXPECT_EQ(Stack(v, 1), (Strings{"PopA"}));
    EXPECT_EQ(Warnings(), (Strings{"Can not hide last View on layer: POPUP: allowEmpty == false!",
                                   "Can not hide layer POPUP: allowEmpty == false!"}));
}

TEST_F(KViewTest, AnAliasSwitchesEveryLayer) {
    KView& v = MakeView();
    KView::Goto("Toast");
    KView::ShowPopup("PopA");
    // The entries of an alias match the layers by position. A view id shows that view, "-" leaves
    // the layer as it is and an empty string hides what is there. Gameplay therefore puts Home on
    // MAIN, keeps PopA on POPUP and removes Toast from SYSTEM.
    v.aliases = {KViewAlias{"Gameplay", {"Home", "-", ""}}, KViewAlias{"Home", {"Shop", "-", "-"}}};
    KView::Goto("Gameplay");
    EXPECT_EQ(Stack(v, 0), (Strings{"Home"}));
    EXPECT_EQ(Stack(v, 1), (Strings{"PopA"}));
    EXPECT_TRUE(Stack(v, 2).empty());
    // Resolves to the alias Home, whose first entry is Shop; the view called Home is not what
    // appears.
    KView::Goto("Home");
    EXPECT_EQ(Stack(v, 0), (Strings{"Shop"})) << "an alias wins over a view of the same name";
    KView::Goto("Home", {}, std::string("MAIN"));
    EXPECT_EQ(Stack(v, 0), (Strings{"Home"})) << "with a layer the alias is not consulted";
}

TEST_F(KViewTest, CleanUpDestroysHiddenViewsOnlyAndALaterShowMakesThemAnew) {
    KView& v = MakeView();
    KView::Goto("Home");
    KView::Goto("Shop");
    engine::Object* oldHome = v.listContexts[0]->viewGO.Get();
    // A Ref turns false once its object is destroyed, which the plain pointer could not tell.
    engine::Ref<engine::Object> oldHomeRef(oldHome);
    KView::CleanUp();
    // Destruction takes effect at the end of a frame, so the checks need one step.
    Step();
    EXPECT_FALSE(oldHomeRef) << "the hidden view object is destroyed";
    EXPECT_EQ(Containers(0), (Strings{"[Container] Shop"}));
    // The context goes together with the object, so Shop moves from index 1 to 0.
    ASSERT_EQ(v.listContexts.size(), 1u);
    EXPECT_EQ(v.listContexts[0]->viewId(), "Shop");

    trace.clear();
    KView::Goto("Home");
    EXPECT_EQ(trace.front(), "BeforeHide Shop");
    // A reused instance would skip Init, as the first test shows, so this entry proves that a new
    // one was created.
    EXPECT_NE(std::find(trace.begin(), trace.end(), "Init Home"), trace.end()) << "made anew";
}

TEST_F(KViewTest, MisuseWarnsAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(KView&)> call;
        std::string warning;
    };
    // An optional layer that holds an empty string is still looked up and not found; it does not
    // count as leaving the layer out. The last case pops a context outside any callback, when the
    // context stack is empty, so it cannot be the one on top.
    const std::vector<Case> cases = {
        {"unknown view", [](KView&) { KView::Goto("Nowhere"); }, "View not found <Nowhere"},
        {"unknown layer", [](KView&) { KView::Goto("Home", {}, std::string("HUD")); }, "Layer not found <HUD"},
        {"empty layer id", [](KView&) { KView::Goto("Home", {}, std::string()); }, "Layer not found <"},
        {"no layer", [](KView& v) { v.ShowViewOnLayer(nullptr, "Home", {}); }, "Layer should not be null!"},
        {"pop out of order", [](KView& v) { KView::PopContext(v.listContexts.front()); },
         "Something wrong! Popping context out of order!"},
    };
    KView& v = MakeView();
    // One KView serves all the cases. Most of them name Home, so a view shown by mistake would
    // replace Shop and be noticed.
    KView::Goto("Shop");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log().Clear();
        c.call(v);
        EXPECT_EQ(Warnings(), (Strings{c.warning}));
        EXPECT_EQ(Stack(v, 0), (Strings{"Shop"}));
    }
}

TEST_F(KViewTest, AThrowingCallbackIsLoggedAndTheShowGoesOn) {
    // Set on the template before anything is shown, since the instance takes its value from there.
    templates[0]->GetComponent<ProbeView>()->throwOnBeforeShow = true;
    KView& v = MakeView();
    KView::Goto("Home");
    EXPECT_EQ(Warnings(), (Strings{"view failed"}));
    EXPECT_EQ(Stack(v, 0), (Strings{"Home"}));
    // Has no event entry because this test does not call ListenShows. AfterShow is still reached
    // after the exception.
    EXPECT_EQ(trace, (Strings{"Init Home", "BeforeShow Home", "AfterShow Home"})) << "callbacks ran with their own context";
    EXPECT_EQ(KView::currentContext(), nullptr);
}

TEST_F(KViewTest, TheDefaultInstanceIsTheFirstAndIsForgottenOnceDestroyed) {
    KView& first = MakeView(true, "", "Home");
    EXPECT_EQ(Stack(first, 0), (Strings{"Home"})) << "initViewId is shown on wake";
    KView& second = MakeView(true);
    // The later instance loses its flag and the first keeps its role, so there is one default at a
    // time.
    EXPECT_FALSE(second.useAsDefault);
    EXPECT_EQ(KView::defaultInstance(), &first);
    EXPECT_EQ(Warnings(), (Strings{"Multiple KView instances enabled <useAsDefault>!"}));

    world().Destroy(first.object());
    Step();
    log().Clear();
    KView::Goto("Shop");
    KView::ShowPopup("PopA");
    KView::HidePopup();
    KView::CleanUp();
    EXPECT_FALSE(KView::HasDefaultInstance());
    // Five calls have been made since the log was cleared, HasDefaultInstance included, and the
    // count is five.
    EXPECT_EQ(log().Count(engine::LogType::Warning, "KView's default instance not found!"), 5);
    EXPECT_TRUE(Stack(second, 0).empty()) << "the other instance is not the default";
}

TEST_F(KViewTest, KViewIdsRegisterOnStartAndLeaveOnDestroy) {
    KView& a = MakeView(false, "shop");
    // Ids are registered on start, which needs a step; without it a would not yet hold the id when
    // b is made.
    Step();
    KView& b = MakeView(false, "shop");
    Step();
    EXPECT_EQ(KView::GetKViewById("shop"), &a);
    EXPECT_EQ(Warnings(), (Strings{"Duplicated kViewId: shop"}));
    world().Destroy(a.object());
    Step();
    // The rejected duplicate does not inherit the id when its first holder is gone.
    EXPECT_EQ(KView::GetKViewById("shop"), nullptr);
    (void)b;
}

TEST_F(KViewTest, AViewButtonPlaysTheClickAndShowsThroughItsKView) {
    Strings sounds;
    // Records the sound ids that the button asks for. It refers to the local sounds, so it is only
    // usable within this test.
    KApi::RegisterCommand("PlaySFX", KApi::Command([&sounds](const KApi::Args& args) -> std::any {
                              sounds.push_back(std::any_cast<std::string>(args.at("id")));
                              return {};
                          }));
    KView& def = MakeView(true);
    KView& named = MakeView(false, "side");
    // Lets the id "side" register before the first click looks for it.
    Step();

    struct Case {
        const char* name;
        std::string kViewId, viewId, layerId;
        Strings mainOfDefault, mainOfNamed;
        Strings warnings;
        int errors;
    };
    // The rows run in order on the same two views, so the expected stacks carry over. The last two
    // rows still list Home and Shop because a failed click must change neither view. An empty
    // kViewId selects the default instance; an id that nobody holds gives an error and not a
    // warning.
    const std::vector<Case> cases = {
        {"default instance", "", "Home", "MAIN", {"Home"}, {}, {}, 0},
        {"named instance", "side", "Shop", "MAIN", {"Home"}, {"Shop"}, {}, 0},
        {"empty layer id", "", "Shop", "", {"Home"}, {"Shop"}, {"Layer not found <"}, 0},
        {"kViewId of no live view", "gone", "Shop", "MAIN", {"Home"}, {"Shop"}, {}, 1},
    };
    engine::Object& o = Make("Button");
    KViewButton& button = o.AddComponent<KViewButton>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log().Clear();
        sounds.clear();
        button.kViewId = c.kViewId;
        button.viewId = c.viewId;
        button.layerId = c.layerId;
        button.OnClick();
        // The click is heard in each row, even when no view can be shown.
        EXPECT_EQ(sounds, (Strings{"click"}));
        EXPECT_EQ(Stack(def, 0), c.mainOfDefault);
        EXPECT_EQ(Stack(named, 0), c.mainOfNamed);
        EXPECT_EQ(Warnings(), c.warnings);
        EXPECT_EQ(log().Count(engine::LogType::Error), c.errors);
    }
}

TEST_F(KViewTest, FindKViewCopiesTheIdOfTheNearestNonDefaultViewAbove) {
    KView& named = MakeView(false, "side");
    engine::Object& child = Make("Panel", &named.object());
    KViewButton& button = Make("Button", &child).AddComponent<KViewButton>();
    // The search goes up through the parents: Panel has no KView, the object above it does.
    button.FindKView();
    EXPECT_EQ(button.kViewId, "side");

    KView& def = MakeView(true, "main");
    KViewButton& other = Make("Other", &def.object()).AddComponent<KViewButton>();
    other.FindKView();
    // The nearest KView has the id "main" but is the default, so the field stays empty, which
    // already means the default instance.
    EXPECT_EQ(other.kViewId, "");
}

}  // namespace
