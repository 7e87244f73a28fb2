#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Corvane {

/// Something that must be ready before the game scene starts.
class IIntegration {
public:
    virtual ~IIntegration() = default;

    virtual void Start(std::function<void(IIntegration&)> onFinished) = 0;
    virtual void Dispose() = 0;
};

/// Starts the integrations and counts those that have reported back.
class IntegrationManager {
public:
    explicit IntegrationManager(std::vector<std::unique_ptr<IIntegration>> integrations = {})
        : _integrations(std::move(integrations)) {}

    /// `onComplete` follows the last report, so it never comes when there are no integrations.
    void Start(std::function<void()> onComplete);
    void OnIntegrationFinished(IIntegration& integration);

    bool IsCompleted() const { return _amount >= _total; }
    float Progress() const { return _total == 0 ? 1 : static_cast<float>(_amount) / static_cast<float>(_total); }

private:
    std::vector<std::unique_ptr<IIntegration>> _integrations;
    std::function<void()> _onComplete;
    int _total = 0;
    int _amount = 0;
};

}  // namespace Corvane
