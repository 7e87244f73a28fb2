#pragma once

#include "platform/tween.h"
#include "runner/core/core_obj.h"

namespace quelbo::runner {

enum class AutoStartEnum { DISABLED, ON_ENABLE, ON_INIT, ON_STARTGAME, ON_TRIGGER_ENTER };
ENUM_NAMES(AutoStartEnum, DISABLED, ON_ENABLE, ON_INIT, ON_STARTGAME, ON_TRIGGER_ENTER)
enum class DirectionType { TO, FROM };
ENUM_NAMES(DirectionType, TO, FROM)
enum class SpaceType { WORLD, WORLD_DELTA, LOCAL, LOCAL_DELTA };
ENUM_NAMES(SpaceType, WORLD, WORLD_DELTA, LOCAL, LOCAL_DELTA)
/// TIMEDELTA is a steady change a second, without an end.
enum class EAnimType { TWEEN, TIMEDELTA };
ENUM_NAMES(EAnimType, TWEEN, TIMEDELTA)

/// One channel of a step: position, rotation or scale.
struct AnimVector {
    static void Describe(Fields<AnimVector>& fields);

    bool IsLocalSpace() const { return Space == SpaceType::LOCAL || Space == SpaceType::LOCAL_DELTA; }
    Vec3 Default() const { return IsLocalSpace() ? defaultLocal : defaultWorld; }
    /// `rest` with each enabled axis replaced by its value.
    Vec3 ValuesOver(Vec3 rest) const;
    /// Where a tween from `current` starts and ends.
    std::pair<Vec3, Vec3> Way(Vec3 current) const;

    bool Enabled = false;
    DirectionType Direction = DirectionType::TO;
    SpaceType Space = SpaceType::WORLD;
    bool EnableX = false, EnableY = false, EnableZ = false;
    float ValueX = 0, ValueY = 0, ValueZ = 0;
    Vec3 defaultWorld{0}, defaultLocal{0};
};

struct TweenAnim {
    static void Describe(Fields<TweenAnim>& fields);

    void CaptureDefaults();
    /// Puts the enabled channels of the target back to what was captured.
    void Reset();

    /// The animator's own object when empty.
    Ref<SceneObject> Target;
    EAnimType AnimType = EAnimType::TWEEN;
    float DelayStart = 0;
    float Time = 1;
    AnimVector Position, Rotation, Scale;
    ::Ease Ease = ::Ease::OutQuad;
    bool IsYoyo = false;
    /// -1 is endless.
    int Loop = 0;

    bool isStarted = false;
    int repeat = 0;
};

/// Plays a script of steps, one after the other, that content gives it.
class TweenAnimator : public CoreObj {
public:
    static void Describe(Fields<TweenAnimator>& fields);

    void OnCreate() override;
    void OnEnable() override;
    void OnGameStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnUpdate() override;

    virtual void Play(int index = 0);
    void Restart();
    /// Ends the tweens; a TIMEDELTA step goes on.
    void Stop();

    AutoStartEnum AutoStart = AutoStartEnum::DISABLED;
    std::vector<TweenAnim> Anims;
    /// Empty: any tag.
    std::vector<std::string> ColliderTags;
    /// How often the whole script plays; -1 is endless, and 0 is once.
    int Loop = 0;

private:
    bool startsBy(AutoStartEnum moment) const { return AutoStart == moment && _isCaptured; }
    void startTweens(int index);
    void onCycle(int index);
    void onScriptEnd();

    bool _isCaptured = false;
    int _current = -1;
    int _repeatCounter = 0;
};

}  // namespace quelbo::runner
