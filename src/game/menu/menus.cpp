/*
 * Reacts to tab changes in two tab bars. The main menu shows the player on the home tab alone and
 * sets its bottom edge by the state of the ads; the shop tells the preview which character to
 * show. The home tab's number is shared with UIStart, so content is checked against it.
 */
#include "game/menu/menus.h"

#include <algorithm>
#include <functional>

#include "common/extensions/ui_extensions.h"
#include "common/signals/reward_signals.h"
#include "framework/facades/advertisement.h"
#include "framework/ui/main_menu.h"
#include "framework/ui/ui_start.h"
#include "game/menu/preview_manager.h"
#include "game/player/player.h"
#include "platform/canvas/rect.h"

namespace game {

void MainMenu::Describe(Fields<MainMenu>& fields) {
    fields.Add("_rectTabs", &MainMenu::_rectTabs)
        .Require(std::mem_fn(&MainMenu::showsHomeOnItsTab),
                 "_tabButtons: the start tap works on tab 1 only, so tab 1 must show the home page (the object with "
                 "MainMenuHomeContent)");
}

// A tab lost or moved in content would shift the numbers, and the start screen would never start a run.
bool MainMenu::showsHomeOnItsTab() const {
    const int home = Corvane::UIStart::kHomeTab;
    // Guards the indexing below: with home at 1, a bar with a single tab fails here.
    if (std::ssize(Tabs()) <= home) return false;
    return std::ranges::any_of(Tabs()[home].Contents, [](const Ref<SceneObject>& content) {
        return content && content->GetComponent<MainMenuHomeContent>();
    });
}

void MainMenu::Construct(Ref<SignalBus> signalBus, Ref<Corvane::IAdvertisement> advertisement, Ref<Player> player) {
    _advertisement = advertisement;
    _player = player;
    _defaultBottom = _rectTabs->OffsetMin().y;
    signalBus->Subscribe<NoAdsStateSignal>(this, &MainMenu::UpdateTabsPosition);
}

void MainMenu::UpdateTabsPosition() {
    // Reads the ad state afresh on each call, so the room comes back if ads do.
    RectExtension::Bottom(*_rectTabs, _advertisement->HasNoAds() ? 0 : _defaultBottom);
}

void MainMenu::OnContentOpened(int index) {
    // GameManager also switches its player object on and off around level creation, so whichever
    // call comes last decides.
    _player->Object().SetActive(index == Corvane::UIStart::kHomeTab);
}

void ShopMenu::Describe(Fields<ShopMenu>& fields) {
    fields.Add("previewManager", &ShopMenu::_previewManager);
}

void ShopMenu::OnContentOpened(int index) {
    if (!_previewManager) return;
    // Tabs other than these two leave the preview as it is.
    if (index == Skins) _previewManager->SetChar(ECharType::PLAYER);
    if (index == Pets) _previewManager->SetChar(ECharType::PET);
}

}  // namespace game
