/*
 * Moves one popup between two places and adapts its layout to each. Both ways of showing it lay it
 * out first, then show it, and after a short delay scroll to the active item. At the level end the
 * chain goes on: scrolling is switched off, a few frames pass, and an event tells the manager to
 * add the level's gain. The layout type set at the start decides, after the delay, whether that
 * second half runs.
 */
#include "live/leaderboard/leaderboard_popup_changer.h"

#include <fmt/format.h>

#include "framework/ui/tabs_ui.h"
#include "live/leaderboard/leaderboard_content.h"
#include "live/leaderboard/leaderboard_manager.h"
#include "live/leaderboard/leaderboard_popup.h"
#include "platform/canvas.h"
#include "platform/scene.h"

namespace Corvane {
namespace {

// Applied on the left and on the right, so the content becomes 240 narrower in all.
constexpr float kLevelEndMargin = 120;
constexpr float kFocusDelay = 0.1f;
// Waited twice, once before scrolling is switched off and once after.
constexpr int kSettleFrames = 2;
constexpr int kPlayersTab = 0;

}  // namespace

void LeaderboardPopupChanger::Describe(Fields<LeaderboardPopupChanger>& fields) {
    fields.Add("_scrollRect", &LeaderboardPopupChanger::_scrollRect)
        .Add("_popup", &LeaderboardPopupChanger::_popup)
        .Add("_popupRectTransform", &LeaderboardPopupChanger::_popupRectTransform)
        .Add("_leaderboardContent", &LeaderboardPopupChanger::_leaderboardContent)
        .Add("_closeTransforms", &LeaderboardPopupChanger::_closeTransforms)
        .Add("_openTransforms", &LeaderboardPopupChanger::_openTransforms)
        .Add("_background", &LeaderboardPopupChanger::_background)
        .Add("_content", &LeaderboardPopupChanger::_content)
        .Add("_tabPanelContent", &LeaderboardPopupChanger::_tabPanelContent)
        .Add("_layoutGroup", &LeaderboardPopupChanger::_layoutGroup)
        .Add("_startTransform", &LeaderboardPopupChanger::_startTransform)
        .Add("_headerTransform", &LeaderboardPopupChanger::_headerTransform)
        .Add("_tabsUI", &LeaderboardPopupChanger::_tabsUI)
        .Add("_tabPanelContentDefault", &LeaderboardPopupChanger::_tabPanelContentDefault)
        .Add("_tabPanelContentLevelEnd", &LeaderboardPopupChanger::_tabPanelContentLevelEnd)
        .Add("_layoutGroupTopDefault", &LeaderboardPopupChanger::_layoutGroupTopDefault)
        .Add("_layoutGroupTopLevelEnd", &LeaderboardPopupChanger::_layoutGroupTopLevelEnd);
}

// A tab lost or moved in content would shift the numbers, and the level end would show the wrong list.
void LeaderboardPopupChanger::CheckTree(const ContentOf& contentOf) const {
    // With either reference missing there is nothing to compare, so the check ends without a
    // failure of its own.
    if (!_tabsUI || !_leaderboardContent || _tabsUI->Shows(kPlayersTab, _leaderboardContent->Object())) return;
    contentOf(*this).Fail(
        fmt::format("_tabsUI: the level end opens tab {}, which must show the players' list, "
                    "_leaderboardContent",
                    kPlayersTab));
}

void LeaderboardPopupChanger::Construct(Ref<LeaderboardManager> leaderboardManager) {
    // Gives the manager its way to open the popup and makes it listen for the loaded event.
    leaderboardManager->SetPopupChanger(this);
}

void LeaderboardPopupChanger::ShowDefault() {
    layOut(LeaderboardPopupType::Default);
    _popup->Show();
    // Undoes what ScrollRectDisable did at an earlier level end; otherwise the list in the main
    // menu could not be scrolled.
    _scrollRect->SetEnabled(true);
    focusSoon(_pendingFocus.Renew());
}

void LeaderboardPopupChanger::ShowLevelEnd(std::function<void()> onHide) {
    layOut(LeaderboardPopupType::LevelEnd);
    // The popup is shared, so another tab may still be open from the main menu.
    _tabsUI->SelectTab(kPlayersTab);
    _popup->Show(std::move(onHide));
    focusSoon(_pendingFocus.Renew());
}

// Sets every property that differs between the two layouts, in both directions, so that nothing of
// the previous one remains. A new difference needs a value for each type here.
void LeaderboardPopupChanger::layOut(LeaderboardPopupType type) {
    _type = type;
    const bool isLevelEnd = type == LeaderboardPopupType::LevelEnd;
    Object().SetParent(isLevelEnd ? _headerTransform : _startTransform, Keep::LocalPose);
    // Done after the change of parent, so that the popup takes its size from the new parent with
    // no offsets left over.
    _popupRectTransform->SetOffsets(Vec2(0), Vec2(0));

    for (const Ref<SceneObject>& object : _closeTransforms) object->SetActive(!isLevelEnd);
    for (const Ref<SceneObject>& object : _openTransforms) object->SetActive(isLevelEnd);
    _background->SetEnabled(!isLevelEnd);

    const float margin = isLevelEnd ? kLevelEndMargin : 0;
    // The right offset is negative because it counts inwards from the right edge. The vertical
    // offsets keep their values.
    _content->SetOffsets({margin, _content->OffsetMin().y}, {-margin, _content->OffsetMax().y});
    Edges padding = _layoutGroup->Padding();
    padding.Top = std::trunc(isLevelEnd ? _layoutGroupTopLevelEnd : _layoutGroupTopDefault);
    _layoutGroup->SetPadding(padding);
    const Vec2 span = isLevelEnd ? _tabPanelContentLevelEnd : _tabPanelContentDefault;
    // Only the vertical anchors change: span holds the lower one first, then the upper one.
    _tabPanelContent->SetAnchors({_tabPanelContent->AnchorMin().x, span[0]},
                                 {_tabPanelContent->AnchorMax().x, span[1]});
}

Task LeaderboardPopupChanger::focusSoon(CancelToken token) {
    co_await RealDelay(kFocusDelay, token);
    _leaderboardContent->FocusActiveItem();
    // Comes after the focus, so that the list has been moved to the player before it is held
    // still. The type is read after the delay, not when the popup was opened.
    if (_type == LeaderboardPopupType::LevelEnd) ScrollRectDisable();
}

Routine LeaderboardPopupChanger::ScrollRectDisable() {
    for (int i = 0; i < kSettleFrames; ++i) co_await EndOfFrame();
    _scrollRect->SetEnabled(false);
    for (int i = 0; i < kSettleFrames; ++i) co_await EndOfFrame();
    // The manager answers with AddValue, so the score changes only once the list has come to rest.
    OnLevelEndLeaderboardLoaded.Invoke();
}

}  // namespace Corvane
