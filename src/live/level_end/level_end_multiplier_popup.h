#pragma once

#include <array>
#include <functional>

#include "platform/component.h"
#include "platform/tween/handle.h"

class Button;
class CanvasGroup;
class Image;
class Label;
class Rect;
class RewardMoneyAnimation;

namespace Corvane {
class CurrencyManager;
class IAdvertisement;
enum class RewardedState;
}  // namespace Corvane

/// Offers to multiply the level's money by the section of a bar that a sweeping arrow is stopped on.
class LevelEndMultiplierPopup : public Component {
public:
    static constexpr std::array MULTIPLIERS{1.5f, 2.f, 3.f};
    /// For each section of the bar, its place in MULTIPLIERS.
    static constexpr std::array kSections{0, 1, 2, 1, 0};

    static void Describe(Fields<LevelEndMultiplierPopup>& fields);
    void Construct(Ref<Corvane::CurrencyManager> currencyManager, Ref<Corvane::IAdvertisement> advertisement);

    /// `onHide` runs once, when the popup has faded out.
    void Show(std::function<void()> onHide);
    void Hide();

    void OnRewardedClick();
    void OnNoThanksClick();

private:
    void startSweep();
    void onArrowMove(float x);
    void selectSection(int section);
    float multiplier() const { return MULTIPLIERS[kSections[_currentSectionIndex]]; }
    void onAdResult(Corvane::RewardedState result);
    void onMoneyTransitionComplete();

    /// Of one sweep from end to end.
    float _duration = 2;
    float _delayNoThanks = 2;
    std::array<Color, MULTIPLIERS.size()> _multiplierColors;
    std::array<Ref<SceneObject>, kSections.size()> _multiplierTransforms;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Rect> _transformIndicator;
    Ref<SceneObject> _transformArrow;
    Ref<Label> _textBonus;
    Ref<Label> _levelRewardText;
    Ref<SceneObject> _glowTransform;
    Ref<Image> _glowImage;
    Ref<Button> _buttonRewarded;
    Ref<Button> _buttonNoThanks;
    Ref<RewardMoneyAnimation> _moneyAnimation;

    Ref<Corvane::CurrencyManager> _currencyManager;
    Ref<Corvane::IAdvertisement> _advertisement;

    Tween _tweenArrow;
    int _currentSectionIndex = 0;
    /// The offer has been neither paid nor turned down.
    bool _isFirst = true;
    std::function<void()> _onHide;
};
