/*
 * Declares the daily reward screen: a view with a list of day cards, and the card itself. The view
 * pushes rewards and states into the cards; a card sends back only its click, and the manager
 * reads its day when claiming.
 */
#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/sprite.h"
#include "platform/task.h"

class Button;
class CanvasGroup;
class DailyRewardsManager;
class Image;
class Label;
struct DailyReward;

/// One day's card.
class DailyRewardsItemView : public Component {
public:
    // Default is a day still ahead; Countdown is the current day before its time has come.
    enum class State { Default, Claimed, Ready, Countdown };

    static void Describe(Fields<DailyRewardsItemView>& fields);

    void SetReward(int day, const DailyReward& reward);
    void SetState(State state);
    /// Stops at 00:00:00 without turning ready.
    void SetCountdown(double seconds);

    // Counts from 1 once SetReward has run.
    int Day = 0;
    /// Raised only while the card is ready.
    Event<> OnClick;

private:
    void OnCreate() override;
    Task countDown(double seconds, CancelToken token);

    Ref<Button> _button;
    Ref<Label> _textDay, _textDuration, _textReward;
    Ref<SceneObject> _containerDuration, _tick;
    Ref<SceneObject> _containerReady;  // optional
    Ref<CanvasGroup> _containerReward;
    Ref<Image> _iconReward;
    Sprite _backgroundDefault, _backgroundReady;
    Color _colorClaimed;
    bool _isReady = false;
    // Controls the running countDown: SetState cancels it, SetCountdown renews it.
    CancelSource _countdown;
};

class DailyRewardsView : public Component {
public:
    static void Describe(Fields<DailyRewardsView>& fields);
    void Construct(Ref<DailyRewardsManager> manager);

    void UpdateView();

private:
    void OnCreate() override;
    // The states depend on the clock, so they are worked out anew on each enable.
    void OnEnable() override { UpdateView(); }

    /// In the order of their days.
    std::vector<Ref<DailyRewardsItemView>> _views;
    Ref<DailyRewardsManager> _manager;
};
