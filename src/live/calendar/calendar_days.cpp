/*
 * Works out dates, save keys and day states for the current year from the device's clock and the
 * saves.
 */
#include "live/calendar/calendar_days.h"

#include <fmt/format.h>

#include "framework/save/save_manager.h"

namespace calendar {

DateTime DateOf(int month, int day) {
    return DateTime(clocks::Today().Year(), month, day);
}

int DaysIn(int month) {
    return DateTime::DaysInMonth(clocks::Today().Year(), month);
}

std::string SaveKeyOf(DateTime date) {
    return fmt::format("{:04}-{:02}-{:02}", date.Year(), date.Month(), date.Day());
}

CalendarDayState StateOf(DateTime date, const Corvane::SaveManager& saves) {
    const DateTime today = clocks::Today();
    // The time of day is dropped, so this afternoon does not count as upcoming.
    if (date.Date() > today) return CalendarDayState::Upcoming;
    // A saved result wins over the date: a day failed yesterday stays Played, not Missed.
    return saves.Load(SaveKeyOf(date), date < today ? CalendarDayState::Missed : CalendarDayState::Active);
}

int CompletedDaysIn(int month, const Corvane::SaveManager& saves) {
    int completed = 0;
    for (int day = 1; day <= DaysIn(month); ++day) {
        completed += saves.Load(SaveKeyOf(DateOf(month, day)), CalendarDayState::Active) == CalendarDayState::Completed;
    }
    return completed;
}

}  // namespace calendar
