#include "host/standins/stand_in.h"

#include <thread>

#include "platform/content.h"
#include "platform/logging.h"
#include "platform/scene.h"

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
        .Add("AudioLogo", &StandInSettings::AudioLogo);
}

const StandInSettings& StandInSettings::Current() {
    return *LoadAsset<StandInSettings>("settings/standins");
}

Task StandIn::after(float seconds, std::function<void()> action, CancelToken token) {
    co_await NextFrame(token);
    co_await RealDelay(seconds, token);
    action();
}

void StandIn::answer(std::function<void()> action) {
    after(StandInSettings::Current().AnswerSeconds, std::move(action));
}

void StandIn::answerFromAnotherThread(std::function<void()> action) {
    answer([action = std::move(action)] { std::thread([&] { logging::Guarded(nullptr, action); }).join(); });
}
