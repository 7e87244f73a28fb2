#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "platform/logging.h"
#include "platform/service.h"

namespace Corvane {

/// Keeps the newest log lines for an upload to the team chat. With --dev the app's one starts before the first scene.
class LogSender : public Service {
public:
    static constexpr size_t kMaxLines = 2000;

    void Initialize() override;
    void Dispose() override { _listening.reset(); }

    /// Any thread may call it.
    void HandleLog(std::string_view logString, std::string_view stackTrace, logging::Level type);
    /// Drops each "<" with all up to the next ">" on its line.
    static std::string RemoveHtmlTags(std::string_view input);

    /// Sends nothing when there are no lines, and keeps those that it sends.
    void SendLogsToSlack() const;

private:
    std::string joinedLines() const;

    mutable std::mutex _lock;
    std::deque<std::string> _logMessages;
    /// Last, so that the lines stop coming before their list goes.
    std::shared_ptr<void> _listening;
};

}  // namespace Corvane
