/*
 * Starts every integration, counts their reports, and on the last one runs the callback before
 * disposing of them all.
 */
#include "framework/startup/integration_manager.h"

namespace Corvane {

void IntegrationManager::Start(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    // Set before any Start, since an integration may report at once.
    _total = static_cast<int>(_integrations.size());
    for (const auto& integration : _integrations) {
        integration->Start([this](IIntegration& finished) { OnIntegrationFinished(finished); });
    }
}

void IntegrationManager::OnIntegrationFinished(IIntegration&) {
    if (++_amount != _total) return;
    _onComplete();
    for (const auto& integration : _integrations) integration->Dispose();
}

}  // namespace Corvane
