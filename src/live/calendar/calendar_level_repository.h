#pragma once

#include "live/calendar/mission_data.h"

struct CalendarLevelData {
    static void Describe(Fields<CalendarLevelData>& fields);

    /// Of the month.
    int day = 0;
    /// In the order in which they are listed during the run.
    std::vector<MissionData> Missions;
};

/// The days of the month that have a level.
class CalendarLevelRepository : public Asset {
public:
    static void Describe(Fields<CalendarLevelRepository>& fields);

    /// `day` when it has a level, else a random day that has one. Throws when there are no levels at all.
    int DayOrRandom(int day) const;

    std::string levelPrefix = "CalendarLevel ";
    std::vector<CalendarLevelData> Levels;
};
