/*
 * Draws one shop cell and turns its three buttons into calls on the manager. OnCreate fills in the
 * title and icon once, while containerDue maps the manager's answers to one of four containers
 * whenever UpdateState runs. The click handlers do not switch containers themselves: they rely on
 * the state signal, heard only while the cell is enabled, or on the callback of a claim.
 */
#include "live/skins/progressive_reward_shop_item_view.h"

#include "framework/sound/game_sounds.h"
#include "live/skins/progressive_reward_manager.h"
#include "platform/canvas.h"
#include "platform/signal_bus.h"

void ProgressiveRewardShopItemView::Describe(Fields<ProgressiveRewardShopItemView>& fields) {
    using View = ProgressiveRewardShopItemView;
    fields.Add("_type", &View::_type)
        .Add("_textTitle", &View::_textTitle)
        .Add("_icon", &View::_icon)
        .Add("_buttonContainer", &View::_buttonContainer)
        .Add("_buttonEquip", &View::_buttonEquip)
        .Add("_buttonRewarded", &View::_buttonRewarded)
        .Add("_containerDefault", &View::_containerDefault)
        .Add("_containerEquipped", &View::_containerEquipped)
        .Add("_containerRewarded", &View::_containerRewarded)
        .Add("_containerLocked", &View::_containerLocked);
}

void ProgressiveRewardShopItemView::Construct(Ref<SignalBus> signalBus, Ref<ProgressiveRewardManager> manager) {
    _signalBus = signalBus;
    _manager = manager;
}

void ProgressiveRewardShopItemView::OnCreate() {
    _buttonContainer->OnClick.Add(this, &ProgressiveRewardShopItemView::OnContainerClicked);
    _buttonEquip->OnClick.Add(this, &ProgressiveRewardShopItemView::OnEquipClicked);
    _buttonRewarded->OnClick.Add(this, &ProgressiveRewardShopItemView::OnRewardedClicked);
    if (const ProgressiveReward* reward = _manager->GetReward(_type)) {
        _textTitle->SetText(reward->title);
        _icon->Picture = reward->IconShop;
        _icon->KeepAspect = true;
    }
}

// A hidden cell catches up when it shows again.
void ProgressiveRewardShopItemView::OnEnable() {
    UpdateState();
    _signalBus->Subscribe<ProgressiveRewardStateChangedSignal>(this, &ProgressiveRewardShopItemView::UpdateState);
}

void ProgressiveRewardShopItemView::OnDisable() {
    // Pairs with OnEnable, so that a cell shown again does not add a second subscription to the
    // first.
    _signalBus->Unsubscribe<ProgressiveRewardStateChangedSignal>(this);
}

void ProgressiveRewardShopItemView::UpdateState() {
    // The choice is made once and all four containers are compared with it, so turning one on
    // turns the others off in the same pass.
    const Ref<SceneObject> due = containerDue();
    for (const auto& container : {_containerDefault, _containerEquipped, _containerRewarded, _containerLocked})
        container->SetActive(container == due);
}

Ref<SceneObject> ProgressiveRewardShopItemView::containerDue() const {
    // None skips both checks, as the plain look is neither unlocked nor claimed; it is just worn
    // or not.
    if (_type != ProgressiveRewardType::None) {
        // The lock is tested first because a locked skin that is also unclaimed would otherwise
        // show the ad button. An unlocked, unclaimed skin stops at the next line, so the equipped
        // test is reached by claimed skins.
        if (!_manager->IsUnlocked(_type)) return _containerLocked;
        if (!_manager->IsClaimed(_type)) return _containerRewarded;
    }
    return _manager->IsEquipped(_type) ? _containerEquipped : _containerDefault;
}

void ProgressiveRewardShopItemView::OnContainerClicked() {
    _manager->Select(_type);
    game::GameSounds::BUTTON_SHOPITEM_PREVIEW();
}

void ProgressiveRewardShopItemView::OnEquipClicked() {
    _manager->Equip(_type);
    game::GameSounds::BUTTON_SHOPITEM_SELECTED();
}

void ProgressiveRewardShopItemView::OnRewardedClicked() {
    // A success also equips the skin, which updates every shown cell; this one refreshes whatever the ad did.
    _manager->Claim(_type, [view = Ref(this)](bool) {
        // The cell may be gone by the time the ad ends.
        if (view) view->UpdateState();
    });
    game::GameSounds::BUTTON_CLICK_REWARD();
}
