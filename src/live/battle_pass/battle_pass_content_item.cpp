/*
 * Fills the two reward buttons of a row, passes on their taps and switches the row's look.
 * ChangeState gives both buttons the same state, which is why GetState need ask only one.
 * SetManager has to come before SetData, which gets the icons and formats from the manager.
 */
#include "live/battle_pass/battle_pass_content_item.h"

#include "live/battle_pass/battle_pass_manager.h"
#include "platform/canvas/image.h"

void BattlePassContentItem::Describe(Fields<BattlePassContentItem>& fields) {
    fields.Add("_buttonFree", &BattlePassContentItem::_buttonFree)
        .Add("_buttonPaid", &BattlePassContentItem::_buttonPaid)
        .Add("_contentItemImage", &BattlePassContentItem::_contentItemImage)
        .Add("_defaultSprite", &BattlePassContentItem::_defaultSprite)
        .Add("_selectedSprite", &BattlePassContentItem::_selectedSprite)
        .Add("_defaultColor", &BattlePassContentItem::_defaultColor)
        .Add("_selectedColor", &BattlePassContentItem::_selectedColor);
}

void BattlePassContentItem::OnCreate() {
    // This raises the row's own events and not the other button's OnClick. The two handlers
    // therefore don't set each other off, and only the tapped button plays its sound.
    _buttonFree->OnClick.Add(this, [this] {
        OnFreeClick.Invoke(_buttonFree, true);
        OnPaidClick.Invoke(_buttonPaid, false);
    });
    _buttonPaid->OnClick.Add(this, [this] {
        OnPaidClick.Invoke(_buttonPaid, true);
        OnFreeClick.Invoke(_buttonFree, false);
    });
}

void BattlePassContentItem::SetData(const BattlePassStep& step) {
    // Both lookups have to find an entry. BattlePassItemData demands one for every reward type
    // used in its steps.
    _buttonFree->SetData(step.Free, *_manager->GetItemResource(step.Free.Type));
    _buttonPaid->SetData(step.Paid, *_manager->GetItemResource(step.Paid.Type));
}

void BattlePassContentItem::ChangeState(BattlePassButtonStateType state) {
    _buttonFree->ChangeState(state);
    _buttonPaid->ChangeState(state);
}

void BattlePassContentItem::Selected() {
    _contentItemImage->Picture = _selectedSprite;
    _contentItemImage->Tint = _selectedColor;
}

void BattlePassContentItem::UnSelected() {
    _contentItemImage->Picture = _defaultSprite;
    _contentItemImage->Tint = _defaultColor;
}
