/*
 * Declares the popup that ties the month grid, the chest bar and the action button to one chosen
 * month and day.
 */
#pragma once

#include "framework/ui/popup.h"
#include "live/calendar/calendar_days.h"

class Button;
class CalendarGameManager;
class CalendarMonthView;
class CalendarProgressBar;
class Label;

namespace Corvane {
class IAdvertisement;
}

/// The calendar screen: a month of the current year, its chests, and one button that plays the tapped day.
class CalendarController : public Corvane::IPopup {
public:
    static void Describe(Fields<CalendarController>& fields);
    void Construct(Ref<CalendarGameManager> calendarGameManager, Ref<Corvane::SaveManager> saveManager,
                   Ref<Corvane::IAdvertisement> advertisement);

    /// These wrap round within the year.
    void NextMonth();
    void PreviousMonth();

    // Asks the saves and the clock afresh on each call, so a result saved since the last call is
    // seen.
    CalendarDayState GetDayState(DateTime date) const;

private:
    void OnInit() override;
    void OnShow() override;

    void BuildCalendar();
    // Also called by OnShow to pick today without a tap.
    void OnDayClicked(DateTime date);
    // Expects the handler of the previous day to be gone already; the setup methods below add one
    // and remove none.
    void UpdateActionButton(CalendarDayState state);
    void SetupActionButtonToPlay();
    void SetupActionButtonForAds();
    void SetupActionButtonToDisable();
    void offerFace(const Ref<SceneObject>& face);
    void play();
    void playAfterAd();

    Ref<CalendarMonthView> _monthView;
    Ref<CalendarProgressBar> _progressBar;
    Ref<Label> _monthText;
    Ref<Button> _nextButton, _previousButton, _closeButton, _actionButton;
    Ref<SceneObject> _actionButtonAdsGroup, _actionButtonPlayGroup;
    // All of them get the same short date, so whichever face is shown carries it.
    std::vector<Ref<Label>> _actionButtonTexts;

    Ref<CalendarGameManager> _calendarGameManager;
    Ref<Corvane::SaveManager> _saveManager;
    // Used when the picked day was missed or its last attempt failed.
    Ref<Corvane::IAdvertisement> _advertisement;
    /// 1 is January.
    int _currentMonthIndex = 1;
};
