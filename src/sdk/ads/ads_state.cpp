/*
 * Runs the staged start: fetch the app settings, set up header bidding, create the ads in the
 * configured order, then add the optional modules. The order matters, because the ads read their
 * ids from the settings and may ask for a bid as soon as they are constructed. Each creator
 * refuses when its ad exists or is not wanted, and its answer decides whether the start pauses
 * before the next step. Progress and OnInitialized announce the end.
 */
#include "sdk/ads/ads_state.h"

#include "platform/app_state.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "sdk/ads/app_settings.h"
#include "sdk/core/zentro_logger.h"
#include "sdk/core/zentro_settings.h"

namespace Karvel {
namespace {

constexpr int kPlaces = 3;

template <class Ad>
bool create(std::unique_ptr<Ad>& ad, bool isWanted, const char* existsMessage, const char* skipMessage) {
    // Tested first, so a repeated call can never replace a live ad and lose its subscriptions.
    if (ad) {
        ZentroLogger::Warn("{}", existsMessage);
        return false;
    }
    if (!isWanted) {
        ZentroLogger::Info("{}", skipMessage);
        return false;
    }
    ad = std::make_unique<Ad>();
    return true;
}

}  // namespace

// With the sanitizers on, g++ 12 miscompiles `->*` in a coroutine: hence std::invoke.
Task AdsState::Start() {
    Progress = Stage::Starting;
    if (!ZentroSettings::Instance())
        co_return ZentroLogger::Info(
            "Ads Manager is not prepared. It will continue initialization after settings are loaded.");

    // The download must not end the start, whatever fails beneath it: awaited directly, a download that stopped
    // short would take the start with it.
    const Platform platform = PlatformOfThisDevice();
    const Task download = GetAppSettings(platform, application::BundleId());
    // A download that ended without suspending, for example because no address is set, needs no
    // wait.
    if (download.IsRunning()) co_await Until([&download] { return !download.IsRunning(); });
    if (!download.HasFinished()) UseBackupAppSettings(platform, "the download stopped short");

    const AdSettings& settings = ZentroSettings::AdSettings();
    // Must precede the ads: their constructors may request bids at once.
    if (settings.HasAPSKey() && InitializeAPSDelegate) std::invoke(InitializeAPSDelegate, this);
    for (int place = 0; place < kPlaces; ++place) {
        // The pause separates the loads of two ads, so a place that created nothing costs no time.
        if (createAt(place)) co_await RealDelay(settings.adInitializationDelay);
    }
    // The null test guards the call, and a false answer, as for a missing key, skips the pause
    // too.
    if (InitializePlayOnDelegate && std::invoke(InitializePlayOnDelegate, this)) {
        ZentroLogger::Info("Creating PlayOn");
        co_await RealDelay(settings.adInitializationDelay);
    }
    if (settings.initializeAdvertyOnAwake && InitializeAdvertyDeletage) {
        std::invoke(InitializeAdvertyDeletage, this, Camera::Main());
        ZentroLogger::Info("Creating Adverty");
    }

    // Set before the event, so that a subscriber who asks IsInitialized gets true.
    Progress = Stage::Started;
    OnInitialized.Invoke();
    OnInitialized.Clear();
}

bool AdsState::createAt(int place) {
    static constexpr const char* kPlaceNames[kPlaces]{"First Ad type", "Second Ad Type", "Third Ad Type"};
    static constexpr int kShifts[kPlaces]{7, 4, 1};
    static constexpr std::pair<const char*, bool (AdsState::*)()> kCreators[]{
        {"CreateBanner", &AdsState::CreateBanner},
        {"CreateInterstitial", &AdsState::CreateInterstitial},
        {"CreateRewarded", &AdsState::CreateRewarded},
    };

    const int order = static_cast<int>(ZentroSettings::AdSettings().adInitializationOrder);
    // The order packs one creator index per place into two bits, at bits 7, 4 and 1. An order of
    // 20 gives 20 >> 7 = 0, 20 >> 4 = 1 and (20 >> 1) & 3 = 2: banner, interstitial, rewarded.
    // Each index must be 0, 1 or 2, as the table has three entries, and the enum's values must
    // keep to these shifts.
    const auto& [name, creator] = kCreators[(order >> kShifts[place]) & 3];
    if (!(this->*creator)()) return false;
    ZentroLogger::Info("{}: {}", kPlaceNames[place], name);
    return true;
}

bool AdsState::CreateBanner() {
    // Read at creation time, so a type disabled while the start is pausing is still left out.
    const bool isWanted = Includes(ActiveAdTypes, AdType::Banner) && ZentroSettings::AdSettings().hasBanner();
    return create(BannerAd, isWanted, "Banner is already initialized!", "Skipping banner initialization");
}

bool AdsState::CreateInterstitial() {
    const bool isWanted =
        Includes(ActiveAdTypes, AdType::Interstitial) && ZentroSettings::AdSettings().hasInterstitial();
    return create(InterstitialAd, isWanted, "Interstitial is already initialized!!",
                  "Skipping intersitial initialization");
}

bool AdsState::CreateRewarded() {
    const bool isWanted = Includes(ActiveAdTypes, AdType::Rewarded) && ZentroSettings::AdSettings().hasRewarded();
    // Leaving here on false also keeps a repeated call from adding the handler below twice, which
    // would raise OnRewardedAdLoaded twice per load.
    if (!create(RewardedAd, isWanted, "Rewarded is already initialized!", "Skipping rewarded initialization"))
        return false;
    // Owned by the ad, so that it ends when the type is disabled.
    Seam<IAdMediation>().Events(AdFormat::Rewarded).Loaded.Add(RewardedAd.get(), [this] {
        OnRewardedAdLoaded.Invoke();
    });
    return true;
}

void AdsState::InitializeAPS() {
    ZentroLogger::Info("Initializing APS");
    IHeaderBidding& bidding = Seam<IHeaderBidding>();
    bidding.Initialize(ZentroSettings::AdSettings().apsAppId());
    bidding.UseMediationAsAdNetwork();
    bidding.UseGeolocation(true);
}

bool AdsState::InitializePlayOn() {
    const bool hasKey = !ZentroSettings::AdSettings().playOnAPIKey().empty();
    if (!create(PlayOnAd, hasKey, "PlayOn is already initialized!", "Skipping PlayOn initialization")) return false;
    // A separate step after construction, reached only for a newly created object.
    PlayOnAd->Initialize();
    return true;
}

void AdsState::InitializeAdverty(Ref<Camera> mainCamera) {
    // AdvertyModule stays null without a key, so a later call may try again. A present module is
    // not checked for here; AdsManager does that before it calls.
    if (ZentroSettings::AdSettings().advertyApiKey().empty())
        return ZentroLogger::Info("Adverty Api Key is empty! Skipping Adverty initialization");
    AdvertyModule = std::make_unique<Adverty>(mainCamera);
}

}  // namespace Karvel
