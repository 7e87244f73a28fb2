#pragma once

#include "framework/ui/tabs_ui.h"
#include "framework/upgrades/upgrade_button.h"

class Rect;
class SignalBus;

namespace Corvane {
class IAdvertisement;
}

namespace game {

class Player;
class PreviewManager;

/// The start screen's tab bar. The runner shows only on the home tab.
class MainMenu : public TabsUIHorizontal {
public:
    static void Describe(Fields<MainMenu>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<Corvane::IAdvertisement> advertisement, Ref<Player> player);

    /// Gives up the room kept for the banner once there are no ads.
    void UpdateTabsPosition();

private:
    bool showsHomeOnItsTab() const;
    void OnContentOpened(int index) override;

    Ref<Rect> _rectTabs;
    float _defaultBottom = 0;
    Ref<Player> _player;
    Ref<Corvane::IAdvertisement> _advertisement;
};

/// The shop's tab bar, which puts the character or the pet on the preview's stage.
class ShopMenu : public TabsUIHorizontal {
public:
    static void Describe(Fields<ShopMenu>& fields);

private:
    enum Tab { Skins, Pets };

    void OnContentOpened(int index) override;

    Ref<PreviewManager> _previewManager;  // optional
};

class AddUpgradeButton : public Corvane::UpgradeButton {};

}  // namespace game
