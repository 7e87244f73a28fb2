/*
 * Registers the calendar's views, popups and level-end classes with the class registry.
 */
#include "app/registry/registry.h"
#include "live/calendar/calendar_controller.h"
#include "live/calendar/calendar_day_view.h"
#include "live/calendar/calendar_level_end.h"
#include "live/calendar/calendar_main_menu_button.h"
#include "live/calendar/calendar_month_view.h"
#include "live/calendar/calendar_progress_bar.h"
#include "live/calendar/calendar_progress_item.h"
#include "live/calendar/calendar_reward_view.h"
#include "live/calendar/calendar_rewards_popup.h"
#include "live/calendar/calendar_ui_object_hider.h"
#include "live/calendar/mission_texts_popup.h"
#include "live/calendar/ui_calendar_finish.h"

void RegisterCalendarClasses(ClassRegistry& classes) {
    classes.Add<CalendarController, CalendarMonthView, CalendarDayView, CalendarMainMenuButton>();
    classes.Add<CalendarProgressBar, CalendarProgressItem, CalendarRewardsPopup, CalendarRewardView>();
    // CalendarLevelEnd has a second entry in RegisterLevelKinds, under Calendar_LevelEnd. This one
    // lets content name the class and that one lets a level file hold it, so a change to the class
    // may touch both.
    classes.Add<CalendarLevelEnd, CalendarUIObjectHider, MissionTextsPopup, MissionText, UICalendarFinish>();
}
