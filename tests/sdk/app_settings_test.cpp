/*
 * Tests the download of ad ids against an HTTP server on this machine, whose behaviour is picked
 * by the first step of the address. Serve points the SDK at such an address, GetAppSettings starts
 * the request, and Finish runs frames until the task ends. A usable reply overwrites the ids of
 * the platform asked for; after a bad one the ids from the settings asset must stand. The server's
 * handler passes the request's target to the test through a promise.
 */
#include "sdk/ads/app_settings.h"

#include <future>

#include "platform/application.h"
#include "platform/device.h"
#include "sdk/core/network_helper.h"
#include "sdk/core/uri_helper.h"
#include "sdk/sdk_test.h"
#include "support/loopback_server.h"

using namespace Karvel;
using testing::Contains, testing::ElementsAre, testing::EndsWith, testing::FieldsAre, testing::HasSubstr,
    testing::IsEmpty, testing::SizeIs, testing::StartsWith;

namespace {

// Holds a null, a member the settings do not know and no banner id, so one reply covers these
// cases along with the plain ones.
constexpr const char* kReply =
    R"({"data": {"maxISAdUI": "new-is", "maxRVAdUI": "new-rv", "apsAppId": null, "storeId": "42", "more": 1}})";

/// The first step of the address chooses how the server behaves.
class AppSettingsTest : public SdkTest {
protected:
    AppSettingsTest() {
        _server.Get("/(\\w+)/appInfo/mobileClient", [this](const httplib::Request& in, httplib::Response& out) {
            // A promise takes one value and throws at the second, so a test may let one request
            // reach "good". The other behaviours leave it alone and can be asked repeatedly.
            if (in.matches[1] == "good") _target.set_value(in.target);
            answer(in.matches[1], out);
        });
        _server.Start();
    }

    void Serve(const std::string& behaviour) {
        device::Current().Environment.AppSettingsUrl = _server.Url("/" + behaviour + "/");
    }
    void Finish(const Task& download) {
        RunFramesUntil([&] { return !download.IsRunning(); });
    }
    // Blocks until the handler has run, without running frames, so call it once the request has
    // surely been made. A second call would throw, as a promise gives out one future.
    std::string RequestTarget() { return _target.get_future().get(); }

private:
    void answer(const std::string& behaviour, httplib::Response& out) {
        // Sends blocks of blanks without ever ending the body. Blanks are valid before a JSON
        // value, so a parser alone would find no reason to stop.
        const auto endless = [](size_t, httplib::DataSink& sink) {
            return sink.write(std::string(4096, ' ').data(), 4096);
        };
        // A behaviour that matches none of these lines, such as "empty", gets a reply without a
        // body.
        if (behaviour == "good" || behaviour == "failing") out.body = kReply;
        if (behaviour == "failing") out.status = 500;
        if (behaviour == "garbage") out.body = "<html>\xff{";
        if (behaviour == "dataless") out.body = R"({"data": null})";
        // The first member is valid and the second has the wrong type. The id must still be "is"
        // afterwards, which shows that a reply is not applied in part.
        if (behaviour == "misshapen") out.body = R"({"data": {"maxISAdUI": "new-is", "maxRVAdUI": []}})";
        if (behaviour == "endless") out.set_chunked_content_provider("application/json", endless);
        if (behaviour == "silent") _server.Hang();
    }

    // Declared before the server, so it is destroyed after it: the server's handler writes to this
    // promise.
    std::promise<std::string> _target;
    LoopbackServer _server;
};

TEST_F(AppSettingsTest, TheAdsAreCreatedWithTheDownloadedIds) {
    Serve("good");
    Start();
    RunFramesUntil(AdsManager::IsInitialized);
    EXPECT_EQ(RequestTarget(), "/good/appInfo/mobileClient?platform=android&bundleId=" + application::BundleId());
    EXPECT_TRUE(Mediation->IsReady(AdFormat::Rewarded, "new-rv"));
    EXPECT_FALSE(AdsManager::IsBannerReady()) << "a missing member empties its field";
    // The reply does carry a store id, but this is an Android request, so the iOS field has to
    // stay empty.
    EXPECT_EQ(Ads().iOS_storeID, "");
}

TEST_F(AppSettingsTest, AReplyForIosFillsOnlyItsOwnFields) {
    Serve("good");
    // The blank, "&" and "=" would otherwise split the query; escaped, the id arrives as the
    // single value a%20b%26c%3Dd.
    Finish(GetAppSettings(Platform::iOS, "a b&c=d"));
    EXPECT_THAT(RequestTarget(), EndsWith("?platform=ios&bundleId=a%20b%26c%3Dd"));
    EXPECT_THAT(std::tuple(Ads().iOS_IS_AdUnitID, Ads().iOS_storeID, Ads().AOS_IS_AdUnitID),
                FieldsAre("new-is", "42", "is"));
}

TEST_F(AppSettingsTest, AReplyForTheThirdPlatformFillsNothing) {
    Serve("good");
    device::Current().Manufacturer = "Amazon";
    Finish(GetAppSettings(PlatformOfThisDevice(), "app"));
    EXPECT_THAT(RequestTarget(), HasSubstr("platform=amazon"));
    EXPECT_THAT(std::tuple(Ads().iOS_IS_AdUnitID, Ads().AOS_IS_AdUnitID), FieldsAre("", "is"));
}

TEST_F(AppSettingsTest, EveryBadAnswerLeavesTheBackupIds) {
    for (const char* behaviour : {"failing", "garbage", "empty", "dataless", "misshapen", "endless"}) {
        SCOPED_TRACE(behaviour);
        Serve(behaviour);
        Finish(GetAppSettings(Platform::Android, "app"));
        EXPECT_EQ(Ads().AOS_IS_AdUnitID, "is");
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[ZENTRO][ERROR] Failed to get app settings for Android: ")));
        EXPECT_THAT(TakeWarnings(), Contains("[ZENTRO][WARN] Using backup app settings for Android."));
    }
    // Two lines name the status of the one "failing" reply, and no line may give away the server's
    // address.
    EXPECT_THAT(Logged("InternalServerError"), SizeIs(2));
    EXPECT_THAT(Logged("127.0.0.1"), IsEmpty());
}

// The address is taken by value because a coroutine copies such parameters into its frame; a
// reference could dangle once the first co_await suspends.
TaskOf<http::Response> failingRequest(std::string, CancelToken) {
    // Like the HTTP layer without its library: the failure comes once the request has begun.
    co_await NextFrame();
    throw std::runtime_error("no request can be sent");
}

TEST_F(AppSettingsTest, AnHttpLayerThatThrowsLeavesTheBackupIdsAndTheAdsStartAllTheSame) {
    Serve("good");
    Ads().AOS_PlayOnApiKey = Ads().AOS_AdvertyApiKey = "key";
    // The first client is no coroutine, so it throws from the call itself, before a task exists.
    // The second hands out a task that fails a frame later. Both ways have to end in the same
    // error and warning.
    const std::vector<std::pair<const char*, NetworkHelper::Client>> clients{
        {"at once",
         [](const std::string&, const CancelToken&) -> TaskOf<http::Response> {
             throw std::runtime_error("no request can be sent");
         }},
        {"later", failingRequest},
    };
    for (const auto& [when, client] : clients) {
        SCOPED_TRACE(when);
        NetworkHelper::UseClient(client);
        Finish(GetAppSettings(Platform::Android, "app"));
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Failed to get app settings for Android: ")));
        EXPECT_THAT(TakeWarnings(), ElementsAre("[ZENTRO][WARN] Using backup app settings for Android."));
    }

    int told = 0;
    AdsManager::OnInitialized().Add(&Owner, [&] { ++told; });
    // The last client is still in use, so the download made by the start fails too; the ads must
    // then come up with the backup ids, such as "rv".
    StartAds();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Failed to get app settings")));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Using backup app settings")));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(AdsManager::IsInterstitialReady() && AdsManager::IsRewardedReady() && AdsManager::IsBannerDisplayed());
    EXPECT_TRUE(AdsManager::IsPlayOnReady());
    EXPECT_THAT(Sent("in_game_ads"), SizeIs(1));
    EXPECT_TRUE(Mediation->IsReady(AdFormat::Rewarded, "rv"));
}

TEST_F(AppSettingsTest, FramesRunOnWhileTheServerIsSilent) {
    Serve("silent");
    CancelSource giveUp;
    const Task download = GetAppSettings(Platform::Android, "app", giveUp.Token());
    // The request stays open for these frames, so a download that blocked the main thread would
    // never get past this line.
    RunFrames(300);
    EXPECT_TRUE(download.IsRunning());
    giveUp.Cancel();
    Finish(download);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cancelled")));
    EXPECT_EQ(Ads().AOS_IS_AdUnitID, "is");
}

TEST_F(AppSettingsTest, NoAddressIsAskedAndPlainHttpIsOnlyForThisMachine) {
    device::Current().Environment.AppSettingsUrl = "";
    // The task has ended when the call returns, without a frame being run: nothing was sent.
    EXPECT_FALSE(GetAppSettings(Platform::Android, "app").IsRunning());
    EXPECT_THAT(Logged("skipping the download"), ElementsAre(StartsWith("[ZENTRO][INFO] ")));
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    // The tests above use plain HTTP to reach the local server; the same scheme with another host
    // must be refused before a request is made.
    device::Current().Environment.AppSettingsUrl = "http://ads.example";
    EXPECT_FALSE(GetAppSettings(Platform::Android, "app").IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("must be HTTPS")));
    EXPECT_EQ(Ads().AOS_IS_AdUnitID, "is");
}

}  // namespace
