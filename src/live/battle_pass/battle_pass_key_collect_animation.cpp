/*
 * Ties a burst of flying keys to the moment when the pending keys are credited. Construct hands
 * this object to the manager, whose AddStartKeys calls PlayAnimation. The end of the burst then
 * credits the keys and tells the shop button.
 */
#include "live/battle_pass/battle_pass_key_collect_animation.h"

#include "live/battle_pass/battle_pass_key_manager.h"
#include "live/battle_pass/battle_pass_manager.h"
#include "live/battle_pass/battle_pass_shop_button.h"
#include "platform/particles.h"

void BattlePassKeyCollectAnimation::Describe(Fields<BattlePassKeyCollectAnimation>& fields) {
    fields.Add("_keyStartParticle", &BattlePassKeyCollectAnimation::_keyStartParticle)
        .Add("_battlePassShopButton", &BattlePassKeyCollectAnimation::_battlePassShopButton);
}

void BattlePassKeyCollectAnimation::Construct(Ref<BattlePassManager> battlePassManager,
                                              Ref<BattlePassKeyManager> keyManager) {
    _keyManager = keyManager;
    battlePassManager->SetKeyCollectAnimation(this);
}

void BattlePassKeyCollectAnimation::PlayAnimation(int coinCount) {
    constexpr Burst kBurst{.MinDistance = 100, .MaxDistance = 350, .MinSeconds = 0.8f, .MaxSeconds = 1.2f};
    launch(coinCount, kBurst, _keyStartParticle);
}

void BattlePassKeyCollectAnimation::onBurstEnded() {
    _keyManager->ReceiveKeys();
    // Follows ReceiveKeys, so the button finds the new total; it is told even when nothing was
    // paid in.
    _battlePassShopButton->OnKeysArrived();
}
