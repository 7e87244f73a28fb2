#pragma once

#include <memory>

#include "live/calendar/mission_data.h"

class CalendarGameManager;
class MissionText;
class SignalBus;

enum class MissionStatus { Active, Failed, Completed };

/// One objective of a calendar level. It serves for one run: a replay makes new missions.
class IMission : public Tracked {
public:
    /// Every mission class is made this way, with the parameters of its kind.
    template <class Record>
    IMission(const Record& parameters, Ref<CalendarGameManager> calendarGameManager)
        : _calendarGameManager(calendarGameManager), _parameters(std::make_unique<Record>(parameters)) {}
    virtual ~IMission() = default;

    const IMissionParameters& Parameters() const { return *_parameters; }

    /// Starts listening and writes the line, which must have been set up.
    virtual void Activate(Ref<SignalBus> signalBus) = 0;
    virtual void Deactivate() = 0;
    virtual MissionStatus GetStatus() const = 0;
    virtual void SetupMissionText(Ref<MissionText> line) { _missionText = line; }
    virtual void CompleteMissionText();

protected:
    Ref<CalendarGameManager> _calendarGameManager;
    Ref<SignalBus> _signalBus;
    Ref<MissionText> _missionText;

private:
    std::unique_ptr<const IMissionParameters> _parameters;
};

/// The mission of the record's type; empty for Undefined.
std::unique_ptr<IMission> MakeMission(const MissionData& data, Ref<CalendarGameManager> calendarGameManager);
