/*
 * Gives the game one interface for reporting level progress, events and ads, so callers need not
 * know who receives them. An event carries key and value pairs, and a value becomes text only when
 * ValueText is called. The null version accepts every call and does nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/facades/services.h"
#include "platform/node.h"

namespace Corvane {

struct AnalyticsParam {
    /// A text as it is, any other value as JSON.
    std::string ValueText() const { return value.IsText() ? value.AsText() : ToJson(value); }
    // For the log: the key level with the whole number 3 gives "Key: level, Value: 3".
    std::string ToString() const { return "Key: " + key + ", Value: " + ValueText(); }

    std::string key;
    Node value;
};

/// The game's only way to analytics.
class IAnalytics : public IService {
public:
    virtual void LevelStarted(int level) = 0;
    virtual void LevelCompleted(int level) = 0;
    virtual void LevelFailed(int level) = 0;
    virtual void LogEvent(const std::string& eventName, const std::vector<AnalyticsParam>& parameters = {}) = 0;
    // The defaults apply to calls through this interface. The overrides in Analytics and
    // SdkAnalytics declare none, so a call through those types must pass all three texts.
    virtual void LogAdRewarded(const std::string& adLocation, const std::string& adID = {},
                               const std::string& adProvider = {}) = 0;
    virtual void LogAdInterstitial(const std::string& adLocation, const std::string& adID = {},
                                   const std::string& adProvider = {}) = 0;
};

class NullAnalytics : public IAnalytics {
public:
    void LevelStarted(int) override {}
    void LevelCompleted(int) override {}
    void LevelFailed(int) override {}
    void LogEvent(const std::string&, const std::vector<AnalyticsParam>&) override {}
    void LogAdRewarded(const std::string&, const std::string&, const std::string&) override {}
    void LogAdInterstitial(const std::string&, const std::string&, const std::string&) override {}
};

}  // namespace Corvane
