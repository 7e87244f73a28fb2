/*
 * Shows how many days of a month are completed and lets the player claim the chests reached so
 * far. SetupBar fixes the active month, sets the slider and places an item per chest; a click then
 * previews the chest, opens the rewards popup, or does no more than close the previews if the
 * chest was claimed. Claims live in the save store under a key built from the month and the
 * chest's day, and are read from there when needed.
 */
#include "live/calendar/calendar_progress_bar.h"

#include "framework/save/currency_manager.h"
#include "framework/save/save_manager.h"
#include "framework/skip_its/skip_its_manager.h"
#include "live/calendar/calendar_controller.h"
#include "live/calendar/calendar_progress_item.h"
#include "live/calendar/calendar_rewards_popup.h"
#include "platform/canvas.h"

void CalendarProgressBar::Describe(Fields<CalendarProgressBar>& fields) {
    fields.Add("_data", &CalendarProgressBar::_data)
        .Add("_progressItem", &CalendarProgressBar::_progressItem)
        .Add("_progressItemContents", &CalendarProgressBar::_progressItemContents)
        .Add("_slider", &CalendarProgressBar::_slider)
        .Add("_sliderLevelText", &CalendarProgressBar::_sliderLevelText)
        .NeedsOn<Rect>("_slider", &CalendarProgressBar::_slider)
        .NeedsOn<Rect>("_progressItem", &CalendarProgressBar::_progressItem);
}

void CalendarProgressBar::Construct(Ref<Corvane::SaveManager> saveManager, Ref<CalendarRewardsPopup> rewardsPopup,
                                    Ref<Corvane::CurrencyManager> currencyManager, Ref<SkipItsManager> skipItsManager,
                                    Ref<CalendarController> controller) {
    _saveManager = saveManager;
    _rewardsPopup = rewardsPopup;
    _currencyManager = currencyManager;
    _skipItsManager = skipItsManager;
    _controller = controller;
}

std::string CalendarProgressBar::GetProgressSaveString(DateTime date) {
    return calendar::SaveKeyOf(date) + "ProgressSave";
}

void CalendarProgressBar::SetupBar(int month) {
    // Set first, because dayOf and keyOf, used while the chests are added, read the month from
    // here.
    _activeMonth = month;
    for (const Ref<CalendarProgressItem>& item : std::exchange(_progressItems, {})) Destroy(item->Object());

    const int completedDays = calendar::CompletedDaysIn(month, *_saveManager);
    _slider->SetRange(0, static_cast<float>(calendar::DaysIn(month)));
    _slider->SetValue(static_cast<float>(completedDays));
    _sliderLevelText->SetText(std::to_string(completedDays));

    const auto chests = std::ranges::find(_data->monthlyProgressDatas, month, &MonthlyProgressData::month);
    // A month without an entry still gets its slider and count, just no chests.
    if (chests == _data->monthlyProgressDatas.end()) return;
    for (const CalendarRewardData& chest : chests->rewards) addChest(chest, completedDays);
}

void CalendarProgressBar::addChest(const CalendarRewardData& chest, int completedDays) {
    const Ref<CalendarProgressItem> item = Instantiate(_progressItem, _progressItemContents);
    item->Setup(chest);
    item->onClicked.Add(this, &CalendarProgressBar::OnProgressItemClicked);
    _progressItems.push_back(item);

    // Needs the slider's range to be set already, as MaxValue is the number of days in the month.
    // On a bar 600 wide in a 30-day month a day takes 20, so a chest of day 15 sits at 300.
    const float dayWidth = _slider->GetComponent<Rect>()->Width() / _slider->MaxValue();
    item->GetComponent<Rect>()->SetAnchoredPosition({dayWidth * static_cast<float>(dayOf(chest)), 0});
    if (completedDays < chest.day) return;
    if (_saveManager->Load(keyOf(chest), false)) {
        item->Claimed();
    } else {
        item->Complete();
    }
}

void CalendarProgressBar::OnProgressItemClicked(CalendarProgressItem& item) {
    for (const Ref<CalendarProgressItem>& other : _progressItems) other->HideRewards();
    const CalendarRewardData& chest = item.Data();
    const std::string key = keyOf(chest);
    if (_saveManager->Load(key, false)) return;
    if (calendar::CompletedDaysIn(_activeMonth, *_saveManager) < chest.day) return item.ShowRewards();

    _rewardsPopup->SetupRewards(chest);
    _controller->Hide();
    // Captures copies of the chest and the key, so a rebuild of the bar or a change of month
    // before the callback runs cannot alter what is paid or where it is marked.
    _rewardsPopup->Show([this, chest, key] { pay(chest, key); });
}

// Marked only now, so that a player who quits with the popup open can still claim the chest.
void CalendarProgressBar::pay(const CalendarRewardData& chest, const std::string& key) {
    // A second run of the callback for the same chest ends here, so its rewards are not granted
    // again.
    if (_saveManager->Load(key, false)) return;
    _saveManager->Save(key, true);
    for (const RewardAmount& reward : chest.rewards) reward.Grant(*_currencyManager, *_skipItsManager);
}

int CalendarProgressBar::dayOf(const CalendarRewardData& chest) const {
    // Day 0 becomes 1, and day 31 in a 30-day month becomes 30, which keeps the date built in
    // keyOf within the month.
    return std::clamp(chest.day, 1, calendar::DaysIn(_activeMonth));
}

std::string CalendarProgressBar::keyOf(const CalendarRewardData& chest) const {
    // Chests of one month need different days, since two with the same day would share a key and
    // be claimed together.
    return GetProgressSaveString(calendar::DateOf(_activeMonth, dayOf(chest)));
}
