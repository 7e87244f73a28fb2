#include "host/standins/stand_in.h"

#include <thread>

#include "host/standins/ad_placeholder.h"
#include "host/standins/local_audio_logo_ads.h"
#include "platform/canvas/rect.h"
#include "platform/content.h"
#include "platform/logging.h"
#include "platform/scene.h"

namespace {

/// The stand-ins fetch these from the views that they copy.
template <class C>
bool viewHolds(const StandInSettings::Ad& ad) {
    return bool(ad.View->GetComponent<C>());
}

}  // namespace

void StandInSettings::Ad::Describe(Fields<Ad>& fields) {
    fields.Add("View", &Ad::View)
        .Add("LoadSeconds", &Ad::LoadSeconds)
        .Add("ShowSeconds", &Ad::ShowSeconds)
        .Add("Revenue", &Ad::Revenue);
}

void StandInSettings::Describe(Fields<StandInSettings>& fields) {
    fields.Add("AnswerSeconds", &StandInSettings::AnswerSeconds)
        .Add("Banner", &StandInSettings::Banner)
        .Add("Interstitial", &StandInSettings::Interstitial)
        .Add("Rewarded", &StandInSettings::Rewarded)
        .Add("AudioLogo", &StandInSettings::AudioLogo)
        .Require(std::mem_fn(&StandInSettings::hasWorkingViews),
                 "the banner's view needs a strip with a rect, each full-screen ad's an AdPlaceholder and the audio "
                 "logo's an AudioLogoPlaceholder");
}

bool StandInSettings::hasWorkingViews() const {
    // The count comes first because Child(0) needs a child to return.
    const bool bannerHasStrip = Banner.View->ChildCount() > 0 && Banner.View->Child(0).GetComponent<Rect>();
    return bannerHasStrip && viewHolds<AdPlaceholder>(Interstitial) && viewHolds<AdPlaceholder>(Rewarded) &&
           viewHolds<AudioLogoPlaceholder>(AudioLogo);
}

const StandInSettings& StandInSettings::Current() {
    return *LoadAsset<StandInSettings>("settings/standins");
}

// The parameters are taken by value because the coroutine still needs them after its caller has
// returned.
Task StandIn::after(float seconds, std::function<void()> action, CancelToken token) {
    // Waiting a frame first lets the caller finish its own work before the action runs, even when
    // seconds is 0. The token goes to both waits, so a cancellation can take effect in either.
    co_await NextFrame(token);
    co_await RealDelay(seconds, token);
    action();
}

void StandIn::answer(std::function<void()> action) {
    after(StandInSettings::Current().AnswerSeconds, std::move(action));
}

void StandIn::answerFromAnotherThread(std::function<void()> action) {
    // The thread can borrow action by reference because join holds the outer lambda until it is
    // done. An exception that left the thread's function would end the process, hence the guarded
    // call.
    answer([action = std::move(action)] { std::thread([&] { logging::Guarded(nullptr, action); }).join(); });
}
