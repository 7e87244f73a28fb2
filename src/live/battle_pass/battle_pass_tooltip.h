#pragma once

#include "platform/component.h"
#include "platform/tween/handle.h"

class CanvasGroup;
class Label;

/// A bubble that says for a moment what a reward does.
class BattlePassTooltip : public Component {
public:
    static void Describe(Fields<BattlePassTooltip>& fields);

    void SetData(const std::string& message);
    /// Hides again after `delay` seconds. Does nothing without a message, or while it shows.
    void Show(float delay);
    void Hide();

private:
    Ref<Label> _infoTMPText;
    Ref<CanvasGroup> _canvasGroup;

    Vec3 _startScale{1};
    bool _isShowing = false;
};
