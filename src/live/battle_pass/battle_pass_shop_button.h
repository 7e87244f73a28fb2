#pragma once

#include "platform/component.h"
#include "platform/tween/handle.h"

class BattlePassManager;
class BattlePassPopup;
class Button;
class Image;
class Label;
class SignalBus;
struct BattlePassKeyAddedSignal;

/// The menu's way into the pass, with the keys in hand over the price of the current step.
class BattlePassShopButton : public Component {
public:
    static void Describe(Fields<BattlePassShopButton>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<BattlePassManager> manager);

    /// With `animate` nothing changes yet: the key flight counts up.
    void UpdateData(bool animate);
    void CheckSliderValue(int currentKeyCount, int requiredKeyCount);
    void OnClicked();
    void OnKeysArrived();

private:
    void onKeyAdded(const BattlePassKeyAddedSignal& keys);
    void onKeyUpdated() { UpdateData(false); }
    void showKeys(int count);

    Ref<Button> _button;
    Ref<BattlePassPopup> _battlePassPopup;
    Ref<Image> _fillImage;
    Ref<Label> _valueTMPText;
    Ref<SceneObject> _filledFx;  // optional

    Ref<BattlePassManager> _manager;
    int _shownKeys = 0;
    Tween _countUp;
};
