/*
 * Checks how a currency counter turns a changed amount into a rolling label and flying coins, for
 * 32-bit, 64-bit and arbitrarily large amounts. Counter stands in for a game's own counter: Store
 * keeps the amount and raises the change event that the counters listen to. A rise is queued as a
 * gain that the label takes up as it lands, while a fall applies at once. Tests either go through
 * Store or call Refresh directly, then step frames until no gain is left in flight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "sdk/foundation/ui/currency/CurrencyHUD.h"
#include "tests/sdk/ui/CurrencyFixture.h"

namespace hudtest {

// A counter over a stored amount with its change notice, as a game's would be.
template <class Variant, class T>
class Counter : public Variant {
public:
    // Static, so all counters of one type share the amount and the event, as several displays of
    // one currency would. Both outlive a test, so SetUp has to reset them.
    static inline T stored{};
    static inline engine::Event<T> changed;
    static void Store(const T& v) {
        // The amount is set before the notice, so a listener that reads it back gets the new
        // value.
        stored = v;
        changed.Invoke(v);
    }

    void _OnDestroy() override {}
    void _Start() override {}
    void _OnAbsorbParticle() override { ++absorbed; }
    void PlayHaptic() override { ++haptics; }
    void RegistEvent(typename Variant::ValueCallback cb) override { changed.Add(cb); }
    void UnregistEvent(typename Variant::ValueCallback cb) override { changed.Remove(cb); }
    // Keeps the values passed to the display in order, so a test can count updates as well as read
    // the last one.
    void _ApplyValue_ForUI(const T& v) override { shown.push_back(v); }
    T GetCurrencyValue_FromUserData() override { return stored; }

    int absorbed = 0, haptics = 0;
    std::vector<T> shown;
};

class GoldHUD : public Counter<Halvern::UI::CurrencyHUDBase, std::int32_t> {
    ENGINE_TYPE(GoldHUD, Halvern::UI::CurrencyHUDBase, "tests.sdk.GoldHUD")
public:
    static void Reflect(engine::TypeBuilder<GoldHUD>&) {}
};
class GemHUD : public Counter<Halvern::UI::CurrencyHUDBase_Long, std::int64_t> {
    ENGINE_TYPE(GemHUD, Halvern::UI::CurrencyHUDBase_Long, "tests.sdk.GemHUD")
public:
    static void Reflect(engine::TypeBuilder<GemHUD>&) {}
};
class StarHUD : public Counter<Halvern::UI::CurrencyHUDBase_BigInt, mpz_class> {
    ENGINE_TYPE(StarHUD, Halvern::UI::CurrencyHUDBase_BigInt, "tests.sdk.StarHUD")
public:
    static void Reflect(engine::TypeBuilder<StarHUD>&) {}
};

namespace {

class CurrencyHUDTest : public sdk_testing::CurrencyWorld {
protected:
    void SetUp() override {
        CurrencyWorld::SetUp();
        engine::TypeRegistry::Register<GoldHUD>();
        engine::TypeRegistry::Register<GemHUD>();
        engine::TypeRegistry::Register<StarHUD>();
        GoldHUD::stored = 0;
        // Drops listeners that counters of an earlier test may have left in the static event.
        GoldHUD::changed.Clear();
        GemHUD::stored = 0;
        GemHUD::changed.Clear();
        StarHUD::stored = 0;
        StarHUD::changed.Clear();
    }
    template <class H>
    H& MakeHUD(const std::string& name, bool withFx) {
        auto& rt = Rect(name, {200, 60});
        // Kept inactive while the component is added and wired, so that the label and effect are
        // in place when activation makes the counter show the stored amount.
        rt.object().SetActive(false);
        auto& hud = rt.object().AddComponent<H>();
        hud._valueTMP = &Rect(name + "Label", {200, 60}, &rt.object()).object().AddComponent<engine::ui::Text>();
        if (withFx) hud._fx = fx;
        rt.object().SetActive(true);
        return hud;
    }
    template <class H>
    static std::string Label(const H& h) {
        return h._valueTMP->text();
    }
    // Steps until the counter has no gain in flight (at most ten seconds).
    template <class H>
    void Settle(const H& h) {
        for (int i = 0; i < 600 && h.QueuedGainCount() > 0; ++i) Step();
    }
};

TEST_F(CurrencyHUDTest, AGainOfAThousandRollsUpExactlyWhileCoinsFlyInIntAndLong) {
    GoldHUD& gold = MakeHUD<GoldHUD>("Gold", true);
    GemHUD& gem = MakeHUD<GemHUD>("Gem", false);
    // A float holds whole numbers exactly up to 16777216; above that it steps by 2, so 20000001
    // would turn into 20000000.
    GoldHUD::stored = 20000001;  // beyond a float's whole numbers
    gold.Refresh(true);
    // Near this amount a double steps by 1024, so a gain of 1000 passed through one would end 24
    // too high. The exact label below rules that out.
    GemHUD::stored = 9'000'000'000'000'000'000LL;
    gem.Refresh(true);
    EXPECT_EQ(Label(gold), "20000001");

    GoldHUD::Store(20001001);
    GemHUD::Store(9'000'000'000'000'001'000LL);
    EXPECT_EQ(fx->FlyingCount(), 30) << "a gain of 1,000 flies the greatest count";
    std::vector<std::int32_t> labels;
    for (int i = 0; i < 300 && (gold.QueuedGainCount() > 0 || gem.QueuedGainCount() > 0); ++i) {
        Step();
        labels.push_back(std::stoi(Label(gold)));
    }
    EXPECT_EQ(Label(gold), "20001001");
    EXPECT_EQ(Label(gem), "9000000000000001000");
    EXPECT_EQ(gold.Value(), 20001001);
    EXPECT_GT(gold.absorbed, 0);
    EXPECT_TRUE(std::is_sorted(labels.begin(), labels.end())) << "it only counts up";
    // A label that jumped would show no value strictly between start and end.
    EXPECT_GT(std::count_if(labels.begin(), labels.end(), [](int v) { return v > 20000001 && v < 20001001; }), 5)
        << "it rolls, it does not jump";
    EXPECT_GT(gem.absorbed, 0) << "without an effect the landing notice runs while counting";
}

TEST_F(CurrencyHUDTest, TwoDifferentChangesInOneFrameBothShowAndARepeatIsHeardOnce) {
    // Creation order matters here: the second counter is the newest and so has the focus, which
    // decides which of the two animates.
    GoldHUD& gold = MakeHUD<GoldHUD>("Gold", false);
    GoldHUD& other = MakeHUD<GoldHUD>("Other", false);
    other.shown.clear();
    GoldHUD::Store(100);
    // The rise of 100 stays in flight while the fall of 60 is taken off at once, so the label
    // settles at 100 - 60 = 40.
    GoldHUD::Store(40);  // the same frame: a fall that must not be dropped
    Settle(other);
    EXPECT_EQ(Label(gold), "40");
    EXPECT_EQ(Label(other), "40");
    EXPECT_EQ(other.shown.back(), 40);
    // Moves to a new frame, so the repeat tested next is judged apart from the two changes above.
    Step();
    const std::size_t before = gold.shown.size();
    Halvern::UI::CurrencyHUDBase::RefreshAll<GoldHUD>(70, false);
    Halvern::UI::CurrencyHUDBase::RefreshAll<GoldHUD>(70, false);  // one notice heard twice
    EXPECT_EQ(gold.shown.size(), before + 1);
    EXPECT_EQ(Label(gold), "70") << "the older counter jumps";
    EXPECT_EQ(other.QueuedGainCount(), 1) << "only the newest animates";
    EXPECT_EQ(Halvern::UI::CurrencyHUDBase::GetFocusedHUD<GoldHUD>(), &other);
}

TEST_F(CurrencyHUDTest, RisesFallsAndInactiveObjectsShowAsTheyShould) {
    GoldHUD& gold = MakeHUD<GoldHUD>("Gold", true);
    gold.Refresh(10, false);
    gold.Refresh(30, false);  // two rises in flight side by side
    EXPECT_EQ(gold.QueuedGainCount(), 2);
    EXPECT_EQ(Label(gold), "0");
    Step(20);
    // The target was 30, so this is a fall of 25. With the gains of 10 and 20 landing in full, the
    // sum is 30 - 25 = 5, however much has landed by now.
    gold.Refresh(5, false);  // a fall lowers the landed amount at once; the gains still land
    Settle(gold);
    EXPECT_EQ(Label(gold), "5");
    EXPECT_EQ(gold.Value(), 5);

    gold.object().SetActive(false);
    gold.Refresh(50, false);
    EXPECT_EQ(gold.QueuedGainCount(), 0) << "an inactive counter takes a rise at once";
    EXPECT_EQ(Label(gold), "50");

    // Refresh with a given value does not touch the stored amount, which is why it is still 0
    // after the 50 above.
    gold.object().SetActive(true);  // shows the stored amount (0)
    gold.Refresh(-20, true);
    EXPECT_EQ(Label(gold), "0") << "below zero reads 0";
}

TEST_F(CurrencyHUDTest, AGainThatFliesNoParticlesLandsAtOnce) {
    GoldHUD& gold = MakeHUD<GoldHUD>("Gold", true);
    // With no minimum and no rate, a gain of 25 asks for no coins. No landing would then carry the
    // gain, so it is applied at once instead of staying queued.
    gold._minFxMaxCountPerObtain = 0;
    gold._fxCountPerValue = 0.f;
    gold.Refresh(25, false);
    EXPECT_EQ(gold.QueuedGainCount(), 0);
    EXPECT_EQ(Label(gold), "25");
    EXPECT_EQ(fx->FlyingCount(), 0);
}

TEST_F(CurrencyHUDTest, ParticleCountsAndLabelsByVariant) {
    GoldHUD& gold = MakeHUD<GoldHUD>("Gold", true);
    struct Case {
        int gain;
        int particles;
    };
    // The counts fit 0.8 coins per unit rounded to the nearest: 1 gives 0.8 and so 1, 3 gives 2.4
    // and so 2, 5 gives 4. A gain of 1000 would give 800 and is capped at 30.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{5, 4}, Case{1000, 30}}) {
        // An immediate refresh also ends the coins still in flight; otherwise the count below
        // would include those of the row before.
        gold.Refresh(0, true);
        gold.Refresh(c.gain, false);
        EXPECT_EQ(fx->FlyingCount(), c.particles) << "a gain of " << c.gain;
    }
    // The next counter shares this effect, so the last coins have to be gone before its own are
    // counted.
    gold.Refresh(0, true);

    StarHUD& star = MakeHUD<StarHUD>("Star", true);
    const mpz_class big("123456789012345678901234567890");
    star.Refresh(big, true);
    EXPECT_EQ(Label(star), "123456789012345678901234567890");
    star.Refresh(big + 7, false);
    // The big number variant cuts 5.6 to 5, where the rounding of the 32-bit counter would give 6.
    EXPECT_EQ(fx->FlyingCount(), 5) << "7 x 0.8 cut toward zero";
    Settle(star);
    EXPECT_EQ(Label(star), "123456789012345678901234567897");
    star.Refresh(mpz_class(-5), true);
    EXPECT_EQ(Label(star), "0");
}

}  // namespace
}  // namespace hudtest
