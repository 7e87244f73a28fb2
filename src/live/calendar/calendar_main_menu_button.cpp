/*
 * Opens the calendar from a menu button: OnCreate hooks the button to ShowCalendar, which shows
 * the controller's screen and plays the click sound.
 */
#include "live/calendar/calendar_main_menu_button.h"

#include "framework/sound/game_sounds.h"
#include "live/calendar/calendar_controller.h"
#include "platform/canvas.h"

void CalendarMainMenuButton::Describe(Fields<CalendarMainMenuButton>& fields) {
    fields.Add("_button", &CalendarMainMenuButton::_button);
}

void CalendarMainMenuButton::OnCreate() {
    _button->OnClick.Add(this, &CalendarMainMenuButton::ShowCalendar);
}

void CalendarMainMenuButton::ShowCalendar() {
    _controller->Show();
    game::GameSounds::BUTTON_CLICK_CALENDAR();
}
