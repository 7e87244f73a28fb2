/*
 * Registers the shop's panels, the daily rewards, the skins won by progress, the pets and the
 * charms.
 */
#include "app/registry/registry.h"
#include "live/pets/charms.h"
#include "live/pets/pet_item_view.h"
#include "live/shop/daily_rewards_view.h"
#include "live/shop/shop_panel.h"
#include "live/skins/progressive_reward_offer_item_show.h"
#include "live/skins/progressive_reward_offer_popup.h"
#include "live/skins/progressive_reward_popup.h"
#include "live/skins/progressive_reward_shop_item_view.h"
#include "live/skins/ui_finish_reward_popup.h"

void RegisterShopClasses(ClassRegistry& classes) {
    classes.Add<ShopPanel, ShopButton, ShopDot, SkinDetailViewer, DailyRewardsView, DailyRewardsItemView>();
    classes.Add<ProgressiveRewardPopup, ProgressiveRewardOfferPopup, ProgressiveRewardOfferItemShow>();
    // UIFinishRewardPopup is the one class here that is written with game, as this function opens
    // no namespace and finds the others without a prefix.
    classes.Add<ProgressiveRewardShopItemView, game::UIFinishRewardPopup, PetItemView>();
    classes.Add<Charm, CharmHolder, CharmShopShow3D, ProgressiveRewardCamera, ProgressiveRewardItemShow3D>();
}
