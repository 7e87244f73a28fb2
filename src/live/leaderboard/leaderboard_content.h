#pragma once

#include "platform/component.h"
#include "platform/task.h"
#include "platform/tween.h"

class CanvasGroup;
class ScrollView;
class SignalBus;
struct OnCurrencyChangedSignal;

namespace Corvane {

class LeaderboardItem;
class LeaderboardItemYou;
class LeaderboardManager;
class LeaderboardPopup;
class LeaderboardPopupChanger;

/// The player list. A gain that changes the player's place carries the row there, announces a new rank if there is
/// one, and closes the popup.
class LeaderboardContent : public Component {
public:
    static void Describe(Fields<LeaderboardContent>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<LeaderboardManager> leaderboardManager,
                   Ref<LeaderboardPopup> leaderboardPopup, Ref<LeaderboardPopupChanger> leaderboardPopupChanger);

    void LoadUsers();
    void FocusActiveItem();
    void OnCurrencyChanged(const OnCurrencyChangedSignal& signal);
    void OnNextRank() { _isRankCheck = true; }
    void UpdateOrderView();
    void OrderItems();
    void OrderItemRankImages();
    /// Calls a move off.
    void ResetOrderView();
    void AddValue(int value);
    void RemoveValue(int value);

private:
    using Rows = std::vector<Ref<LeaderboardItem>>;

    void OnCreate() override { LoadUsers(); }
    void OnEnable() override;
    void OnDisable() override { stopMoving(); }

    Rows sortedRows() const;
    void refillRivals();
    void stopMoving();
    Task focusNextFrame();
    Task showNewPlace(Ref<LeaderboardItem> rowAtTarget, CancelToken token);
    Task moveRow(Ref<LeaderboardItem> rowAtTarget, CancelToken token);
    Task announceRank(CancelToken token);

    Ref<ScrollView> _scrollRect;
    Ref<LeaderboardItem> _leaderboardItem;
    Ref<LeaderboardItemYou> _leaderboardItemYou;
    Ref<SceneObject> _leaderboardItemContent;
    Ref<CanvasGroup> _leagueUpdatePanel;

    /// In the order shown.
    Rows _leaderboardItems;
    Ref<LeaderboardItemYou> _activeItemYou;
    Vec3 _activeItemYouStartScale{1};
    Tween _scrollRectTween, _anchorYTween, _scaleTween;
    CancelSource _move;
    bool _isFirstFocused = false;
    /// The rows still hold the scores of an earlier rank.
    bool _isRankCheck = false;

    Ref<LeaderboardManager> _leaderboardManager;
    Ref<LeaderboardPopup> _leaderboardPopup;
    Ref<LeaderboardPopupChanger> _leaderboardPopupChanger;
};

}  // namespace Corvane
