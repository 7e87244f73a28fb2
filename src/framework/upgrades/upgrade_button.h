#pragma once

#include "framework/upgrades/upgrade_type.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/task.h"
#include "platform/tween.h"

class Button;
class Image;
class Label;
class ParticleSystem;
class SDKSettingData;
class SignalBus;
template <class T>
class Factory;

namespace game {
class Player;
class PlayerChar;
}  // namespace game

namespace Corvane {

class CurrencyManager;
class IAdvertisement;
class SaveManager;
class UpgradeData;

/// Sells the next level of one upgrade, for money or for watching an ad, and keeps its level, price and value saved.
/// It applies nothing itself: others read Value or listen to OnUpgradedEvent.
class UpgradeButton : public Component {
public:
    using Factory = ::Factory<UpgradeButton>;

    static void Describe(Fields<UpgradeButton>& fields);
    /// In a scene without the rope game's runner, the rope upgrades cannot be bought.
    void Construct(Ref<SignalBus> signalBus, Ref<CurrencyManager> currencyManager, Ref<SaveManager> saveManager,
                   Ref<IAdvertisement> advertisement, Ref<SDKSettingData> sdkSettings,
                   Optional<game::PlayerChar> playerChar, Optional<game::Player> player);

    int Level() const { return _currentLevel; }
    float Price() const { return _currentPrice; }
    float Value() const { return _currentValue; }
    Corvane::UpgradeType UpgradeType() const;
    Ref<Corvane::UpgradeData> UpgradeData() const { return _upgradeData; }
    void SetUpgradeData(Ref<Corvane::UpgradeData> data);
    Ref<::Button> Button() const { return _button; }
    Ref<SceneObject> Container() const { return _container; }
    /// For two buttons of one kind: what is bought on either is bought on both.
    void KeepInStepWith(UpgradeButton& twin);

    void LoadData();
    /// Decides whether it can be tapped, and what a tap costs.
    void CheckButton();
    void OnClicked();
    /// Buys with money.
    void UpgradedDefault();
    /// Buys with an ad, if that is on offer.
    void Upgraded();
    void UpgradedRewarded();
    void IncreaseLevel();

    void AdsButton();
    void DefaultButton();
    void UpdatePrice();
    void UpdateRewarded();
    void UpdateMax();
    void EnableOutline() { setOutlineAlpha(1); }
    void DisableOutline() { setOutlineAlpha(0); }

    /// Raised when Price and Value have stepped and Level has not yet.
    Event<> OnUpgradedEvent;

private:
    void OnFirstFrame() override;

    std::string saveKey(std::string_view what) const;
    void setLastValues();
    void onGameEnded() { _isRewardedUsed = false; }
    Task checkOnceRopesHaveChanged();
    bool canAddRope() const;
    bool canMergeRopes() const;
    bool checkButtonRewarded() const;

    void upgrade();
    void checkUpgrade();
    void checkPrice();
    void checkValue();
    void upgradeClickAnimation();

    void showPriceText(const std::string& text);
    void setInteractable(bool isInteractable);
    void setOutlineAlpha(float alpha);

    Ref<SceneObject> _container, _containerMoney, _containerRv;
    Ref<Label> _titleText, _levelText, _priceText;
    Ref<Image> _icon;
    Ref<Image> _outlineImage;            // optional
    Ref<ParticleSystem> _moneyParticle;  // optional
    Ref<::Button> _button;

    Ref<CurrencyManager> _currencyManager;
    Ref<SaveManager> _saveManager;
    Ref<IAdvertisement> _advertisement;
    Ref<SDKSettingData> _sdkSettings;
    Ref<game::PlayerChar> _playerChar;
    Ref<game::Player> _player;

    Ref<Corvane::UpgradeData> _upgradeData;
    std::vector<Ref<UpgradeButton>> _twins;
    int _currentLevel = 1;
    float _currentPrice = 0;
    float _currentValue = 0;
    bool _isRewardedReady = false;
    /// Since the last completed level.
    bool _isRewardedUsed = false;
    Tween _upgradeClickTween;
};

}  // namespace Corvane
