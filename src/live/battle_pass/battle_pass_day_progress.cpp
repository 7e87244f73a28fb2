#include "live/battle_pass/battle_pass_day_progress.h"

#include <fmt/format.h>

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
    const TimeSpan left = remaining();
    _remainingText->SetText(fmt::format("{}d {}h", left.Days(), left.Hours()));
}

void BattlePassDayProgress::loadCurrentDate() {
    _startDate = _saveManager->Load(START_DATE_KEY, _startDate);
    // A device clock set back before the start would stretch the season by as much; it goes on from now instead,
    // as the same season, so that no more than its whole length is ever left.
    if (_startDate == DateTime() || _startDate > clocks::Now()) startSeason();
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
