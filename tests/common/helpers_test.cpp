/*
 * Tests the small shared helpers: formatting, numbers, lists, cooldowns, listeners, interface
 * effects, singletons, logging and files. Those that need time or physics build objects from short
 * content texts and run the engine for a set number of seconds or frames, so each expected value
 * follows from the durations in the test.
 */
#include "common/behaviours/rotator.h"
#include "common/behaviours/ui_shine_effect.h"
#include "common/containers/circular_list.h"
#include "common/containers/map.h"
#include "common/extensions/value_extensions.h"
#include "common/listeners/contact_listeners.h"
#include "common/utilities/cooldown.h"
#include "common/utilities/file_utilities.h"
#include "common/utilities/game_utilities.h"
#include "common/utilities/mono_singleton.h"
#include "common/utilities/s_logger.h"
#include "common/utilities/ui_utilities.h"
#include "platform/canvas/image.h"
#include "platform/physics.h"
#include "platform/screen.h"
#include "support/engine_test.h"

using namespace Corvane::GameUtilities;
using testing::ElementsAre;

namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, MoneyTextAtEachThreshold) {
    // Below 10,000 the amount is written out, from there in K, and from 10 million in M, with
    // about three digits kept. Rounding comes after the choice of unit: 99,999 becomes 100K, and
    // 9,999,999 is still counted in thousands, which gives 10,000K and not 10M.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},         {2.5f, "2.5"},          {9'999, "9999"},     {10'000, "10K"},       {12'345, "12.3K"},
        {99'999, "100K"}, {9'999'999, "10,000K"}, {10'000'000, "10M"}, {12'345'678, "12.3M"}, {123'456'789.f, "123M"},
    };
    for (const auto& [money, text] : cases) EXPECT_EQ(ChangeMoneyFormat(money), text);
}

TEST_F(HelpersTest, NumbersAndTexts) {
    // The value is rounded down, not cut towards zero, so -0.5 gives -1. Zero gets no sign.
    EXPECT_THAT((std::array{SignedWhole(2.7f), SignedWhole(0), SignedWhole(-0.5f)}), ElementsAre("+2", "0", "-1"));
    // Angles are taken on the circle: 350 is the same as -10 and lies just inside the range, while
    // -20 is clamped to -10 and returned as 350.
    EXPECT_THAT((std::array{ClampAngle(350, -10, 10), ClampAngle(20, -10, 10), ClampAngle(-20, -10, 10)}),
                ElementsAre(350, 10, 350));
    // The tie goes to -2, where std::round would give -3.
    EXPECT_EQ(FloatExtension::Round(-2.5f), -2);
    // A value beyond the range of int is held at the limit.
    EXPECT_EQ(FloatExtension::FloorToInt(1e30f), std::numeric_limits<int>::max());
    // The possessive ending goes as a whole, not just its apostrophe.
    EXPECT_EQ(StringExtension::RemoveSpecialCharacter("Hello, Ann's World!"), "Hello Ann World");
}

TEST_F(HelpersTest, ListsClampShuffleWrapAndRefuseToPickFromNothing) {
    const std::vector list{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(ListExtension::GetClamped(list, -3), 1);
    EXPECT_EQ(ListExtension::GetClamped(list, 99), 8);
    // Eight items have 40,320 orders, so a fair shuffle hardly ever gives back the original one.
    EXPECT_THAT(ListExtension::Shuffle(list),
                testing::AllOf(testing::UnorderedElementsAreArray(list), testing::Ne(list)));
    EXPECT_EQ(ListExtension::ToQueue(list).front(), 1);
    EXPECT_EQ(ListExtension::ToStack(list).top(), 8);
    EXPECT_THROW(ListExtension::GetRandom(std::vector<int>()), std::out_of_range);
    EXPECT_THROW(ListExtension::GetClamped(std::vector<int>(), 0), std::out_of_range);

    struct Item {
        int Weight() const { return Share; }
        int Share;
    };
    const std::vector<Item> items{{0}, {3}, {0}};
    // Items of weight 0 must never be drawn, at either end of the list. Twenty draws give a wrong
    // pick a chance to show.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ListExtension::GetWeightedRandom(items).Share, 3);

    CircularList<int> ring;
    ring.Add(1);
    ring.Add(2);
    // The braces evaluate from left to right, so the calls run in this order. Next wraps round
    // after the second item, and Previous gives back the item that Next returned last.
    EXPECT_THAT((std::array{ring.Next(), ring.Next(), ring.Next(), ring.Previous()}), ElementsAre(1, 2, 1, 1));

    const auto map = Map<int, std::string>::FromReverse({{"one", 1}});
    EXPECT_EQ(map.ValueOf(1), "one");
    EXPECT_FALSE(map.TryGetKey("two"));
}

TEST_F(HelpersTest, ACooldownGoesOnWhereItStoppedAndStaysFinishedUntilRestarted) {
    Cooldown cooldown(3);
    std::string heard;
    cooldown.OnStartSignal.Add(&cooldown, [&] { heard += '<'; });
    cooldown.OnTickSignal.Add(&cooldown, [&] { heard += '.'; });
    cooldown.OnStopSignal.Add(&cooldown, [&] { heard += '|'; });
    cooldown.OnFinishSignal.Add(&cooldown, [&] { heard += '>'; });
    cooldown.Start();
    // Ticks come at 1 and 2 seconds, and the stop leaves half a second to go.
    RunSeconds(2.5);
    cooldown.Stop();
    RunSeconds(2);
    // Goes on from 2.5 seconds, so one tick and the finish follow after half a second, well within
    // the two that run.
    cooldown.Start();
    RunSeconds(2);
    cooldown.Start();
    cooldown.Restart();
    RunSeconds(3.1);
    // The '|' after the first '>' comes from the calls that follow and not from finishing, since
    // the last run ends without one.
    EXPECT_EQ(heard, "<..|<.>|<...>");
}

TEST_F(HelpersTest, ATriggerListenerHearsOnlyItsTags) {
    Register<TriggerListener>();
    const auto listener =
        Build("components: {BoxCollider: {IsTrigger: true}, TriggerListener: {_tags: [Player, Bullet]}}");
    std::vector<std::string> heard;
    listener->GetComponent<TriggerListener>()->OnTriggerEnterSignal.Add(
        listener.Get(), [&](TriggerListener&, Collider& other) { heard.push_back(other.Object().Name()); });
    // Neither object is given a position, so both overlap the listener and only the tag tells them
    // apart.
    Build("{name: Shot, tag: Bullet, components: {BoxCollider: {}}}");
    Build("{name: Crate, components: {BoxCollider: {}}}");
    RunFrames(5);
    EXPECT_THAT(heard, ElementsAre("Shot"));
}

TEST_F(HelpersTest, ARotatorTurnsAndThenSettlesAndLeaves) {
    Register<Rotator>();
    const auto object = Build("components: {Rotator: {_yForceDirection: 45, _speedMultiplier: 2}}");
    // 45 degrees times the multiplier of 2 makes 90 degrees in one second.
    RunSeconds(1);
    EXPECT_NEAR(object->Euler().y, 90, 0.1);
    object->GetComponent<Rotator>()->Destroy();
    RunSeconds(0.3);
    // Measured as a difference of angles, so that a rest just below 360 also counts as being near
    // 0.
    EXPECT_NEAR(DeltaAngle(object->Euler().y, 0), 0, 0.1);
    EXPECT_FALSE(object->GetComponent<Rotator>());
}

TEST_F(HelpersTest, AShineSweepsAndRestsInTurn) {
    Register<UIShineEffect>();
    const auto image =
        Build("{rect: {}, components: {Image: {}, UIShineEffect: {duration: 1, interval: 1}}}")->GetComponent<Image>();
    std::vector<bool> gleams;
    // The checks fall at 0.5, 1.5 and 2.5 seconds: within the first sweep, within the rest from 1
    // to 2, and within the second sweep.
    for (const double seconds : {0.5, 1.0, 1.0}) {
        RunSeconds(seconds);
        gleams.push_back(image->ShineWidth > 0);
    }
    EXPECT_THAT(gleams, ElementsAre(true, false, true));
}

TEST_F(HelpersTest, ASecondSingletonGoes) {
    struct Only : MonoSingleton<Only> {};
    const auto first = CreateObject("First")->AddComponent<Only>();
    const auto second = CreateObject("Second")->AddComponent<Only>();
    // The second one is removed by the time a frame has run, which also empties the reference held
    // here.
    RunFrames();
    EXPECT_EQ(Only::Instance(), first);
    EXPECT_FALSE(second);
}

TEST_F(HelpersTest, ThePointerIsOverUIOnlyWhereAGraphicOfThatLayerLies) {
    const auto canvas = Build(
        "{layer: UI, components: {Canvas: {}}, children: [{name: Card, rect: {size: [100, 100]}, components: {Image: "
        "{}}}]}");
    const auto isOverUIAt = [this](Vec2 point) {
        input::PushPointerMove(point);
        RunFrames(2);
        return UIUtilities::IsPointerOverUIElement();
    };
    const Vec2 middle = screen::Size() / 2.0f;
    EXPECT_FALSE(isOverUIAt({1, 1}));
    EXPECT_TRUE(isOverUIAt(middle));
    // Only the card changes its layer and the canvas stays on UI, so it is the graphic's own layer
    // that counts.
    canvas->Find("Card")->SetLayer(layers::Index("Default"));
    EXPECT_FALSE(isOverUIAt(middle));
}

TEST_F(HelpersTest, TheAreaLoggerKeepsOutOfTheLog) {
    SLogger::LogError("lost", "Shop");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(HelpersTest, FilesAreReadWrittenAndEdited) {
    EXPECT_FALSE(FileUtilities::Read("kinds"));
    ASSERT_TRUE(FileUtilities::Write("kinds", "enum\n{\n  A, // first\nB,\n}\n"));
    EnumUtilities::CreateEnum(App->Options().DataFolder / "kinds", "C");
    EnumUtilities::RemoveEnum(App->Options().DataFolder / "kinds", "A");
    // The enum is written anew: the header becomes fixed, while the comment and the indentation
    // are lost, and the new entry goes to the end.
    EXPECT_EQ(FileUtilities::Read("kinds"), "public enum UIType\n{\nB,\nC,\n}\n");
    // "kinds" is a file by now, so nothing can be written below it as if it were a folder.
    EXPECT_FALSE(FileUtilities::Write("kinds/below", ""));
}

}  // namespace
