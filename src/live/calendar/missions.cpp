/*
 * Turns mission records into objects that each follow one kind of signal and keep one line of the
 * mission list up to date. MakeMission picks the class; the mission is then given its line, and
 * after that Activate subscribes it and writes the first text. From there the signals drive it
 * through onSignal, which changes the count or the status and, for most kinds, ticks the line on
 * success. GetStatus can be asked at any moment and does not depend on the tick.
 */
#include "live/calendar/missions.h"

#include <fmt/format.h>

#include "common/signals/mission_signals.h"
#include "live/calendar/calendar_game_manager.h"
#include "live/calendar/mission_texts_popup.h"
#include "platform/signal_bus.h"

namespace {

using enum MissionStatus;

/// A mission that follows one fact of the run.
template <class Signal>
class MissionOn : public IMission {
public:
    using IMission::IMission;

    void Activate(Ref<SignalBus> signalBus) final {
        // Kept so that Deactivate can unsubscribe from the same bus.
        _signalBus = signalBus;
        _signalBus->Subscribe<Signal>(this, &MissionOn::onSignal);
        onActivated();
    }
    void Deactivate() final {
        // The bus is empty until Activate, so a mission that was never started can be deactivated
        // too.
        if (_signalBus) _signalBus->Unsubscribe<Signal>(this);
    }
    MissionStatus GetStatus() const override { return _missionStatus; }

protected:
    virtual void onActivated() = 0;
    virtual void onSignal(const Signal& signal) = 0;

    MissionStatus _missionStatus = Active;
};

// A mission that adds up signals until a target is reached. A kind supplies its text and, where
// the defaults don't fit, the amount per signal and the target.
template <class Signal>
class CountingMission : public MissionOn<Signal> {
public:
    using MissionOn<Signal>::MissionOn;

    // Worked out from the count rather than stored, so it is never Active: with a target of 5, a
    // count of 4 is Failed and 5 is Completed. A run that ends early thus needs no extra step to
    // fail the mission.
    MissionStatus GetStatus() const final { return _count < target() ? Failed : Completed; }

protected:
    virtual std::string_view progressText() const = 0;
    virtual std::string_view activationText() const { return progressText(); }
    virtual int amountOf(const Signal&) const { return 1; }
    // The cast is unchecked, so MakeMission must pair the class with a record derived from
    // CountingMissionParameters. A kind with another record overrides this.
    virtual int target() const { return static_cast<const CountingMissionParameters&>(this->Parameters()).required; }

private:
    void onActivated() final { write(activationText()); }
    // The count goes up before the text and the status are read, so both include this signal.
    // Signals past the target still rewrite the line and ask for the tick again, which the line
    // ignores.
    void onSignal(const Signal& signal) final {
        _count += amountOf(signal);
        write(progressText());
        if (GetStatus() == Completed) this->CompleteMissionText();
    }
    // Gives for example "Collect Ropes: 3/10". The count is not capped, so collecting two ropes at
    // 9 of 10 shows 11/10.
    void write(std::string_view text) { this->_missionText->SetText(fmt::format("{}{}/{}", text, _count, target())); }

    // Wider than the int amounts added to it, which leaves room for long sums.
    int64_t _count = 0;
};

// The label changes with the first signal: with a target of 5 the line starts as "Kill Enemies:
// 0/5" and then reads "Stickman Bind: 1/5".
class BindStickmanMission : public CountingMission<StickmanBindSignal> {
    using CountingMission::CountingMission;

    std::string_view activationText() const override { return "Kill Enemies: "; }
    std::string_view progressText() const override { return "Stickman Bind: "; }
    int target() const override { return static_cast<const BindStickmanMissionParameters&>(Parameters()).requiredKill; }
};

class CollectRopesMission : public CountingMission<RopeCollectedSignal> {
    using CountingMission::CountingMission;

    std::string_view progressText() const override { return "Collect Ropes: "; }
    // One signal may stand for several ropes, so the default of 1 would count too few.
    int amountOf(const RopeCollectedSignal& ropes) const override { return ropes.count; }
};

class MergeRopesMission : public CountingMission<RopeMergedSignal> {
    using CountingMission::CountingMission;

    std::string_view progressText() const override { return "Merge Ropes: "; }
};

class ExplodeWatermelonMission : public CountingMission<WatermelonExplodedSignal> {
    using CountingMission::CountingMission;

    std::string_view progressText() const override { return "Watermelons Exploded: "; }
};

class CollectMoneyMission : public CountingMission<MoneyCollectedSignal> {
    using CountingMission::CountingMission;

    std::string_view progressText() const override { return "Collect Money: "; }
    // Progress is the sum of money rather than the number of pickups: an amount of 50 takes 100 to
    // 150.
    int amountOf(const MoneyCollectedSignal& money) const override { return money.amount; }
};

class MaxOutGatesMission : public CountingMission<GateMaxedSignal> {
    using CountingMission::CountingMission;

    std::string_view progressText() const override { return "Gates Maxed Out: "; }
};

class ReachFinishMission : public MissionOn<ReachedFinishSignal> {
    using MissionOn::MissionOn;

    void onActivated() override {
        // Failed until the finish signal comes, so a run that stops short of the line needs no
        // further handling here.
        _missionStatus = Failed;
        _missionText->SetText("Reach The Finish Line!");
    }
    void onSignal(const ReachedFinishSignal&) override {
        _missionStatus = Completed;
        CompleteMissionText();
    }
};

// Unlike the finish mission, this one stays Active while the boss lives, so a reader of the status
// can tell "not yet" from "failed".
class KillBossMission : public MissionOn<BossKilledSignal> {
    using MissionOn::MissionOn;

    void onActivated() override {
        _missionStatus = Active;
        _missionText->SetText("Kill The Boss!");
    }
    void onSignal(const BossKilledSignal&) override {
        _missionStatus = Completed;
        _missionText->SetText("Boss Killed!");
        CompleteMissionText();
    }
};

/// Completed for as long as nothing is hit, though its line is never ticked.
class AvoidObstaclesMission : public MissionOn<ObstacleHitSignal> {
    using MissionOn::MissionOn;

    void onActivated() override {
        _missionStatus = Completed;
        _missionText->SetText("Avoid Obstacles!");
    }
    void onSignal(const ObstacleHitSignal&) override {
        // The status is set first, so that it already reads Failed if the manager asks for it
        // during this call.
        _missionStatus = Failed;
        _calendarGameManager->HardFail();
    }
};

}  // namespace

// Defined here because the header only forward-declares MissionText.
void IMission::CompleteMissionText() {
    _missionText->Complete();
}

std::unique_ptr<IMission> MakeMission(const MissionData& data, Ref<CalendarGameManager> manager) {
    using enum MissionType;
    using std::make_unique;
    // Each record is passed with its own type, which the constructor template uses to copy it
    // whole behind the base pointer. The pairs of class and record must stay matched, because
    // target() casts back without a check.
    switch (data.type) {
        case BindStickman: return make_unique<BindStickmanMission>(data.killEnemiesParameters, manager);
        case AvoidObstacles: return make_unique<AvoidObstaclesMission>(data.avoidObstaclesParameters, manager);
        case ReachFinish: return make_unique<ReachFinishMission>(data.reachFinishParameters, manager);
        case CollectRopes: return make_unique<CollectRopesMission>(data.getMagazineParameters, manager);
        case MergeRopes: return make_unique<MergeRopesMission>(data.mergeRopesMissionParameters, manager);
        case DestroyWatermelon: return make_unique<ExplodeWatermelonMission>(data.explodeWatermelonParameters, manager);
        case CollectMoney: return make_unique<CollectMoneyMission>(data.collectMoneyParameters, manager);
        case KillBoss: return make_unique<KillBossMission>(data.killBossParameters, manager);
        case MaxOutGates: return make_unique<MaxOutGatesMission>(data.maxOutGatesParameters, manager);
        // Leaves the switch for the empty result, as does a number outside the enum, so the caller
        // has to test the pointer.
        case Undefined: break;
    }
    return nullptr;
}
