/*
 * Declares a grid cell and the plain data it is set up from.
 */
#pragma once

#include "live/calendar/calendar_days.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/sprite.h"
#include "platform/tween/handle.h"

class Button;
class Image;
class Label;

// Setup reads the date, the state and the day number; it makes no use of the row and column.
struct CalendarDayModel {
    /// At midnight.
    DateTime dateTime;
    CalendarDayState state = CalendarDayState::Empty;
    int day = 0;
    /// The grid's row, from 0.
    int week = 0;
    /// 0 is Sunday.
    int dayOfWeek = 0;
};

/// One cell of the month's grid.
class CalendarDayView : public Component {
public:
    static void Describe(Fields<CalendarDayView>& fields);

    /// Once for each cell.
    void Setup(const CalendarDayModel& model);
    void Select();
    void UnSelect();

    // Carries the date of the tapped cell, before that cell takes its selected pose.
    Event<DateTime> onDayClicked;

private:
    void OnClick();
    Sprite backgroundOf(CalendarDayState state) const;
    // Starts from wherever the cell is, so Select and UnSelect share it.
    void pose(float scale, float tilt);

    Sprite _playedBg, _missedBg, _activeBg, _invisibleBg, _upcomingBg;
    Ref<Image> _background;
    Ref<Label> _dayText;
    Ref<Button> _button;

    CalendarDayState _state = CalendarDayState::Empty;
    DateTime _dateTime;
    Tween _selectTween;
};
