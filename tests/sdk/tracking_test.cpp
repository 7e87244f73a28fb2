/*
 * Sends events through EventTracker in a started app and checks what two services, attribution and
 * analytics, get and in what form. Each test calls Start and then runs three simulated seconds,
 * after which events go straight out; events logged before that take a different path for each
 * service. Results come back as text from Sent, or with their types from a fake analytics service,
 * which is provided before Start.
 */
#include "platform/app_analytics.h"
#include "sdk/sdk_test.h"
#include "sdk/tracking/event_tracker.h"

using namespace Karvel;
using testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::IsEmpty;

namespace {

struct FakeAnalytics : IAppAnalytics {
    // Answers inside the call with the status held at that moment, so a test has to set Status
    // before it calls Start.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override { onDone(Status); }
    void OpenDefaultApp() override {}
    void LogEvent(const std::string&, const std::vector<AnalyticsParameter>& parameters) override {
        // The name is dropped, as the tests here compare only the parameters and their types.
        Events.push_back(parameters);
    }

    DependencyStatus Status = DependencyStatus::Available;
    std::vector<std::vector<AnalyticsParameter>> Events;
};

class TrackingTest : public SdkTest {
protected:
    TrackingTest() { Ads().initializeOnLoad = false; }

    FakeAnalytics& UseFakeAnalytics() {
        return static_cast<FakeAnalytics&>(Provide<IAppAnalytics>(std::make_shared<FakeAnalytics>()));
    }
};

TEST_F(TrackingTest, EarlyEventsWaitForAnalyticsAndAreLostToAttribution) {
    Start();
    EventTracker::TryStage(5, "Stage");
    EventTracker::ClearStage(20, "Stage");
    EventTracker::LogCustomEvent("early");
    RunSeconds(3);
    EventTracker::ClearStage(1234, "Stage");
    EventTracker::LogCustomEvent("late", {{"rope", "red"}});

    // Of all that came before start, only the two names for clearing stage 20 are here. The try,
    // the Clear event and the early custom event are gone.
    EXPECT_THAT(Sent("attribution"),
                ElementsAre("Stage20", "Stage_20", "start", R"(Clear {"Stage":1234})", R"(late {"rope":"red"})"));
    // The waiting events follow app_open in their order. Stage numbers are padded to three digits,
    // 5 to 005, and 1234 stays whole.
    EXPECT_THAT(Sent("analytics"),
                ElementsAre("app_open", R"(Try {"Stage":"Stage 005"})", R"(Clear {"Stage":"Stage 020"})", "early",
                            R"(Clear {"Stage":"Stage 1234"})", R"(late {"rope":"red"})"));
}

TEST_F(TrackingTest, ValuesKeepTheirTypesAndOthersAreLeftOut) {
    const FakeAnalytics& analytics = UseFakeAnalytics();
    Start();
    RunSeconds(3);
    EventTracker::LogEvent("mixed", {{"a", 3}, {"b", 1.5f}, {"c", std::vector<std::string>{"x"}}, {"d", "text"}});
    // The int arrives as int64_t and the float as double; 1.5 is exact in both, so plain equality
    // holds. The list costs its own entry and a warning, not the event.
    EXPECT_EQ(analytics.Events.back(), (std::vector<AnalyticsParameter>{{"a", int64_t{3}}, {"b", 1.5}, {"d", "text"}}));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Unsupported type: list")));
}

TEST_F(TrackingTest, AnalyticsStaysSilentWithoutItsDependencies) {
    FakeAnalytics& analytics = UseFakeAnalytics();
    analytics.Status = DependencyStatus::Missing;
    Start();
    RunSeconds(3);
    EventTracker::TryStage(1, "Stage");
    EXPECT_THAT(analytics.Events, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("dependencies: Missing")));
}

TEST_F(TrackingTest, EveryImpressionIsReportedAndTheFifthAndTenthAreMarked) {
    Start();
    RunSeconds(3);
    const auto pay = [&](AdFormat format, const char* name, int times) {
        for (int i = 0; i < times; ++i) Mediation->Events(format).RevenuePaid.Invoke({"unit", name, "net", "", 0.012});
    };
    pay(AdFormat::Banner, AdInfo::kBanner, 5);
    pay(AdFormat::Interstitial, AdInfo::kInterstitial, 5);
    pay(AdFormat::Rewarded, AdInfo::kRewarded, 15);

    std::vector<std::string> events = Sent("attribution");
    // Takes out the 5 + 5 + 15 = 25 revenue events, so that only the start and the marks are left
    // to compare.
    EXPECT_EQ(std::erase_if(events, [](const std::string& event) { return event.starts_with("ad_revenue"); }), 25u);
    // Five banners leave no mark, and the fifteenth rewarded ad gives no RV_15.
    EXPECT_THAT(events, ElementsAre("start", "IS_5", "RV_5", "RV_10"));
    EXPECT_EQ(Sent("analytics").back(),
              R"(ad_impression {"ad_platform":"AppLovin","ad_source":"net","ad_unit_name":"unit",)"
              R"("ad_format":"REWARDED","value":0.012,"currency":"USD"})");
}

}  // namespace
