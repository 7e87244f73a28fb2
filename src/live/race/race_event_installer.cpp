/*
 * Binds the race manager as a service and the race data as an instance, and declares the countdown
 * signal that the manager fires and the popup listens to.
 */
#include "live/race/race_event_installer.h"

#include "live/race/race_event_manager.h"
#include "platform/signal_bus.h"

namespace race {

void RaceEventInstaller::Describe(Fields<RaceEventInstaller>& fields) {
    fields.Add("DataRaceEvent", &RaceEventInstaller::_data);
}

void RaceEventInstaller::InstallBindings(Container& container) {
    container.BindService<RaceEventManager>();
    container.BindInstance(_data);
    container.Signals().Declare<EventCountdownUpdate>();
}

}  // namespace race
