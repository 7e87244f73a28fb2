/*
 * Describes the fields of the level list and settles a wanted day on one that has a level.
 */
#include "live/calendar/calendar_level_repository.h"

#include <algorithm>

#include "common/extensions/list_extension.h"

void CalendarLevelData::Describe(Fields<CalendarLevelData>& fields) {
    fields.Add("day", &CalendarLevelData::day).Add("Missions", &CalendarLevelData::Missions);
}

void CalendarLevelRepository::Describe(Fields<CalendarLevelRepository>& fields) {
    fields.Add("levelPrefix", &CalendarLevelRepository::levelPrefix).Add("Levels", &CalendarLevelRepository::Levels);
}

int CalendarLevelRepository::DayOrRandom(int day) const {
    // With levels for days 1, 2 and 5, asking for 2 gives 2, while asking for 3 gives one of the
    // three at random, so repeated calls may differ.
    return std::ranges::count(Levels, day, &CalendarLevelData::day) > 0 ? day : ListExtension::GetRandom(Levels).day;
}
