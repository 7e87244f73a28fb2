/*
 * Builds a month's grid of day cells and passes clicks on them outward. Setup clears the old
 * cells, pads the first week with blanks and adds a cell for each day; the cells sit in _days in
 * grid order, which yields the week numbers. A click clears the selection on the cells and is then
 * sent on through onDayClicked.
 */
#include "live/calendar/calendar_month_view.h"

#include "framework/save/save_manager.h"
#include "live/calendar/calendar_day_view.h"
#include "platform/canvas.h"
#include "platform/locale.h"

namespace {

constexpr int kDaysInWeek = 7;

}  // namespace

void CalendarMonthView::Describe(Fields<CalendarMonthView>& fields) {
    fields.Add("_dayViewPrefab", &CalendarMonthView::_dayViewPrefab)
        .Add("_dayViewContents", &CalendarMonthView::_dayViewContents)
        .Add("_weekdayNames", &CalendarMonthView::_weekdayNames);
}

void CalendarMonthView::OnCreate() {
    int dayOfWeek = 0;
    for (const Ref<Label>& name : _weekdayNames->GetComponentsInChildren<Label>())
        name->SetText(locale::ShortDayName(dayOfWeek++));
}

void CalendarMonthView::Setup(int month) {
    // The exchange leaves _days empty before new cells are added, so the week count below starts
    // again at zero.
    for (const Ref<CalendarDayView>& cell : std::exchange(_days, {})) {
        // Or it would hold its place in the grid until the frame's end.
        cell->Object().SetActive(false);
        Destroy(cell->Object());
    }

    for (int blanks = calendar::DateOf(month, 1).DayOfWeek(); blanks > 0; --blanks) AddEmpty();
    for (int day = 1; day <= calendar::DaysIn(month); ++day) {
        const DateTime date = calendar::DateOf(month, day);
        // _days.size() is still this cell's own index, since addCell appends it afterwards. In a
        // month that starts on a Wednesday three blanks come first, so day 4 has index 6 and week
        // 0, and day 5 has index 7 and week 1.
        addCell({.dateTime = date,
                 .state = calendar::StateOf(date, *_saveManager),
                 .day = day,
                 .week = static_cast<int>(_days.size()) / kDaysInWeek,
                 .dayOfWeek = date.DayOfWeek()});
    }
}

void CalendarMonthView::AddEmpty() {
    addCell({});
}

void CalendarMonthView::addCell(const CalendarDayModel& model) {
    const Ref<CalendarDayView> cell = Instantiate(_dayViewPrefab, _dayViewContents);
    cell->Setup(model);
    cell->onDayClicked.Add(this, &CalendarMonthView::OnDayClicked);
    _days.push_back(cell);
}

void CalendarMonthView::OnDayClicked(DateTime date) {
    for (const Ref<CalendarDayView>& cell : _days) cell->UnSelect();
    onDayClicked.Invoke(date);
}
