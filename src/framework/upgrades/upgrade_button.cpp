/*
 * Runs the sale of one upgrade. CheckButton picks what the button shows and whether it takes a
 * tap, and runs again whenever money, ropes, ads or the level change. A tap goes through OnClicked
 * to the money or the ad path, and both meet in upgrade, which steps price and value, then the
 * level, and brings twins up to date through the save. Most methods read _upgradeData, so
 * SetUpgradeData has to come before LoadData and the first frame.
 */
#include "framework/upgrades/upgrade_button.h"

#include "common/signals/button_signals.h"
#include "common/signals/level_signals.h"
#include "common/signals/rope_signals.h"
#include "common/utilities/game_utilities.h"
#include "framework/facades/advertisement.h"
#include "framework/facades/sdk_setting_data.h"
#include "framework/save/currency_manager.h"
#include "framework/save/save_manager.h"
#include "framework/sound/game_sounds.h"
#include "framework/upgrades/upgrade_data.h"
#include "game/character/player_char.h"
#include "game/player/player.h"
#include "game/ropes/ropes.h"
#include "platform/canvas.h"
#include "platform/particles.h"
#include "platform/signal_bus.h"

namespace Corvane {
namespace {

constexpr float kEndlessLevel = 99999;
constexpr float kPressedScale = 0.8f;
constexpr float kPressSeconds = 0.15f;
constexpr float kReleaseSeconds = 0.08f;

// Both ends count: a range of 1 to 5 holds level 5. Ranges that share an end both match there.
bool contains(Vec2 levelRange, int level) {
    return levelRange.x <= level && level <= levelRange.y;
}

// Writes into the shared upgrade data itself, and doing so again changes nothing. With a last
// range of 11 to 20, level 25 would otherwise match no range, and price and value would stop
// growing.
void openLastRange(auto& ranges) {
    if (!ranges.empty()) ranges.back().LevelRange.y = kEndlessLevel;
}

}  // namespace

void UpgradeButton::Describe(Fields<UpgradeButton>& fields) {
    fields.Add("_container", &UpgradeButton::_container)
        .Add("_containerMoney", &UpgradeButton::_containerMoney)
        .Add("_containerRv", &UpgradeButton::_containerRv)
        .Add("_titleText", &UpgradeButton::_titleText)
        .Add("_levelText", &UpgradeButton::_levelText)
        .Add("_priceText", &UpgradeButton::_priceText)
        .Add("_icon", &UpgradeButton::_icon)
        .Add("_outlineImage", &UpgradeButton::_outlineImage)
        .Add("_moneyParticle", &UpgradeButton::_moneyParticle)
        .Add("_button", &UpgradeButton::_button);
}

void UpgradeButton::Construct(Ref<SignalBus> signalBus, Ref<CurrencyManager> currencyManager,
                              Ref<SaveManager> saveManager, Ref<IAdvertisement> advertisement,
                              Ref<SDKSettingData> sdkSettings, Optional<game::PlayerChar> playerChar,
                              Optional<game::Player> player) {
    _currencyManager = currencyManager;
    _saveManager = saveManager;
    _advertisement = advertisement;
    _sdkSettings = sdkSettings;
    _playerChar = playerChar;
    _player = player;

    signalBus->Subscribe<OnCurrencyChangedSignal>(this, &UpgradeButton::CheckButton);
    signalBus->Subscribe<OnNextLevelButtonClickedSignal>(this, &UpgradeButton::CheckButton);
    signalBus->Subscribe<OnRetryLevelButtonClickedSignal>(this, &UpgradeButton::CheckButton);
    // Completing a level only frees the ad offer again; the button shows it at its next check,
    // such as the one on the next-level tap.
    signalBus->Subscribe<OnLevelCompletedSignal>(this, &UpgradeButton::onGameEnded);
    signalBus->Subscribe<game::CapacityEvent>(this, &UpgradeButton::CheckButton);
    signalBus->Subscribe<game::MergeEvent>(this, &UpgradeButton::CheckButton);
    signalBus->Subscribe<game::RopesStateEvent>(this, [this] { checkOnceRopesHaveChanged(); });
    advertisement->OnRewardedLoaded.Add(this, &UpgradeButton::CheckButton);
}

void UpgradeButton::OnFirstFrame() {
    if (_button) _button->OnClick.Add(this, &UpgradeButton::OnClicked);
    setLastValues();
    CheckButton();
}

UpgradeType UpgradeButton::UpgradeType() const {
    return _upgradeData->UpgradeType;
}

void UpgradeButton::SetUpgradeData(Ref<Corvane::UpgradeData> data) {
    _upgradeData = data;
    Object().SetName(data->Title);
    _titleText->SetText(data->Title);
    _icon->Picture = data->Icon;
}

// Links both ways, so call it once per pair; a second call would list each twin twice and raise
// its event twice. Twins read each other's purchases from the save, so both need the same type and
// the same SaveKeyPrefix.
void UpgradeButton::KeepInStepWith(UpgradeButton& twin) {
    _twins.emplace_back(twin);
    twin._twins.emplace_back(*this);
}

std::string UpgradeButton::saveKey(std::string_view what) const {
    return (_upgradeData->SaveKeyPrefix + EnumName(UpgradeType())).append(what);
}

// Ends on the price view, whatever was shown before, and leaves the button's interactable state
// alone. CheckButton should follow, as it does for twins, to bring back an ad offer or MAX.
void UpgradeButton::LoadData() {
    _currentLevel = _saveManager->LoadWithin(saveKey("Level"), 1, 1);
    _currentPrice = _saveManager->LoadWithin(saveKey("Price"), _upgradeData->UpgradePriceRangeData->FirstPrice());
    _currentValue = _saveManager->LoadWithin(saveKey("Value"), _upgradeData->UpgradeValueRangeData->FirstValue());
    _levelText->SetText(std::to_string(_currentLevel));
    UpdatePrice();
}

void UpgradeButton::setLastValues() {
    openLastRange(_upgradeData->UpgradePriceRangeData->PriceRanges);
    openLastRange(_upgradeData->UpgradeValueRangeData->ValueRanges);
}

// The order of the cases is the rule. Rope limits and the highest level come before payment, and
// money comes before an ad. At a price of 100, a player with 120 is asked for money; one with 80
// gets the ad if it is on offer, or else a disabled button showing the price.
void UpgradeButton::CheckButton() {
    if (!_button) return;
    if (UpgradeType() == UpgradeType::AddRope && !canAddRope()) {
        // DefaultButton writes the price, so UpdateMax has to come after it to leave MAX on show.
        DefaultButton();
        UpdateMax();
    } else if (UpgradeType() == UpgradeType::MergeRope && !canMergeRopes()) {
        DefaultButton();
    } else if (_upgradeData->IsHighestLevel(_currentLevel)) {
        setInteractable(false);
        UpdateMax();
    } else if (_currencyManager->Has(CurrencyType::Money, _currentPrice)) {
        setInteractable(true);
        UpdatePrice();
        _isRewardedReady = false;
    } else if (checkButtonRewarded()) {
        setInteractable(true);
        AdsButton();
    } else {
        DefaultButton();
    }
}

// A stack announces a change before it makes it, and it is rebuilt for each level after the next-level tap.
Task UpgradeButton::checkOnceRopesHaveChanged() {
    co_await NextFrame();
    CheckButton();
}

bool UpgradeButton::canAddRope() const {
    return _playerChar && _playerChar->Ropes()->GetRopeCanAdd();
}

bool UpgradeButton::canMergeRopes() const {
    return _playerChar && _playerChar->Ropes()->CheckCanMerge();
}

// After one rewarded upgrade the offer is gone until a level is completed, unless the settings
// allow it without limit.
bool UpgradeButton::checkButtonRewarded() const {
    return _sdkSettings->IsUpgradeButtonRewardedActive && _advertisement->IsRewardedReady() &&
           (!_isRewardedUsed || _sdkSettings->IsInfiniteUpgradeRewarded);
}

// The container on show decides how the player pays, so the tap always matches what the button
// displayed.
void UpgradeButton::OnClicked() {
    _containerRv->IsActiveInHierarchy() ? Upgraded() : UpgradedDefault();
}

void UpgradeButton::UpgradedDefault() {
    // Charge first: upgrade steps _currentPrice, and the other order would take the next level's
    // price. Whether the money suffices is not tested here; CheckButton settles that by what it
    // lets the player tap.
    _currencyManager->Remove(CurrencyType::Money, _currentPrice);
    upgrade();
    game::GameSounds::BUTTON_UPGRADE_DEFAULT();
}

void UpgradeButton::Upgraded() {
    if (!_isRewardedReady) return;
    game::GameSounds::BUTTON_UPGRADE_REWARD();
    // The result arrives through a callback, so the button is tested before use in case it has
    // gone by then. Any state other than success buys nothing.
    const auto onResult = [self = Ref<UpgradeButton>(*this)](RewardedState state) {
        if (self && state == RewardedState::OnSuccess) self->UpgradedRewarded();
    };
    _advertisement->ShowRewarded(onResult, "upgrade_button", EnumName(UpgradeType()));
}

void UpgradeButton::UpgradedRewarded() {
    // Set before upgrade, whose closing CheckButton reads it and could otherwise offer another ad
    // at once.
    _isRewardedUsed = true;
    upgrade();
    game::GameSounds::BUTTON_UPGRADE_REWARD_SUCC();
    if (_player) _player->PlayParticle("UpgradeButtonRv");
}

// Price and value step by the level being left, so checkUpgrade must run before IncreaseLevel.
// Twins raise their event only after IncreaseLevel has made them reload, since their Value is old
// until then; their listeners therefore see a Level that has already stepped.
void UpgradeButton::upgrade() {
    upgradeClickAnimation();
    if (_moneyParticle) _moneyParticle->Play();
    checkUpgrade();
    OnUpgradedEvent.Invoke();
    IncreaseLevel();
    for (const Ref<UpgradeButton>& twin : _twins) twin->OnUpgradedEvent.Invoke();
    CheckButton();
}

// Twins load all three numbers from the save, so the level is written before the loop, as price
// and value were in checkUpgrade. They only reload and never call back here, so two linked buttons
// cannot set each other off.
void UpgradeButton::IncreaseLevel() {
    _saveManager->Save(saveKey("Level"), ++_currentLevel);
    _levelText->SetText(std::to_string(_currentLevel));
    for (const Ref<UpgradeButton>& twin : _twins) {
        twin->LoadData();
        twin->CheckButton();
    }
}

void UpgradeButton::checkUpgrade() {
    checkPrice();
    checkValue();
}

// The price is a running sum. With a range of 1 to 5 costing 10, buying at level 5 takes a price
// of 50 to 60. A level outside all ranges leaves it unchanged.
void UpgradeButton::checkPrice() {
    for (const PriceRange& range : _upgradeData->UpgradePriceRangeData->PriceRanges) {
        if (contains(range.LevelRange, _currentLevel)) _currentPrice += range.Cost;
    }
    _saveManager->Save(saveKey("Price"), _currentPrice);
}

void UpgradeButton::checkValue() {
    const UpgradeValueRangeData& values = *_upgradeData->UpgradeValueRangeData;
    for (const ValueRange& range : values.ValueRanges) {
        if (!contains(range.LevelRange, _currentLevel)) continue;
        // From a value of 2 and a range value of 0.5, adding gives 2.5 and replacing gives 0.5. If
        // several ranges match, adding counts them all, while replacing keeps the last.
        _currentValue = values.IsAddToExistingValue ? _currentValue + range.Value : range.Value;
    }
    _saveManager->Save(saveKey("Value"), _currentValue);
}

void UpgradeButton::upgradeClickAnimation() {
    // Stops a press still running, so that two tweens do not scale the same object. The new one
    // ends at scale 1, even if the old was cut off while shrunk.
    _upgradeClickTween.Kill();
    _upgradeClickTween = Sequence(this)
                             .Append(tween::Scale(Object(), kPressedScale, kPressSeconds).Ease(Ease::OutExpo))
                             .Append(tween::Scale(Object(), 1, kReleaseSeconds).Ease(Ease::OutElastic));
}

void UpgradeButton::AdsButton() {
    UpdateRewarded();
    // Without this flag, Upgraded ignores the tap.
    _isRewardedReady = true;
}

void UpgradeButton::DefaultButton() {
    UpdatePrice();
    setInteractable(false);
    _isRewardedReady = false;
}

void UpgradeButton::UpdatePrice() {
    showPriceText(GameUtilities::ChangeMoneyFormat(_currentPrice));
}

void UpgradeButton::UpdateMax() {
    showPriceText("MAX");
}

void UpgradeButton::UpdateRewarded() {
    _containerRv->SetActive(true);
    _containerMoney->SetActive(false);
}

// Showing any text here also hides the ad container, which sends the next tap down the money path.
void UpgradeButton::showPriceText(const std::string& text) {
    _containerRv->SetActive(false);
    _containerMoney->SetActive(true);
    _priceText->SetText(text);
}

// Needs a _button. CheckButton returns early without one, but a direct call to DefaultButton does
// not.
void UpgradeButton::setInteractable(bool isInteractable) {
    _button->Interactable = isInteractable;
}

void UpgradeButton::setOutlineAlpha(float alpha) {
    if (_outlineImage) _outlineImage->SetAlpha(alpha);
}

}  // namespace Corvane
