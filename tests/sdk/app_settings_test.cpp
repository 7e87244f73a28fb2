#include "sdk/ads/app_settings.h"

#include <httplib.h>

#include <future>
#include <thread>

#include "platform/application.h"
#include "platform/device.h"
#include "sdk/core/uri_helper.h"
#include "sdk/sdk_test.h"

using namespace Karvel;
using testing::Contains, testing::ElementsAre, testing::EndsWith, testing::FieldsAre, testing::HasSubstr,
    testing::IsEmpty, testing::SizeIs, testing::StartsWith;

namespace {

constexpr const char* kReply =
    R"({"data": {"maxISAdUI": "new-is", "maxRVAdUI": "new-rv", "apsAppId": null, "storeId": "42", "more": 1}})";

/// The first step of the address chooses how the server behaves.
class AppSettingsTest : public SdkTest {
protected:
    AppSettingsTest() {
        _server.Get("/(\\w+)/appInfo/mobileClient", [this](const httplib::Request& in, httplib::Response& out) {
            if (in.matches[1] == "good") _target.set_value(in.target);
            answer(in.matches[1], out);
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~AppSettingsTest() override {
        _release.set_value();
        _server.stop();
    }

    void Serve(const std::string& behaviour) {
        device::Current().Environment.AppSettingsUrl = fmt::format("http://127.0.0.1:{}/{}/", _port, behaviour);
    }
    void RunUntil(const std::function<bool()>& isOver) {
        while (!isOver()) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Finish(const Task& download) {
        RunUntil([&] { return !download.IsRunning(); });
    }
    std::string RequestTarget() { return _target.get_future().get(); }

private:
    void answer(const std::string& behaviour, httplib::Response& out) {
        const auto endless = [](size_t, httplib::DataSink& sink) {
            return sink.write(std::string(4096, ' ').data(), 4096);
        };
        if (behaviour == "good" || behaviour == "failing") out.body = kReply;
        if (behaviour == "failing") out.status = 500;
        if (behaviour == "garbage") out.body = "<html>\xff{";
        if (behaviour == "dataless") out.body = R"({"data": null})";
        if (behaviour == "misshapen") out.body = R"({"data": {"maxISAdUI": "new-is", "maxRVAdUI": []}})";
        if (behaviour == "endless") out.set_chunked_content_provider("application/json", endless);
        if (behaviour == "silent") _released.wait();
    }

    std::promise<std::string> _target;
    std::promise<void> _release;
    std::shared_future<void> _released = _release.get_future();
    httplib::Server _server;
    int _port = 0;
    std::jthread _thread;
};

TEST_F(AppSettingsTest, TheAdsAreCreatedWithTheDownloadedIds) {
    Serve("good");
    Start();
    RunUntil(AdsManager::IsInitialized);
    EXPECT_EQ(RequestTarget(), "/good/appInfo/mobileClient?platform=android&bundleId=" + application::BundleId());
    EXPECT_TRUE(Mediation->IsReady(AdFormat::Rewarded, "new-rv"));
    EXPECT_FALSE(AdsManager::IsBannerReady()) << "a missing member empties its field";
    EXPECT_EQ(Ads().iOS_storeID, "");
}

TEST_F(AppSettingsTest, AReplyForIosFillsOnlyItsOwnFields) {
    Serve("good");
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
    EXPECT_THAT(Logged("InternalServerError"), SizeIs(2));
    EXPECT_THAT(Logged("127.0.0.1"), IsEmpty());
}

TEST_F(AppSettingsTest, FramesRunOnWhileTheServerIsSilent) {
    Serve("silent");
    CancelSource giveUp;
    const Task download = GetAppSettings(Platform::Android, "app", giveUp.Token());
    RunFrames(300);
    EXPECT_TRUE(download.IsRunning());
    giveUp.Cancel();
    Finish(download);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cancelled")));
    EXPECT_EQ(Ads().AOS_IS_AdUnitID, "is");
}

TEST_F(AppSettingsTest, PlainHttpIsOnlyForThisMachine) {
    for (const char* address :
         {"https://ads.example/a", "http://localhost", "http://127.0.0.1:80/a", "http://[::1]:80", "http://[::1]"})
        EXPECT_TRUE(UriHelper::IsSecure(address)) << address;
    for (const char* address : {"http://ads.example", "http://127.0.0.1.ads.example", "http://localhost:80@ads.example",
                                "file:///etc", "localhost"})
        EXPECT_FALSE(UriHelper::IsSecure(address)) << address;

    device::Current().Environment.AppSettingsUrl = "http://ads.example";
    EXPECT_FALSE(GetAppSettings(Platform::Android, "app").IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("must be HTTPS")));
}

}  // namespace
