#pragma once

#include "platform/component.h"
#include "platform/content.h"
#include "platform/enum_names.h"
#include "platform/event.h"
#include "platform/task.h"

class Image;
class LineLayout;
class Rect;
class ScrollView;
class TabsUI;

namespace Corvane {

class LeaderboardContent;
class LeaderboardManager;
class LeaderboardPopup;

enum class LeaderboardPopupType { Default, LevelEnd };
ENUM_NAMES(LeaderboardPopupType, Default, LevelEnd)

/// Lays the one leaderboard popup out as a page of the main menu or as a step of the level end.
class LeaderboardPopupChanger : public Component, public ChecksItsTree {
public:
    static void Describe(Fields<LeaderboardPopupChanger>& fields);
    /// The level end opens the players' tab by its number, and it must show the players' list.
    void CheckTree(const ContentOf& contentOf) const override;
    void Construct(Ref<LeaderboardManager> leaderboardManager);

    void ShowDefault();
    void ShowLevelEnd(std::function<void()> onHide);
    Routine ScrollRectDisable();

    LeaderboardPopupType Type() const { return _type; }

    /// The level-end list stands still and can show the level's gain.
    Event<> OnLevelEndLeaderboardLoaded;

private:
    void layOut(LeaderboardPopupType type);
    Task focusSoon(CancelToken token);

    Ref<ScrollView> _scrollRect;
    Ref<LeaderboardPopup> _popup;
    Ref<Rect> _popupRectTransform;
    Ref<LeaderboardContent> _leaderboardContent;
    /// Shown only in the main menu, and only at the level end.
    std::vector<Ref<SceneObject>> _closeTransforms, _openTransforms;
    Ref<Image> _background;
    Ref<Rect> _content;
    Ref<Rect> _tabPanelContent;
    Ref<LineLayout> _layoutGroup;
    /// The parents in the main menu and at the level end.
    Ref<SceneObject> _startTransform, _headerTransform;
    Ref<TabsUI> _tabsUI;
    /// The lower and the upper anchor of _tabPanelContent.
    Vec2 _tabPanelContentDefault{0, 1}, _tabPanelContentLevelEnd{0, 1};
    float _layoutGroupTopDefault = 0, _layoutGroupTopLevelEnd = 0;

    LeaderboardPopupType _type = LeaderboardPopupType::Default;
    CancelSource _pendingFocus;
};

}  // namespace Corvane

/// The main menu's leaderboard page, which fetches the popup whenever it opens.
class MainMenuLeaderboardContent : public Component {
public:
    void Construct(Ref<Corvane::LeaderboardPopupChanger> changer) { _leaderboardPopupChanger = changer; }

private:
    void OnEnable() override { _leaderboardPopupChanger->ShowDefault(); }

    Ref<Corvane::LeaderboardPopupChanger> _leaderboardPopupChanger;
};
