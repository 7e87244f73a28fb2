#pragma once

#include <fmt/format.h>

#include "platform/date_time.h"

/// "25:00:00": hours, minutes and seconds, with whole days counted into the hours.
inline std::string CountdownText(TimeSpan left) {
    return fmt::format("{:02}:{:02}:{:02}", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds());
}
