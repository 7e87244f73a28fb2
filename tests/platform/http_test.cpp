/*
 * Runs the HTTP client end to end against a server on this machine. Finish wraps a request in the
 * Receive coroutine, runs engine frames until that task ends, then takes the answer out of Reply.
 * The server's handlers work on another thread and report through IsStuck, which lets a test act
 * while a request is known to be in progress.
 */
#include "platform/http.h"

#include <atomic>

#include "support/engine_test.h"
#include "support/loopback_server.h"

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
        // Puts the content type in front of the body, so that one comparison covers both what was
        // sent and how it was labelled.
        _server.Post("/echo", [](In in, Out out) { out.body = in.get_header_value("Content-Type") + in.body; });
        _server.Get("/stuck", [this](In, Out) {
            IsStuck = true;
            _server.Hang();
        });
        _server.Start();
    }

    std::string Url(const std::string& path) const { return _server.Url(path); }

    Task Receive(TaskOf<http::Response> request) { Reply = co_await request; }

    http::Response Finish(TaskOf<http::Response> request) {
        const Task waiting = Receive(request);
        RunFramesUntil([&] { return !waiting.IsRunning(); });
        // Emptying Reply keeps one answer from passing for the next; value() throws if the task
        // ended without storing any.
        return std::exchange(Reply, std::nullopt).value();
    }

    std::optional<http::Response> Reply;
    std::atomic<bool> IsStuck = false;

private:
    // Declared last and so destroyed first, while the IsStuck flag that its handlers write still
    // exists.
    LoopbackServer _server;
};

TEST_F(HttpTest, GivesTheReplyWhateverItsStatus) {
    EXPECT_EQ(Finish(http::Get(Url("/hello"))).Body, "hello");
    EXPECT_EQ(Finish(http::PostJson(Url("/echo"), R"({"text":"é"})")).Body, R"(application/json{"text":"é"})");

    const http::Response missing = Finish(http::Get(Url("/missing")));
    EXPECT_FALSE(missing.IsSuccess());
    EXPECT_EQ(missing.StatusName(), "NotFound");
    // Error stays empty for a 404: it tells of requests that got no usable reply, and those have
    // status 0.
    EXPECT_EQ(missing.Error, "");
}

TEST_F(HttpTest, AFailureGivesAReasonWithoutTheAddress) {
    // Each request fails for its own reason: the time limit, five bytes against a limit of four, a
    // scheme other than HTTP, redirects (even one within the same server), a refused connection
    // and an empty address.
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
TEST(HttpAddressTest, PlainHttpIsSecureOnlyToThisMachine) {
    for (const char* address :
         {"https://ads.example/a", "http://localhost", "http://127.0.0.1:80/a", "http://[::1]:80", "http://[::1]"})
        EXPECT_TRUE(http::IsSecure(address)) << address;
    // Here the loopback name is only the start of a longer host, or stands before the @ as user
    // details while the real host follows it.
    for (const char* address : {"http://ads.example", "http://127.0.0.1.ads.example", "http://localhost:80@ads.example",
                                "file:///etc", "localhost"})
        EXPECT_FALSE(http::IsSecure(address)) << address;
}

TEST_F(HttpTest, NeitherCancellingNorQuittingWaitsForTheServer) {
    // The time limit is far longer than the test, so only cancelling or restarting can end the
    // wait.
    const http::Request endless{.Url = Url("/stuck"), .TimeLimitSeconds = 100'000};
    CancelSource source;
    const Task waiting = Receive(http::Send(endless, source.Token()));
    // Waits until the handler holds the request, so that the cancel arrives in mid-flight.
    // Clearing the flag makes the later wait answer to the second request alone.
    RunFramesUntil([this] { return IsStuck.exchange(false); });
    source.Cancel();
    RunFrames(2);
    EXPECT_FALSE(waiting.IsRunning());

    Receive(http::Send(endless));
    RunFramesUntil([this] { return IsStuck.load(); });
    Restart();
    EXPECT_FALSE(Reply);
}

}  // namespace
