#pragma once

#include <vector>

#include "runner/core/core_mono.h"

class Image;
class Label;

namespace Corvane {
class SaveManager;
}

namespace quelbo::runner {
class UIFxScore;
}

namespace game {

class DataGame;

/// Keeps what the ropes earn in the menu, until an ad empties it into the player's money. Every change is saved.
class Moneybox : public quelbo::runner::CoreMono {
public:
    static constexpr const char* KEY_MONEYBOX = "MoneyboxValue";

    static void Describe(Fields<Moneybox>& fields);
    void Construct(Ref<DataGame> dataGame, Ref<Corvane::SaveManager> saveManager);

    /// It stands on the track, so it makes way for the run.
    void OnGameStart() override;
    void OnLevelCreated() override;

    float Amount() const { return _amount; }
    /// Capped at the capacity.
    void SetAmount(float value);
    float RatioOfFull() const;

    /// After `delay` seconds of real time. Lost when the box is full or being emptied.
    Task AddMoney(float money, float delay);
    Task transferAllAmount();

    /// The part that pulses and shakes.
    Ref<SceneObject> Container;
    /// Shows each gain.
    Ref<quelbo::runner::UIFxScore> FxMoney;
    Ref<Image> ProgressBarFill;  // optional
    Ref<Label> Text;
    /// The stages of the fill: the first always shows, and the others join one by one.
    std::vector<Ref<SceneObject>> progressImageList;
    /// Of the "transfer" effect, for an empty and for a full box.
    Vec2 ParticleEmissionRates{0};
    float LeaveSeconds = 0;

private:
    void OnUpdate() override;

    float capacity() const;
    void pulse(float gain);
    void showAmount();

    Ref<DataGame> _dataGame;
    Ref<Corvane::SaveManager> _saveManager;
    float _amount = 0;
    bool _isTransferring = false;
};

}  // namespace game
