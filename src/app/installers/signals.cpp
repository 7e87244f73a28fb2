/*
 * Declares the game's signal types on the bus it is given, with one function for the project's
 * scope and one for a scene's. A type gets here through a signal header or a bare forward
 * declaration, and each Declare call takes a batch of types as template arguments. The batches
 * only sort the names for the reader: what decides a signal's scope is the function it stands in.
 * Nothing is fired or heard here.
 */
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
// This one goes into the game scene's list, while the forward-declared structs above it go into
// the project's.
struct OnPlayerMiniStateSignal;

namespace game {
// A forward declaration has to sit in the same namespace as the real struct. An EvolveEvent
// declared outside game would be a separate type: Declare would be given that one, and
// game::EvolveEvent would stay undeclared on the bus.
struct DataUpCollectedEvent;
struct EvolveEvent;
struct EventTimelineDispatch;
}  // namespace game

namespace quelbo::runner {
// DeclareProjectSignals opens this namespace together with game and uses the names unqualified. A
// name visible in both, say a second StateEvent in game, would be ambiguous and stop the build.
struct StateEvent;
struct TouchEvent;
struct ContactEvent;
}  // namespace quelbo::runner

// Four of the level signals, from OnLevelCreatedSignal to OnLevelFailedSignal, are declared a
// second time by TemplateSceneInstaller on its scene's bus. A project listener therefore hears
// them from the numbered levels but not from a template run.
void DeclareProjectSignals(SignalBus& signals) {
    using namespace game;
    using namespace quelbo::runner;

    // Buttons and tabs
    signals.Declare<OnButtonStartClickedSignal, OnButtonSettingsClickedSignal, OnButtonSettingsOpenSignal,
                    OnButtonSettingsCloseSignal, OnButtonMusicClickedSignal, OnButtonSoundClickedSignal,
                    OnButtonHapticClickedSignal, OnNextLevelButtonClickedSignal, OnRetryLevelButtonClickedSignal,
                    OnRateUsStartClickedSignal, EventOnTabOpened>();
    // A level's life
    signals.Declare<OnLevelCreatedSignal, OnLevelStartedSignal, OnLevelCompletedSignal, OnLevelFailedSignal,
                    GamePausedSignal, LevelLoadedEndedSignal, OnCalendarGameCompletedSignal, OnCalendarGameEndedSignal,
                    OnCalendarGameReloadedSignal, OnCalendarLevelCompletedSignal>();
    // The run
    signals.Declare<StateEvent, TouchEvent, ContactEvent, DataUpCollectedEvent, EvolveEvent, EventTimelineDispatch,
                    CapacityEvent, MergeEvent, RopesStateEvent, KnotEvent, ReviveEvent, PlayerStateEvent>();
    // Currencies
    signals.Declare<OnCurrencyChangedSignal, OnMoneyTextUpdateSignal, SkipItsChangedSignal, OnMoneyResourceChanged>();
    // Offers and boosts
    signals
        .Declare<OnRewardOfferPanelClickedSignal, OnDoubleShootActivatedSignal, OnTripleShootActivatedSignal,
                 OnDoubleIncomeActivatedSignal, OnGoldWeaponActivatedSignal, OnAdditionalRopeActivatedSignal,
                 OnSpeedActivatedSignal, OnRangeActivatedSignal, OnRopeOfferActivatedSignal, OnMoneyboxOfferActivated,
                 OnReviveActivated, FeverModePopUpActivateSignal, FeverModeActivateSignal, NoAdsStateSignal>();
    // Skins, pets and the battle pass
    signals.Declare<ProgressiveRewardStateChangedSignal, ProgressiveRewardSelectedSignal, OnSkinChanged,
                    PetStateChangedSignal, PetSelectedSignal, BattlePassSetUpdateSignal, BattlePassRewardClaimedSignal,
                    BattlePassKeyAddedSignal>();
    // What missions count
    signals.Declare<StickmanBindSignal, ObstacleHitSignal, BossKilledSignal, RopeCollectedSignal, ReachedFinishSignal,
                    MoneyCollectedSignal, RopeMergedSignal, WatermelonExplodedSignal, GateMaxedSignal>();
    // Developer tools
    signals.Declare<DebugUIToggleSignal, DebugOptionsLoadLevelSignal>();
}

// LevelLoadedStartedSignal is declared here, while LevelLoadedEndedSignal is in the project's
// list, so the two differ in reach. OnRewardOfferPanelClickedSignal stands in both lists.
void DeclareGameSceneSignals(SignalBus& signals) {
    // The template runner's player and mini games
    signals
        .Declare<OnPlayerIdleStateSignal, OnPlayerMoveStateSignal, OnPlayerEvolveStateSignal, OnPlayerMiniStateSignal,
                 OnPlayerFinishStateSignal, OnPlayerInputStateSignal, OnMiniGameEnterSignal, OnMiniGameExitSignal,
                 OnMiniGameStateTypeStaticSignal, OnMiniGameStateTypeMoveableSignal, OnObstacleHitSignal>();
    // Its shooter
    signals.Declare<OnShooterSpeedChangedSignal, OnShooterSpeedAddedSignal, OnShooterPowerChangedSignal,
                    OnShooterPowerAddedSignal, OnShooterRangeChangedSignal, OnShooterRangeAddedSignal,
                    OnShooterDoubleChangedSignal, OnShooterTripleChangedSignal>();
    // Offers and level loading
    signals.Declare<OnRewardOfferPanelClickedSignal, FeverReviveCompleteSignal, LevelLoadedStartedSignal,
                    LevelObjectInstantiatedSignal>();
    // Developer tools
    signals.Declare<OnDebugOptionsPlayerSpeedChanged, OnDebugOptionsPlayerSpeedDefaultChanged>();
}
