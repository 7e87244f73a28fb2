#pragma once

#include "live/skins/progressive_reward_data.h"
#include "platform/component.h"

class Button;
class Image;
class Label;
class ProgressiveRewardManager;
class SignalBus;

/// A skin's cell in the shop. That of type None stands for the plain look and keeps the title and icon it was given.
class ProgressiveRewardShopItemView : public Component {
public:
    static void Describe(Fields<ProgressiveRewardShopItemView>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<ProgressiveRewardManager> manager);

    void UpdateState();
    void OnContainerClicked();
    void OnEquipClicked();
    void OnRewardedClicked();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Ref<SceneObject> containerDue() const;

    ProgressiveRewardType _type = ProgressiveRewardType::None;
    Ref<Label> _textTitle;
    Ref<Image> _icon;
    Ref<Button> _buttonContainer, _buttonEquip, _buttonRewarded;
    Ref<SceneObject> _containerDefault, _containerEquipped, _containerRewarded, _containerLocked;
    Ref<ProgressiveRewardManager> _manager;
    Ref<SignalBus> _signalBus;
};
