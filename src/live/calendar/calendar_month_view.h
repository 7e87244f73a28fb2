#pragma once

#include "platform/component.h"
#include "platform/date_time.h"
#include "platform/event.h"

class CalendarDayView;
class Label;
struct CalendarDayModel;

namespace Corvane {
class SaveManager;
}

/// The grid of one month's days, in weeks that start on Sunday.
class CalendarMonthView : public Component {
public:
    static void Describe(Fields<CalendarMonthView>& fields);
    void Construct(Ref<Corvane::SaveManager> saveManager) { _saveManager = saveManager; }

    /// A month of the current year.
    void Setup(int month);

    Event<DateTime> onDayClicked;

private:
    void OnCreate() override;

    void AddEmpty();
    void addCell(const CalendarDayModel& model);
    void OnDayClicked(DateTime date);

    Ref<CalendarDayView> _dayViewPrefab;
    Ref<SceneObject> _dayViewContents;
    /// Its seven labels head the columns.
    Ref<SceneObject> _weekdayNames;

    Ref<Corvane::SaveManager> _saveManager;
    std::vector<Ref<CalendarDayView>> _days;
};
