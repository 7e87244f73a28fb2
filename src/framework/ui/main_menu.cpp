/*
 * Lays out the main menu around the banner and drives its tab buttons and home content. A change
 * in the no-ads state and each enabling of the menu lead to UpdateTabsPosition, which works out
 * both offsets afresh from IAdvertisement. The home content switches objects outside itself as it
 * is enabled and disabled.
 */
#include "framework/ui/main_menu.h"

#include "common/extensions/ui_extensions.h"
#include "common/signals/reward_signals.h"
#include "framework/facades/advertisement.h"
#include "framework/ui/ui_settings.h"
#include "framework/upgrades/upgrade_canvas_main.h"
#include "platform/signal_bus.h"

namespace {

constexpr float kBannerHeight = 170;
constexpr float kTabBarHeight = 155;
constexpr float kIconSeconds = 0.15f;

}  // namespace

void MainMenu::Describe(Fields<MainMenu>& fields) {
    fields.Add("_rectTabs", &MainMenu::_rectTabs).Add("_rectHeaderContainer", &MainMenu::_rectHeaderContainer);
}

void MainMenu::Construct(Ref<SignalBus> signalBus, Ref<Corvane::IAdvertisement> advertisement) {
    _advertisement = advertisement;
    signalBus->Subscribe<NoAdsStateSignal>(this, &MainMenu::UpdateTabsPosition);
}

void MainMenu::UpdateTabsPosition() {
    // With the banner the two offsets are 170 and 325, without it 0 and 155.
    const float bottom = _advertisement->HasNoAds() ? 0 : kBannerHeight;
    RectExtension::Bottom(*_rectTabs, bottom);
    RectExtension::Bottom(*_rectHeaderContainer, bottom + kTabBarHeight);
}

void MainMenuTabButton::Describe(Fields<MainMenuTabButton>& fields) {
    fields.Add("_backgroundActive", &MainMenuTabButton::_backgroundActive)
        .Add("_icon", &MainMenuTabButton::_icon)
        .AddOptional("_hideSeparator", &MainMenuTabButton::_hideSeparator);
}

void MainMenuTabButton::ChangeSelectionState(bool isSelected) {
    // The selected tab cannot be tapped again.
    uiButton->Interactable = !isSelected;
    _backgroundActive->SetActive(isSelected);
    // Ends a scaling that still runs, so the old and new tweens do not compete for the icon.
    tween::Complete(_icon);
    tween::Scale(_icon, isSelected ? SIZE_SELECTED : Vec3(1), kIconSeconds)
        .Ease(isSelected ? Ease::OutBack : Ease::InSine);
    if (_hideSeparator) _hideSeparator->SetActive(!isSelected);
}

void MainMenuHomeContent::Construct(Ref<UpgradeCanvasMain> upgradeCanvasMain, Ref<Corvane::UISettings> uiSettings) {
    _upgradeCanvasMain = upgradeCanvasMain;
    _uiSettings = uiSettings;
}

void MainMenuHomeContent::OnEnable() {
    _upgradeCanvasMain->Object().SetActive(true);
    _uiSettings->Object().SetActive(true);
}

void MainMenuHomeContent::OnDisable() {
    // The row may already be gone when this runs, hence the test.
    if (_upgradeCanvasMain) _upgradeCanvasMain->Object().SetActive(false);
}
