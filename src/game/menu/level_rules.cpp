/*
 * Three independent rules that run whenever a level is created: two switch their own object on or
 * off, by calendar level or by level range, and the third picks one scenery object and a sky. The
 * range and the theme both go by the endless level index.
 */
#include "game/menu/level_rules.h"

#include "common/signals/level_signals.h"
#include "framework/levels/level_manager.h"
#include "game/data/data_theme.h"
#include "platform/sky.h"

namespace game {

void HideOnCalendarLevel::Describe(Fields<HideOnCalendarLevel>& fields) {
    fields.Add("HideOnCalendar", &HideOnCalendarLevel::HideOnCalendar)
        .Add("HideOnEndLevel", &HideOnCalendarLevel::HideOnEndLevel);
}

void HideOnCalendarLevel::Construct() {
    signal->Subscribe<OnLevelCreatedSignal>(this, &HideOnCalendarLevel::onLevelCreated);
}

void HideOnCalendarLevel::onLevelCreated(const OnLevelCreatedSignal& level) {
    // Also brings the object back after OnGameOver has hidden it, unless the new level is a
    // calendar level and HideOnCalendar is set.
    Object().SetActive(!(level.isCalendarLevel && HideOnCalendar));
}

void HideOnCalendarLevel::OnGameOver() {
    if (HideOnEndLevel) Object().SetActive(false);
}

void ShowByLevelRange::Describe(Fields<ShowByLevelRange>& fields) {
    fields.Add("StartLevel", &ShowByLevelRange::StartLevel)
        .Add("EndLevel", &ShowByLevelRange::EndLevel)
        .Add("DontShowHideObject", &ShowByLevelRange::DontShowHideObject);
}

void ShowByLevelRange::OnLevelCreated() {
    // The check covers the hierarchy, so an inactive parent also counts as hidden.
    if (DontShowHideObject && !Object().IsActiveInHierarchy()) return;
    const auto level = static_cast<float>(_levelManager->GetEndlessLevelIndex());
    // With 3 and 5 as bounds, levels 3, 4 and 5 show the object while 2 and 6 hide it. An end of
    // -1 or less leaves the range open.
    Object().SetActive(StartLevel <= level && (EndLevel <= kNoEnd || level <= EndLevel));
}

void ThemeManager::Describe(Fields<ThemeManager>& fields) {
    fields.Add("Data", &ThemeManager::Data).Add("ThmeChildObjects", &ThemeManager::ThmeChildObjects);
}

void ThemeManager::OnLevelCreated() {
    const DataTheme::Item& theme = Data->GetItem(_levelManager->GetEndlessLevelIndex());
    // An index past the end falls back to the first object: with three objects, 2 picks the last
    // one and 5 picks index 0.
    const int shown = theme.ThemeChildObjectIndex < std::ssize(ThmeChildObjects) ? theme.ThemeChildObjectIndex : 0;
    for (int i = 0; i < std::ssize(ThmeChildObjects); ++i) ThmeChildObjects[i]->SetActive(i == shown);
    // A theme without a skybox keeps the sky that is already set.
    if (theme.Skybox) Sky::SetCurrent(theme.Skybox);
}

}  // namespace game
