#include "platform/http.h"

#include <httplib.h>

#include <atomic>
#include <future>
#include <thread>

#include "support/engine_test.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class HttpTest : public EngineTest {
protected:
    HttpTest() {
        using In = const httplib::Request&;
        using Out = httplib::Response&;
        _server.Get("/hello", [](In, Out out) { out.set_content("hello", "text/plain"); });
        _server.Get("/moved", [](In in, Out out) { out.set_redirect(in.get_param_value("to")); });
        _server.Post("/echo", [](In in, Out out) { out.body = in.get_header_value("Content-Type") + in.body; });
        _server.Get("/stuck", [this](In, Out) {
            IsStuck = true;
            _released.wait();
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        RunUntil([this] { return _server.is_running(); });
    }

    ~HttpTest() override {
        _release.set_value();
        _server.stop();
        _thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    void RunUntil(const std::function<bool()>& isOver) {
        while (!isOver()) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Task Receive(TaskOf<http::Response> request) { Reply = co_await request; }

    http::Response Finish(TaskOf<http::Response> request) {
        const Task waiting = Receive(request);
        RunUntil([&] { return !waiting.IsRunning(); });
        return std::exchange(Reply, std::nullopt).value();
    }

    std::optional<http::Response> Reply;
    std::atomic<bool> IsStuck = false;

private:
    std::promise<void> _release;
    std::shared_future<void> _released = _release.get_future();
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

TEST_F(HttpTest, GivesTheReplyWhateverItsStatus) {
    EXPECT_EQ(Finish(http::Get(Url("/hello"))).Body, "hello");
    EXPECT_EQ(Finish(http::PostJson(Url("/echo"), R"({"text":"é"})")).Body, R"(application/json{"text":"é"})");

    const http::Response missing = Finish(http::Get(Url("/missing")));
    EXPECT_FALSE(missing.IsSuccess());
    EXPECT_EQ(missing.StatusName(), "NotFound");
    EXPECT_EQ(missing.Error, "");
}

TEST_F(HttpTest, AFailureGivesAReasonWithoutTheAddress) {
    const http::Request requests[] = {{.Url = Url("/stuck"), .TimeLimitSeconds = 0.05f},
                                      {.Url = Url("/hello"), .SizeLimit = 4},
                                      {.Url = "file:///etc/passwd"},
                                      {.Url = Url("/moved?to=file:///etc/passwd")},
                                      {.Url = Url("/moved?to=/hello")},
                                      {.Url = "http://127.0.0.1:1/"},
                                      {.Url = ""}};
    for (const http::Request& request : requests) {
        SCOPED_TRACE(request.Url);
        const http::Response reply = Finish(http::Send(request));
        EXPECT_EQ(reply.Status, 0);
        EXPECT_EQ(reply.Body, "");
        EXPECT_THAT(reply.Error, testing::AllOf(Not(testing::IsEmpty()), Not(HasSubstr("127.0.0.1"))));
    }
}

// The server answers only after the test has ended, so waiting for it would hang.
TEST_F(HttpTest, NeitherCancellingNorQuittingWaitsForTheServer) {
    const http::Request endless{.Url = Url("/stuck"), .TimeLimitSeconds = 100'000};
    CancelSource source;
    const Task waiting = Receive(http::Send(endless, source.Token()));
    RunUntil([this] { return IsStuck.exchange(false); });
    source.Cancel();
    RunFrames(2);
    EXPECT_FALSE(waiting.IsRunning());

    Receive(http::Send(endless));
    RunUntil([this] { return IsStuck.load(); });
    Restart();
    EXPECT_FALSE(Reply);
}

}  // namespace
