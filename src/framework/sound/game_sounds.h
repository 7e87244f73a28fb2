/*
 * Maps each moment in the game to an AudioClipType, so callers name what happened and the choice
 * of kind stays here. Each method ends in one of two private helpers: play lets copies of a clip
 * overlap, while playAlone asks for a clip to be left out if it is already sounding. Nothing is
 * kept between calls; the playing sources are held by AudioManager.
 */
#pragma once

#include "framework/sound/audio_clip_type.h"

namespace game {

/// Every sound that the game makes, by the moment that calls for it.
class GameSounds {
    using enum AudioClipType;

public:
    static void ADD_ROPE_IN_GAME();
    static void BUTTON_ADD_ROPE() { play(ButtonAddRope); }
    // Shares its kind with BUTTON_MERGE_ROPE, so the two calls close together can yield one sound
    // instead of two when both land on the same clip.
    static void MERGE_ROPE_IN_GAME() { playAlone(MergeRope); }
    static void BUTTON_MERGE_ROPE() { playAlone(MergeRope); }
    // Overlap matters here: a shot fired before the last clip ends still gets its own sound.
    static void FIRE_ROPE() { play(Fire); }
    static void HIT_TO_GATE() { playAlone(HitToGate); }
    static void PASS_IN_GATE() { playAlone(PassInGate); }
    static void HIT_TO_OBSTACLE() { playAlone(HitToObstacle); }
    // The collectables have a kind each, so a ball hit while the stick's clip sounds is not held
    // back unless both kinds hold the same clip.
    static void HIT_TO_COLLECTABLE_STICK() { playAlone(HitToStickCollectable); }
    static void HIT_TO_COLLECTABLE_BALL() { playAlone(HitToBallCollectable); }
    static void HIT_TO_COLLECTABLE_CONE() { playAlone(HitToConeCollectable); }
    static void HIT_TO_COLLECTABLE_CHAR() { playAlone(HitToCharCollectable); }
    static void HIT_TO_COLLECTABLE_WATERMELON() { playAlone(HitToWatermelonCollectable); }
    static void HIT_TO_COLLECTABLE_SPHERE() { playAlone(HitToSphereCollectable); }
    static void EXPLODE_ENDLEVELBOX() { play(ExplodeEndLevelBox); }
    static void TO_CONVEYOR() { playAlone(SentToConveyor); }
    static void GAME_OVER() { playAlone(GameOver); }
    static void CALENDAR_LEVEL_SUCC() { playAlone(CalenderLevelSucc); }
    static void CALENDAR_LEVEL_FAIL() { playAlone(CalenderLevelFail); }
    static void MONEY_ADD() { playAlone(MoneyAdded); }
    static void PLAYER_JUMP() { playAlone(PlayerJump); }
    static void COLLECT_MONEY_ON_GROUND() { playAlone(CollectMoneyOnGround); }
    // Three methods share this kind: new clips for it change all three buttons, and a sound for
    // just one needs another kind here.
    static void BUTTON_CLICK_DEFAULT() { playAlone(DefaultButtonClick); }
    static void BUTTON_CLICK_UPGRADES() { playAlone(DefaultButtonClick); }
    static void BUTTON_CLICK_CALENDAR() { playAlone(DefaultButtonClick); }
    static void BUTTON_CLICK_NO_THANKS() { playAlone(ButtonNoThanks); }
    static void BUTTON_CLICK_REWARD() { playAlone(ButtonRewards); }
    static void BUTTON_CLICK_REWARD_SUCC() { playAlone(ButtonRewardsSucc); }
    static void BUTTON_CLICK_TAB_MENU_ITEM() { playAlone(ButtonTabMenuItem); }
    static void BUTTON_SHOPITEM_PREVIEW() { playAlone(ButtonShopItemPreview); }
    static void BUTTON_SHOPITEM_SELECTED() { playAlone(ButtonShopItemSelected); }
    static void BUTTON_UPGRADE_DEFAULT() { playAlone(ButtonUpgradeDefault); }
    static void BUTTON_UPGRADE_REWARD() { playAlone(ButtonUpgradeReward); }
    static void BUTTON_UPGRADE_REWARD_SUCC() { playAlone(ButtonUpgradeRewardSucc); }
    static void ROPEPASS_CLAIM_FREE() { playAlone(RopePassClaimFree); }
    static void ROPEPASS_CLAIM_PAID() { playAlone(RopePassClaimPaid); }
    static void MONEYBOX_MONEY_TRANSFER() { playAlone(MoneyboxMoneyTransfer); }
    static void POPUP_OPEN_ENDLEVELUNLOCK() { playAlone(PopupOpenUnlockReward); }
    static void REWARDED_ENDLEVELUNLOCK() { playAlone(RewardedProgressUnlock); }
    static void REWARDED_FINISH() { playAlone(RewardedFinish); }

private:
    static void play(AudioClipType type);
    /// Not while the same clip is still playing.
    static void playAlone(AudioClipType type);
};

}  // namespace game
