/*
 * Drives one pet's cell in a list: its title and icon, and which of the rewarded, select and
 * active containers is on. Clicks go to the pet manager, which holds the state. The handlers don't
 * redraw the cell; that happens on PetStateChangedSignal and whenever the cell is enabled.
 */
#include "live/pets/pet_item_view.h"

#include "framework/sound/game_sounds.h"
#include "live/pets/pet_manager.h"
#include "platform/canvas.h"
#include "platform/signal_bus.h"

void PetItemView::Describe(Fields<PetItemView>& fields) {
    fields.Add("_type", &PetItemView::_type)
        .Add("_textTitle", &PetItemView::_textTitle)
        .Add("_icon", &PetItemView::_icon)
        .Add("_buttonContainer", &PetItemView::_buttonContainer)
        .Add("_buttonSelect", &PetItemView::_buttonSelect)
        .Add("_buttonRewarded", &PetItemView::_buttonRewarded)
        .Add("_containerSelect", &PetItemView::_containerSelect)
        .Add("_containerActive", &PetItemView::_containerActive)
        .Add("_containerRewarded", &PetItemView::_containerRewarded);
}

void PetItemView::Construct(Ref<SignalBus> signalBus, Ref<PetManager> manager) {
    _signalBus = signalBus;
    _manager = manager;
}

void PetItemView::OnCreate() {
    _buttonContainer->OnClick.Add(this, &PetItemView::OnContainerClicked);
    _buttonSelect->OnClick.Add(this, &PetItemView::OnSelectClicked);
    _buttonRewarded->OnClick.Add(this, &PetItemView::OnRewardedClicked);
    // Title and icon are read this once, and UpdateState doesn't refresh them. Construct must have
    // set the manager by now.
    const PetData data = _manager->GetData(_type);
    _textTitle->SetText(data.title);
    _icon->Picture = data.icon;
}

// A hidden cell catches up when it shows again.
void PetItemView::OnEnable() {
    UpdateState();
    _signalBus->Subscribe<PetStateChangedSignal>(this, &PetItemView::UpdateState);
}

void PetItemView::OnDisable() {
    // Pairs with the subscription in OnEnable, so showing the cell again doesn't add a second one.
    _signalBus->Unsubscribe<PetStateChangedSignal>(this);
}

void PetItemView::UpdateState() {
    // Exactly one container ends up on: rewarded for a pet not owned, active for the owned one in
    // use, select for other owned ones.
    const bool isOwned = _manager->HasPet(_type);
    _containerRewarded->SetActive(!isOwned);
    _containerActive->SetActive(isOwned && _manager->IsActive(_type));
    _containerSelect->SetActive(isOwned && !_manager->IsActive(_type));
}

void PetItemView::OnContainerClicked() {
    _manager->Select(_type);
    game::GameSounds::BUTTON_SHOPITEM_PREVIEW();
}

void PetItemView::OnSelectClicked() {
    _manager->Activate(_type);
    game::GameSounds::BUTTON_SHOPITEM_SELECTED();
}

void PetItemView::OnRewardedClicked() {
    game::GameSounds::BUTTON_CLICK_REWARD();
    // Captures the manager and the type instead of the cell, so the callback doesn't depend on the
    // cell still being there. A claim that fails activates nothing.
    _manager->Claim(_type, [manager = _manager, type = _type](bool isClaimed) {
        if (isClaimed) manager->Activate(type);
    });
}
