#pragma once

#include "runner/core/core_mono.h"

namespace game {

class Player;

/// Marks how far the best run got. A new best is saved when its run ends, and marked when the next one starts.
class HighScoreObject : public quelbo::runner::CoreMono {
public:
    static void Describe(Fields<HighScoreObject>& fields);
    void Construct(Ref<Player> player) { _player = player; }

    void OnGameStart() override;
    void OnGameOver() override;

    int Load() const;
    /// Saves the runner's z.
    void Save();

    std::string SaveId = "HighScoreObject";
    /// The height that the marker drops from when it has been passed.
    float AnimYOffset = 2;

private:
    Ref<Player> _player;
};

}  // namespace game
