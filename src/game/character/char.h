#pragma once

#include <string>
#include <vector>

#include "common/signals/rope_signals.h"
#include "game/data/camera_id.h"
#include "game/data/data_skin.h"
#include "game/data/shoot_type.h"
#include "platform/content.h"
#include "platform/event.h"
#include "platform/task.h"
#include "runner/core/core_obj.h"

class Animator;
class PlayerMove;
struct OnSkinChanged;

namespace quelbo::runner {
class CameraManager;
}

namespace game {

class CharSkin;
class DataGame;
class DataShooter;
class Gun;
class IdleMoneyFx;
class Ropes;
class SkinChanger;
class TimelineEventDispatcher;

/// The guns that a character fires with for one shot type.
struct GunInfo {
    static void Describe(Fields<GunInfo>& fields);

    EShootType Type = EShootType::SINGLE;
    std::vector<Ref<Gun>> Guns;
};

/// A figure that swings a stack of ropes. The swing animation paces it: every rope fires at "shoot", and waiting ropes
/// and skins join at the two tops of the swing.
class Char : public quelbo::runner::CoreObj, public ChecksItsTree {
public:
    static constexpr const char* KEY_ANIM_PARAM_IDLE = "Idle";
    /// As the duration of a gold mode: until the next level is created.
    static constexpr float kWholeLevel = -1;

    static void Describe(Fields<Char>& fields);
    /// The swing's animator must raise every event that paces the character.
    void CheckTree(const ContentOf& contentOf) const override;
    void Construct(Ref<DataShooter> dataShooter, Ref<DataGame> dataGame, Optional<IdleMoneyFx> idleMoneyFx,
                   Ref<quelbo::runner::CameraManager> cameraManager, Ref<PlayerMove> playerMove);

    void OnLevelCreated() override;
    void OnGameStart() override;

    Ref<game::Ropes> Ropes() const { return _ropes; }
    bool IsMainChar() const { return CharType == ECharType::PLAYER; }

    /// In units of the fire-rate stat: 100 plays the swing as it was animated.
    float GetWhirlingSpeed() const { return _currWhirlingSpeed; }
    void SetWhirlingSpeed(float speed);
    /// Takes the speed that is due: none while stopped or adding ropes, else gold mode's, else the fire rate.
    void UpdateWhirlingSpeed();
    /// Holds the swing, whatever happens to the fire rate, until RestoreWhirlingSpeed or the next level.
    void StopWhirling();
    void RestoreWhirlingSpeed();

    EShootType GetShootType() const { return _shootType; }
    /// With a duration above 0 the single shot returns after that many seconds.
    void SetShootType(EShootType newType, float duration = 0);
    /// What each level starts with.
    void SetDefaultShootType(EShootType type) { _defaultShootType = type; }

    bool GetGoldMode() const { return _goldMode; }
    /// Does nothing while gold mode is on.
    void SetGoldMode(float duration);

    /// Fires the ropes one after another, in place of a sequence that is still running.
    void Shoot() { shootRopes(_shots.Renew()); }

    std::vector<GunInfo> Guns;
    Ref<TimelineEventDispatcher> TimelineDispatcher;
    ECharType CharType = ECharType::PLAYER;
    bool IsCalendarLevel = false;
    /// The pose that the camera returns to after ropes were added.
    std::string CameraIdDefault = CameraID::IDLE;
    /// Raised at the first top of each swing.
    Event<> EventRopeOnTop;

protected:
    virtual void onSkinChanged(const OnSkinChanged& changed);
    virtual void OnEnableGoldMode() {}
    virtual void OnDisableGoldMode() {}
    /// Empty while no skin is worn.
    Ref<CharSkin> currentSkin() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void onRopeTimelineAnim(const std::string& id);
    void onSwingTop();
    void onRopesState(const RopesStateEvent& event);
    void onNewCapacity(const CapacityEvent& event);

    Task shootRopes(CancelToken token);
    Task returnToSingleShot(float delay, CancelToken token);
    Task endGoldModeAfter(float delay, CancelToken token);
    void endGoldMode();
    void placeRopeHolder(const CharSkin& skin);

    Ref<game::Ropes> _ropes;
    Ref<Animator> _ropeAnimator;
    Ref<SkinChanger> _skinChanger;

    Ref<DataShooter> _dataShooter;
    Ref<DataGame> _dataGame;
    Ref<IdleMoneyFx> _idleMoneyFx;
    Ref<quelbo::runner::CameraManager> _cameraManager;
    Ref<PlayerMove> _playerMove;

    float _currWhirlingSpeed = 0;
    /// The fire rate when the speed was last updated.
    float _followedFireRate = 0;
    bool _isStopped = false;
    bool _isAddingRopes = false;
    bool _goldMode = false;
    /// Ropes wait for the next top.
    bool _capacityChanged = false;
    int timeLimeCounter = 0;

    EShootType _shootType = EShootType::SINGLE;
    EShootType _defaultShootType = EShootType::SINGLE;
    std::vector<Ref<Gun>> _activeGuns;

    CancelSource _shots;
    CancelSource _shootTypeTimer;
    CancelSource _goldTimer;
};

}  // namespace game
