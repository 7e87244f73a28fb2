/*
 * Checks what the log sender posts by a real HTTP round trip to a loopback server. The fixture
 * points the webhook at that server, whose handler stores request bodies under a lock, and its
 * upload helper runs frames until a body is there and gives back its text. Two more tests call
 * Slack::SendMessage directly and watch the log lines that a failure leaves. The last one needs no
 * fixture, since the tag remover is a plain function.
 */
#include "devtools/log_sender.h"

#include <mutex>

#include "devtools/slack.h"
#include "platform/device.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

using Corvane::LogSender;
using logging::Level;
using namespace testing;

namespace {

class LogSenderTest : public EngineTest {
protected:
    LogSenderTest() {
        _server.Post("/logs/TOKEN", [this](const httplib::Request& request, httplib::Response&) {
            const std::lock_guard held(_lock);
            _uploads.push_back(request.body);
        });
        _server.Start();
        device::Current().Environment.LogsWebhook = Url("/logs/TOKEN");
    }

    std::string Url(const std::string& path) const { return _server.Url(path); }

    /// Sends the log and gives the text that the server read from the next body.
    std::string Upload() {
        Sender.SendLogsToSlack();
        std::vector<std::string> bodies;
        RunFramesUntil([&] {
            const std::lock_guard held(_lock);
            bodies.swap(_uploads);
            return !bodies.empty();
        });
        EXPECT_THAT(bodies, SizeIs(1));
        return ParseJson(bodies[0]).At("text").AsText();
    }

    LogSender Sender;

private:
    // Declared before the server, as is the list, so that destruction in reverse order takes the
    // server down while the lock and the list that its handler uses still exist.
    std::mutex _lock;
    std::vector<std::string> _uploads;
    LoopbackServer _server;
};

TEST_F(LogSenderTest, UploadsAnyLineAsValidJson) {
    Sender.SendLogsToSlack();  // Empty: nothing may arrive.
    device::Current().Model = "Bench";
    Sender.Initialize();
    // The quote, backslash, tab and control byte must be escaped in JSON to come back unchanged;
    // 0xFF is not valid UTF-8 and comes back as U+FFFD.
    logging::Info("say \"hi\" \\ \t\x01 \xff end");
    Sender.HandleLog("a <b>bold</b> word", "here", Level::Error);
    Sender.Dispose();
    logging::Info("unheard");

    const std::string rule = std::string(94, '=') + "\n";
    const std::string text = Upload();
    EXPECT_THAT(text, StartsWith(rule + ":video_game:  [GAME NAME] : Whirlcord\n:1234:  [GAME VERSION] : "));
    EXPECT_THAT(text, EndsWith("\n:iphone:  [DEVICE] : Bench\n:male-technologist:  [LOGS]\n" + rule +
                               ":iconinfo: say \"hi\" \\ \t\x01 \uFFFD end\n"
                               ":iconerror: a bold word StackTrace: \nhere\n" +
                               rule));
    EXPECT_EQ(Upload(), text) << "sending keeps the lines";
}

TEST_F(LogSenderTest, KeepsTheNewestLines) {
    for (int line = 0; line <= 2000; ++line) Sender.HandleLog(fmt::format("line {}.", line), "", Level::Warning);
    EXPECT_THAT(Upload(), AllOf(Not(HasSubstr("line 0.")), HasSubstr("line 1."), HasSubstr("line 2000.")));
}

TEST_F(LogSenderTest, AFailureCostsOneLineThatHidesTheAddress) {
    for (const std::string& address : {std::string(), Url("/gone/TOKEN"), std::string("http://127.0.0.1:1/TOKEN")}) {
        std::vector<std::string> lines;
        const auto listening = logging::Listen([&](Level, std::string_view line) { lines.emplace_back(line); });
        const Task upload = Corvane::Slack::SendMessage(address, "text");
        RunFramesUntil([&] { return !upload.IsRunning(); });
        EXPECT_THAT(lines, ElementsAre(Not(AnyOf(HasSubstr("TOKEN"), HasSubstr("127.0.0.1"))))) << address;
    }
}

TEST_F(LogSenderTest, TheTokenDoesNotLeaveTheMachineOverPlainHttp) {
    std::vector<std::string> lines;
    const auto listening = logging::Listen([&](Level, std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(Corvane::Slack::SendMessage("http://chat.invalid/TOKEN", "text").IsRunning());
    EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr("must be HTTPS"), Not(HasSubstr("TOKEN")))));
}

TEST(RemoveHtmlTagsTest, TakesTheShortestMatchWithinALine) {
    // At the doubled bracket the match runs from the first opening one to the nearest closing one,
    // so both go, while the lone closing bracket before it stays.
    EXPECT_EQ(LogSender::RemoveHtmlTags("<i>a</i> > b <<u>c"), "a > b c");
    EXPECT_EQ(LogSender::RemoveHtmlTags("1 < 2\n3 > 2 <open"), "1 < 2\n3 > 2 <open");
}

}  // namespace
