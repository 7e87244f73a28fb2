/*
 * Converts between calendar dates, ISO text and a count of milliseconds since the start of the
 * year 1, which is the one value a DateTime holds. Calendar parts are worked out from that count
 * on request, and date arithmetic is clamped to the supported years. The clocks functions build
 * the current date either from the device or from a set start that advances with RealTime, plus an
 * offset in both cases.
 */
#include "platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "platform/app_state.h"
#include "platform/clocks.h"
#include "platform/node.h"

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kLastDay = chrono::year(kLastYear) / 12 / 31;
// Reaches the last millisecond of 31 December 9999: one day is added to count that day itself, and
// one millisecond is taken off to stay before the next midnight.
constexpr TimeSpan kWholeRange = TimeSpan::FromDays((kLastDay - kFirstDay).count() + 1) - TimeSpan::FromMilliseconds(1);

bool within(int value, int low, int high) {
    return low <= value && value <= high;
}

bool exists(int year, int month, int day, int hour, int minute, int second) {
    // The month is checked before DaysInMonth, which throws for a month outside 1 to 12.
    return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, DateTime::DaysInMonth(year, month)) &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

chrono::year_month_day calendarDay(TimeSpan sinceYearOne) {
    return kFirstDay + chrono::days(sinceYearOne.Days());
}

DateTime deviceNow() {
    const auto now = chrono::system_clock::now();
    const auto wholeSeconds = chrono::floor<chrono::seconds>(now);
    const std::time_t time = chrono::system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    // The C library may report second 60 for a leap second, which the constructor would reject.
    // Added afterwards, it rolls over into the next minute.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min)
               .AddSeconds(local.tm_sec) +
           TimeSpan::FromMilliseconds(chrono::floor<chrono::milliseconds>(now - wholeSeconds).count());
}

// Without a Start the date follows the device. Offset applies in both cases.
struct DateSource {
    std::optional<DateTime> Start;
    TimeSpan Offset;
};

}  // namespace

std::string TimeSpan::ClockText() const {
    return fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
}

TimeSpan TimeSpan::FromContent(const Node& node) {
    if (std::abs(node.AsDouble()) > kWholeRange.TotalSeconds()) node.Fail("too many seconds");
    return FromSeconds(node.AsDouble());
}

Node TimeSpan::ToContent() const {
    return TotalSeconds();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!exists(year, month, day, hour, minute, second)) {
        throw std::out_of_range(
            fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02} does not exist", year, month, day, hour, minute, second));
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    _sinceYearOne = TimeSpan::FromDays(static_cast<double>((date - kFirstDay).count())) + TimeSpan::FromHours(hour) +
                    TimeSpan::FromMinutes(minute) + TimeSpan::FromSeconds(second);
}

int DateTime::DaysInMonth(int year, int month) {
    if (!within(month, 1, 12)) throw std::out_of_range(fmt::format("There is no month {}", month));
    // The year decides the length of February: 29 days in 2024, 28 in 2026.
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    // Serves as the pattern that the text must match and as the filler for what it leaves out:
    // "2026-03-01T09:00" is completed with ":00.000000000".
    constexpr std::string_view kShape = "0000-00-00T00:00:00.000000000";
    constexpr std::size_t kDateEnd = 10, kMinutesEnd = 16, kSecondsEnd = 19;
    const std::size_t size = text.size();
    // Asks for at least one digit after the dot, and the shape allows nine at most.
    const bool hasFraction = size > kSecondsEnd + 1 && size <= kShape.size();
    if (size != kDateEnd && size != kMinutesEnd && size != kSecondsEnd && !hasFraction) return std::nullopt;
    const auto fits = [](char given, char shape) { return shape == '0' ? within(given, '0', '9') : given == shape; };
    if (!std::ranges::equal(text, kShape.substr(0, size), fits)) return std::nullopt;

    const std::string full = std::string(text).append(kShape.substr(size));
    const auto at = [&](std::size_t start, std::size_t digits = 2) { return std::stoi(full.substr(start, digits)); };
    // Checked here so that a well-formed but impossible date, such as 2026-02-30, gives no value
    // instead of the constructor's exception.
    if (!exists(at(0, 4), at(5), at(8), at(11), at(14), at(17))) return std::nullopt;
    // The filler makes a fraction of ".5" read as 500 milliseconds. Digits after the third are
    // dropped, not rounded.
    return DateTime(at(0, 4), at(5), at(8), at(11), at(14), at(17)) + TimeSpan::FromMilliseconds(at(20, 3));
}

std::string DateTime::ToIso() const {
    std::string text = fmt::format("{:04}-{:02}-{:02}T{}", Year(), Month(), Day(), _sinceYearOne.ClockText());
    // Padded to three digits, so 50 milliseconds become ".050" and FromIso reads the same value
    // back.
    if (const auto milliseconds = _sinceYearOne.TotalMilliseconds() % 1000) text += fmt::format(".{:03}", milliseconds);
    return text;
}

DateTime DateTime::FromContent(const Node& node) {
    const std::optional<DateTime> date = FromIso(node.AsText());
    if (!date) node.Fail("expected a date such as 2026-03-01T09:00");
    return *date;
}

Node DateTime::ToContent() const {
    return ToIso();
}

int DateTime::Year() const {
    return static_cast<int>(calendarDay(_sinceYearOne).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(_sinceYearOne).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(_sinceYearOne).day()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // Subtracting a span comes through here too, so a day before the smallest date is still the
    // smallest date.
    sum._sinceYearOne = std::clamp(_sinceYearOne + span, TimeSpan(), kWholeRange);
    return sum;
}

namespace clocks {

DateTime Now() {
    const DateSource& source = AppState<DateSource>();
    return source.Start ? *source.Start + (TimeSpan::FromSeconds(RealTime()) + source.Offset)
                        : deviceNow() + source.Offset;
}

DateTime Today() {
    return Now().Date();
}

void SetDate(DateTime now) {
    // Taking off the present RealTime makes the date start at exactly `now`. Set at a RealTime of
    // 100, the offset is -100, and at 130 the date is 30 seconds past `now`. Earlier MoveDate
    // shifts are discarded.
    AppState<DateSource>() = {now, -TimeSpan::FromSeconds(RealTime())};
}

void MoveDate(TimeSpan by) {
    DateSource& source = AppState<DateSource>();
    // Shifts add up, and they work on a device date as well as on a set one.
    source.Offset = source.Offset + by;
}

}  // namespace clocks
