/*
 * Switches its object on or off whenever a level is created, by the kind of that level.
 */
#include "live/calendar/calendar_ui_object_hider.h"

#include "common/signals/level_signals.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"

void CalendarUIObjectHider::Describe(Fields<CalendarUIObjectHider>& fields) {
    fields.Add("_showOnCalendarLevel", &CalendarUIObjectHider::_showOnCalendarLevel);
}

void CalendarUIObjectHider::Construct(Ref<SignalBus> signalBus) {
    signalBus->Subscribe<OnLevelCreatedSignal>(this, [this](const OnLevelCreatedSignal& level) {
        // The comparison serves both settings: with the flag false, the object is active when the
        // level is not a calendar one.
        Object().SetActive(level.isCalendarLevel == _showOnCalendarLevel);
    });
}
