#pragma once

#include "framework/ui/tabs_ui.h"

class Rect;
class SignalBus;
class UpgradeCanvasMain;

namespace Corvane {
class IAdvertisement;
class UISettings;
}  // namespace Corvane

/// Keeps the tab bar, and the pages above it, clear of the banner.
class MainMenu : public Component {
public:
    static void Describe(Fields<MainMenu>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<Corvane::IAdvertisement> advertisement);

    void UpdateTabsPosition();

private:
    void OnEnable() override { UpdateTabsPosition(); }

    Ref<Rect> _rectTabs, _rectHeaderContainer;
    Ref<Corvane::IAdvertisement> _advertisement;
};

/// Stays in place when selected: it lights up and its icon grows.
class MainMenuTabButton : public TabButtonUI {
public:
    static constexpr Vec3 SIZE_SELECTED{1.2f};

    static void Describe(Fields<MainMenuTabButton>& fields);

    void ChangeSelectionState(bool isSelected) override;

private:
    Ref<SceneObject> _backgroundActive, _icon;
    Ref<SceneObject> _hideSeparator;  // optional
};

/// On the home tab's content, which the upgrade row comes and goes with.
class MainMenuHomeContent : public Component {
public:
    void Construct(Ref<UpgradeCanvasMain> upgradeCanvasMain, Ref<Corvane::UISettings> uiSettings);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<UpgradeCanvasMain> _upgradeCanvasMain;
    Ref<Corvane::UISettings> _uiSettings;
};
