/*
 * Gathers log lines in a bounded list and joins them into one chat message on request. Lines come
 * from the logging listener into HandleLog, which strips tags, marks the level and appends under
 * the lock; SendLogsToSlack takes a copy under the same lock and posts that.
 */
#include "devtools/log_sender.h"

#include "devtools/slack.h"
#include "platform/application.h"
#include "platform/device.h"

namespace Corvane {
namespace {

constexpr size_t kRuleLength = 94;

}  // namespace

void LogSender::Initialize() {
    // The log carries no stack traces: an error's text names the object that raised it.
    _listening = logging::Listen([this](logging::Level level, std::string_view line) { HandleLog(line, "", level); });
}

// Tags are removed before the lock is taken, so other threads wait only while the list changes.
void LogSender::HandleLog(std::string_view logString, std::string_view stackTrace, logging::Level type) {
    const std::string message = RemoveHtmlTags(logString);
    const std::lock_guard held(_lock);
    _logMessages.push_back(type == logging::Level::Error
                               ? fmt::format(":iconerror: {} StackTrace: \n{}", message, stackTrace)
                               : ":iconinfo: " + message);
    if (_logMessages.size() > kMaxLines) _logMessages.pop_front();
}

// tagStart is the length of the text before the first open "<". For "a<b>c" it is 1, so at ">" the
// text "a<b>" is cut back to "a" and the result is "ac". A line end forgets the open "<", so "a <
// b" keeps its sign.
std::string LogSender::RemoveHtmlTags(std::string_view input) {
    std::string text;
    size_t tagStart = text.npos;
    for (const char letter : input) {
        if (letter == '<' && tagStart == text.npos) tagStart = text.size();
        text += letter;
        if (letter == '>' && tagStart != text.npos) text.resize(tagStart);
        if (letter == '>' || letter == '\n') tagStart = text.npos;
    }
    return text;
}

void LogSender::SendLogsToSlack() const {
    // The copy releases the lock before the upload starts. A failed upload logs a warning, which
    // may come back into HandleLog and would block on a lock still held here.
    const std::string lines = joinedLines();
    if (lines.empty()) return;
    Slack::SendMessageToGameLogs(
        fmt::format("{0}\n"
                    ":video_game:  [GAME NAME] : {1}\n"
                    ":1234:  [GAME VERSION] : {2}\n"
                    ":iphone:  [DEVICE] : {3}\n"
                    ":male-technologist:  [LOGS]\n"
                    "{0}\n{4}{0}\n",
                    std::string(kRuleLength, '='), application::ProductName(), application::Version(),
                    device::Current().Model, lines));
}

std::string LogSender::joinedLines() const {
    const std::lock_guard held(_lock);
    std::string lines;
    for (const std::string& line : _logMessages) lines += line + '\n';
    return lines;
}

}  // namespace Corvane
