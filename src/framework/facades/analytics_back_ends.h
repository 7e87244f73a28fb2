#pragma once

#include <memory>

#include "framework/facades/analytics.h"

namespace Corvane {

/// Passes every call on to each back end, in order. What one throws reaches the caller.
class Analytics : public IAnalytics {
public:
    static std::string ConvertParametersToString(const std::vector<AnalyticsParam>& parameters);

    Analytics() { Analytics::InitializeService(); }

    void InitializeService() override;
    void LevelStarted(int level) override;
    void LevelCompleted(int level) override;
    void LevelFailed(int level) override;
    void LogEvent(const std::string& eventName, const std::vector<AnalyticsParam>& parameters) override;
    void LogAdRewarded(const std::string& adLocation, const std::string& adID, const std::string& adProvider) override;
    void LogAdInterstitial(const std::string& adLocation, const std::string& adID,
                           const std::string& adProvider) override;

private:
    std::vector<std::unique_ptr<IAnalytics>> _analyticsList;
};

/// The back end over the game-analytics service. The keys of an event's parameters must be distinct.
class SdkAnalytics : public IAnalytics {
public:
    SdkAnalytics() { SdkAnalytics::InitializeService(); }

    void InitializeService() override;
    void LevelStarted(int level) override;
    void LevelCompleted(int level) override;
    void LevelFailed(int level) override;
    void LogEvent(const std::string& eventName, const std::vector<AnalyticsParam>& parameters) override;
    void LogAdRewarded(const std::string& adLocation, const std::string& adID, const std::string& adProvider) override;
    void LogAdInterstitial(const std::string& adLocation, const std::string& adID,
                           const std::string& adProvider) override;
};

}  // namespace Corvane
