/*
 * Drives a rope-swinging figure from the timeline events of its animation. A shoot event starts a
 * task that fires the ropes in turn, and the tops of the swing let in waiting ropes during a run
 * or start the idle money effect before it. UpdateWhirlingSpeed derives the swing speed from the
 * stop flag, the adding of ropes, gold mode and the fire rate, so code that changes one of the
 * flags calls it afterwards. Timed shot types and timed gold modes are tasks that end through
 * their cancel sources.
 */
#include "game/character/char.h"

#include "common/extensions/value_extensions.h"
#include "framework/flow/game_manager.h"
#include "framework/sound/game_sounds.h"
#include "game/character/char_skin.h"
#include "game/character/skin_changer.h"
#include "game/character/timeline_event_dispatcher.h"
#include "game/data/data_game.h"
#include "game/data/data_shooter.h"
#include "game/moneybox/idle_money_fx.h"
#include "game/player/player_move.h"
#include "game/ropes/ropes.h"
#include "game/ropes/whirlcord.h"
#include "game/shooting/gun.h"
#include "platform/animator.h"
#include "platform/logging.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"
#include "runner/camera/camera_manager.h"
#include "runner/core/core_game_manager.h"

namespace game {
namespace {

using Corvane::GameState;

constexpr const char* kSpeedParameter = "Speed";
/// The swing speed at which the animations play as they were made.
constexpr float kNormalSpeed = 100;
/// So many timeline events pass before a new character heeds the tops of its swing.
constexpr int kSettlingEvents = 2;
constexpr std::string_view kShootEvent = "shoot";
constexpr std::string_view kFirstTopEvent = "top1";
constexpr std::string_view kSecondTopEvent = "top2";

}  // namespace

void GunInfo::Describe(Fields<GunInfo>& fields) {
    fields.Add("Type", &GunInfo::Type).Add("Guns", &GunInfo::Guns);
}

void Char::Describe(Fields<Char>& fields) {
    fields.Add("Guns", &Char::Guns)
        .Add("TimelineDispatcher", &Char::TimelineDispatcher)
        .Add("_ropes", &Char::_ropes)
        .Add("_ropeAnimator", &Char::_ropeAnimator)
        .Add("_skinChanger", &Char::_skinChanger)
        .Add("CharType", &Char::CharType)
        .Add("EventRopeOnTop", &Char::EventRopeOnTop);
}

// Without one of them the character would never shoot, or never take on the ropes and skins that wait for a top.
void Char::CheckTree(const ContentOf& contentOf) const {
    if (!TimelineDispatcher) return;
    // The animator that raises the events may sit anywhere in the same tree, so the search begins
    // at the root and takes in inactive objects.
    const SceneObject* top = &Object();
    while (top->Parent()) top = top->Parent().Get();
    for (const Ref<Animator>& animator : top->GetComponentsInChildren<Animator>(Include::Inactive)) {
        // Animators that do not call this dispatcher are free to lack the three events.
        if (!animator->TimelineEvent.Calls(*TimelineDispatcher, "OnEventTrigger")) continue;
        const std::vector<std::string> raised = animator->EventNames();
        for (const std::string_view needed : {kShootEvent, kFirstTopEvent, kSecondTopEvent}) {
            const auto isNeeded = [&](const std::string& name) {
                return StringExtension::EqualsIgnoreCase(name, needed);
            };
            if (std::ranges::none_of(raised, isNeeded)) {
                contentOf(*animator).Fail(
                    fmt::format("the Controller raises no \"{}\" event, which {} waits for", needed, Object().Path()));
            }
        }
    }
}

void Char::Construct(Ref<DataShooter> dataShooter, Ref<DataGame> dataGame, Optional<IdleMoneyFx> idleMoneyFx,
                     Ref<quelbo::runner::CameraManager> cameraManager, Ref<PlayerMove> playerMove) {
    _dataShooter = dataShooter;
    _dataGame = dataGame;
    _idleMoneyFx = idleMoneyFx;
    _cameraManager = cameraManager;
    _playerMove = playerMove;
}

void Char::OnCreate() {
    TimelineDispatcher->Event.Add(this, &Char::onRopeTimelineAnim);
}

void Char::OnEnable() {
    signal->Subscribe<OnSkinChanged>(this, &Char::onSkinChanged);
    // Rope states move the camera and switch the player's movement, which only the main character
    // may do.
    if (IsMainChar()) signal->Subscribe<RopesStateEvent>(this, &Char::onRopesState);
    signal->Subscribe<CapacityEvent>(this, &Char::onNewCapacity);
    // Hiding the character has rewound its animators.
    SetWhirlingSpeed(_currWhirlingSpeed);
}

void Char::OnUpdate() {
    // Gates, upgrades and boosts all change the stat; watching it here spares each of them from telling every
    // character.
    if (_dataShooter->GetFireRate() != _followedFireRate) UpdateWhirlingSpeed();
}

void Char::OnDisable() {
    CoreObj::OnDisable();
    _shots.Cancel();
    _shootTypeTimer.Cancel();
    signal->Unsubscribe<OnSkinChanged, RopesStateEvent, CapacityEvent>(this);
}

void Char::OnLevelCreated() {
    // This must be false before RestoreWhirlingSpeed, which would otherwise work out a speed of 0.
    _isAddingRopes = false;
    _capacityChanged = false;
    endGoldMode();
    RestoreWhirlingSpeed();
    // A timer left over from the last level would replace the default type with SINGLE in the
    // middle of the new one.
    _shootTypeTimer.Cancel();
    SetShootType(_defaultShootType);
}

void Char::OnGameStart() {
    CameraIdDefault = CameraID::RUNNER;
    if (CharType != ECharType::PREVIEW) _ropeAnimator->SetFloat(KEY_ANIM_PARAM_IDLE, 1);
}

void Char::SetWhirlingSpeed(float speed) {
    _currWhirlingSpeed = speed;
    logging::Verbose("currWhirlingSpeed {}", speed);
    const Ref<CharSkin> skin = currentSkin();
    // Without a skin the speed is only remembered; onSkinChanged hands it to both animators once
    // one is worn.
    if (!skin) return;
    // A speed of 150 sets the parameter to 1.5. Ropes and arm get the same number, or they would
    // drift apart.
    _ropeAnimator->SetFloat(kSpeedParameter, speed / kNormalSpeed);
    skin->Anim->SetFloat(kSpeedParameter, speed / kNormalSpeed);
}

void Char::UpdateWhirlingSpeed() {
    // Stored even while the figure is held at 0, because OnUpdate compares against it and would
    // otherwise call this every frame.
    _followedFireRate = _dataShooter->GetFireRate();
    const float speed = _goldMode ? _dataGame->GoldMode.FireRate : _followedFireRate;
    // With a fire rate of 120 and a gold rate of 300 the speed is 120, or 300 in gold mode, but 0
    // in both cases while stopped or adding ropes.
    SetWhirlingSpeed(_isStopped || _isAddingRopes ? 0 : speed);
}

void Char::StopWhirling() {
    _isStopped = true;
    UpdateWhirlingSpeed();
}

void Char::RestoreWhirlingSpeed() {
    _isStopped = false;
    UpdateWhirlingSpeed();
}

void Char::SetShootType(EShootType newType, float duration) {
    _shootType = newType;
    // A type without an entry in Guns leaves the guns of the previous type active.
    if (const auto info = std::ranges::find(Guns, newType, &GunInfo::Type); info != Guns.end())
        _activeGuns = info->Guns;
    // Renewing drops the wait of an earlier timed type, so that the latest duration counts.
    if (duration > 0) returnToSingleShot(duration, _shootTypeTimer.Renew());
}

Task Char::returnToSingleShot(float delay, CancelToken token) {
    co_await RealDelay(delay, token);
    SetShootType(EShootType::SINGLE);
}

void Char::SetGoldMode(float duration) {
    if (_goldMode) return;
    _goldMode = true;
    OnEnableGoldMode();
    _ropes->SetGoldMode(true);
    UpdateWhirlingSpeed();
    // For kWholeLevel, which is -1, no timer starts and OnLevelCreated ends the mode. A duration
    // of 0 does start one, with no delay to wait for.
    if (duration > kWholeLevel) endGoldModeAfter(duration, _goldTimer.Renew());
}

Task Char::endGoldModeAfter(float delay, CancelToken token) {
    co_await RealDelay(delay, token);
    endGoldMode();
}

void Char::endGoldMode() {
    // The exchange makes a call without gold mode do nothing, which OnLevelCreated relies on, as
    // it calls this for every new level.
    if (!std::exchange(_goldMode, false)) return;
    // When the level ends before the time is up, a timer still running could cut short a later
    // gold mode that is meant to last the whole level.
    _goldTimer.Cancel();
    _ropes->SetGoldMode(false);
    UpdateWhirlingSpeed();
    OnDisableGoldMode();
}

Task Char::shootRopes(CancelToken token) {
    // By index: a merge or an add may change the stack between two shots.
    for (size_t i = 0; i < _ropes->GetRopes().size(); ++i) {
        const Ref<Whirlcord> rope = _ropes->GetRopes()[i];
        if (!rope) continue;
        // Each active gun fires once for each rope, so 3 ropes and 2 guns make 6 calls.
        for (const Ref<Gun>& gun : _activeGuns)
            gun->ShootBullet(rope->GetLevel(), rope->GetPrefabBullet(), rope->GoldMode());
        co_await RealDelay(_dataShooter->RopeShootInterval, token);
    }
    // Reached only when the sequence runs to its end, after the wait that follows the last rope; a
    // sequence that Shoot replaces midway plays no sound.
    if (IsMainChar()) GameSounds::FIRE_ROPE();
}

void Char::onRopeTimelineAnim(const std::string& id) {
    // Events that arrive while the figure is hidden neither fire nor count towards settling.
    if (!Object().IsActiveInHierarchy()) return;
    if (StringExtension::EqualsIgnoreCase(id, kShootEvent) && _gameManager->GetState() == GameState::Game &&
        _ropes->GetWhirling())
        Shoot();

    // Any event counts, not just tops. For shoot, top1, shoot, top2 the first two raise the
    // counter to 2, and top2 is the first top acted on. Shots are not held back by this.
    if (timeLimeCounter < kSettlingEvents) {
        ++timeLimeCounter;
    } else if (StringExtension::EqualsIgnoreCase(id, kFirstTopEvent)) {
        // Raised before onSwingTop, so that a waiting skin is put on, and the rope holder placed
        // for it, before ropes are added.
        EventRopeOnTop.Invoke();
        onSwingTop();
    } else if (StringExtension::EqualsIgnoreCase(id, kSecondTopEvent)) {
        onSwingTop();
    }
}

void Char::onSwingTop() {
    // The exchange stands last so that the flag is cleared only when ropes are about to be added;
    // a top outside the run leaves it set.
    if (_gameManager->GetState() == GameState::Game && IsMainChar() && std::exchange(_capacityChanged, false)) {
        _ropes->TryAddRopes();
    }
    if (_gameManager->GetState() == GameState::Start && _idleMoneyFx && CharType != ECharType::PREVIEW) {
        _idleMoneyFx->StartGroup(_ropes->GetRopes(), _ropes->GetAngleBetweetRopes());
    }
}

void Char::onRopesState(const RopesStateEvent& event) {
    const bool isInRun = _gameManager->GetState() == GameState::Game;
    if (event.State == ERopesState::ADD_STARTED && isInRun) {
        _isAddingRopes = true;
        UpdateWhirlingSpeed();
        _playerMove->SetEnabled(false);
        _cameraManager->ChangeCamTo(CameraID::NEWROPE, 0.4f, 0, Ease::OutExpo);
    } else if (event.State == ERopesState::ADD_COMPLETED && isInRun) {
        _cameraManager->ChangeCamTo(CameraIdDefault, 0.5f, 0.05f, Ease::OutSine);
    } else if (event.State == ERopesState::WHIRLING_STARTED) {
        // Not tied to the run: if the game state has changed since ADD_STARTED, the flag must
        // still clear, or the speed would stay at 0 until the next level.
        _isAddingRopes = false;
        UpdateWhirlingSpeed();
        // While StopWhirling holds the figure, the player stays disabled even after the ropes are
        // in.
        _playerMove->SetEnabled(!_isStopped);
    }
}

void Char::onNewCapacity(const CapacityEvent& event) {
    _ropes->AddCapacity(event.Amount, event.Level);
    // The capacity is booked at once in any state, but in a run the main character's ropes join at
    // the next top of the swing.
    if (_gameManager->GetState() == GameState::Start) _ropes->TryAddRopes();
    if (_gameManager->GetState() == GameState::Game) _capacityChanged = true;
}

void Char::onSkinChanged(const OnSkinChanged& changed) {
    // Not by the kind of character: the shop's preview wears the same kinds of skins.
    if (changed.Skin != currentSkin()) return;
    // A skin put on during a run was not there at OnGameStart, which sets this parameter at the
    // start.
    if (_gameManager->GetState() == GameState::Game) changed.Skin->Anim->SetFloat(KEY_ANIM_PARAM_IDLE, 1);
    SetWhirlingSpeed(_currWhirlingSpeed);
    placeRopeHolder(*changed.Skin);
}

void Char::placeRopeHolder(const CharSkin& skin) {
    const Ref<SceneObject> holder = _ropes->RopeContainer->Parent();
    // A skin that does not scale the holder resets it to position 0 and scale 1, or the placement
    // for the previous skin would remain.
    holder->SetLocalPosition(skin.ScaleRopeHolder ? skin.RopeTransformReference->LocalPosition() : Vec3(0));
    holder->SetLocalScale(skin.ScaleRopeHolder ? skin.RopeTransformReference->LocalScale() : Vec3(1));
}

Ref<CharSkin> Char::currentSkin() const {
    return _skinChanger ? _skinChanger->CurrSkin() : nullptr;
}

}  // namespace game
