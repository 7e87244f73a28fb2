/*
 * Runs the calendar popup. Opening it shows the current month and picks today, just as if the
 * player had tapped it. Picking a day queues it with the game manager and then sets up the action
 * button by the day's state: free to play, playable after an ad, or disabled. Pressing the button
 * loads the queued day and closes the popup. Changing the month rebuilds the view but leaves the
 * queued day as it was.
 */
#include "live/calendar/calendar_controller.h"

#include <fmt/format.h>

#include "framework/facades/advertisement.h"
#include "framework/save/save_manager.h"
#include "live/calendar/calendar_game_manager.h"
#include "live/calendar/calendar_month_view.h"
#include "live/calendar/calendar_progress_bar.h"
#include "platform/canvas.h"
#include "platform/locale.h"

namespace {

constexpr int kMonths = 12;
constexpr int kShortMonthLetters = 3;

}  // namespace

void CalendarController::Describe(Fields<CalendarController>& fields) {
    fields.Add("_monthView", &CalendarController::_monthView)
        .Add("_progressBar", &CalendarController::_progressBar)
        .Add("_monthText", &CalendarController::_monthText)
        .Add("_nextButton", &CalendarController::_nextButton)
        .Add("_previousButton", &CalendarController::_previousButton)
        .Add("_closeButton", &CalendarController::_closeButton)
        .Add("_actionButton", &CalendarController::_actionButton)
        .Add("_actionButtonAdsGroup", &CalendarController::_actionButtonAdsGroup)
        .Add("_actionButtonPlayGroup", &CalendarController::_actionButtonPlayGroup)
        .Add("_actionButtonTexts", &CalendarController::_actionButtonTexts);
}

void CalendarController::Construct(Ref<CalendarGameManager> calendarGameManager, Ref<Corvane::SaveManager> saveManager,
                                   Ref<Corvane::IAdvertisement> advertisement) {
    _calendarGameManager = calendarGameManager;
    _saveManager = saveManager;
    _advertisement = advertisement;
}

void CalendarController::OnInit() {
    _nextButton->OnClick.Add(this, &CalendarController::NextMonth);
    _previousButton->OnClick.Add(this, &CalendarController::PreviousMonth);
    _closeButton->OnClick.Add(this, [this] { Hide(); });
    _monthView->onDayClicked.Add(this, &CalendarController::OnDayClicked);
}

// Starts over from today on each opening, whatever month was left on screen.
void CalendarController::OnShow() {
    const DateTime today = clocks::Today();
    _currentMonthIndex = today.Month();
    BuildCalendar();
    OnDayClicked(today);
}

void CalendarController::NextMonth() {
    // December, 12, is followed by 1. The year does not change, since BuildCalendar writes the
    // current one.
    _currentMonthIndex = _currentMonthIndex == kMonths ? 1 : _currentMonthIndex + 1;
    BuildCalendar();
}

void CalendarController::PreviousMonth() {
    _currentMonthIndex = _currentMonthIndex == 1 ? kMonths : _currentMonthIndex - 1;
    BuildCalendar();
}

// Title, grid and progress bar take the same month index, so they must be refreshed together.
void CalendarController::BuildCalendar() {
    _monthText->SetText(fmt::format("{} {}", locale::MonthName(_currentMonthIndex), clocks::Today().Year()));
    _monthView->Setup(_currentMonthIndex);
    _progressBar->SetupBar(_currentMonthIndex);
}

CalendarDayState CalendarController::GetDayState(DateTime date) const {
    return calendar::StateOf(date, *_saveManager);
}

void CalendarController::OnDayClicked(DateTime date) {
    // The handler of the day picked before has to go first, or one press would start the game
    // twice after two taps.
    _actionButton->OnClick.Remove(this);
    // A day is queued even when its state leaves the button disabled; the button is what keeps it
    // from being loaded.
    _calendarGameManager->QueueCalendarGame(date);
    UpdateActionButton(GetDayState(date));
    // March 5 reads "Mar 5" where month names are in English.
    const std::string month = locale::FirstLetters(locale::MonthName(date.Month()), kShortMonthLetters);
    for (const Ref<Label>& text : _actionButtonTexts) text->SetText(fmt::format("{} {}", month, date.Day()));
}

void CalendarController::UpdateActionButton(CalendarDayState state) {
    using enum CalendarDayState;
    switch (state) {
        case Active: return SetupActionButtonToPlay();
        // A missed day and a failed attempt both cost an ad, whereas today's first try is free.
        case Missed:
        case Played: return SetupActionButtonForAds();
        case Completed:
        case Upcoming:
        case Empty: return SetupActionButtonToDisable();
    }
}

void CalendarController::SetupActionButtonToPlay() {
    offerFace(_actionButtonPlayGroup);
    _actionButton->OnClick.Add(this, &CalendarController::play);
}

void CalendarController::SetupActionButtonForAds() {
    offerFace(_actionButtonAdsGroup);
    _actionButton->OnClick.Add(this, &CalendarController::playAfterAd);
}

// Adds no handler and leaves the play or ad face as it last was.
void CalendarController::SetupActionButtonToDisable() {
    _actionButton->Interactable = false;
}

// Exactly one of the two faces is shown, the one passed in.
void CalendarController::offerFace(const Ref<SceneObject>& face) {
    _actionButton->Interactable = true;
    _actionButtonPlayGroup->SetActive(face == _actionButtonPlayGroup);
    _actionButtonAdsGroup->SetActive(face == _actionButtonAdsGroup);
}

void CalendarController::play() {
    // False asks for the queued day rather than a repeat of the last one.
    _calendarGameManager->LoadQueuedGame(false);
    Hide();
}

void CalendarController::playAfterAd() {
    const auto playIfEarned = [this](Corvane::RewardedState result) {
        // With any other result the popup stays open and the day stays queued, so the player can
        // try again.
        if (result == Corvane::RewardedState::OnSuccess) play();
    };
    _advertisement->ShowRewarded(playIfEarned, "calendar");
}
