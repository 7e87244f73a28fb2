/*
 * Makes the battle pass's popup, progress, shop button and cooldown classes known to the registry,
 * so that content can name them. The four calls add to the same registry. Each class is a template
 * argument, so a misspelled name stops the build, while a class left out still builds and just
 * stays unregistered.
 */
#include "app/registry/registry.h"
#include "live/battle_pass/battle_pass_content_item.h"
#include "live/battle_pass/battle_pass_day_progress.h"
#include "live/battle_pass/battle_pass_key_collect_animation.h"
#include "live/battle_pass/battle_pass_popup.h"
#include "live/battle_pass/battle_pass_popup_content_view.h"
#include "live/battle_pass/battle_pass_progress_bar.h"
#include "live/battle_pass/battle_pass_reward_cooldown.h"
#include "live/battle_pass/battle_pass_shake_animation.h"
#include "live/battle_pass/battle_pass_shop_button.h"
#include "live/battle_pass/battle_pass_tooltip.h"

void RegisterBattlePassClasses(ClassRegistry& classes) {
    classes
        .Add<BattlePassPopup, BattlePassPopupContentView, BattlePassContentItem, BattlePassButton, BattlePassTooltip>();
    classes.Add<BattlePassProgressBar, BattlePassProgressBarDot, BattlePassDayProgress>();
    classes.Add<BattlePassShopButton, BattlePassKeyCollectAnimation, BattlePassShakeAnimation, TicketShakeAnimation>();
    classes.Add<BattlePassRewardCooldownController, BattlePassRewardCooldownView>();
}
