/*
 * Walks the buttons of the upgrade canvas to load their saved data and to find one by kind; the
 * first match wins, so the order of UpgradeButtons matters.
 */
#include "framework/upgrades/upgrade_manager.h"

#include "framework/upgrades/upgrade_canvas_main.h"

namespace Corvane {

void UpgradeManager::Initialize() {
    for (const Ref<UpgradeButton>& button : _upgradeCanvasMain->UpgradeButtons) button->LoadData();
}

Ref<UpgradeButton> UpgradeManager::GetButton(UpgradeType type) const {
    for (const Ref<UpgradeButton>& button : _upgradeCanvasMain->UpgradeButtons) {
        if (button->UpgradeType() == type) return button;
    }
    return nullptr;
}

bool UpgradeManager::TryGetButton(Ref<UpgradeButton>& button, UpgradeType type) const {
    // The caller's reference is overwritten even when nothing is found, and is then empty.
    button = GetButton(type);
    return bool(button);
}

}  // namespace Corvane
