/*
 * Shows countdowns for the running boosts, at most two at a time. The processor knows the time
 * left; its callbacks make the controller create a view or restart one, and a view that reaches
 * its end reports back through its time-out action. The controller then restarts it, if the
 * processor still reports time left, or removes it and brings back a hidden one. A live view sits
 * in exactly one of the two lists.
 */
#include "live/battle_pass/battle_pass_reward_cooldown.h"

#include "common/signals/level_signals.h"
#include "common/utilities/countdown_text.h"
#include "live/battle_pass/battle_pass_manager.h"
#include "live/battle_pass/battle_pass_reward_processor.h"
#include "platform/canvas.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"

namespace {

constexpr size_t kMostShown = 2;

}  // namespace

void BattlePassRewardCooldownView::Describe(Fields<BattlePassRewardCooldownView>& fields) {
    fields.Add("_icon", &BattlePassRewardCooldownView::_icon)
        .Add("_cooldown", &BattlePassRewardCooldownView::_cooldown)
        .Add("_rewardTitleTMP", &BattlePassRewardCooldownView::_rewardTitleTMP);
}

BattlePassRewardCooldownView& BattlePassRewardCooldownView::SetIcon(const Sprite& icon) {
    _icon->Picture = icon;
    return *this;
}

// Only stores the value; a countdown already running keeps its own until StartTime.
BattlePassRewardCooldownView& BattlePassRewardCooldownView::SetDuration(double seconds) {
    _duration = seconds;
    return *this;
}

BattlePassRewardCooldownView& BattlePassRewardCooldownView::SetRewardTMP(const std::string& title) {
    _rewardTitleTMP->SetText(title);
    return *this;
}

BattlePassRewardCooldownView& BattlePassRewardCooldownView::SetType(BattlePassItemType type) {
    Type = type;
    return *this;
}

BattlePassRewardCooldownView& BattlePassRewardCooldownView::SetTimeOutAction(TimeOutAction action) {
    _onTimeOut = std::move(action);
    return *this;
}

Task BattlePassRewardCooldownView::countDown(CancelToken token) {
    // A duration of 3 shows 3, 2, 1 and 0, each for a second.
    for (double left = _duration; left >= 0; --left) {
        _cooldown->SetText(CountdownText(TimeSpan::FromSeconds(left)));
        co_await Delay(1, token);
    }
    // Comes before the action, which may restart this view; stopping afterwards would cancel the
    // new countdown.
    StopTimer();
    if (_onTimeOut) _onTimeOut(this);
}

void BattlePassRewardCooldownController::Describe(Fields<BattlePassRewardCooldownController>& fields) {
    fields.Add("_viewTemplate", &BattlePassRewardCooldownController::_viewTemplate)
        .Add("_container", &BattlePassRewardCooldownController::_container);
}

void BattlePassRewardCooldownController::Construct(Ref<SignalBus> signalBus, Ref<BattlePassManager> manager,
                                                   Ref<BattlePassRewardProcessor> processor) {
    _manager = manager;
    _processor = processor;
    signalBus->Subscribe<OnLevelCreatedSignal>(this, &BattlePassRewardCooldownController::catchUpWithClock);
}

void BattlePassRewardCooldownController::OnCreate() {
    // Both callbacks capture this object, so OnDestroy has to clear them.
    _processor->SetOnNewItemAdded([this](BattlePassItemType type) { CreateItem(type); });
    _processor->SetOnItemIncreased([this](BattlePassItemType type) { OnItemIncreased(type); });
}

void BattlePassRewardCooldownController::OnDestroy() {
    if (!_processor) return;
    _processor->SetOnNewItemAdded({});
    _processor->SetOnItemIncreased({});
}

void BattlePassRewardCooldownController::GenerateItems() {
    for (const BattlePassRewardTime& boost : _processor->GetRewardTimeList()) CreateItem(boost.item.Type);
}

void BattlePassRewardCooldownController::CreateItem(BattlePassItemType type) {
    const BattlePassItemResource* resource = _manager->GetItemResource(type);
    if (!resource) return;
    // Runs before the new view is listed, so the list stays within two. With A and B shown, adding
    // C hides A.
    CheckViewFullness();
    const View view = Instantiate(_viewTemplate, _container);
    view->SetRewardTMP(EnumName(type)).SetIcon(resource->Icon).SetType(type);
    view->SetTimeOutAction([this](View ended) { OnItemTimeOut(ended); });
    // Listed before the countdown starts: one with a negative duration ends inside restart, and
    // OnItemTimeOut must find the view to remove it.
    _rewardTimes.push_back(view);
    restart(view);
}

void BattlePassRewardCooldownController::OnItemIncreased(BattlePassItemType type) {
    // Covers hidden views too, so their time is right when they come back.
    for (const View& view : allViews()) {
        if (view->Type == type) restart(view);
    }
}

// A countdown stands still while the game does, but its boost runs out by the device's clock.
void BattlePassRewardCooldownController::catchUpWithClock() const {
    for (const View& view : allViews()) restart(view);
}

void BattlePassRewardCooldownController::restart(const View& view) const {
    // Asks the processor afresh, so a lengthened boost or a countdown that has fallen behind is
    // put right.
    view->SetDuration(_processor->GetOfferDuration(view->Type)).StartTime();
}

std::vector<BattlePassRewardCooldownController::View> BattlePassRewardCooldownController::allViews() const {
    // A copy, because a restart can end a view at once, and OnItemTimeOut then changes both lists
    // while the caller is still looping.
    std::vector<View> views = _rewardTimes;
    views.insert(views.end(), _hiddenRewards.begin(), _hiddenRewards.end());
    return views;
}

void BattlePassRewardCooldownController::OnItemTimeOut(View view) {
    // A countdown can run out before its boost does: while the device's clock is set back, it counts no more than
    // the boost's whole length, and the boost runs on until the clock has passed its end.
    if (_processor->GetOfferDuration(view->Type) > 0) return restart(view);
    // The view is in just one of the lists; erasing it from the other does nothing.
    std::erase(_rewardTimes, view);
    std::erase(_hiddenRewards, view);
    view->Object().SetActive(false);
    Destroy(view->Object());
    // Moves nothing if a hidden view has ended while two are still shown.
    ActivateHiddenView();
}

void BattlePassRewardCooldownController::CheckViewFullness() {
    if (_rewardTimes.size() >= kMostShown) HideItem(_rewardTimes.front());
}

// Takes the view by value, because the caller passes the list's own front element, which is erased
// here.
void BattlePassRewardCooldownController::HideItem(View view) {
    std::erase(_rewardTimes, view);
    view->Object().SetActive(false);
    _hiddenRewards.push_back(view);
}

void BattlePassRewardCooldownController::ActivateHiddenView() {
    if (_hiddenRewards.empty() || _rewardTimes.size() >= kMostShown) return;
    // The view hidden longest comes back first. With B and C shown and A hidden, the end of B
    // leaves C and A.
    const View view = _hiddenRewards.front();
    std::erase(_hiddenRewards, view);
    view->Object().SetActive(true);
    _rewardTimes.push_back(view);
}
