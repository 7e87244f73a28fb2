/*
 * Covers the store review flow and the cross-promotion button. The review tests request a flow,
 * run a second of frames and compare the journal and the log, with a store that fails in different
 * ways for the error paths. The button tests write a video list as content, build the button over
 * it and watch what it plays, links to or drops.
 */
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/content.h"
#include "platform/device.h"
#include "platform/store_review.h"
#include "sdk/promotion/cp_button.h"
#include "sdk/promotion/review.h"
#include "sdk/sdk_test.h"

using namespace Karvel;
using testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::SizeIs;

namespace {

using ReviewTest = SdkTest;

TEST_F(ReviewTest, RunsOneFlowAtATime) {
    Review::RequestReview();
    Review::RequestReview();
    RunSeconds(1);
    EXPECT_THAT(TakeWarnings(), ElementsAre(EndsWith("Review is already working")));
    // One finished flow writes two entries, so the refused second request adds none and the later
    // PrepareAndDisplay brings the count to 4.
    EXPECT_THAT(Sent("store"), ElementsAre("review_requested", "review_launched"));
    Review::PrepareAndDisplay();
    RunSeconds(1);
    EXPECT_THAT(Sent("store"), SizeIs(4));
}

TEST_F(ReviewTest, NoFailureBlocksTheNextRequest) {
    // Fails differently at each request: the first is refused with "NoStore", the second throws at
    // launch, and the third gets as far as the launch and ends with "Refused". An empty error text
    // means success. Three errors in this order prove that each request was let through.
    struct MoodyStore : IStoreReview {
        std::shared_ptr<const ReviewOperation> RequestFlow() override { return done(++Requests == 1 ? "NoStore" : ""); }
        std::shared_ptr<const ReviewOperation> LaunchFlow(const std::string&) override {
            if (Requests == 2) throw std::runtime_error("crashed");
            return done("Refused");
        }
        static std::shared_ptr<ReviewOperation> done(const char* error) {
            return std::make_shared<ReviewOperation>(true, error);
        }
        int Requests = 0;
    };
    Provide<IStoreReview>(std::make_shared<MoodyStore>());
    for (int i = 0; i < 3; ++i) {
        Review::RequestReview();
        RunSeconds(1);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("NoStore"), HasSubstr("crashed"), EndsWith("Refused")));
}

class CrossPromotionTest : public SdkTest {
protected:
    // The address ends with the id, so a test can tell from the link which entry was playing. An
    // empty clip makes an entry that has nothing to show.
    static std::string Entry(const std::string& id, float weight, const char* clip = ", videoClip: videos/bounce.gif") {
        return fmt::format("- {{name: {0}, androidUrl: 'https://store.example/?id={0}', weight: {1}{2}}}\n", id, weight,
                           clip);
    }
    Ref<SceneObject> BuildButton(const std::string& entries) {
        WriteContent("resources/VideoList.yaml", "list:\n" + entries);
        return Build(
            "{rect: {size: [200, 200]}, components: {Image: {}, VideoPlayer: {}, Button: {}, Karvel::CPButton: {}}}");
    }
};

TEST_F(CrossPromotionTest, DropsWhatCannotBeShownAndSortsTheRestStably) {
    BuildButton(Entry(application::BundleId(), 5) + Entry("light", 1) + Entry("blind", 9, "") + Entry("first", 1.2f) +
                Entry("second", 1.2f) + Entry("heavy", 1.5f));
    std::vector<std::string> names;
    // The button cleans the loaded asset itself, so loading it again gives the shortened, sorted
    // list. The entries weighted 9 and 5 are gone despite their weight, and the two at 1.2 keep
    // their written order.
    for (const VideoAndUrl& entry : LoadAsset<CPVideoList>("resources/VideoList")->list) names.push_back(entry.name);
    EXPECT_THAT(names, ElementsAre("heavy", "first", "second", "light"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Removing blind"), HasSubstr("targeting this game")));
}

TEST_F(CrossPromotionTest, DrawsByWeightWheneverTheFocusReturnsAndLinksToWhatPlays) {
    int heavyLinks = 0;
    device::Current().Browse = [&](const std::string& address) {
        heavyLinks += address.ends_with("heavy");
        return true;
    };
    const Ref<SceneObject> button = BuildButton(Entry("light", 1) + Entry("heavy", 3));
    // Regaining the focus draws anew, and the click reveals the draw through its link. With
    // weights 1 and 3, "heavy" is expected in 3 of 4 cases, 45 of 60; the margin of 9 is about 2.7
    // standard deviations.
    for (int i = 0; i < 60; ++i) {
        App->SetFocused(false);
        ASSERT_FALSE(button->GetComponent<VideoPlayer>()->IsPlaying());
        App->SetFocused(true);
        ASSERT_TRUE(button->GetComponent<VideoPlayer>()->IsPlaying());
        button->GetComponent<Button>()->OnClick.Invoke();
    }
    EXPECT_NEAR(heavyLinks, 45, 9);
}

TEST_F(CrossPromotionTest, RemovesItselfWithNothingToShow) {
    const Ref<SceneObject> button = BuildButton(Entry("blind", 1, ""));
    RunFrames();
    EXPECT_FALSE(button);
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("No CP video and url found!")));
}

}  // namespace
