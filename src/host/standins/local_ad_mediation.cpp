/*
 * Plays the part of an ad network with local cards and timers. Each format has one unit, which
 * Load moves to Loading and finishLoad to Loaded or Unfilled. Show hands a ready unit to present,
 * and closing the card leads to finishShow, which empties it for the next load. Banners take
 * another path: their wish to be shown and their stock are kept apart, and refreshBanner brings
 * the strip in line with both.
 */
#include "host/standins/local_ad_mediation.h"

#include "host/standins/ad_placeholder.h"
#include "platform/canvas/rect.h"
#include "platform/scene.h"
#include "platform/toast.h"

namespace {

const StandInSettings::Ad& settingsOf(AdFormat format) {
    const StandInSettings& settings = StandInSettings::Current();
    if (format == AdFormat::Banner) return settings.Banner;
    return format == AdFormat::Interstitial ? settings.Interstitial : settings.Rewarded;
}

Ref<SceneObject> makeView(AdFormat format) {
    const Ref<SceneObject> view = Instantiate(settingsOf(format).View);
    // The view has to survive a change of scene while it is up.
    KeepAcrossScenes(view);
    return view;
}

/// The strip is as wide as the screen, so only the row counts.
void placeStrip(Rect& strip, BannerPosition position) {
    // Relies on BannerPosition listing the top row first, then the centre row, then the rest.
    const float height = position <= BannerPosition::TopRight ? 1 : position <= BannerPosition::CenterRight ? 0.5f : 0;
    strip.SetAnchors({0, height}, {1, height});
    // With the pivot at the anchor's height a top strip hangs down from the upper edge and a
    // bottom one stands on the lower, so both stay on the screen.
    strip.SetPivot({0.5f, height});
}

}  // namespace

// When ads come back, units whose load went unfilled are finished as loaded and say so, without a
// new request. When ads run out, loaded units keep their state, but IsReady turns them down until
// ads return.
void LocalAdMediation::SetBehaviour(AdBehaviour behaviour) {
    _behaviour = behaviour;
    if (!HasAds()) return refreshBanner();
    for (AdFormat format : EnumValues<AdFormat>()) {
        if (unit(format).State == Stock::Unfilled) finishLoad(format);
    }
    refreshBanner();
}

void LocalAdMediation::Initialize(const std::vector<std::string>&, std::function<void()> onInitialized) {
    answerFromAnotherThread([this, onInitialized = std::move(onInitialized)] {
        _isInitialized = true;
        onInitialized();
    });
}

void LocalAdMediation::ShowDebugger() {
    toast::Show("No ad network is connected: every ad is a local placeholder.");
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    AdUnit& wanted = unit(format);
    // A second request while one is under way, or while the ad is up, is dropped without an event.
    if (wanted.State == Stock::Loading || wanted.State == Stock::Showing) return;
    wanted.Id = adUnitId;
    wanted.State = Stock::Loading;
    // Renew ties the wait to the unit's Loading, which DestroyBanner cancels so that a destroyed
    // banner does not load after all.
    after(
        settingsOf(format).LoadSeconds, [this, format] { finishLoad(format); }, wanted.Loading.Renew());
}

void LocalAdMediation::finishLoad(AdFormat format) {
    unit(format).State = HasAds() ? Stock::Loaded : Stock::Unfilled;
    if (!HasAds()) return Events(format).LoadFailed.Invoke({"NoFill", "no ad is available"});
    Events(format).Loaded.Invoke(infoOf(format));
    if (format != AdFormat::Banner) return;
    refreshBanner();
    // A banner earns as soon as it has loaded, whereas present reports the revenue of the other
    // formats when they are shown.
    Events(format).RevenuePaid.Invoke(infoOf(format));
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    return HasAds() && unit(format).State == Stock::Loaded && unit(format).Id == adUnitId;
}

// An ad appears only if it is loaded under this id, no other unit is showing and the behaviour
// allows it. Otherwise the failure is reported, and an ad that was ready is used up and must be
// loaded again.
void LocalAdMediation::Show(AdFormat format, const std::string& adUnitId) {
    const bool isScreenTaken = std::ranges::count(_units, Stock::Showing, &AdUnit::State) > 0;
    const bool isReady = IsReady(format, adUnitId);
    if (isReady && !isScreenTaken && _behaviour != AdBehaviour::FailsToShow) return present(format);
    if (isReady) unit(format).State = Stock::Empty;
    after(0, [this, format] { Events(format).DisplayFailed.Invoke({"DisplayFailed", "the ad could not be shown"}); });
}

void LocalAdMediation::present(AdFormat format) {
    unit(format).State = Stock::Showing;
    const float seconds = settingsOf(format).ShowSeconds;
    const Ref<AdPlaceholder> card = makeView(format)->GetComponent<AdPlaceholder>();
    // Connected before Play, so no way of closing the card can go unheard.
    card->OnClosed.Add(this, [this, format](bool isComplete) { finishShow(format, isComplete); });
    card->Play(seconds);

    after(0, [this, format] {
        Events(format).Displayed.Invoke(infoOf(format));
        Events(format).RevenuePaid.Invoke(infoOf(format));
    });
    if (_behaviour != AdBehaviour::ClosedEarly) return;
    // A card of 20 seconds is skipped after 5. It may be gone by then, hence the check.
    after(seconds / 4, [card] {
        if (card) card->Skip();
    });
}

void LocalAdMediation::finishShow(AdFormat format, bool isComplete) {
    // Emptied before the events, because Load ignores a unit that is still showing and a listener
    // may ask for the next ad at once.
    unit(format).State = Stock::Empty;
    // Only a rewarded ad watched to its end pays out, and it does so before Hidden is told.
    if (isComplete && format == AdFormat::Rewarded) Events(format).RewardReceived.Invoke(infoOf(format));
    Events(format).Hidden.Invoke(infoOf(format));
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    _bannerPosition = position;
    Load(AdFormat::Banner, adUnitId);
}

void LocalAdMediation::ShowBanner(const std::string&) {
    _isBannerWanted = true;
    refreshBanner();
}

void LocalAdMediation::HideBanner(const std::string&) {
    _isBannerWanted = false;
    refreshBanner();
}

void LocalAdMediation::DestroyBanner(const std::string& adUnitId) {
    unit(AdFormat::Banner).Loading.Cancel();
    unit(AdFormat::Banner).State = Stock::Empty;
    HideBanner(adUnitId);
}

// Makes the strip when it is first needed and from then on only switches it on and off. It is
// placed again each time, as CreateBanner may have changed the position.
void LocalAdMediation::refreshBanner() {
    const bool shows = _isBannerWanted && IsReady(AdFormat::Banner, unit(AdFormat::Banner).Id);
    if (shows && !_banner) _banner = makeView(AdFormat::Banner);
    if (!_banner) return;
    placeStrip(*_banner->Child(0).GetComponent<Rect>(), _bannerPosition);
    _banner->SetActive(shows);
}

AdInfo LocalAdMediation::infoOf(AdFormat format) const {
    // Indexed by the format's value, so the names must keep the order of AdFormat.
    constexpr const char* kNames[]{AdInfo::kBanner, AdInfo::kInterstitial, AdInfo::kRewarded};
    return {.AdUnitId = unit(format).Id,
            .Format = kNames[static_cast<size_t>(format)],
            .NetworkName = "Placeholder",
            .Revenue = settingsOf(format).Revenue};
}
