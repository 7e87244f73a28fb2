/*
 * Draws a column of numbered dots and a slider filled as far as the current step's dot. The owner
 * sets the three heights, then calls CreateDot once, which places the dots and runs the first
 * UpdateData. Later updates restyle the dots and slide the fill.
 */
#include "live/battle_pass/battle_pass_progress_bar.h"

#include "platform/canvas_tweens.h"
#include "platform/scene.h"

namespace {

using enum BattlePassProgressBarDotType;

constexpr float kSlideSeconds = 0.3f;

}  // namespace

void BattlePassProgressBarDot::Describe(Fields<BattlePassProgressBarDot>& fields) {
    fields.Add("_backgroundImage", &BattlePassProgressBarDot::_backgroundImage)
        .Add("_defaultSprite", &BattlePassProgressBarDot::_defaultSprite)
        .Add("_claimedSprite", &BattlePassProgressBarDot::_claimedSprite)
        .Add("_progressTMPText", &BattlePassProgressBarDot::_progressTMPText)
        .Needs<Rect>();
}

void BattlePassProgressBarDot::SetPositionY(float y) {
    GetComponent<Rect>()->SetAnchoredPosition({0, y});
}

void BattlePassProgressBarDot::ChangeState(BattlePassProgressBarDotType state) {
    _backgroundImage->Picture = state == Claimed ? _claimedSprite : _defaultSprite;
    _progressTMPText->Object().SetActive(state != Claimed);
    // Uses the index, so SetIndex has to come before; index 3 reads "4".
    _progressTMPText->SetText(std::to_string(_index + 1));
}

void BattlePassProgressBar::Describe(Fields<BattlePassProgressBar>& fields) {
    fields.Add("_dotTransform", &BattlePassProgressBar::_dotTransform)
        .Add("_slider", &BattlePassProgressBar::_slider)
        .Add("_dotTemplate", &BattlePassProgressBar::_dotTemplate);
}

void BattlePassProgressBar::CreateDot(int count, int stepLevelIndex) {
    for (int i = 0; i < count; ++i) {
        const Ref<BattlePassProgressBarDot> dot = Instantiate(_dotTemplate, _dotTransform);
        dot->SetIndex(i);
        // With a start of 200 and rows of 150, dot 0 sits at -350 and dot 1 at -500.
        dot->SetPositionY(CalculateDotPositionY(i));
        _createDots.push_back(dot);
    }
    UpdateData(stepLevelIndex);
}

void BattlePassProgressBar::UpdateData(int stepLevelIndex) {
    for (int i = 0; i < std::ssize(_createDots); ++i)
        _createDots[i]->ChangeState(i < stepLevelIndex ? Claimed : Default);
    // Ends a slide still under way, so that two do not drive the slider at once.
    tween::Complete(_slider);
    // The target is the dot's distance as a share of the content height: for index 3, 800 of 1700
    // is about 0.47.
    tween::Slide(_slider, CalculateSliderValue(stepLevelIndex), kSlideSeconds).Ease(Ease::Linear);
}
