#pragma once

#include "framework/ui/popup.h"
#include "live/offers/reward_override.h"

class Button;
class Image;
class Label;
class RewardOfferData;
class RewardOfferManager;
class SignalBus;

namespace Corvane {
class LevelManager;
class SaveManager;
}  // namespace Corvane

/// Shows one offer between levels, the next of the settings' list each time.
class RewardOfferPopup : public Corvane::IPopup {
public:
    static constexpr const char* KEY_REWARD_DATA_INDEX = "RewardOfferDataIndex";

    /// A popup may do without any panel that its offers never use.
    struct IconPanelClass {
        static void Describe(Fields<IconPanelClass>& fields);

        Ref<SceneObject> Panel;
        Ref<Image> _iconImageLeft;
        Ref<Image> _iconImageRight;
    };

    static void Describe(Fields<RewardOfferPopup>& fields);
    void Construct(Ref<Corvane::LevelManager> levelManager, Ref<SignalBus> signalBus,
                   Ref<RewardOfferManager> rewardOfferManager, Ref<Corvane::SaveManager> saveManager);

    bool IsReady() const;
    /// Of the offer that is shown.
    game::OfferLevelData GetCurrentLevelData() const;

    virtual void OnClick();
    virtual void OnNoThanksClick();

    IconPanelClass PanelSingleImage;
    IconPanelClass PanelDoubleImage;
    IconPanelClass PanelRopes;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    /// Settles the offer to show. False when there is none.
    virtual bool checkVisibility();
    void stopAnimations();
    bool hasOffer() const { return static_cast<bool>(_rewardOfferData); }

    Ref<SignalBus> _signalBus;

private:
    void takeNextOffer();
    void loadData();
    void showIcons(const IconPanelClass& icons);
    void showRopes();
    void showOnly(const Ref<SceneObject>& panel);
    void animateIn();

    Ref<Label> _nameTMPText;        // optional
    Ref<Label> _titleTMPText;       // optional
    Ref<Label> _rewardDescription;  // optional
    Ref<Button> _upgradeButton;
    Ref<Button> _buttonNoThanks;
    Ref<SceneObject> _popup;
    /// The pictures of one rope, of two, and of more.
    std::vector<Ref<SceneObject>> ropes;
    bool _delayedNoThanks = true;
    Ref<RewardOfferData> _rewardOfferData;

    Ref<Corvane::LevelManager> _levelManager;
    Ref<RewardOfferManager> _rewardOfferManager;
    Ref<Corvane::SaveManager> _saveManager;
};
