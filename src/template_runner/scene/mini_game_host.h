#pragma once

#include "platform/component.h"
#include "platform/task.h"

class Collectable;
class MiniGame;
class MiniGameGate;
class MoneyCollect;
class PlayerBase;
class SignalBus;

/// Runs the MiniGame beside it: gathers the collectables that lead up to it, hands the player over when it enters, and
/// spends what was gathered.
class MiniGameHost : public Component {
public:
    static void Describe(Fields<MiniGameHost>& fields);
    void Construct(Ref<SignalBus> signalBus);

private:
    void OnCreate() override;
    void gather(Collectable& collectable);
    Task play(Ref<PlayerBase> player);

    std::vector<Ref<Collectable>> _collectables;
    /// Filled with what was gathered.
    Ref<MiniGameGate> _gate;  // optional
    /// Pays once for each hit that was gathered, `_payInterval` seconds apart.
    Ref<MoneyCollect> _payer;  // optional
    float _payInterval = 0;
    /// For the static mode, which has no exit: after this long the player runs on from the end point.
    std::optional<float> _holdSeconds;

    Ref<MiniGame> _miniGame;
    int _collected = 0;
    int _gathered = 0;
    bool _isPlayed = false;
};
