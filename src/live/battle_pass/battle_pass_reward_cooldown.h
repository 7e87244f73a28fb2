#pragma once

#include "live/battle_pass/battle_pass_item_data.h"
#include "platform/component.h"
#include "platform/task.h"

class BattlePassManager;
class BattlePassRewardProcessor;
class Image;
class Label;
class SignalBus;

/// The countdown of one boost. It goes on while the view is hidden.
class BattlePassRewardCooldownView : public Component {
public:
    using TimeOutAction = std::function<void(Ref<BattlePassRewardCooldownView>)>;

    static void Describe(Fields<BattlePassRewardCooldownView>& fields);

    BattlePassRewardCooldownView& SetIcon(const Sprite& icon);
    BattlePassRewardCooldownView& SetDuration(double seconds);
    BattlePassRewardCooldownView& SetRewardTMP(const std::string& title);
    BattlePassRewardCooldownView& SetType(BattlePassItemType type);
    BattlePassRewardCooldownView& SetTimeOutAction(TimeOutAction action);

    /// Counts down from the duration; with a negative one it times out before it returns.
    void StartTime() { countDown(_cts.Renew()); }
    void StopTimer() { _cts.Cancel(); }

    BattlePassItemType Type = BattlePassItemType::None;

private:
    Task countDown(CancelToken token);

    Ref<Image> _icon;
    Ref<Label> _cooldown;
    Ref<Label> _rewardTitleTMP;

    double _duration = 0;
    CancelSource _cts;
    TimeOutAction _onTimeOut;
};

/// The list of running boosts. It shows two; older ones wait, hidden, for a free place.
class BattlePassRewardCooldownController : public Component {
public:
    using View = Ref<BattlePassRewardCooldownView>;

    static void Describe(Fields<BattlePassRewardCooldownController>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<BattlePassManager> manager, Ref<BattlePassRewardProcessor> processor);
    void OnCreate() override;
    void OnFirstFrame() override { GenerateItems(); }
    void OnDestroy() override;

    void GenerateItems();
    void CreateItem(BattlePassItemType type);
    void OnItemIncreased(BattlePassItemType type);
    void OnItemTimeOut(View view);

    /// Makes room for one more view.
    void CheckViewFullness();
    void HideItem(View view);
    void ActivateHiddenView();

private:
    std::vector<View> allViews() const;
    void restart(const View& view) const;
    void catchUpWithClock() const;

    View _viewTemplate;
    Ref<SceneObject> _container;

    Ref<BattlePassManager> _manager;
    Ref<BattlePassRewardProcessor> _processor;
    /// Both oldest first.
    std::vector<View> _rewardTimes;
    std::vector<View> _hiddenRewards;
};
