/*
 * Each call of StartGroup pays one round of idle earnings: it sets up a floating text per rope,
 * turned into a fan, and adds the sum to the moneybox. The texts are kept in _items and reused by
 * index. delayOf staggers them by rope order, and earnMoney waits out that delay before it shows
 * and moves its text.
 */
#include "game/moneybox/idle_money_fx.h"

#include "game/character/player_char.h"
#include "game/data/data_game.h"
#include "game/moneybox/moneybox.h"
#include "game/ropes/whirlcord.h"
#include "platform/canvas.h"
#include "platform/canvas_tweens.h"
#include "platform/logging.h"
#include "runner/effects/ui_fx.h"

namespace game {
namespace {

using quelbo::runner::UIFxScore;

/// At the reference swing speed the texts show this many seconds apart.
constexpr float kStepSeconds = 0.04f;
constexpr float kReferenceSpeed = 50;
// A faster swing makes the texts float longer: speed 50 gives 50 * 0.012 = 0.6 s.
constexpr float kFloatSecondsPerSpeed = 0.012f;
// The fade takes the last fifth of the float: of 0.6 s, it starts at 0.48 s and lasts 0.12 s.
constexpr float kFadeShare = 0.2f;
constexpr float kFloatHeight = 100;

}  // namespace

void IdleMoneyFx::Describe(Fields<IdleMoneyFx>& fields) {
    fields.Add("Prefab", &IdleMoneyFx::Prefab)
        .Add("startAngle", &IdleMoneyFx::startAngle)
        .Add("AngleMultiplr", &IdleMoneyFx::AngleMultiplr)
        .Require([](const IdleMoneyFx& fx) { return !fx.Prefab || fx.Prefab->GetComponentInChildren<UIFxScore>(); },
                 "Prefab needs a quelbo::runner::UIFxScore, which shows each gain");
}

void IdleMoneyFx::Construct(Ref<PlayerChar> playerChar, Ref<DataGame> dataGame, Ref<Moneybox> moneybox) {
    _playerChar = playerChar;
    _dataGame = dataGame;
    _moneybox = moneybox;
    Prefab->SetActive(false);
}

void IdleMoneyFx::OnDestroy() {
    logging::Verbose("OnDestroy {}", Object().Name());
}

void IdleMoneyFx::StartGroup(const std::vector<Ref<Whirlcord>>& ropes, float angleBetween) {
    if (ropes.empty()) return;
    float total = 0;
    for (size_t i = 0; i < ropes.size(); ++i) {
        const DataGame::ClassRopeItem& level = _dataGame->Ropes.Items.at(ropes[i]->GetLevel());
        const Ref<UIFxScore> item = itemAt(i);
        // The parent is turned, so the later move along local Y carries each text out along its
        // own ray. With startAngle -30, AngleMultiplr 0.5 and 40 between ropes, the texts stand at
        // -30, -10 and 10.
        item->Object().Parent()->SetLocalEuler({0, 0, startAngle + i * AngleMultiplr * angleBetween});
        item->canvasGroup->Alpha = 0;
        item->txt->Tint = level.MoneyTextColor;
        item->Print(level.IdleEarnMoney);
        earnMoney(item, delayOf(*ropes[i]));
        total += level.IdleEarnMoney;
    }
    // Paid as one sum, on the delay of the last rope in the list.
    _moneybox->AddMoney(total, delayOf(*ropes.back()));
}

Ref<UIFxScore> IdleMoneyFx::itemAt(size_t index) {
    // StartGroup asks for indices in order from 0, so the pool is at most one item short.
    if (index == _items.size()) {
        const Ref<SceneObject> holder = Instantiate(Prefab, Object());
        holder->SetLocalPosition(Vec3(0));
        holder->SetLocalScale(1);
        holder->SetActive(true);
        _items.push_back(holder->GetComponentInChildren<UIFxScore>());
    }
    return _items[index];
}

float IdleMoneyFx::delayOf(const Whirlcord& rope) const {
    const float speed = _playerChar->GetWhirlingSpeed();
    // At speed 50 a rope of order 3 waits 0.12 s, at speed 100 only 0.06 s. A swing at rest gives
    // no delay, which also avoids dividing by zero.
    return speed > 0 ? rope.OrderInRopeList * kStepSeconds * kReferenceSpeed / speed : 0;
}

Task IdleMoneyFx::earnMoney(Ref<UIFxScore> item, float delay) {
    co_await RealDelay(delay);
    const Ref<CanvasGroup> group = item->canvasGroup;
    // A reused text may still be fading or rising from the last group, and those tweens would
    // fight the restart.
    tween::Kill(group);
    tween::Kill(group->Object());
    group->Object().SetLocalPosition(Vec3(0));
    group->Alpha = 1;

    const float seconds = _playerChar->GetWhirlingSpeed() * kFloatSecondsPerSpeed;
    tween::Fade(group, 0, kFadeShare * seconds).Delay((1 - kFadeShare) * seconds).Ease(Ease::OutExpo).Unscaled();
    tween::LocalMoveY(group->Object(), kFloatHeight, seconds).Ease(Ease::OutExpo).Unscaled();
}

}  // namespace game
