#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct DataProcessingOptions {
    std::vector<std::string> Options;
    std::optional<int> Country;
    std::optional<int> State;
};

/// A seam: a social network, which counts the app's activations and serves some of its ads.
class ISocial {
public:
    virtual ~ISocial() = default;

    /// May throw. `onDone` comes on the main thread, whether or not the start has succeeded.
    virtual void Initialize(std::function<void()> onDone) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    /// For the network's ads. May be called from any thread, also before the start.
    virtual void SetDataProcessingOptions(const DataProcessingOptions& options) = 0;
};
