#pragma once

#include "platform/date_time.h"
#include "platform/fields.h"

namespace Corvane {
class SaveManager;
}

/// Saved by number. Only Played and Completed are ever saved; the others follow from the date.
enum class CalendarDayState {
    /// A blank cell before the first day of the month.
    Empty,
    Missed,
    /// Today, not yet played.
    Active,
    /// The last attempt failed.
    Played,
    Completed,
    Upcoming,
};
ENUM_NAMES(CalendarDayState, Empty, Missed, Active, Played, Completed, Upcoming)

/// The calendar knows only the current year, and its months count from 1.
namespace calendar {

DateTime DateOf(int month, int day);
int DaysIn(int month);

/// "2026-03-01" in every locale.
std::string SaveKeyOf(DateTime date);
CalendarDayState StateOf(DateTime date, const Corvane::SaveManager& saves);
int CompletedDaysIn(int month, const Corvane::SaveManager& saves);

}  // namespace calendar
