#pragma once

#include "game/ropes/rope.h"
#include "platform/tween/handle.h"
#include "runner/core/core_mono.h"

namespace game {

class DataGame;
class RopeSkin;

/// One rope of a stack.
class Whirlcord : public quelbo::runner::CoreMono, public IRope {
public:
    static void Describe(Fields<Whirlcord>& fields);
    void Construct(Ref<DataGame> dataGame) { _dataGame = dataGame; }

    /// Capped at the top level.
    void SetLevel(int lvl) override;
    int GetLevel() const override { return _level; }
    /// The level that the rope has once the merges under way are done.
    int ComingLevel() const { return std::max(_level, _promisedLevel); }
    void PromiseLevel(int lvl) { _promisedLevel = lvl; }

    bool GoldMode() const { return _goldMode; }
    void SetGoldMode(bool isGold);
    Ref<SceneObject> GetPrefabBullet() const;
    bool GetShootable() const { return true; }

    /// Outside runner mode the ropes stand side by side, by order. Any blend duration above 0 slides the rope there.
    void SetOrder(int order, bool isRunnerMode, float blendShapeAnimDuration = 0);
    int GetOrder() const { return OrderInRopeList; }

    /// The rope's place in the fan: its turn about the stack's x axis.
    float FanAngle() const { return _fanAngle; }
    void SetFanAngle(float degrees);
    void TurnTo(float degrees, float seconds);

    void OnAddedToRopes(float delay);
    void LevelUp();
    void ResetRope() {}
    /// Only hides the rope: it does not go back to a pool.
    void DestroySelf();

    Ref<RopeSkin> Skin;
    int OrderInRopeList = 0;
    /// The inner holder that SetOrder moves.
    Ref<SceneObject> Container;

private:
    void updateLook();

    Ref<DataGame> _dataGame;
    int _level = -1;
    int _promisedLevel = -1;
    bool _goldMode = false;
    float _fanAngle = 0;
    Tween _turn;
};

}  // namespace game
