/*
 * Declares a reward button whose parts and type come from the layout, while its reward and state
 * are set by the code that owns it. OnClick hands over the button itself, so a listener can read
 * the reward and its type from it.
 */
#pragma once

#include "live/battle_pass/battle_pass_item_data.h"
#include "platform/component.h"
#include "platform/event.h"

class BattlePassTooltip;
class Button;
class Image;
class Label;

enum class ButtonTypes { None, Free, Paid };
ENUM_NAMES(ButtonTypes, None, Free, Paid)

enum class BattlePassButtonStateType { Default, Ready, Claimed };

/// One of the two rewards of a step.
class BattlePassButton : public Component {
public:
    static void Describe(Fields<BattlePassButton>& fields);
    void OnCreate() override;

    void SetData(const BattlePassItem& item, const BattlePassItemResource& resource);
    void ChangeState(BattlePassButtonStateType state);
    void OnClicked();

    ButtonTypes ButtonType() const { return _buttonType; }
    BattlePassButtonStateType Type() const { return _stateType; }
    const BattlePassItem& Item() const { return _item; }

    /// Raised only by a tap that claims.
    Event<BattlePassButton&> OnClick;

private:
    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<Label> _valueTMPText;
    Ref<BattlePassTooltip> _tooltip;
    ButtonTypes _buttonType = ButtonTypes::None;
    Ref<SceneObject> _readyImage;    // optional
    Ref<SceneObject> _claimedImage;  // optional

    // Until ChangeState is called, a tap only brings up the tooltip.
    BattlePassButtonStateType _stateType = BattlePassButtonStateType::Default;
    // A copy, so Item() does not depend on the step it was filled from staying alive.
    BattlePassItem _item;
};
