#include "live/battle_pass/battle_pass_day_progress.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/save/save_manager.h"
#include "live/battle_pass/battle_pass_manager.h"
#include "platform/canvas/label.h"

void BattlePassDayProgress::Describe(Fields<BattlePassDayProgress>& fields) {
    fields.Add("_remainingText", &BattlePassDayProgress::_remainingText)
        .Operation("Init", &BattlePassDayProgress::Init);
}

void BattlePassDayProgress::Construct(Ref<Corvane::SaveManager> saveManager, Ref<BattlePassManager> battlePassManager) {
    _saveManager = saveManager;
    _battlePassManager = battlePassManager;
}

void BattlePassDayProgress::Init() {
    loadCurrentDate();
    checkRemaining();
    // A device clock set back before the season began would stretch it by as much. The saved start stays, so that
    // the season ends when it always would once the clock is right again; meanwhile it shows its whole length.
    const TimeSpan left = std::min(remaining(), TOTAL_DAYS);
    _remainingText->SetText(fmt::format("{}d {}h", left.Days(), left.Hours()));
}

void BattlePassDayProgress::loadCurrentDate() {
    _startDate = _saveManager->Load(START_DATE_KEY, _startDate);
    if (_startDate == DateTime()) startSeason();
}

void BattlePassDayProgress::checkRemaining() {
    if (remaining() >= TimeSpan::FromHours(1)) return;
    startSeason();
    _battlePassManager->SetStepEnded(false);
}

void BattlePassDayProgress::startSeason() {
    _startDate = clocks::Now();
    _saveManager->Save(START_DATE_KEY, _startDate);
}
