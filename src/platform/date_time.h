#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Node;

/// A length of time, to the millisecond; negative when it runs backwards.
class TimeSpan {
public:
    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromMilliseconds(std::int64_t milliseconds) { return TimeSpan(milliseconds); }
    static constexpr TimeSpan FromSeconds(double seconds) { return rounded(seconds * kSecond); }
    static constexpr TimeSpan FromMinutes(double minutes) { return rounded(minutes * kMinute); }
    static constexpr TimeSpan FromHours(double hours) { return rounded(hours * kHour); }
    static constexpr TimeSpan FromDays(double days) { return rounded(days * kDay); }

    /// The parts, as a clock would show them: 26 hours are 1 day and 2 hours. Each has the span's sign.
    constexpr int Days() const { return static_cast<int>(_milliseconds / kDay); }
    constexpr int Hours() const { return static_cast<int>(_milliseconds % kDay / kHour); }
    constexpr int Minutes() const { return static_cast<int>(_milliseconds % kHour / kMinute); }
    constexpr int Seconds() const { return static_cast<int>(_milliseconds % kMinute / kSecond); }

    constexpr std::int64_t TotalMilliseconds() const { return _milliseconds; }
    constexpr double TotalSeconds() const { return static_cast<double>(_milliseconds) / kSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(_milliseconds) / kMinute; }
    constexpr double TotalHours() const { return static_cast<double>(_milliseconds) / kHour; }
    constexpr double TotalDays() const { return static_cast<double>(_milliseconds) / kDay; }

    /// "05:09:30": the hours, minutes and seconds parts. Whole days are not shown.
    std::string ClockText() const;

    /// In content and in saves: seconds.
    static TimeSpan FromContent(const Node& node);
    Node ToContent() const;

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_milliseconds + other._milliseconds); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_milliseconds - other._milliseconds); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_milliseconds); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr std::int64_t kSecond = 1000;
    static constexpr std::int64_t kMinute = 60 * kSecond;
    static constexpr std::int64_t kHour = 60 * kMinute;
    static constexpr std::int64_t kDay = 24 * kHour;

    constexpr explicit TimeSpan(std::int64_t milliseconds) : _milliseconds(milliseconds) {}
    static constexpr TimeSpan rounded(double milliseconds) {
        return TimeSpan(static_cast<std::int64_t>(milliseconds + (milliseconds < 0 ? -0.5 : 0.5)));
    }

    std::int64_t _milliseconds = 0;
};

/// A local date and time of day in the years 1 to 9999, with no time zone. Arithmetic stops at the ends of that range.
class DateTime {
public:
    /// The smallest value, midnight of 1 January of the year 1, which stands for "never".
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static int DaysInMonth(int year, int month);

    /// Reads "2026-03-01", "2026-03-01T09:00" or "2026-03-01T09:00:05", the last also with a fraction.
    static std::optional<DateTime> FromIso(std::string_view text);
    /// "2026-03-01T09:00:05", followed by the milliseconds when there are any.
    std::string ToIso() const;

    /// In content and in saves: the ISO text.
    static DateTime FromContent(const Node& node);
    Node ToContent() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 is Sunday.
    int DayOfWeek() const { return (_sinceYearOne.Days() + 1) % 7; }
    int Hour() const { return _sinceYearOne.Hours(); }
    int Minute() const { return _sinceYearOne.Minutes(); }
    int Second() const { return _sinceYearOne.Seconds(); }

    /// This day's midnight.
    DateTime Date() const { return DateTime() + TimeSpan::FromDays(_sinceYearOne.Days()); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return _sinceYearOne - other._sinceYearOne; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan _sinceYearOne;
};

namespace clocks {

/// The device's local date and time. The player can set it to anything, so it may also run backwards.
DateTime Now();
DateTime Today();

/// Cuts the date loose from the device: it is `now` at this moment and goes on with RealTime().
void SetDate(DateTime now);
/// As if the player had set the device's clock forward or back.
void MoveDate(TimeSpan by);

}  // namespace clocks
