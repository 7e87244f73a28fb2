/*
 * Draws one day of the month and reports taps on it. Setup turns the day's state into a
 * background, a number and whether the button can be pressed. A tap first tells the listeners the
 * date and then enlarges and tilts the cell, which stays so until UnSelect.
 */
#include "live/calendar/calendar_day_view.h"

#include "platform/canvas.h"
#include "platform/tween.h"

using enum CalendarDayState;

namespace {

constexpr float kSelectedScale = 1.2f;
/// Of today and of a day that was lost.
constexpr float kSelectedOpenDayScale = 1.1f;
constexpr float kSelectedTilt = 30;
constexpr float kSelectSeconds = 0.25f;

}  // namespace

void CalendarDayView::Describe(Fields<CalendarDayView>& fields) {
    fields.Add("_playedBg", &CalendarDayView::_playedBg)
        .Add("_missedBg", &CalendarDayView::_missedBg)
        .Add("_activeBg", &CalendarDayView::_activeBg)
        .Add("_invisibleBg", &CalendarDayView::_invisibleBg)
        .Add("_upcomingBg", &CalendarDayView::_upcomingBg)
        .Add("_background", &CalendarDayView::_background)
        .Add("_dayText", &CalendarDayView::_dayText)
        .Add("_button", &CalendarDayView::_button);
}

void CalendarDayView::Setup(const CalendarDayModel& model) {
    _state = model.state;
    _dateTime = model.dateTime;
    // Blank cells have no number, and a completed day is told by its background alone.
    _dayText->SetText(_state == Empty || _state == Completed ? "" : std::to_string(model.day));
    _background->Picture = backgroundOf(_state);
    if (_state == Empty) _background->SetAlpha(0);
    // Leaves today and past days open to a tap, completed ones included.
    _button->Interactable = _state != Empty && _state != Upcoming;
    _button->OnClick.Add(this, &CalendarDayView::OnClick);
}

Sprite CalendarDayView::backgroundOf(CalendarDayState state) const {
    switch (state) {
        case Active: return _activeBg;
        case Completed: return _playedBg;
        case Upcoming: return _upcomingBg;
        case Missed:
        // A failed attempt looks the same as a day never tried.
        case Played: return _missedBg;
        case Empty: break;
    }
    return _invisibleBg;
}

void CalendarDayView::OnClick() {
    // Listeners come first, so if one unselects this very cell, the Select below still has the
    // last word.
    onDayClicked.Invoke(_dateTime);
    Select();
}

void CalendarDayView::Select() {
    pose(_state == Active || _state == Played ? kSelectedOpenDayScale : kSelectedScale, kSelectedTilt);
}

void CalendarDayView::UnSelect() {
    pose(1, 0);
}

void CalendarDayView::pose(float scale, float tilt) {
    // Finishes the previous pose at once, so that two tweens never pull at the same scale and
    // rotation.
    _selectTween.Complete();
    _selectTween = Sequence(this)
                       .Append(tween::Scale(Object(), scale, kSelectSeconds))
                       .Join(tween::LocalRotate(Object(), {0, 0, tilt}, kSelectSeconds));
}
