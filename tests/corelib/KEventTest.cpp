/*
 * Checks an event bus on which handlers are kept by event name and number of parameters, with one
 * global dispatcher and one for each source object that uses its own. A dispatch works on the
 * handler list as it was when requested, converts each argument to the handler's parameter type
 * and logs a handler's failure as a warning before going on. A dispatch made while the same
 * dispatcher is busy is put off until the next frame, so those results appear only after a step.
 * Recorded calls give the order, and event names are cleared or varied so that cases don't meet
 * each other's handlers.
 */
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "CorelibFixture.h"
#include "corelib/core/KEvent.h"
#include "corelib/core/KEventExtension.h"

namespace {

using corelib_test::CorelibWorld;
using nx::corelib::IKEventSource;
using nx::corelib::KEvent;
using nx::corelib::KEventExtension;
using Strings = std::vector<std::string>;
// Names a handler by its parameter types alone; H<> is one that takes no arguments.
template <class... A>
using H = engine::Delegate<void(A...)>;

// The game's events: names and parameters.
constexpr const char* ER_UPGRADE = "ErUpgrade";
constexpr const char* ROOM_UPGRADE = "RoomUpgrade";
constexpr const char* UPDATE_STAR = "UpdateStar";
constexpr const char* ON_ENTER_UPGRADE_ROOM_PLAYER = "OnEnterUpgradeRoomPlayer";
constexpr const char* ON_ENTER_UPGRADE_ROOM_NURSE = "OnEnterUpgradeRoomNurse";
constexpr const char* ON_LEAVE_UPGRADE_ROOM_PLAYER = "OnLeaveUpgradeRoomPlayer";
constexpr const char* ON_SPAWN_STAFF = "OnSpawnStaff";
constexpr const char* ON_LEVEL_SCENE_LOADED = "OnLevelSceneLoaded";
constexpr const char* KVIEW_SHOW = "KView.Show";

// Stands for a view manager: a scene component with a dispatcher of its own.
class Source : public engine::Behaviour, public IKEventSource {
    // The interface stands beside the component base, so a pointer to it can hold another address
    // than the component itself. The argument test below has to allow for that.
    ENGINE_TYPE(Source, engine::Behaviour, "tests.corelib.Source")
};

// A room and its emergency subclass, as "RoomUpgrade" carries them.
class Room : public engine::Behaviour {
    ENGINE_TYPE(Room, engine::Behaviour, "tests.corelib.Room")
};
class EmergencyRoom : public Room {
    ENGINE_TYPE(EmergencyRoom, Room, "tests.corelib.EmergencyRoom")
};
// Plain classes, outside the scene.
struct Shape {
    // A virtual member makes the type polymorphic. Even so, a Shape pointer is not narrowed to
    // Circle on dispatch, as a scene object would be.
    virtual ~Shape() = default;
};
struct Circle : Shape {};

class KEventTest : public CorelibWorld {};

TEST_F(KEventTest, HandlersRunInOrderOfLastAdd) {
    // The same two delegates serve all cases, since adding again and removing both depend on the
    // bus recognising a handler it already holds.
    H<> a = Rec("A"), b = Rec("B");
    struct Case {
        const char* name;
        std::vector<std::pair<char, H<>>> ops;  // '+' add, '-' remove
        Strings expected;
    };
    const std::vector<Case> cases = {
        {"added twice runs once", {{'+', a}, {'+', a}}, {"A"}},
        {"re-adding moves to the end", {{'+', a}, {'+', b}, {'+', a}}, {"B", "A"}},
        {"removal", {{'+', a}, {'+', b}, {'-', a}}, {"B"}},
        {"removing what is not held", {{'-', a}, {'+', b}, {'-', a}}, {"B"}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& [op, h] : c.ops) {
            if (op == '+') KEvent::AddListener("E", h);
            else KEvent::RemoveListener("E", h);
        }
        KEvent::Dispatch("E");
        EXPECT_EQ(Take(), c.expected);
        // The bus outlives the case, so leftover handlers would run in the next one.
        KEvent::Global().Clear("E");
    }
}

// Four handlers share one event name without conflict because they take none, one, two and three
// parameters. Each dispatch reaches only the handler whose count equals its number of arguments,
// and the log stays quiet about the others.
TEST_F(KEventTest, EachParameterCountIsItsOwnSlot) {
    KEvent::AddListener(UPDATE_STAR, Rec("0"));
    KEvent::AddListener(UPDATE_STAR, H<int>([&](int a) { calls.push_back("1:" + std::to_string(a)); }));
    KEvent::AddListener(UPDATE_STAR, H<engine::Transform*, int>([&](engine::Transform* t, int n) {
                            calls.push_back("2:" + t->name() + "," + std::to_string(n));
                        }));
    KEvent::AddListener(UPDATE_STAR, H<int, int, std::string>([&](int a, int b, std::string c) {
                            calls.push_back("3:" + std::to_string(a + b) + c);
                        }));
    engine::Transform& room = Make("Room").transform();
    KEvent::Dispatch(UPDATE_STAR, &room, 3);
    KEvent::Dispatch(UPDATE_STAR);
    KEvent::Dispatch(UPDATE_STAR, 7);
    // The first two numbers are added, 1 + 2 = 3, and the literal arrives as a string, giving
    // "3:3x".
    KEvent::Dispatch(UPDATE_STAR, 1, 2, "x");
    EXPECT_EQ(Take(), (Strings{"2:Room,3", "0", "1:7", "3:3x"}));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(KEventTest, HandlerRemovedDuringDispatchStillRunsInThatDispatch) {
    H<> later = Rec("later");
    KEvent::AddListener("E", H<>([&] {
                            calls.push_back("first");
                            // The removal changes the stored list but not the one this dispatch is
                            // walking. The second dispatch shows that it did take effect.
                            KEvent::RemoveListener("E", later);
                        }));
    KEvent::AddListener("E", later);
    KEvent::Dispatch("E");
    KEvent::Dispatch("E");
    EXPECT_EQ(Take(), (Strings{"first", "later", "first"}));
}

TEST_F(KEventTest, NestedDispatchIsDeferredWithTheListItHadThen) {
    KEvent::AddListener("X", H<>([&] {
                            calls.push_back("x");
                            // This runs while the global dispatcher is busy with X, so Y is stored
                            // together with its argument, and the handler of X finishes before any
                            // handler of Y starts.
                            KEvent::Dispatch("Y", 5);
                            calls.push_back("x end");
                        }));
    KEvent::AddListener("Y", H<int>([&](int v) { calls.push_back("y" + std::to_string(v)); }));
    KEvent::Dispatch("X");
    // Added after the request: not part of the deferred dispatch.
    KEvent::AddListener("Y", H<int>([&](int) { calls.push_back("late y"); }));
    EXPECT_EQ(Take(), (Strings{"x", "x end"}));
    EXPECT_EQ(KEvent::Global().delayCount(), 1);

    const Strings warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    std::smatch m;
    // The captured number identifies the postponed dispatch. It is not fixed in advance, so the
    // test takes it from the warning and expects it again in the message logged on delivery.
    ASSERT_TRUE(std::regex_match(warnings[0], m, std::regex(R"(\[KEvent\] Nested event dispatching (\d+) --> delaying: 0)")));
    const std::string tag = m[1];

    // The postponed dispatch is delivered by the frame's pump. The handler added late stays out,
    // because the list was taken at the time of the request.
    Step();
    EXPECT_EQ(Take(), (Strings{"y5"}));
    EXPECT_EQ(KEvent::Global().delayCount(), 0);
    EXPECT_EQ(log().Messages(engine::LogType::Log), (Strings{"Callback --> " + tag + " :: 0"}));
}

TEST_F(KEventTest, NestingIsJudgedPerDispatcher) {
    auto& source = Make("View").AddComponent<Source>();
    KEventExtension::AddListener(source, "Shown", Rec("source"));
    KEvent::AddListener("G", H<>([&] {
                            calls.push_back("global");
                            // The global dispatcher is busy, but the source's own one is idle, so
                            // this runs at once and without the nesting warning.
                            KEventExtension::Dispatch(source, "Shown");
                        }));
    KEvent::Dispatch("G");
    EXPECT_EQ(Take(), (Strings{"global", "source"}));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(KEventTest, FailingHandlerIsLoggedAndTheOthersStillRun) {
    KEvent::AddListener("E", H<>([] { throw std::runtime_error("handler failed"); }));
    KEvent::AddListener("E", Rec("second"));
    KEvent::AddListener("E", Rec("third"));
    KEvent::Dispatch("E");
    EXPECT_EQ(Take(), (Strings{"second", "third"}));
    EXPECT_EQ(Warnings(), (Strings{"handler failed"}));
    // The busy mark must be released even though a handler threw; otherwise later dispatches would
    // be taken for nested ones and put off.
    EXPECT_FALSE(KEvent::Global().dispatching());

    // An argument of another type than the handler takes fails that handler the same way.
    log().Clear();
    KEvent::AddListener(ON_SPAWN_STAFF, H<int>([&](int) { calls.push_back("spawn"); }));
    // The count of one matches, so the handler is found, but a string can't become an int. The
    // handler is skipped and the warning names the argument by its position, counted from 1.
    KEvent::Dispatch(ON_SPAWN_STAFF, std::string("1"));
    EXPECT_TRUE(Take().empty());
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings()[0].find("event argument 1"), std::string::npos) << Warnings()[0];
}

TEST_F(KEventTest, ArgumentsMatchParametersOfTheirTypeOrOfABaseClass) {
    auto& er = Make("ER").AddComponent<EmergencyRoom>();
    auto& ward = Make("Ward").AddComponent<Room>();
    auto& view = Make("View").AddComponent<Source>();
    Circle circle;
    // Turns an address into a name, so that the expected results show which object arrived and
    // whether a null came through as null.
    const auto seen = [&](const void* p) { calls.push_back(p == nullptr ? "null" : p == &er ? "ER" : p == &ward ? "Ward" : p == &view ? "View" : p == &circle ? "circle" : "?"); };
    struct Case {
        const char* name;
        std::function<void(const std::string& event)> listenAndDispatch;
        Strings expected;  // empty: the handler is refused the argument, with one warning
    };
    const std::vector<Case> cases = {
        {"subclass to its base", [&](const std::string& e) {
             KEvent::AddListener(e, H<Room*>([&](Room* r) { seen(r); }));
             KEvent::Dispatch(e, &er);
         }, {"ER"}},
        {"the class itself", [&](const std::string& e) {
             KEvent::AddListener(e, H<Room*>([&](Room* r) { seen(r); }));
             KEvent::Dispatch(e, &ward);
         }, {"Ward"}},
        {"an object passed as its base, to a handler of its own class", [&](const std::string& e) {
             KEvent::AddListener(e, H<EmergencyRoom*>([&](EmergencyRoom* r) { seen(r); }));
             // The declared type is only the base, but the object really is an EmergencyRoom. For
             // scene objects the actual class decides, so the handler gets it.
             KEvent::Dispatch(e, static_cast<Room*>(&er));
         }, {"ER"}},
        {"a base object to a subclass handler", [&](const std::string& e) {
             KEvent::AddListener(e, H<EmergencyRoom*>([&](EmergencyRoom* r) { seen(r); }));
             // Here the object is no more than a Room, so the narrower handler is refused.
             KEvent::Dispatch(e, &ward);
         }, {}},
        {"to an interface it has", [&](const std::string& e) {
             // The pointer is cast back to Source before it is compared, as the interface part may
             // lie at another address.
             KEvent::AddListener(e, H<IKEventSource*>([&](IKEventSource* s) { seen(dynamic_cast<Source*>(s)); }));
             KEvent::Dispatch(e, &view);
         }, {"View"}},
        {"to the root of the scene objects", [&](const std::string& e) {
             KEvent::AddListener(e, H<const engine::Component*>([&](const engine::Component* c) { seen(c); }));
             KEvent::Dispatch(e, &er);
         }, {"ER"}},
        {"to an unrelated class", [&](const std::string& e) {
             KEvent::AddListener(e, H<engine::Transform*>([&](engine::Transform* t) { seen(t); }));
             KEvent::Dispatch(e, &er);
         }, {}},
        {"a read-only object to a handler that may change it", [&](const std::string& e) {
             KEvent::AddListener(e, H<Room*>([&](Room* r) { seen(r); }));
             // Passing it on would drop the const, so it is refused although the class itself
             // would fit.
             KEvent::Dispatch(e, static_cast<const EmergencyRoom*>(&er));
         }, {}},
        {"a null subclass pointer", [&](const std::string& e) {
             KEvent::AddListener(e, H<Room*>([&](Room* r) { seen(r); }));
             // A null has no object to inspect, so its declared type decides: a subclass pointer
             // is accepted for its base and arrives as null.
             KEvent::Dispatch(e, static_cast<EmergencyRoom*>(nullptr));
         }, {"null"}},
        {"a plain subclass to its base", [&](const std::string& e) {
             KEvent::AddListener(e, H<const Shape*>([&](const Shape* sh) { seen(sh); }));
             KEvent::Dispatch(e, &circle);
         }, {"circle"}},
        {"a plain base to a subclass handler", [&](const std::string& e) {
             KEvent::AddListener(e, H<Circle*>([&](Circle* c) { seen(c); }));
             // The object really is a Circle, but for plain classes the declared type decides,
             // unlike the scene object passed as its base above.
             KEvent::Dispatch(e, static_cast<Shape*>(&circle));
         }, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        log().Clear();
        // Each case gets an event name of its own. Under a shared one, the first handler's
        // parameter type would occupy the slot and a different type would be refused with an
        // exception.
        c.listenAndDispatch("Case" + std::to_string(i));
        EXPECT_EQ(Take(), c.expected);
        EXPECT_EQ(Warnings().size(), c.expected.empty() ? 1u : 0u);
        if (c.expected.empty() && !Warnings().empty()) {
            EXPECT_NE(Warnings()[0].find("event argument 1"), std::string::npos) << Warnings()[0];
        }
    }
}

TEST_F(KEventTest, AnotherSignatureInAnOccupiedSlotIsRefused) {
    KEvent::AddListener("E", H<int>([](int) {}));
    // A slot takes its parameter types from the handler already in it. A mismatch throws when the
    // handler is added, whereas a wrong argument at dispatch is only a warning.
    EXPECT_THROW(KEvent::AddListener("E", H<float>([](float) {})), std::invalid_argument);
}

TEST_F(KEventTest, SourceDispatchersAreCreatedOnUseAndDroppedWithTheirSource) {
    auto& source = Make("View").AddComponent<Source>();
    // Passing false asks for the dispatcher without creating it, so the lookup doesn't disturb
    // what the test measures.
    EXPECT_EQ(KEvent::Get(source, false), nullptr);
    // Removing from a source that has no dispatcher still creates one, but adds no entry for the
    // event name, as the checks below show.
    KEventExtension::RemoveListener(source, "Nothing", Rec("x"));
    ASSERT_NE(KEvent::Get(source, false), nullptr);
    EXPECT_EQ(KEvent::SourceCount(), 1u);
    EXPECT_EQ(KEvent::Get(source, false)->Get("Nothing", false), nullptr);

    world().Destroy(source.object());
    Step();
    // A dispatcher doesn't outlive its source, so the count returns to zero without an explicit
    // removal.
    EXPECT_EQ(KEvent::SourceCount(), 0u);
}

TEST_F(KEventTest, HandlerOfDestroyedTargetIsSkipped) {
    auto& l = Make("L").AddComponent<corelib_test::Listener>();
    KEvent::AddListener(ER_UPGRADE, H<>::Bind(&l, &corelib_test::Listener::Hit));
    KEvent::Dispatch(ER_UPGRADE);
    world().Destroy(l.object());
    Step();
    KEvent::Dispatch(ER_UPGRADE);
    // The single hit comes from the first dispatch. It is read from the shared total because the
    // listener no longer exists.
    EXPECT_EQ(corelib_test::Listener::totalHits, 1);
}

TEST_F(KEventTest, TheGamesEvents) {
    auto& room = Make("Room").AddComponent<corelib_test::Listener>();
    struct Case {
        const char* name;
        std::function<void()> listenAndDispatch;
        Strings expected;
    };
    // Listens and dispatches with the argument types each event is meant to carry, so a signature
    // that doesn't fit shows as a missing call or a warning. The names differ from case to case,
    // so handlers left on the global bus don't interfere.
    const std::vector<Case> cases = {
        {ER_UPGRADE, [&] { KEvent::AddListener(ER_UPGRADE, Rec("OnErUpgrade")); KEvent::Dispatch(ER_UPGRADE); }, {"OnErUpgrade"}},
        {ROOM_UPGRADE,
         [&] {
             // The handler takes the object's exact class, and the dispatch below passes its
             // address, so no conversion is involved.
             KEvent::AddListener(ROOM_UPGRADE, H<corelib_test::Listener*>([&](corelib_test::Listener* r) {
                                     calls.push_back("Show " + r->name());
                                 }));
             KEvent::Dispatch(ROOM_UPGRADE, &room);
         },
         {"Show Room"}},
        {UPDATE_STAR,
         [&] {
             KEvent::AddListener(UPDATE_STAR, H<engine::Transform*, int>([&](engine::Transform* t, int n) {
                                     calls.push_back("OnStarUpdate " + t->name() + " " + std::to_string(n));
                                 }));
             KEvent::Dispatch(UPDATE_STAR, &room.transform(), 5);
         },
         {"OnStarUpdate Room 5"}},
        {ON_ENTER_UPGRADE_ROOM_PLAYER,
         [&] { KEvent::AddListener(ON_ENTER_UPGRADE_ROOM_PLAYER, Rec("ShowViewPlayer")); KEvent::Dispatch(ON_ENTER_UPGRADE_ROOM_PLAYER); },
         {"ShowViewPlayer"}},
        {ON_ENTER_UPGRADE_ROOM_NURSE,
         [&] { KEvent::AddListener(ON_ENTER_UPGRADE_ROOM_NURSE, Rec("ShowViewStaff")); KEvent::Dispatch(ON_ENTER_UPGRADE_ROOM_NURSE); },
         {"ShowViewStaff"}},
        {ON_LEAVE_UPGRADE_ROOM_PLAYER,
         [&] { KEvent::AddListener(ON_LEAVE_UPGRADE_ROOM_PLAYER, Rec("HideView")); KEvent::Dispatch(ON_LEAVE_UPGRADE_ROOM_PLAYER); },
         {"HideView"}},
        {ON_SPAWN_STAFF,
         [&] {
             KEvent::AddListener(ON_SPAWN_STAFF, H<int>([&](int n) { calls.push_back("OnSpawnStaff " + std::to_string(n)); }));
             KEvent::Dispatch(ON_SPAWN_STAFF, 1);
         },
         {"OnSpawnStaff 1"}},
        {ON_LEVEL_SCENE_LOADED,
         [&] { KEvent::AddListener(ON_LEVEL_SCENE_LOADED, Rec("OnSceneLoaded")); KEvent::Dispatch(ON_LEVEL_SCENE_LOADED); },
         {"OnSceneLoaded"}},
        {KVIEW_SHOW,
         [&] {
             auto& view = Make("KView").AddComponent<Source>();
             KEventExtension::AddListener(view, KVIEW_SHOW, H<std::string, std::string>([&](std::string l, std::string v) {
                                              calls.push_back(l + "/" + v);
                                          }));
             // The two literals are matched to the handler's string parameters, so callers need
             // not build strings themselves.
             KEventExtension::Dispatch(view, KVIEW_SHOW, "POPUP", "Settings");
             KEvent::Dispatch(KVIEW_SHOW, "MAIN", "Map");  // the global bus has no such listener
         },
         {"POPUP/Settings"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.listenAndDispatch();
        EXPECT_EQ(Take(), c.expected);
    }
    // Checked once for all cases: even the dispatch that found no listener leaves no warning.
    EXPECT_TRUE(Warnings().empty());
}

}  // namespace
