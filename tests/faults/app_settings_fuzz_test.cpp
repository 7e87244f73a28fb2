/*
 * Feeds spoilt replies to the app settings download through a web server on a local port. Download
 * swaps in the reply, runs frames until the task ends and then judges the result: either no error
 * was logged, or exactly one was and Ads reads as it did before. The reply is shared between the
 * test and the server's threads, so both sides take the lock.
 */
#include <httplib.h>

#include <thread>

#include "faults/fuzzer.h"
#include "platform/device.h"
#include "sdk/ads/app_settings.h"
#include "sdk/sdk_test.h"

namespace {

constexpr const char* kSoundReply = R"({"data": {"maxISAdUI": "a", "maxRVAdUI": "b", "maxBNAdUI": "c", "apsAppId": "d",
    "apsISId": "e", "apsRVId": "f", "apsBNId": "g", "playOnKey": "h", "storeId": "i", "advertyKey": "j"}, "more": [1]})";

class AppSettingsFuzzTest : public SdkTest {
protected:
    AppSettingsFuzzTest() {
        _server.Get(".*", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard held(_lock);
            response.body = _reply;
        });
        // Binding comes before listening, because the system picks the port and the address needs
        // its number.
        device::Current().Environment.AppSettingsUrl =
            fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    // Stopping makes listen_after_bind return. The thread is declared last, so it is joined before
    // the server, the reply and the lock are destroyed.
    ~AppSettingsFuzzTest() override { _server.stop(); }

    bool Download(const std::string& reply) {
        SCOPED_TRACE(reply.substr(0, 1000));
        {
            const std::lock_guard held(_lock);
            _reply = reply;
        }
        const std::string before = ToJson(ToNode(Ads()));
        for (const Task download = Karvel::GetAppSettings(Karvel::Platform::Android, "app"); download.IsRunning();) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            RunFrames();
        }
        TakeWarnings();
        const std::vector<std::string> errors = TakeErrors();
        // True means the reply was taken, false that it was refused and left Ads alone.
        if (errors.empty()) return true;
        EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("Failed to get app settings")));
        EXPECT_EQ(ToJson(ToNode(Ads())), before);
        return false;
    }

private:
    std::mutex _lock;
    std::string _reply;
    httplib::Server _server;
    std::jthread _thread;
};

TEST_F(AppSettingsFuzzTest, ASpoiltReplyIsTakenOrChangesNothing) {
    Fuzzer fuzzer;
    fuzzer.Run(300, [&] { return Download(fuzzer.Spoil(ParseJson(kSoundReply))); });
}

}  // namespace
