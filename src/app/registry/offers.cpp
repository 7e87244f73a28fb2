/*
 * Registers the reward offers, the moneybox, the revive popup and the bonus popups of a level's
 * end.
 */
#include "app/registry/registry.h"
#include "game/moneybox/idle_money_fx.h"
#include "game/moneybox/moneybox.h"
#include "live/level_end/fever_mode.h"
#include "live/level_end/level_end_multiplier_popup.h"
#include "live/level_end/reward_money_animation.h"
#include "live/offers/popup_revive.h"
#include "live/offers/reward_offer_button.h"
#include "live/offers/reward_offer_data.h"

void RegisterOfferClasses(ClassRegistry& classes) {
    // The offers' data classes are registered as well as their buttons and popups, so content can
    // name both.
    classes.Add<RewardOfferDoubleShootData, RewardOfferIncomeData, RewardOfferPowerData, RewardOfferRangeData,
                RewardOfferSpeedData, RewardOfferRopeData, RewardMoneyBoxData, RewardReviveData>();
    // PopupRevive carries its prefix, as do the two classes below, because game isn't opened here.
    classes.Add<RewardOfferButton, ButtonMoneyboxReward, RewardOfferPopup, game::PopupRevive>();
    classes.Add<game::Moneybox, game::IdleMoneyFx>();
    classes.Add<LevelEndMultiplierPopup, RewardMoneyAnimation, LevelEndFeverMode, FeverModePopUp>();
}
