/*
 * Sends stage, custom and ad-revenue events to the analytics service once three steps are over:
 * the SDK's start, the dependency check and the opening of the app. Events that come earlier are
 * kept as calls and replayed in order after the last step. Stage and custom events funnel into
 * LogEvent, which holds or converts them, while ad revenue goes straight out because it is
 * subscribed only after the app is open.
 */
#include "sdk/tracking/firebase_event_tracker.h"

#include "platform/app_state.h"
#include "platform/attribution.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/zentro_logger.h"
#include "sdk/startup/singular_ad_data_sender.h"
#include "sdk/startup/zentro.h"

namespace Karvel {
namespace {

// Widens float to double and int to int64_t. A boolean or a list is left out with a warning, and
// the event still goes out with its other parameters.
template <class Value>
void addTyped(std::vector<AnalyticsParameter>& parameters, const std::string& name, const Value& value) {
    if constexpr (std::is_same_v<Value, std::string>) {
        parameters.push_back({name, value});
    } else if constexpr (std::is_floating_point_v<Value>) {
        parameters.push_back({name, double{value}});
    } else if constexpr (std::is_signed_v<Value>) {
        parameters.push_back({name, int64_t{value}});
    } else {
        ZentroLogger::Warn("[Firebase Event Tracker] Unsupported type: {}",
                           std::is_same_v<Value, bool> ? "boolean" : "list");
    }
}

}  // namespace

// Called too early, it subscribes itself to the SDK's start and returns; the event then calls it
// again, and the second pass goes on to the check.
void FirebaseEventTracker::Initialize() {
    if (_isInitialized) return ZentroLogger::Warn("Firebase already initialized");
    if (!Zentro::isInitialized()) return Zentro::OnZentroInitialized().Add(this, &FirebaseEventTracker::Initialize);
    Seam<IAppAnalytics>().CheckAndFixDependencies([this](DependencyStatus status) {
        MainThreadDispatcher::Instance().Enqueue([this, status] { onDependenciesChecked(status); });
    });
}

void FirebaseEventTracker::onDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available)
        return ZentroLogger::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
    Seam<IAppAnalytics>().OpenDefaultApp();
    for (AdFormat format : EnumValues<AdFormat>())
        Seam<IAdMediation>().Events(format).RevenuePaid.Add(this, &FirebaseEventTracker::TrackAdRevenue);
    Seam<IAppAnalytics>().LogEvent(IAppAnalytics::kAppOpenEvent);
    // Set before the replay, or LogEvent would put each kept call back in the queue.
    _isInitialized = true;
    for (const auto& call : std::exchange(_onInitialized, {})) call();
}

void FirebaseEventTracker::TryStage(int stageNum, const std::string& stageName) {
    logStage("Try", stageNum, stageName);
}

void FirebaseEventTracker::ClearStage(int stageNum, const std::string& stageName) {
    // Sent at once, even while analytics is still starting: clearing stage 20 sends "Stage_20",
    // stage 21 nothing here.
    if (isMilestone(stageNum)) Seam<IAttribution>().SendEvent(fmt::format("Stage_{}", stageNum));
    logStage("Clear", stageNum, stageName);
}

void FirebaseEventTracker::logStage(const char* eventName, int stageNum, const std::string& stageName) {
    // Stage 7 of "Stage" gives the parameter "Stage" the text "Stage 007".
    LogCustomEvent(eventName, {{stageName, fmt::format("{} {:03}", stageName, stageNum)}});
}

void FirebaseEventTracker::LogCustomEvent(const std::string& eventName, const TextParameters& parameters) {
    LogEvent(eventName, asValues(parameters));
}

void FirebaseEventTracker::LogEvent(const std::string& eventName, const ValueParameters& parameters) {
    // Copies the name and the parameters, since the caller's own may be gone by the time of the
    // replay.
    if (!_isInitialized) return _onInitialized.push_back([=, this] { LogEvent(eventName, parameters); });
    std::vector<AnalyticsParameter> typed;
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { addTyped(typed, parameter.first, value); }, parameter.second);
    Seam<IAppAnalytics>().LogEvent(eventName, typed);
}

void FirebaseEventTracker::TrackAdRevenue(const AdInfo& info) {
    const std::vector<AnalyticsParameter> parameters{
        {"ad_platform", kMediationPlatform}, {"ad_source", info.NetworkName}, {"ad_unit_name", info.AdUnitId},
        {"ad_format", info.Format},          {"value", info.Revenue},         {"currency", kMediationCurrency},
    };
    Seam<IAppAnalytics>().LogEvent("ad_impression", parameters);
}

}  // namespace Karvel
