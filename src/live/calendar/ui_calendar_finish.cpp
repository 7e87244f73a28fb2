/*
 * Shows the win or the fail side of the result panel and leads the player on from there.
 * BeforeOpen connects the buttons and picks the side from the manager's state, and AfterClose
 * disconnects them. Both continue buttons fire the retry signal, after an interstitial if one is
 * ready, while replay depends on the outcome of a rewarded ad.
 */
#include "live/calendar/ui_calendar_finish.h"

#include "common/signals/button_signals.h"
#include "framework/facades/advertisement.h"
#include "live/calendar/calendar_game_manager.h"
#include "platform/canvas.h"
#include "platform/signal_bus.h"

void UICalendarFinish::Describe(Fields<UICalendarFinish>& fields) {
    fields.Add("_winGroup", &UICalendarFinish::_winGroup)
        .Add("_failGroup", &UICalendarFinish::_failGroup)
        .Add("_winContinueButton", &UICalendarFinish::_winContinueButton)
        .Add("_failContinueButton", &UICalendarFinish::_failContinueButton)
        .Add("_failReplayButton", &UICalendarFinish::_failReplayButton);
}

void UICalendarFinish::Construct(Ref<CalendarGameManager> calendarGameManager, Ref<SignalBus> signalBus,
                                 Ref<Corvane::IAdvertisement> advertisement) {
    _calendarGameManager = calendarGameManager;
    _signalBus = signalBus;
    _advertisement = advertisement;
}

void UICalendarFinish::BeforeOpen() {
    _winContinueButton->OnClick.Add(this, &UICalendarFinish::OnContinue);
    _failContinueButton->OnClick.Add(this, &UICalendarFinish::OnContinue);
    _failReplayButton->OnClick.Add(this, &UICalendarFinish::OnReplay);

    // Read afresh at each opening. Any state other than Win shows the fail side, so exactly one
    // group is active.
    const bool hasWon = _calendarGameManager->CheckCalendarGameState() == CalendarGameState::Win;
    _winGroup->SetActive(hasWon);
    _failGroup->SetActive(!hasWon);
}

void UICalendarFinish::AfterClose() {
    // Undoes the additions of BeforeOpen, which runs again at the next opening and would otherwise
    // pile up handlers.
    for (const Ref<Button>& button : {_winContinueButton, _failContinueButton, _failReplayButton})
        button->OnClick.Remove(this);
}

void UICalendarFinish::OnContinue() {
    // Captures the bus itself rather than the panel, so the callback does not rely on the panel
    // when the ad ends.
    const auto rebuildRegularLevel = [bus = _signalBus] { bus->Fire<OnRetryLevelButtonClickedSignal>(); };
    if (_advertisement->IsInterstitialReady()) {
        _advertisement->ShowInterstitial(rebuildRegularLevel, "calendar_level_completed");
    } else {
        // With no ad ready, the player goes on at once instead of being held up.
        rebuildRegularLevel();
    }
}

void UICalendarFinish::OnReplay() {
    const auto replay = [game = _calendarGameManager](Corvane::RewardedState result) {
        // Any result but success does nothing, which leaves the player on the panel with the same
        // choices.
        if (result == Corvane::RewardedState::OnSuccess) game->ReplayLastGame();
    };
    _advertisement->ShowRewarded(replay, "calendar");
}
