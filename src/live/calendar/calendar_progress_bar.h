#pragma once

#include "platform/component.h"
#include "platform/date_time.h"

class CalendarController;
class CalendarProgressItem;
class CalendarRewardsData;
class CalendarRewardsPopup;
class Label;
class SkipItsManager;
class Slider;
struct CalendarRewardData;

namespace Corvane {
class CurrencyManager;
class SaveManager;
}  // namespace Corvane

/// Fills with a month's completed days, and carries the chests that they open.
class CalendarProgressBar : public Component {
public:
    static void Describe(Fields<CalendarProgressBar>& fields);
    void Construct(Ref<Corvane::SaveManager> saveManager, Ref<CalendarRewardsPopup> rewardsPopup,
                   Ref<Corvane::CurrencyManager> currencyManager, Ref<SkipItsManager> skipItsManager,
                   Ref<CalendarController> controller);

    /// A month of the current year.
    void SetupBar(int month);
    /// The save key that tells whether a chest was claimed; the date's day is the chest's.
    static std::string GetProgressSaveString(DateTime date);

private:
    void addChest(const CalendarRewardData& chest, int completedDays);
    void OnProgressItemClicked(CalendarProgressItem& item);
    void pay(const CalendarRewardData& chest, const std::string& key);
    /// The chest's day, held within the month.
    int dayOf(const CalendarRewardData& chest) const;
    std::string keyOf(const CalendarRewardData& chest) const;

    Ref<CalendarRewardsData> _data;
    Ref<CalendarProgressItem> _progressItem;
    Ref<SceneObject> _progressItemContents;
    Ref<Slider> _slider;
    Ref<Label> _sliderLevelText;

    Ref<Corvane::SaveManager> _saveManager;
    Ref<CalendarRewardsPopup> _rewardsPopup;
    Ref<Corvane::CurrencyManager> _currencyManager;
    Ref<SkipItsManager> _skipItsManager;
    Ref<CalendarController> _controller;
    std::vector<Ref<CalendarProgressItem>> _progressItems;
    int _activeMonth = 1;
};
