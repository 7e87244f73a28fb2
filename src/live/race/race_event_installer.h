/*
 * Declares the installer that holds the race data asset and adds the race's bindings to a
 * container.
 */
#pragma once

#include "platform/container.h"

namespace race {

class DataRaceEvent;

class RaceEventInstaller : public Installer {
public:
    static void Describe(Fields<RaceEventInstaller>& fields);
    void InstallBindings(Container& container) override;

private:
    Ref<DataRaceEvent> _data;
};

}  // namespace race
