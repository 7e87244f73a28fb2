/*
 * Posts a message as the "text" of a JSON body to the logs or the debug webhook. The two wrappers
 * drop the task, so their callers learn of a failure only from the log.
 */
#include "devtools/slack.h"

#include "platform/device.h"
#include "platform/http.h"
#include "platform/logging.h"
#include "platform/node.h"

namespace Corvane::Slack {

void SendMessageToGameLogs(const std::string& message) {
    SendMessage(device::Current().Environment.LogsWebhook, message);
}

void SendMessageToGameDebug(const std::string& message) {
    SendMessage(device::Current().Environment.DebugWebhook, message);
}

// Both strings are taken by value: the coroutine keeps its own copies, which outlive the caller's
// while the upload is awaited.
Task SendMessage(std::string uri, std::string message) {
    if (!http::IsSecure(uri)) {
        co_return logging::Warning("Nothing was sent to the team chat: {}",
                                   uri.empty() ? "no webhook address is set" : "the webhook address must be HTTPS");
    }
    Node body = Node::Map();
    body.Set("text", std::move(message));
    const http::Response response = co_await http::PostJson(uri, ToJson(body));
    if (response.IsSuccess()) co_return;
    // With status 0 there is no status to name, so the error text is logged instead.
    logging::Warning("The upload to the team chat failed: {}",
                     response.Status == 0 ? response.Error : response.StatusName());
}

}  // namespace Corvane::Slack
