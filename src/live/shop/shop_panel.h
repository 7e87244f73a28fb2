#pragma once

#include "framework/ui/popup.h"

class Button;
class DailyRewardsManager;
class Label;
class ProgressiveRewardManager;
class SignalBus;
class TabsUI;

namespace Corvane {
class LevelManager;
}

namespace game {
class PreviewManager;
}

class ShopSettings : public Asset {
public:
    static void Describe(Fields<ShopSettings>& fields);

    /// The first endless level with a shop button.
    int StartLevel() const { return _startLevel; }

private:
    int _startLevel = 1;
};

class ShopPanel : public Corvane::IPopup {
public:
    static void Describe(Fields<ShopPanel>& fields);

private:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> _buttonClose;
    Ref<game::PreviewManager> _previewManager;
};

/// Opens the shop. Its dot says that a daily reward is waiting.
class ShopButton : public Component {
public:
    static void Describe(Fields<ShopButton>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<ShopSettings> settings, Ref<Corvane::LevelManager> levelManager,
                   Ref<DailyRewardsManager> dailyRewards);

    void CheckDot();

private:
    void OnCreate() override;
    void OnEnable() override { CheckDot(); }

    Ref<Button> _button;
    Ref<ShopPanel> _panel;
    Ref<SceneObject> _dot;
    Ref<DailyRewardsManager> _dailyRewards;
};

/// The same dot on the shop's own tab bar.
class ShopDot : public Component {
public:
    static void Describe(Fields<ShopDot>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<DailyRewardsManager> dailyRewards);

    void CheckDot();

private:
    void OnEnable() override { CheckDot(); }

    Ref<TabsUI> _tabs;
    Ref<SceneObject> _dot;
    Ref<DailyRewardsManager> _dailyRewards;
};

/// Says how the selected skin is unlocked, while it is locked.
class SkinDetailViewer : public Component {
public:
    static void Describe(Fields<SkinDetailViewer>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<ProgressiveRewardManager> manager);

    Ref<Label> Text;

private:
    void OnCreate() override;
    void OnEnable() override;
    void showHint();

    Ref<SignalBus> _signalBus;
    Ref<ProgressiveRewardManager> _manager;
};
