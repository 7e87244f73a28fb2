#pragma once

#include "template_runner/player/player_base.h"

class PlayerAnimation;

namespace Corvane {

/// A template player whose figure shows its state.
class Player : public PlayerBase {
public:
    void OnGameCompleted();
    void OnGameFailed();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    void onMove();
    void onMini();
    void spin();

    Ref<PlayerAnimation> _playerAnimation;
    Tween _spin;
};

}  // namespace Corvane
