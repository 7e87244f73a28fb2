#pragma once

#include <string>

#include "platform/component.h"

/// Texts that do not apply stay empty.
struct AdRevenue {
    std::string AdPlatform;
    std::string Currency;
    double Revenue = 0;
    std::string AdUnitId;
    std::string NetworkName;
    std::string Placement;
    std::string AdType;
};

/// The attribution service's presence in the scene.
class AttributionComponent : public Component {};

/// A seam: the service that ties installs, sessions and revenue to campaigns. It takes events before its start too.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Initialize(const std::string& apiKey, const std::string& secret) = 0;
    virtual void RegisterForAdNetworkAttribution() = 0;
    virtual void SetCustomUserId(const std::string& userId) = 0;
    /// `arguments` is a map, or null for an event by name alone.
    virtual void SendEvent(const std::string& name, const Node& arguments = {}) = 0;
    virtual void SendAdRevenue(const AdRevenue& revenue) = 0;

    Ref<AttributionComponent> Instance;
};
