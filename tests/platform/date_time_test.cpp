/*
 * Checks date arithmetic, ISO text and time spans as plain values, then the settable date of the
 * running engine. Only the last part needs the engine fixture, because that date advances as
 * frames run.
 */
#include "platform/date_time.h"

#include "platform/clocks.h"
#include "support/engine_test.h"

namespace {

TEST(DateTimeTest, KnowsTheCalendar) {
    EXPECT_EQ(DateTime(2026, 3, 1, 23, 59).DayOfWeek(), 0);
    EXPECT_EQ(DateTime(2026, 3, 1, 23, 59).Date(), DateTime(2026, 3, 1));
    // Noon plus 36 hours crosses 29 February, which exists in 2028, and lands on midnight of 1
    // March.
    EXPECT_EQ(DateTime(2028, 2, 28, 12).AddDays(1.5), DateTime(2028, 3, 1));
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
}

TEST(DateTimeTest, StopsAtTheEndsOfItsRange) {
    EXPECT_EQ(DateTime().AddDays(-1).ToIso(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime(9999, 12, 31).AddDays(30).ToIso(), "9999-12-31T23:59:59.999");
}

TEST(DateTimeTest, ReadsOnlyLocalIsoText) {
    EXPECT_EQ(DateTime::FromIso("2026-03-01"), DateTime(2026, 3, 1));
    EXPECT_EQ(DateTime::FromIso("2026-03-01T09:05"), DateTime(2026, 3, 1, 9, 5));
    EXPECT_EQ(DateTime::FromIso("2026-03-01T09:05:07.25")->ToIso(), "2026-03-01T09:05:07.250");
    for (const char* text : {"", "2026-3-1", "2026-13-01", "2026-02-30", "0000-01-01", "2026-03-01T24:00",
                             "2026-03-01T09", "2026-03-01T09:00:00Z", "2026-03-01T09:00:00."}) {
        EXPECT_EQ(DateTime::FromIso(text), std::nullopt) << text;
    }
}

TEST(TimeSpanTest, SplitsIntoPartsThatKeepItsSign) {
    const TimeSpan span = DateTime(2026, 3, 3, 2, 5, 9) - DateTime(2026, 3, 1);
    EXPECT_EQ(span.Days(), 2);
    EXPECT_EQ(span.ClockText(), "02:05:09");
    EXPECT_EQ((-span).Days(), -2);
    // Parts are cut towards zero; rounding down would give -3 days and a positive hour instead.
    EXPECT_EQ((-span).Hours(), -2);
}

using DateClockTest = EngineTest;

TEST_F(DateClockTest, ASetDateFollowsRealTimeAndCanBeMoved) {
    // Time that ran before SetDate must not count towards the new date. The 120 frames afterwards
    // make two real seconds, which pass although the time scale is 0.
    RunSeconds(3);
    clocks::SetDate(DateTime(2026, 3, 1, 9));
    clocks::SetTimeScale(0);
    RunFrames(120);
    EXPECT_EQ(clocks::Now(), DateTime(2026, 3, 1, 9, 0, 2));
    clocks::MoveDate(TimeSpan::FromHours(-10));
    // Ten hours back from 09:00:02 is 23:00:02 on the day before.
    EXPECT_EQ(clocks::Today(), DateTime(2026, 2, 28));
}

}  // namespace
