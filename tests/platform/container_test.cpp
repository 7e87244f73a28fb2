/*
 * Checks how containers build, inject, start and end services, and how the signal bus behaves
 * while handlers change it. The classes here write a line to one shared list at each step worth
 * checking, and tests compare that list as a whole, so both a missing and an extra step show.
 * Project bindings come from TownInstaller, those of the scene from StreetInstaller. The fixture
 * clears the list before it starts the app.
 */
#include "platform/container.h"

#include "platform/scenes.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace container_test {

std::vector<std::string> calls;

struct Ping {
    int Value = 0;
};
// Not bound by either installer, so asking for it shows what happens with a missing binding.
struct Unbound : Service {};
struct Shop;

struct Bank : Service {
    Bank() { calls.push_back("bank built"); }
    // Shop needs Bank in its constructor and Bank needs Shop, a circle that can be closed because
    // Construct runs once the object is built.
    void Construct(Ref<Shop> shop) { Customer = shop; }
    void Initialize() override { calls.push_back("bank started"); }
    void Dispose() override { calls.push_back("bank ended"); }
    Ref<Shop> Customer;
};

struct Shop : Service {
    Shop(Ref<Bank>, Optional<Unbound> unbound) { calls.push_back(unbound ? "?" : "shop built"); }
    void Initialize() override { calls.push_back("shop started"); }
    void Dispose() override { calls.push_back("shop ended"); }
};

struct Person : Component {
    void Construct(const Ref<Bank>&) { calls.push_back("person injected"); }
};

struct Clerk : Person {
    // Person's Construct runs before this one. The scene binds this very object as Person, so self
    // is the clerk.
    void Construct(Ref<Person> self, Optional<Unbound>) {
        calls.push_back(self.Get() == this ? "clerk injected" : "?");
    }
    void OnCreate() override { calls.push_back("clerk created"); }
    void OnEnable() override { calls.push_back("clerk enabled"); }
    void OnFirstFrame() override { calls.push_back("clerk first"); }
};

struct Lamp : Service {
    void Initialize() override { calls.push_back("lamp started"); }
};

struct Well : Service {
    Well() { calls.push_back("well built"); }
    void Initialize() override { calls.push_back("well started"); }
};

struct Pail : Tracked {
    void Construct(Ref<Well> well) { Source = well; }
    Ref<Well> Source;
};

struct Beggar : Component {
    void Construct(Ref<Unbound>) {}
};

struct StreetInstaller : Installer {
    void InstallBindings(Container& container) override {
        container.BindLazy<Well>();
        container.BindService<Lamp>();
        container.BindFactory<Pail>();
    }
};

struct TownInstaller : Installer {
    void InstallBindings(Container& container) override {
        container.Signals().Declare<Ping>();
        // Shop is bound first but needs Bank, so Bank is built first. Starting and ending follow
        // the order of binding.
        container.BindService<Shop>();
        container.BindService<Bank>();
    }
};

class ContainerTest : public EngineTest {
protected:
    ContainerTest() {
        calls.clear();
        Register<TownInstaller, StreetInstaller, Clerk>();
        // Classes and content must be in place before Start reads the scene.
        WriteContent("scenes/project.yaml", "components: {container_test::TownInstaller: {}}");
        WriteContent("scenes/town.yaml", R"(
injected: true
components: {container_test::StreetInstaller: {}}
children: [{bind: container_test::Person, components: {container_test::Clerk: {}}}])");
        App->Start("town");
    }
    SignalBus& Bus() { return scenes::Scope().Signals(); }
};

TEST_F(ContainerTest, ScopesAreBuiltStartedAndEndedInOrder) {
    EXPECT_EQ(scenes::Scope().Resolve<Bank>()->Customer, scenes::Scope().Resolve<Shop>());
    RunFrames();
    // The well is missing here, as nothing has asked for it. The lamp starts after the clerk is
    // enabled and before its first frame.
    EXPECT_THAT(calls, ElementsAre("bank built", "shop built", "shop started", "bank started", "person injected",
                                   "clerk injected", "clerk created", "clerk enabled", "lamp started", "clerk first"));
    calls.clear();

    // A lazy service is built, injected and started when first asked for; a factory's objects are injected.
    const Ref<Factory<Pail>> pails = scenes::Scope().Resolve<Factory<Pail>>();
    const std::unique_ptr<Pail> pail = pails->Create();
    EXPECT_TRUE(pail->Source);
    // Two pails, but one and the same well.
    EXPECT_EQ(pails->Create()->Source, pail->Source);
    EXPECT_THAT(calls, ElementsAre("well built", "well started"));
    calls.clear();

    App.reset();
    // Lamp and Well write nothing when they end.
    EXPECT_THAT(calls, ElementsAre("shop ended", "bank ended"));
}

TEST_F(ContainerTest, AMissingBindingNamesWhoAskedForWhat) {
    EXPECT_THAT([] { CreateObject("Corner")->AddComponent<Beggar>(); },
                ThrowsMessage<MissingBinding>(HasSubstr("container_test::Beggar asks for container_test::Unbound")));
}

TEST_F(ContainerTest, TheBusSurvivesWhatHandlersDoDuringAFire) {
    Tracked first, removed, late;
    auto doomed = std::make_unique<Tracked>();
    std::vector<int> heard;
    Bus().Subscribe<Ping>(&first, [&](const Ping& ping) {
        heard.push_back(ping.Value);
        if (ping.Value != 1) return;
        Bus().Unsubscribe<Ping>(&removed);
        doomed.reset();
        Bus().Subscribe<Ping>(&late, [&](const Ping& next) { heard.push_back(10 * next.Value); });
        Bus().Fire(Ping{2});
        throw std::runtime_error("clumsy");
    });
    Bus().Subscribe<Ping>(&removed, [&] { heard.push_back(-1); });
    Bus().Subscribe<Ping>(doomed.get(), [&] { heard.push_back(-2); });
    Bus().Subscribe<Ping>(&first, [&] { heard.push_back(0); });

    Bus().Fire(Ping{1});
    // The outer fire gives 1. The fire inside it reaches the first handler with 2, then the last
    // with 0 and the late one with 20; the removed and the destroyed subscribers stay silent.
    // Although the first handler then throws, the outer fire goes on to the final 0. It skips the
    // late one, which joined after it began and would have added 10.
    EXPECT_THAT(heard, ElementsAre(1, 2, 0, 20, 0));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("clumsy")));
    // Two subscriptions of first and one of late remain.
    EXPECT_EQ(Bus().SubscriptionCount(), 3);
    // No installer declared a signal of type double.
    EXPECT_THROW(Bus().Fire(3.5), MissingBinding);
}

}  // namespace container_test
