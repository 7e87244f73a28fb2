#pragma once

#include "platform/component.h"
#include "platform/tween.h"

class Label;
class ParticleSystem;
class SignalBus;

namespace Corvane {
class EvolveManager;
class SaveManager;
struct EvolveValue;
}  // namespace Corvane

/// What a stage adds to the shooter, the first time it is reached.
struct EvolveItemValue {
    static void Describe(Fields<EvolveItemValue>& fields);

    float Speed = 0;
    float Power = 0;
    float Range = 0;
    bool IsAdded = false;
};

/// On the figure of one evolve stage.
class EvolveItem : public Component {
public:
    static void Describe(Fields<EvolveItem>& fields);

    ::EvolveItemValue& EvolveItemValue() { return _evolveItemValue; }

private:
    ::EvolveItemValue _evolveItemValue;
};

/// Shows the template player's evolve stage and hands its bonuses to the shooter.
class Evolver : public Component {
public:
    static void Describe(Fields<Evolver>& fields);
    void Construct(Ref<Corvane::EvolveManager> evolveManager, Ref<Corvane::SaveManager> saveManager,
                   Ref<SignalBus> signalBus);

    int ActiveEvolveItemIndex() const { return _activeEvolveItemIndex; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    void onEvolved(const Corvane::EvolveValue& step, bool isSave);
    void onDowngraded(const Corvane::EvolveValue& step, bool isSave);
    void changeStage(int by, bool isSave);
    void showStage();
    void hideItems();
    void addBonuses();
    void playText();

    std::vector<Ref<EvolveItem>> _evolveItems;
    Ref<ParticleSystem> _evolvedParticle;
    Ref<Label> _evolveTMPText;

    Ref<Corvane::EvolveManager> _evolveManager;
    Ref<Corvane::SaveManager> _saveManager;
    Ref<SignalBus> _signalBus;
    /// The model catches up with its saved experience before the first frame, which is no new stage.
    bool _isLoaded = false;
    int _activeEvolveItemIndex = 0;
    Tween _textTween;
};

/// Shows the evolve bar from a level's creation to its end.
class EvolveBarListener : public Component {
public:
    static void Describe(Fields<EvolveBarListener>& fields);
    void Construct(Ref<SignalBus> signalBus);

private:
    Ref<SceneObject> _evolveBar;
};
