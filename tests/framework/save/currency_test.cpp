/*
 * Checks how CurrencyManager keeps balances, what it signals and what counts as earned in a level,
 * in a small scene that binds the manager and its save service. The signals for a completed and a
 * newly created level are fired by hand to turn earnings into the reward. The last test lets a
 * CurrencyLabel follow a balance on screen.
 */
#include "common/signals/level_signals.h"
#include "framework/save/currency_label.h"
#include "framework/save/currency_manager.h"
#include "framework/save/currency_settings.h"
#include "framework/save/save_manager.h"
#include "platform/canvas.h"
#include "platform/container.h"
#include "platform/content.h"
#include "platform/scenes.h"
#include "support/engine_test.h"

using namespace Corvane;
using testing::ElementsAre;
using testing::FieldsAre;
using enum CurrencyType;

struct CurrencyTestInstaller : Installer {
    void InstallBindings(Container& container) override {
        container.Signals().Declare<OnCurrencyChangedSignal, OnLevelCreatedSignal, OnLevelCompletedSignal>();
        container.BindInstance(LoadAsset<CurrencySettings>("settings/currencies"));
        container.BindService<CurrencyManager>();
        container.BindService<SaveManager>();
    }
};

namespace {

class CurrencyTest : public EngineTest {
protected:
    CurrencyTest() {
        WriteContent("scenes/project.yaml", "name: Project");
        WriteContent("scenes/bank.yaml", "{injected: true, components: {CurrencyTestInstaller: {}}}");
        Start();
    }

    // Called again after Restart: the types are registered anew, and Currencies has to be resolved
    // from the new scope, since the old service went with the old app.
    void Start() {
        Register<CurrencyTestInstaller, CurrencyLabel>();
        App->Start("bank");
        Currencies = scenes::Scope().Resolve<CurrencyManager>();
    }
    static SignalBus& Signals() { return scenes::Scope().Signals(); }

    Ref<CurrencyManager> Currencies;
};

TEST_F(CurrencyTest, ChangesAreSavedBeforeTheyAreSignalled) {
    std::vector<OnCurrencyChangedSignal> changes;
    Tracked listener;
    Signals().Subscribe<OnCurrencyChangedSignal>(&listener, [&](const OnCurrencyChangedSignal& change) {
        // Inside the handler the balance already equals the signalled total, so a listener may
        // read either.
        EXPECT_EQ(Currencies->Get(change.Type), change.Total);
        changes.push_back(change);
    });

    Currencies->Add(Money, 120);
    Currencies->Add(Money, 50);
    Currencies->Add(SkipIts, 2);
    // Taking 3 from 2 signals the full -3, but the total stops at 0.
    Currencies->Remove(SkipIts, 3);
    EXPECT_THAT(changes, ElementsAre(FieldsAre(Money, 120, 120), FieldsAre(Money, 50, 170), FieldsAre(SkipIts, 2, 2),
                                     FieldsAre(SkipIts, -3, 0)));

    Restart();
    Start();
    EXPECT_EQ(SaveManager().Load("CurrencyMoney", 0.0f), 170);
    EXPECT_TRUE(Currencies->Has(Money, 170));
    EXPECT_FALSE(Currencies->Has(Money, 170.5f));

    stores::Preferences().Save("Sound", 1);
    // DeleteAll also clears "Sound", which was saved through the preferences and not by
    // SaveManager, and the running manager reports 0 at once.
    SaveManager().DeleteAll();
    EXPECT_EQ(Currencies->Get(Money), 0);
    EXPECT_FALSE(stores::Preferences().Has("Sound"));
}

TEST_F(CurrencyTest, TheRewardIsWhatTheLastCompletedLevelEarned) {
    Currencies->Add(Money, 100);
    Currencies->RemoveForLevel(Money, 40);
    EXPECT_EQ(Currencies->Get(Money), 100) << "the level has earned nothing to lose";

    Currencies->AddForLevel(Money, 30);
    Currencies->RemoveForLevel(Money, 10);
    // Completion keeps 30 - 10 = 20 as the reward, and the created level starts earning from 0.
    // The 5 earned there leaves the reward alone. The balance ends at 100 + 20 + 5 + 20 = 145.
    Signals().Fire<OnLevelCompletedSignal>();
    Signals().Fire<OnLevelCreatedSignal>();
    Currencies->AddForLevel(Money, 5);
    EXPECT_EQ(Currencies->GetLevelEarn(Money), 5);
    EXPECT_EQ(Currencies->RewardMoney(), 20);

    Currencies->AddRewardMoney();
    EXPECT_EQ(Currencies->Get(Money), 145);
}

TEST_F(CurrencyTest, ALabelFollowsItsCurrencyAfterThePulse) {
    const Ref<SceneObject> pill = Build(R"(
use: ui/widgets/pill
components: {Corvane::CurrencyLabel: {_currencyType: Money, _iconImage: Icon, _valueTMPText: Text}}
)");
    const Ref<Label> label = pill->GetComponentInChildren<Label>();
    RunSeconds(0.3);
    // Both changes fall within one pulse, so the label goes from 0 straight to their sum, 12345,
    // shown as 12.3K. The change of SkipIts must not show.
    Currencies->Add(Money, 12000);
    Currencies->Add(Money, 345);
    Currencies->Add(SkipIts, 7);
    RunSeconds(0.1);
    EXPECT_EQ(label->Text(), "0");
    RunSeconds(0.2);
    EXPECT_EQ(label->Text(), "12.3K");
    // Overlapping pulses must leave the icon at its own size.
    EXPECT_EQ(pill->Find("Icon")->LocalScale(), Vec3(1));
}

}  // namespace
