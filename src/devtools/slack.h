#pragma once

#include <string>

#include "platform/task.h"

/// Posts to the team chat. The webhook addresses hold a token: they come from the environment and are never logged.
namespace Corvane::Slack {

void SendMessageToGameLogs(const std::string& message);
void SendMessageToGameDebug(const std::string& message);

/// An empty or insecure address, or a failed upload, costs one warning in the log; nothing is retried.
Task SendMessage(std::string uri, std::string message);

}  // namespace Corvane::Slack
