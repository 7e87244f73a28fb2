/*
 * Reports the end of a calendar level when its trigger is entered: it plays the finish effect,
 * fires ReachedFinishSignal and tells the game manager. Construct has to run before OnCreate,
 * which already reads the queued date for the label.
 */
#include "live/calendar/calendar_level_end.h"

#include "common/listeners/contact_listeners.h"
#include "common/signals/mission_signals.h"
#include "framework/flow/game_manager.h"
#include "live/calendar/calendar_game_manager.h"
#include "platform/canvas.h"
#include "platform/locale.h"
#include "platform/signal_bus.h"

void CalendarLevelEnd::Describe(Fields<CalendarLevelEnd>& fields) {
    fields.Add("_levelEndTrigger", &CalendarLevelEnd::_levelEndTrigger).Add("_dayText", &CalendarLevelEnd::_dayText);
}

void CalendarLevelEnd::Construct(Ref<Corvane::GameManager> gameManager, Ref<CalendarGameManager> calendarGameManager) {
    _sGameManager = gameManager;
    _calendarGameManager = calendarGameManager;
}

void CalendarLevelEnd::OnCreate() {
    LevelElement::OnCreate();
    _levelEndTrigger->OnTriggerEnterSignal.Add(this, &CalendarLevelEnd::OnLevelEndTriggered);
    _dayText->SetText(locale::MonthAndDay(_calendarGameManager->QueuedGameDate()));
}

void CalendarLevelEnd::OnLevelEndTriggered() {
    PlayParticle("Finish");
    // Goes out ahead of CalendarGameCompleted, so the finish is announced before the run is
    // reported as complete.
    signal->Fire<ReachedFinishSignal>();
    _sGameManager->CalendarGameCompleted();
}
