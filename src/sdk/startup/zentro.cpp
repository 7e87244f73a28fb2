/*
 * Runs the SDK's start as a chain across threads. An automatic or manual start first brings up
 * mediation, whose callback sets consent and queues the remainder for the main thread. There the
 * social and attribution services start, the subscribers are told, and the ads are prepared last.
 * A shared status lets the chain begin only once, and a missing settings asset stops it before it
 * begins.
 */
#include "sdk/startup/zentro.h"

#include "platform/app_state.h"
#include "platform/attribution.h"
#include "platform/device.h"
#include "platform/scene.h"
#include "platform/social.h"
#include "platform/stores.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/privacy.h"
#include "sdk/core/zentro_logger.h"
#include "sdk/core/zentro_settings.h"
#include "sdk/startup/facebook_initializer.h"
#include "sdk/startup/singular_ad_data_sender.h"

namespace Karvel::Zentro {
namespace {

constexpr const char* kVersion = "3.2.3";
constexpr int kConsentNotAsked = 0;
constexpr int kConsentGiven = 4;

enum class InitializationStatus { NotInitialized, Initializing, Initialized };

struct ZentroState {
    InitializationStatus initializationStatus = InitializationStatus::NotInitialized;
    Event<> OnZentroInitialized;
};

ZentroState& state() {
    return AppState<ZentroState>();
}

/// Secrets: they go to their services and nowhere else.
namespace Keys {

const std::string& ZENTRO_MAX_KEY() {
    return device::Current().Environment.MediationKey;
}
const std::string& ZENTRO_SINGULAR_API_KEY() {
    return device::Current().Environment.AttributionKey;
}
const std::string& ZENTRO_SINGULAR_SECRET_KEY() {
    return device::Current().Environment.AttributionSecret;
}

}  // namespace Keys

void PrepareSettings(int consentStatus) {
    // Only status 4 counts as consent. The start passes 0, so it sets "1YYN", do-not-sell and the
    // limited data options.
    const bool hasConsent = consentStatus == kConsentGiven;
    Privacy::SetConsent(hasConsent, hasConsent ? "1YNN" : "1YYN");
    Seam<IAdMediation>().SetPrivacy(
        {.HasUserConsent = hasConsent, .DoNotSell = !hasConsent, .IsAgeRestrictedUser = false});
    const DataProcessingOptions limited{.Options = {"LDU"}, .Country = 0, .State = 0};
    Seam<ISocial>().SetDataProcessingOptions(hasConsent ? DataProcessingOptions() : limited);

    ZentroLogger::Debug("Is GDPR applicable?: {}", Privacy::IS_GDPR_APPLICABLE());
    ZentroLogger::Debug("GDPR string: {}", Privacy::TCString());
    ZentroLogger::Debug("Privacy string: {}", Privacy::CCPA_STRING());
}

void InitializeFacebook() {
    ZentroLogger::Info("Initializing Facebook SDK");
    FacebookInitializer::Initialize();
}

void InitializeSingularSDK() {
    ZentroLogger::Info("Initializing Singular SDK");
    IAttribution& attribution = Seam<IAttribution>();
    // The former component goes before a new one is made, so there is one at a time. The new
    // object is kept across scenes, because the scene in which the start finishes may be unloaded
    // later.
    DestroyComponent(attribution.Instance);
    const Ref<SceneObject> object = CreateObject("SingularSDKObject");
    KeepAcrossScenes(object);
    attribution.Instance = object->AddComponent<AttributionComponent>();
    attribution.Initialize(Keys::ZENTRO_SINGULAR_API_KEY(), Keys::ZENTRO_SINGULAR_SECRET_KEY());
    attribution.RegisterForAdNetworkAttribution();
}

void InitializeAdsManager() {
    AdsManager::PrepareManager();
    // Without this setting the ads are prepared but wait for a call to AdsManager::Initialize.
    if (ZentroSettings::AdSettings().initializeOnLoad) AdsManager::Initialize(AdType::All);
}

void completeStart() {
    InitializeFacebook();
    InitializeSingularSDK();
    // Subscribed before the ads are queued, so that the revenue of the first ad is caught as well.
    AppState<SingularAdDataSender>().ForwardRevenue();
    // This runs inside the dispatcher's drain, so the ads start in this frame, after the subscribers below.
    MainThreadDispatcher::Instance().Enqueue(InitializeAdsManager);

    // Set before the event is raised, since subscribers may ask isInitialized(). The Firebase
    // tracker does, and would otherwise subscribe again instead of starting.
    state().initializationStatus = InitializationStatus::Initialized;
    ZentroLogger::Info(
        "\n================== Zentro {} ==================\n    Log Level: {}\n    Test Mode: {}\n"
        "========================================================\n",
        kVersion, EnumName(ZentroSettings::GetLogLevel()),
        ZentroLogger::TrueOrFalse(ZentroSettings::Instance()->isTestMode));
    state().OnZentroInitialized.Invoke();
    // Handlers added after this point are not called by this start, so late callers should check
    // isInitialized() first.
    state().OnZentroInitialized.Clear();
}

/// On the mediation service's thread.
void OnMaxSdkInitialized() {
    ZentroLogger::Info("OnMaxSdkInitialized 0");
    // Done before the rest is queued, so the social service already has its data options when it
    // starts.
    PrepareSettings(kConsentNotAsked);
    MainThreadDispatcher::Instance().Enqueue(completeStart);
}

void InitializeMaxSdk() {
    ZentroLogger::Info("Initializing MaxSDK");
    // What the callback uses has to be made here, on the main thread.
    MainThreadDispatcher::Instance();
    Privacy::Prepare();

    const AdSettings& ads = ZentroSettings::AdSettings();
    IAdMediation& mediation = Seam<IAdMediation>();
    mediation.SetSdkKey(Keys::ZENTRO_MAX_KEY());
    mediation.Initialize({ads.interstitialAdUnitId(), ads.rewardedAdUnitId(), ads.bannerAdUnitId()},
                         OnMaxSdkInitialized);
}

void InitializeImpl() {
    if (state().initializationStatus != InitializationStatus::NotInitialized)
        return ZentroLogger::Warn("Zentro is already initialized or initializing!");
    // Set before mediation is asked to start, so that a second call made while it is still working
    // is refused.
    state().initializationStatus = InitializationStatus::Initializing;
    InitializeMaxSdk();
}

Routine InitializeAfterDelay(Ref<Component> /*owner*/) {
    // The settings need no null check here, as this is queued only when they exist.
    co_await Delay(ZentroSettings::Instance()->initializationDelay);
    InitializeImpl();
}

}  // namespace

void AfterSceneLoad() {
    const ZentroSettings* settings = ZentroSettings::Instance();
    if (settings && settings->initializeOnLaunch)
        MainThreadDispatcher::Instance().EnqueueCoroutine(InitializeAfterDelay);
}

void Initialize() {
    const ZentroSettings* settings = ZentroSettings::Instance();
    if (!settings) return;
    // A manual call could overtake the delayed start, which would then be the one refused.
    if (settings->initializeOnLaunch)
        return ZentroLogger::Warn("initializeOnLaunch is true. Please do not call Initialize() manually.");
    InitializeImpl();
}

// Turns true before the ads have been prepared by the start, so it does not tell whether an ad can
// be shown.
bool isInitialized() {
    return state().initializationStatus == InitializationStatus::Initialized;
}

Event<>& OnZentroInitialized() {
    return state().OnZentroInitialized;
}

void SetUserId(const std::string& userId) {
    if (userId.empty()) return ZentroLogger::Warn("User ID is null or empty!");
    stores::Preferences().Save("ZentroUserId", userId);
    Seam<IAdMediation>().SetUserId(userId);
    Seam<IAttribution>().SetCustomUserId(userId);
    ZentroLogger::Info("User ID is set to {}", userId);
}

}  // namespace Karvel::Zentro
