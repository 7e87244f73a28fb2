#pragma once

#include "framework/upgrades/upgrade_type.h"
#include "platform/service.h"

class UpgradeCanvasMain;

namespace Corvane {

class UpgradeButton;

/// Loads what the upgrade buttons have saved, and finds them by kind.
class UpgradeManager : public Service {
public:
    void Construct(Ref<UpgradeCanvasMain> upgradeCanvasMain) { _upgradeCanvasMain = upgradeCanvasMain; }
    void Initialize() override;

    /// The start row's when both rows sell that kind; empty when neither does, or before the scene has been created.
    Ref<UpgradeButton> GetButton(UpgradeType type) const;
    bool TryGetButton(Ref<UpgradeButton>& button, UpgradeType type) const;

private:
    Ref<UpgradeCanvasMain> _upgradeCanvasMain;
};

}  // namespace Corvane
