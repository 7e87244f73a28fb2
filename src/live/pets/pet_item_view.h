/*
 * Couples one pet type with the label, icon, buttons and scene objects that present it, and with
 * the manager and signal bus passed to Construct. The type is PetType::None until something sets
 * it. The click handlers and UpdateState are public, while the lifecycle overrides are private.
 */
#pragma once

#include "common/signals/reward_signals.h"
#include "platform/component.h"

class Button;
class Image;
class Label;
class PetManager;
class SignalBus;

/// A pet's cell in the shop.
class PetItemView : public Component {
public:
    static void Describe(Fields<PetItemView>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<PetManager> manager);

    void UpdateState();
    void OnContainerClicked();
    void OnSelectClicked();
    void OnRewardedClicked();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    PetType _type = PetType::None;
    Ref<Label> _textTitle;
    Ref<Image> _icon;
    Ref<Button> _buttonContainer, _buttonSelect, _buttonRewarded;
    Ref<SceneObject> _containerSelect, _containerActive, _containerRewarded;
    Ref<PetManager> _manager;
    Ref<SignalBus> _signalBus;
};
