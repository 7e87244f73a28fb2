#pragma once

#include "platform/component.h"
#include "platform/task.h"

class Image;
class Label;
class ProgressiveRewardManager;
struct ProgressiveReward;

/// The next skin filling up. Every enabling earns the player one step, so it belongs on a screen that shows once a
/// level.
class ProgressiveRewardPopup : public Component {
public:
    static void Describe(Fields<ProgressiveRewardPopup>& fields);
    void Construct(Ref<ProgressiveRewardManager> manager) { _manager = manager; }

    void UpdateData();
    void StartProcess();
    /// `share` runs from 0 to 1.
    void SetPercentageText(float share);

private:
    void OnEnable() override;
    Task processLater();
    void showFill(float share);

    Ref<Image> _backgroundIcon, _icon;
    Ref<Image> _bar;  // optional
    Ref<Label> _percentageTMPText;
    Ref<SceneObject> _popup;
    Ref<ProgressiveRewardManager> _manager;
    const ProgressiveReward* _progressiveReward = nullptr;
};
