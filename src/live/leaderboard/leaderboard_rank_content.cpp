/*
 * Builds the ladder of ranks once and refreshes it whenever it is enabled. Creation makes the rows
 * and the bar, enabling marks the active row and fills in the score, and a frame later the first
 * scroll to that row takes place. The rows are stored in the manager's order of ranks, so a rank's
 * index also finds its row.
 */
#include "live/leaderboard/leaderboard_rank_content.h"

#include "live/leaderboard/leaderboard_manager.h"
#include "platform/canvas.h"
#include "platform/locale.h"
#include "platform/scene.h"

namespace Corvane {

void LeaderboardRankItem::Describe(Fields<LeaderboardRankItem>& fields) {
    fields.Add("_background", &LeaderboardRankItem::_background)
        .Add("_icon", &LeaderboardRankItem::_icon)
        .Add("_titleTMPText", &LeaderboardRankItem::_titleTMPText)
        .Add("_valueTMPText", &LeaderboardRankItem::_valueTMPText)
        .Add("_rectTransform", &LeaderboardRankItem::_rectTransform);
}

void LeaderboardRankItem::SetData(const Sprite& icon, const std::string& title, float value, LeaderboardRankType type) {
    _icon->Picture = icon;
    _titleTMPText->SetText(title);
    _type = type;
    SetValue(value);
}

void LeaderboardRankItem::SetValue(float value) {
    _value = value;
    _valueTMPText->SetText(locale::Shortest(value));
}

// The background serves as the mark of the active row, so it is switched on and off as a whole.
void LeaderboardRankItem::Selected() {
    _background->Object().SetActive(true);
}

void LeaderboardRankItem::UnSelected() {
    _background->Object().SetActive(false);
}

void LeaderboardRankProgressBar::Describe(Fields<LeaderboardRankProgressBar>& fields) {
    fields.Add("_slider", &LeaderboardRankProgressBar::_slider);
}

void LeaderboardRankProgressBar::UpdateSlider(float value) {
    _slider->SetValue(value);
}

void LeaderboardRankContent::Describe(Fields<LeaderboardRankContent>& fields) {
    fields.Add("_scrollRect", &LeaderboardRankContent::_scrollRect)
        .Add("_leaderboardRankItem", &LeaderboardRankContent::_leaderboardRankItem)
        .Add("_leaderboardRankProgressBar", &LeaderboardRankContent::_leaderboardRankProgressBar)
        .Add("_contentRectTransform", &LeaderboardRankContent::_contentRectTransform);
}

void LeaderboardRankContent::LoadRanks() {
    const Ref<SceneObject> list = _contentRectTransform->Object();
    const std::vector<LeaderboardRank>& ranks = _leaderboardManager->GetAllRanks();
    for (int i = 0; i < std::ssize(ranks); ++i) {
        const Ref<LeaderboardRankItem> row = Instantiate(_leaderboardRankItem, list);
        row->SetData(ranks[i].Icon, EnumName(ranks[i].Type), _leaderboardManager->GetRankStart(i), ranks[i].Type);
        // Each row is put in front of the earlier ones, so the highest rank ends on top while
        // _rankItems stays lowest first.
        row->Object().SetSiblingIndex(0);
        _rankItems.push_back(row);
    }
    _progressBar = Instantiate(_leaderboardRankProgressBar, list);
    _progressBar->Object().SetSiblingIndex(0);
    focusNextFrame();
}

void LeaderboardRankContent::OnEnable() {
    // The active rank may have changed since the last time, so every row first goes back to its
    // rank's start. Only the active one then shows the player's score.
    for (int i = 0; i < std::ssize(_rankItems); ++i) {
        _rankItems[i]->UnSelected();
        _rankItems[i]->SetValue(_leaderboardManager->GetRankStart(i));
    }
    _activeItemRank = _rankItems[_leaderboardManager->GetActiveRankIndex()];
    _activeItemRank->Selected();
    _activeItemRank->SetValue(_leaderboardManager->GetActiveUser().Value);
    FocusActiveItem();
    CalculateProgressBar();
}

// New rows need a frame to get their places in the layout. Until then _isFirstFocused holds back
// the call from OnEnable, which in that time also sets _activeItemRank.
Task LeaderboardRankContent::focusNextFrame() {
    co_await NextFrame();
    _isFirstFocused = true;
    FocusActiveItem();
}

void LeaderboardRankContent::FocusActiveItem() {
    if (_isFirstFocused) _scrollRect->FocusOn(*_activeItemRank->RectTransform());
}

// The rows stand at equal steps along the bar, however far apart their scores are. With totals of
// 100, 300 and 600, a score of 200 is halfway through index 1, so the bar gets (1 + 0.5) / 2 =
// 0.75. Rising totals and at least two ranks keep the divisors above zero, provided that the first
// total is above zero too.
void LeaderboardRankContent::CalculateProgressBar() {
    const int index = _leaderboardManager->GetActiveRankIndex();
    const float lower = _leaderboardManager->GetRankStart(index);
    const float upper = _leaderboardManager->GetActiveRank().TotalValue;
    const float withinRank = (_leaderboardManager->GetActiveUser().Value - lower) / (upper - lower);
    _progressBar->UpdateSlider((index + withinRank) / (_rankItems.size() - 1));
}

}  // namespace Corvane
