#pragma once

#include "platform/component.h"
#include "platform/date_time.h"

class BattlePassManager;
class Label;

namespace Corvane {
class SaveManager;
}

/// Shows what is left of the season, and starts the next when that is under an hour. The label does not tick.
class BattlePassDayProgress : public Component {
public:
    static constexpr TimeSpan TOTAL_DAYS = TimeSpan::FromDays(30);
    static constexpr const char* START_DATE_KEY = "StartDateKey";

    static void Describe(Fields<BattlePassDayProgress>& fields);
    void Construct(Ref<Corvane::SaveManager> saveManager, Ref<BattlePassManager> battlePassManager);
    void OnCreate() override { Init(); }

    void Init();

private:
    TimeSpan remaining() const { return TOTAL_DAYS - (clocks::Now() - _startDate); }
    void loadCurrentDate();
    void checkRemaining();
    void startSeason();

    Ref<Label> _remainingText;

    Ref<Corvane::SaveManager> _saveManager;
    Ref<BattlePassManager> _battlePassManager;
    DateTime _startDate;
};
