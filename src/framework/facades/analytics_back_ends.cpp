/*
 * Fans each analytics call out to a list of back ends and translates it for the game-analytics
 * service. Analytics owns the list and loops over it; SdkAnalytics turns levels, events and ads
 * into calls on the service's seam. Both constructors run their own InitializeService, so a built
 * object is ready for use.
 */
#include "framework/facades/analytics_back_ends.h"

#include <fmt/format.h>

#include "platform/game_analytics.h"

namespace Corvane {
namespace {

// The level goes into the name without padding: level 7 is sent as "Level_7". All three
// progression calls come through here, so the start and end of a level carry the same name.
void sendProgression(Progression kind, int level) {
    Seam<IGameAnalytics>().SendProgression(kind, "Level", fmt::format("Level_{}", level));
}

}  // namespace

// Puts each parameter on its own line, indented by one space, between braces. An empty list gives
// the two braces on separate lines.
std::string Analytics::ConvertParametersToString(const std::vector<AnalyticsParam>& parameters) {
    std::string text = "{";
    for (const AnalyticsParam& parameter : parameters) text += "\n " + parameter.ToString();
    return text + "\n}";
}

void Analytics::InitializeService() {
    // The constructor has already filled the list, and Services::Register calls this method again.
    // Without the clear, each event would then go out twice.
    _analyticsList.clear();
    _analyticsList.push_back(std::make_unique<NullAnalytics>());
    _analyticsList.push_back(std::make_unique<SdkAnalytics>());
}

void Analytics::LevelStarted(int level) {
    for (const auto& backEnd : _analyticsList) backEnd->LevelStarted(level);
}

void Analytics::LevelCompleted(int level) {
    for (const auto& backEnd : _analyticsList) backEnd->LevelCompleted(level);
}

void Analytics::LevelFailed(int level) {
    for (const auto& backEnd : _analyticsList) backEnd->LevelFailed(level);
}

void Analytics::LogEvent(const std::string& eventName, const std::vector<AnalyticsParam>& parameters) {
    // The loop ends at the first back end that throws, so those after it do not get the event.
    for (const auto& backEnd : _analyticsList) backEnd->LogEvent(eventName, parameters);
}

void Analytics::LogAdRewarded(const std::string& adLocation, const std::string& adID, const std::string& adProvider) {
    for (const auto& backEnd : _analyticsList) backEnd->LogAdRewarded(adLocation, adID, adProvider);
}

void Analytics::LogAdInterstitial(const std::string& adLocation, const std::string& adID,
                                  const std::string& adProvider) {
    for (const auto& backEnd : _analyticsList) backEnd->LogAdInterstitial(adLocation, adID, adProvider);
}

void SdkAnalytics::InitializeService() {
    Seam<IGameAnalytics>().Initialize();
    Seam<IGameAnalytics>().StartPushNotifications();
}

void SdkAnalytics::LevelStarted(int level) {
    sendProgression(Progression::Started, level);
}

void SdkAnalytics::LevelCompleted(int level) {
    sendProgression(Progression::Completed, level);
}

void SdkAnalytics::LevelFailed(int level) {
    sendProgression(Progression::Failed, level);
}

void SdkAnalytics::LogEvent(const std::string& eventName, const std::vector<AnalyticsParam>& parameters) {
    std::map<std::string, std::string> texts;
    for (const AnalyticsParam& parameter : parameters) {
        // emplace keeps the first entry and reports false for a repeated key, so the keys a, b, a
        // throw at the third. The map is filled before anything is sent, so a rejected event is
        // not sent in part.
        if (!texts.emplace(parameter.key, parameter.ValueText()).second)
            throw std::invalid_argument(
                fmt::format("the event {} has the parameter {} twice", eventName, parameter.key));
    }
    Seam<IGameAnalytics>().SendCustom(eventName, texts);
}

// The provider is not passed on; for an interstitial the ad's ID is dropped as well.
void SdkAnalytics::LogAdRewarded(const std::string& adLocation, const std::string& adID, const std::string&) {
    Seam<IGameAnalytics>().SendAd(AdEventKind::Reward, adLocation, adID);
}

void SdkAnalytics::LogAdInterstitial(const std::string& adLocation, const std::string&, const std::string&) {
    Seam<IGameAnalytics>().SendAd(AdEventKind::Interstitial, adLocation);
}

}  // namespace Corvane
