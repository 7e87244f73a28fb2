/*
 * Fills the leaderboard, keeps it sorted by score and animates the player's climb. LoadUsers makes
 * the rows once; later scores arrive through OnCurrencyChanged, which stores the value and, if the
 * list is visible, lets UpdateOrderView look for a new place. A new place starts a chain of
 * coroutines: move the row, announce a new rank if one is pending, wait, hide the popup. They
 * share one cancel source and three tweens, so ResetOrderView must call off the old chain before
 * another starts. _leaderboardItems keeps the old order until OrderItems runs, and the animation
 * depends on that.
 */
#include "live/leaderboard/leaderboard_content.h"

#include <fmt/format.h>

#include "common/signals/currency_signals.h"
#include "live/leaderboard/leaderboard_item.h"
#include "live/leaderboard/leaderboard_manager.h"
#include "live/leaderboard/leaderboard_popup.h"
#include "live/leaderboard/leaderboard_popup_changer.h"
#include "platform/canvas_tweens.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"

namespace Corvane {
namespace {

constexpr float kLiftedScale = 1.1f;
constexpr float kLiftSeconds = 0.15f;
constexpr float kMoveSeconds = 1.5f;
constexpr float kAnnouncementFadeSeconds = 0.25f;
constexpr float kAnnouncementSeconds = 3;
/// Into the announcement, which hides the change.
constexpr float kRefillDelay = 2;
constexpr float kCloseDelay = 0.75f;

}  // namespace

void LeaderboardContent::Describe(Fields<LeaderboardContent>& fields) {
    fields.Add("_scrollRect", &LeaderboardContent::_scrollRect)
        .Add("_leaderboardItem", &LeaderboardContent::_leaderboardItem)
        .Add("_leaderboardItemYou", &LeaderboardContent::_leaderboardItemYou)
        .Add("_leaderboardItemContent", &LeaderboardContent::_leaderboardItemContent)
        .Add("_leagueUpdatePanel", &LeaderboardContent::_leagueUpdatePanel);
}

void LeaderboardContent::Construct(Ref<SignalBus> signalBus, Ref<LeaderboardManager> leaderboardManager,
                                   Ref<LeaderboardPopup> leaderboardPopup,
                                   Ref<LeaderboardPopupChanger> leaderboardPopupChanger) {
    _leaderboardManager = leaderboardManager;
    _leaderboardPopup = leaderboardPopup;
    _leaderboardPopupChanger = leaderboardPopupChanger;
    leaderboardManager->OnNextRank.Add(this, &LeaderboardContent::OnNextRank);
    signalBus->Subscribe<OnCurrencyChangedSignal>(this, &LeaderboardContent::OnCurrencyChanged);
}

// The popup may have been closed in the middle of a move or an announcement.
void LeaderboardContent::OnEnable() {
    // Comes first, so that no old coroutine touches the rows while they are refilled and sorted
    // below.
    ResetOrderView();
    // A rank whose announcement was cut off before the refill is applied here without being
    // announced.
    if (_isRankCheck) refillRivals();
    OrderItems();
    FocusActiveItem();
}

void LeaderboardContent::LoadUsers() {
    // Counts the player too, although that row is made later: with the player third, the rivals
    // get 1, 2 and 4.
    int order = 0;
    for (const LeaderboardUser& user : _leaderboardManager->GetAllUsers()) {
        ++order;
        if (user.IsYou) continue;
        const Ref<LeaderboardItem> row = Instantiate(_leaderboardItem, _leaderboardItemContent);
        row->Object().SetName(fmt::format("Leaderboard Item {}", order));
        row->SetData(order, _leaderboardManager->GetCountryIcon(user.CountryType), user.Name, user.Value);
        _leaderboardItems.push_back(row);
    }

    const LeaderboardUser& you = _leaderboardManager->GetActiveUser();
    _activeItemYou = Instantiate(_leaderboardItemYou, _leaderboardItemContent);
    // Taken before any lift. Lifting and resetting both start from this value, so interrupted
    // lifts never add up.
    _activeItemYouStartScale = _activeItemYou->Object().LocalScale();
    _activeItemYou->Object().SetName("Leaderboard Item You");
    _activeItemYou->SetData(_leaderboardManager->GetActiveUserOrder(), _leaderboardManager->GetProfileIcon(), you.Name,
                            you.Value);
    _activeItemYou->SetYou();
    _leaderboardItems.push_back(_activeItemYou);

    OrderItems();
    // The first focus waits a frame, and until then FocusActiveItem does nothing.
    focusNextFrame();
}

// Writes the new rivals into the existing rows instead of making new ones, so the list must not
// hold more rivals than there are rival rows. The orders set here are provisional, and callers
// follow with OrderItems.
void LeaderboardContent::refillRivals() {
    _isRankCheck = false;
    // The player goes last, so as to stand below a rival with the same score.
    std::ranges::stable_partition(_leaderboardItems, [](const Ref<LeaderboardItem>& row) { return !row->IsYou(); });
    int filled = 0;
    for (const LeaderboardUser& user : _leaderboardManager->GetAllUsers()) {
        if (user.IsYou) continue;
        // The index is used before it is raised and the order after: the first rival goes into row
        // 0 with order 1. The player's row, moved to the end, is not reached.
        LeaderboardItem& row = *_leaderboardItems[filled++];
        row.SetData(filled, _leaderboardManager->GetCountryIcon(user.CountryType), user.Name, user.Value);
    }
}

Task LeaderboardContent::focusNextFrame() {
    co_await NextFrame();
    _isFirstFocused = true;
    FocusActiveItem();
}

void LeaderboardContent::FocusActiveItem() {
    if (!_isFirstFocused) return;
    // Brings the row positions up to date, since the scroll target is read from them.
    Layout::Rebuild(*_leaderboardItemContent);
    _scrollRect->FocusOn(*_activeItemYou->RectTransform());
}

void LeaderboardContent::OnCurrencyChanged(const OnCurrencyChangedSignal& signal) {
    // The signal covers other currencies as well, and it may come before LoadUsers has made the
    // player's row.
    if (signal.Type != CurrencyType::Leaderboard || !_activeItemYou) return;
    // Stored even while the list is hidden; OnEnable sorts by it later.
    _activeItemYou->SetValue(signal.Total);
    if (Object().IsActiveInHierarchy()) UpdateOrderView();
}

// Compares the sorted order with the one still shown. With rivals at 50 and 40, a player rising
// from 30 to 45 sorts to index 1, where the row with 40 still stands, so that row's place is the
// goal. If the player's own row stands there, nothing moves and the popup stays open.
void LeaderboardContent::UpdateOrderView() {
    // A player already in first place has nowhere to climb.
    if (_leaderboardItems.front()->IsYou()) return;
    ResetOrderView();
    const Rows sorted = sortedRows();
    const auto target = std::ranges::find_if(sorted, [](const Ref<LeaderboardItem>& row) { return row->IsYou(); });
    const Ref<LeaderboardItem> rowAtTarget = _leaderboardItems[target - sorted.begin()];
    if (!rowAtTarget->IsYou()) showNewPlace(rowAtTarget, _move.Renew());
}

Task LeaderboardContent::showNewPlace(Ref<LeaderboardItem> rowAtTarget, CancelToken token) {
    co_await moveRow(rowAtTarget, token);
    // Looked at only after the move, so a rank that changes during it is still announced.
    if (_isRankCheck) co_await announceRank(token);
    co_await RealDelay(kCloseDelay, token);
    if (_leaderboardPopup->IsShown()) _leaderboardPopup->Hide();
}

Task LeaderboardContent::moveRow(Ref<LeaderboardItem> rowAtTarget, CancelToken token) {
    const Ref<SceneObject> you = _activeItemYou->Object();
    // Read before the player's row leaves the layout, which could shift the other rows.
    const float targetY = rowAtTarget->RectTransform()->AnchoredPosition().y;
    _scaleTween = tween::Scale(you, _activeItemYouStartScale * kLiftedScale, kLiftSeconds).Ease(Ease::Linear);
    co_await RealDelay(kLiftSeconds, token);

    // Without this the layout would keep hold of the row's position and work against the tween.
    _activeItemYou->LayoutElementState(true);
    // Put last among the siblings so that it is drawn over the rows it passes.
    you->SetSiblingIndex(_leaderboardItemContent->ChildCount());
    // Keeps the player's scrolling from competing with the scroll tween.
    _scrollRect->SetEnabled(false);
    _scrollRectTween = tween::FocusOn(_scrollRect, rowAtTarget->RectTransform(), kMoveSeconds);
    _anchorYTween = tween::AnchoredMoveY(_activeItemYou->RectTransform(), targetY, kMoveSeconds).Ease(Ease::Linear);
    co_await _anchorYTween.Ended(token);

    _scaleTween = tween::Scale(you, _activeItemYouStartScale, kLiftSeconds).Ease(Ease::Linear);
    co_await _scaleTween.Ended(token);

    // At the end of a level the list stays locked, while other popup types may scroll again.
    _scrollRect->SetEnabled(_leaderboardPopupChanger->Type() != LeaderboardPopupType::LevelEnd);
    _activeItemYou->LayoutElementState(false);
    // Only now does the stored order take in the new score, which gives the row its final index
    // and the rivals their new numbers.
    OrderItems();
}

Task LeaderboardContent::announceRank(CancelToken token) {
    _leagueUpdatePanel->Object().SetActive(true);
    const Tween fade = tween::Fade(_leagueUpdatePanel, 1, kAnnouncementFadeSeconds).From(0.f).Ease(Ease::Linear);
    co_await fade.Ended(token);

    co_await RealDelay(kRefillDelay, token);
    // The panel is fully faded in by now, so the sudden change of names and scores goes unseen.
    refillRivals();
    OrderItems();
    focusNextFrame();

    // The rest of the announcement: 3 - 2 = 1 second, in which the refilled list can settle.
    co_await RealDelay(kAnnouncementSeconds - kRefillDelay, token);
    _leagueUpdatePanel->Alpha = 0;
    _leagueUpdatePanel->Object().SetActive(false);
    FocusActiveItem();
}

// Sorts a copy, highest score first, so callers can compare it with the order shown. The sort is
// stable, so equal scores keep their present order: a player who only draws level with the rival
// above stays below.
LeaderboardContent::Rows LeaderboardContent::sortedRows() const {
    Rows rows = _leaderboardItems;
    std::ranges::stable_sort(rows, std::greater(), [](const Ref<LeaderboardItem>& row) { return row->Value(); });
    return rows;
}

// Makes the stored list, the order numbers and the sibling indices agree: index 0 has order 1.
// ResetOrderView relies on this when it turns the order back into an index.
void LeaderboardContent::OrderItems() {
    _leaderboardItems = sortedRows();
    for (int i = 0; i < std::ssize(_leaderboardItems); ++i) {
        _leaderboardItems[i]->SetOrder(i + 1);
        _leaderboardItems[i]->Object().SetSiblingIndex(i);
    }
    OrderItemRankImages();
}

void LeaderboardContent::OrderItemRankImages() {
    for (const Ref<LeaderboardItem>& row : _leaderboardItems) {
        if (row->Order() <= LeaderboardItem::kBadgeCount) {
            // Orders 1 to 3 map to images 0 to 2.
            row->SetOrderImage(row->Order() - 1);
        } else {
            row->DisableOrderImage();
        }
    }
}

// Cancelling ends the coroutines and killing ends the tweens; both are needed, as the tweens run
// on their own. The row is left wherever it was, so showing it properly again takes
// ResetOrderView.
void LeaderboardContent::stopMoving() {
    _move.Cancel();
    _scrollRectTween.Kill();
    _anchorYTween.Kill();
    _scaleTween.Kill();
}

void LeaderboardContent::ResetOrderView() {
    stopMoving();
    _activeItemYou->Object().SetLocalScale(_activeItemYouStartScale);
    // Order() still holds the place from the last OrderItems, so the row returns to where it stood
    // before the move. LoadUsers must have made the row by then.
    _activeItemYou->Object().SetSiblingIndex(_activeItemYou->Order() - 1);
    _activeItemYou->LayoutElementState(false);
    _leagueUpdatePanel->Object().SetActive(false);
}

void LeaderboardContent::AddValue(int value) {
    _leaderboardManager->AddValue(value);
}

void LeaderboardContent::RemoveValue(int value) {
    _leaderboardManager->RemoveValue(value);
}

}  // namespace Corvane
