#pragma once

#include "runner/core/core_mono.h"

namespace game {
struct ILevelSaveData;
}

namespace quelbo::runner {

/// A stretch of a level with states of its own. It begins in START with two colliders, in INIT with more, and is
/// never enabled with fewer.
class CoreSubLevel : public CoreMono {
public:
    enum class EState { INIT, START, END };

    static void Describe(Fields<CoreSubLevel>& fields);

    void OnCreate() override;
    virtual void LoadFromLevelSave(const game::ILevelSaveData&) {}

    bool Enable() const { return _currStateIndex != kNoState; }
    EState GetState() const { return static_cast<EState>(_currStateIndex); }
    void IncreaseStateIndex();

    int Index = 0;
    int Id = 0;
    std::vector<Ref<Collider>> Colliders;

private:
    static constexpr int kNoState = -1;

    int _currStateIndex = kNoState;
};

}  // namespace quelbo::runner
