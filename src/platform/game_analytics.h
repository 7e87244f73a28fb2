#pragma once

#include <map>
#include <string>

#include "platform/enum_names.h"

enum class Progression { Started, Completed, Failed };
ENUM_NAMES(Progression, Started, Completed, Failed)

enum class AdEventKind { Reward, Interstitial };
ENUM_NAMES(AdEventKind, Reward, Interstitial)

/// A seam: the analytics service to which the game itself reports.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    virtual void Initialize() = 0;
    virtual void StartPushNotifications() = 0;
    virtual void SendProgression(Progression kind, const std::string& environment, const std::string& stage) = 0;
    virtual void SendCustom(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
    virtual void SendAd(AdEventKind kind, const std::string& location, const std::string& id = {}) = 0;
};
