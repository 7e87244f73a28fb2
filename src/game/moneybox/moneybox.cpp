/*
 * Holds the idle earnings up to a cap taken from the game data. AddMoney waits and then goes
 * through SetAmount, which caps, saves, redraws and pulses. transferAllAmount announces the whole
 * sum as a money change, empties the box and shakes it. While _isTransferring is set, additions
 * are dropped and SetAmount starts no pulse.
 */
#include "game/moneybox/moneybox.h"

#include "framework/save/save_manager.h"
#include "framework/sound/game_sounds.h"
#include "game/data/data_game.h"
#include "live/offers/reward_offer_data.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "platform/tween.h"
#include "runner/effects/particles.h"
#include "runner/effects/ui_fx.h"

namespace game {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kTransferDelay = 0.1f;
constexpr float kShakeSeconds = 0.4f;
constexpr tween::Shake kShake{.Strength = 0.3f, .Vibrato = 8};

}  // namespace

void Moneybox::Describe(Fields<Moneybox>& fields) {
    fields.Add("Container", &Moneybox::Container)
        .Add("FxMoney", &Moneybox::FxMoney)
        .Add("ProgressBarFill", &Moneybox::ProgressBarFill)
        .Add("Text", &Moneybox::Text)
        .Add("progressImageList", &Moneybox::progressImageList)
        .Add("ParticleEmissionRates", &Moneybox::ParticleEmissionRates)
        .Add("LeaveSeconds", &Moneybox::LeaveSeconds);
}

void Moneybox::Construct(Ref<DataGame> dataGame, Ref<Corvane::SaveManager> saveManager) {
    _dataGame = dataGame;
    _saveManager = saveManager;
    signal->Subscribe<OnMoneyboxOfferActivated>(this, [this] { transferAllAmount(); });
    _amount = saveManager->LoadWithin(KEY_MONEYBOX, 0.f, 0.f, capacity());
    showAmount();
    pulse(_amount);
    // pulse has just switched the gain text on, so this must follow it, or the loaded amount would
    // show as a gain.
    FxMoney->Object().SetActive(false);
}

void Moneybox::OnGameStart() {
    tween::Scale(Object(), 0, LeaveSeconds).Ease(Ease::InBack).OnComplete([this] { Object().SetActive(false); });
}

void Moneybox::OnLevelCreated() {
    // A leave tween still running would go on shrinking the box and switch it off at its end.
    tween::Kill(Object());
    Object().SetLocalScale(1);
    Object().SetActive(true);
}

void Moneybox::OnUpdate() {
    if (Engine::Current().Options().IsDev && input::KeyDown(Key::J)) transferAllAmount();
}

float Moneybox::capacity() const {
    return std::max(_dataGame->Moneybox.MaxCapacity, 0.f);
}

float Moneybox::RatioOfFull() const {
    // A box without capacity counts as full, which keeps the division away from zero.
    return capacity() > 0 ? _amount / capacity() : 1;
}

void Moneybox::SetAmount(float value) {
    // The gain is measured after the cap: with 95 held and a capacity of 100, adding 10 stores 100
    // and pulses a gain of 5.
    const float old = std::exchange(_amount, std::min(value, capacity()));
    _saveManager->Save(KEY_MONEYBOX, _amount);
    showAmount();
    if (!_isTransferring && !tween::IsTweening(Container)) pulse(_amount - old);
}

void Moneybox::pulse(float gain) {
    tween::Scale(Container, kPulseScale, kPulseSeconds).Ease(Ease::OutBounce).Yoyo(2);
    FxMoney->Object().SetActive(true);
    FxMoney->Open(gain);
}

void Moneybox::showAmount() {
    if (ProgressBarFill) ProgressBarFill->SetFillAmount(RatioOfFull());
    Text->SetText("$" + locale::Fixed(_amount, 1));
    // With four stages at half full, reached is 2 and stages 0 to 2 show. At full it is 4, past
    // the last index, and all four show.
    const auto reached = static_cast<size_t>(RatioOfFull() * progressImageList.size());
    for (size_t i = 0; i < progressImageList.size(); ++i) {
        if (progressImageList[i]) progressImageList[i]->SetActive(i <= reached);
    }
}

Task Moneybox::AddMoney(float money, float delay) {
    if (_amount >= capacity() || _isTransferring) co_return;
    co_await RealDelay(delay);
    // Checked again because a transfer may have begun during the wait. The cap needs no second
    // check, as SetAmount applies it.
    if (!_isTransferring) SetAmount(_amount + money);
}

Task Moneybox::transferAllAmount() {
    co_await Delay(kTransferDelay);
    _isTransferring = true;
    // The emission rate and the signal both read _amount, so they must come before SetAmount(0).
    const float emissionRate = std::lerp(ParticleEmissionRates.x, ParticleEmissionRates.y, RatioOfFull());
    particles->PlayWithEmissionRate("transfer", emissionRate);
    signal->Fire(OnMoneyResourceChanged{_amount, EMoneyStackId::NONE});
    SetAmount(0);

    tween::Kill(Container);
    // A pulse cut short leaves the container at some scale up to 1.1, so the shake has to start
    // from 1 again.
    Container->SetLocalScale(1);
    tween::ShakeScale(Container, kShakeSeconds, kShake).Ease(Ease::OutBounce).Yoyo(2);
    co_await Delay(2 * kShakeSeconds);
    _isTransferring = false;
    GameSounds::MONEYBOX_MONEY_TRANSFER();
}

}  // namespace game
