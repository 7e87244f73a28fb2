#pragma once

#include "live/battle_pass/battle_pass_button.h"
#include "platform/color.h"

class BattlePassManager;

/// The row of one step. A tap on either of its rewards claims both, the tapped one first.
class BattlePassContentItem : public Component {
public:
    static void Describe(Fields<BattlePassContentItem>& fields);
    void OnCreate() override;

    void SetManager(Ref<BattlePassManager> manager) { _manager = manager; }
    void SetData(const BattlePassStep& step);
    void ChangeState(BattlePassButtonStateType state);
    BattlePassButtonStateType GetState() const { return _buttonFree->Type(); }
    void Selected();
    void UnSelected();

    /// The flag is set for the first claim of the two, which is the one that pays for the step.
    Event<Ref<BattlePassButton>, bool> OnFreeClick, OnPaidClick;

private:
    Ref<BattlePassButton> _buttonFree;
    Ref<BattlePassButton> _buttonPaid;
    Ref<Image> _contentItemImage;
    Sprite _defaultSprite;
    Sprite _selectedSprite;
    Color _defaultColor;
    Color _selectedColor;

    Ref<BattlePassManager> _manager;
};
