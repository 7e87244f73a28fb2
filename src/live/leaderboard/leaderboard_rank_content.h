/*
 * Declares the rank list, its rows and its progress bar. The list makes rows and bar from
 * templates when it is created, and takes ranks and score from the manager, which must therefore
 * be handed over by Construct beforehand.
 */
#pragma once

#include "live/leaderboard/leaderboard_settings.h"
#include "platform/component.h"
#include "platform/task.h"

class Image;
class Label;
class Rect;
class ScrollView;
class Slider;

namespace Corvane {

class LeaderboardManager;

/// A row of the rank list.
class LeaderboardRankItem : public Component {
public:
    static void Describe(Fields<LeaderboardRankItem>& fields);

    void SetData(const Sprite& icon, const std::string& title, float value, LeaderboardRankType type);
    // Changes the number alone, so the list can switch a row between its rank's start and the
    // player's score.
    void SetValue(float value);
    void Selected();
    void UnSelected();

    Ref<Rect> RectTransform() const { return _rectTransform; }
    LeaderboardRankType Type() const { return _type; }
    float Value() const { return _value; }

private:
    Ref<Image> _background, _icon;
    Ref<Label> _titleTMPText, _valueTMPText;
    Ref<Rect> _rectTransform;
    LeaderboardRankType _type = LeaderboardRankType::None;
    float _value = 0;
};

class LeaderboardRankProgressBar : public Component {
public:
    static void Describe(Fields<LeaderboardRankProgressBar>& fields);

    // Takes a share of the whole ladder, not of one rank.
    void UpdateSlider(float value);

private:
    Ref<Slider> _slider;
};

/// The ladder of ranks, highest on top, beside a bar that climbs with the player's score.
class LeaderboardRankContent : public Component {
public:
    static void Describe(Fields<LeaderboardRankContent>& fields);
    void Construct(Ref<LeaderboardManager> leaderboardManager) { _leaderboardManager = leaderboardManager; }

    void LoadRanks();
    void FocusActiveItem();
    void CalculateProgressBar();

private:
    // Has to run before OnEnable, which looks up its row in _rankItems.
    void OnCreate() override { LoadRanks(); }
    void OnEnable() override;

    Task focusNextFrame();

    Ref<ScrollView> _scrollRect;
    // The templates that LoadRanks copies; the copies are kept in _rankItems and _progressBar.
    Ref<LeaderboardRankItem> _leaderboardRankItem;
    Ref<LeaderboardRankProgressBar> _leaderboardRankProgressBar;
    Ref<Rect> _contentRectTransform;

    /// Lowest first.
    std::vector<Ref<LeaderboardRankItem>> _rankItems;
    // Set in OnEnable and needed by FocusActiveItem.
    Ref<LeaderboardRankItem> _activeItemRank;
    Ref<LeaderboardRankProgressBar> _progressBar;
    // Becomes true one frame after the rows are made and stays so; before that FocusActiveItem
    // does nothing.
    bool _isFirstFocused = false;
    Ref<LeaderboardManager> _leaderboardManager;
};

}  // namespace Corvane
