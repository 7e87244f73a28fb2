#include "app/installers/signals.h"

#include "common/signals/button_signals.h"
#include "common/signals/currency_signals.h"
#include "common/signals/debug_signals.h"
#include "common/signals/level_signals.h"
#include "common/signals/mission_signals.h"
#include "common/signals/player_signals.h"
#include "common/signals/reward_signals.h"
#include "common/signals/rope_signals.h"
#include "common/signals/template_runner_signals.h"
#include "platform/signal_bus.h"

// Declaring a signal takes only its name, so those that live with their features need no include.
struct ProgressiveRewardStateChangedSignal;
struct ProgressiveRewardSelectedSignal;
struct PetStateChangedSignal;
struct BattlePassRewardClaimedSignal;
struct OnRopeOfferActivatedSignal;
struct OnMoneyboxOfferActivated;
struct OnSkinChanged;
struct OnReviveActivated;
struct OnPlayerMiniStateSignal;

namespace game {
struct DataUpCollectedEvent;
struct EvolveEvent;
struct EventTimelineDispatch;
}  // namespace game

namespace quelbo::runner {
struct StateEvent;
struct TouchEvent;
struct ContactEvent;
}  // namespace quelbo::runner

void DeclareProjectSignals(SignalBus& signals) {
    signals.Declare<OnButtonStartClickedSignal, OnButtonSettingsClickedSignal, OnButtonSettingsOpenSignal,
                    OnButtonSettingsCloseSignal, OnButtonMusicClickedSignal, OnButtonSoundClickedSignal,
                    OnButtonHapticClickedSignal, OnNextLevelButtonClickedSignal, OnRetryLevelButtonClickedSignal,
                    OnRateUsStartClickedSignal, game::EventOnTabOpened>();
    signals.Declare<OnLevelCreatedSignal, OnLevelStartedSignal, OnLevelCompletedSignal, OnLevelFailedSignal,
                    GamePausedSignal, LevelLoadedEndedSignal, OnCalendarGameCompletedSignal, OnCalendarGameEndedSignal,
                    OnCalendarGameReloadedSignal, OnCalendarLevelCompletedSignal>();
    signals.Declare<OnCurrencyChangedSignal, OnMoneyTextUpdateSignal, SkipItsChangedSignal, OnMoneyResourceChanged>();
    signals
        .Declare<FeverModePopUpActivateSignal, FeverModeActivateSignal, PetSelectedSignal, BattlePassSetUpdateSignal,
                 BattlePassKeyAddedSignal, OnRewardOfferPanelClickedSignal, OnDoubleShootActivatedSignal,
                 OnTripleShootActivatedSignal, OnDoubleIncomeActivatedSignal, OnGoldWeaponActivatedSignal,
                 OnAdditionalRopeActivatedSignal, OnSpeedActivatedSignal, OnRangeActivatedSignal, NoAdsStateSignal>();
    signals.Declare<ProgressiveRewardStateChangedSignal, ProgressiveRewardSelectedSignal, PetStateChangedSignal,
                    BattlePassRewardClaimedSignal, quelbo::runner::StateEvent, quelbo::runner::TouchEvent,
                    quelbo::runner::ContactEvent, game::DataUpCollectedEvent, game::EvolveEvent,
                    game::EventTimelineDispatch, OnRopeOfferActivatedSignal, OnMoneyboxOfferActivated, OnSkinChanged,
                    OnReviveActivated>();
    signals.Declare<DebugUIToggleSignal, DebugOptionsLoadLevelSignal>();
    signals.Declare<game::CapacityEvent, game::MergeEvent, game::RopesStateEvent>();
    signals.Declare<game::ReviveEvent, game::PlayerStateEvent>();
    signals.Declare<StickmanBindSignal, ObstacleHitSignal, BossKilledSignal, RopeCollectedSignal, ReachedFinishSignal,
                    MoneyCollectedSignal, RopeMergedSignal, WatermelonExplodedSignal, GateMaxedSignal>();
}

void DeclareGameSceneSignals(SignalBus& signals) {
    signals.Declare<OnPlayerIdleStateSignal, OnPlayerMoveStateSignal, OnPlayerEvolveStateSignal,
                    OnPlayerFinishStateSignal, OnMiniGameEnterSignal, OnMiniGameExitSignal,
                    OnMiniGameStateTypeStaticSignal, OnMiniGameStateTypeMoveableSignal, OnObstacleHitSignal,
                    OnShooterSpeedChangedSignal, OnShooterSpeedAddedSignal, OnShooterPowerChangedSignal,
                    OnShooterPowerAddedSignal, OnShooterRangeChangedSignal, OnShooterRangeAddedSignal,
                    OnShooterDoubleChangedSignal, OnShooterTripleChangedSignal>();
    signals.Declare<OnPlayerMiniStateSignal>();
    signals.Declare<OnPlayerInputStateSignal>();
    signals.Declare<OnDebugOptionsPlayerSpeedChanged, OnDebugOptionsPlayerSpeedDefaultChanged>();
    signals.Declare<OnRewardOfferPanelClickedSignal, FeverReviveCompleteSignal>();
    signals.Declare<LevelLoadedStartedSignal, LevelObjectInstantiatedSignal>();
}
