#pragma once

#include <string>

#include "platform/component.h"
#include "platform/event.h"

namespace game {

struct EventTimelineDispatch : ::Event<std::string> {};

/// Relays the named events of an animation to whoever listens.
class TimelineEventDispatcher : public Component {
public:
    static void Describe(Fields<TimelineEventDispatcher>& fields) {
        fields.Operation("OnEventTrigger", &TimelineEventDispatcher::OnEventTrigger);
    }

    void OnEventTrigger(const std::string& id) { Event.Invoke(id); }

    EventTimelineDispatch Event;
};

}  // namespace game
