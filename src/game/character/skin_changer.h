#pragma once

#include "game/data/data_skin.h"
#include "runner/core/core_mono.h"

class PetManager;
class ProgressiveRewardManager;

namespace game {

class Char;
class CharSkin;

/// Puts the chosen skin on a character. A change waits for the top of the swing, so that the new arm keeps time.
class SkinChanger : public quelbo::runner::CoreMono {
public:
    static void Describe(Fields<SkinChanger>& fields);
    void Construct(Ref<ProgressiveRewardManager> rewardManager, Ref<PetManager> petManager);

    void SetCurrent(ESkinType type);
    /// Puts the waiting skin on now. One that `Data` does not list goes on waiting.
    void ApplyNewSkinIndex();

    /// Empty until the first frame.
    Ref<CharSkin> CurrSkin() const { return _currSkin; }
    void SetCurrSkin(Ref<CharSkin> skin);

    Ref<DataSkin> Data;
    Ref<SceneObject> SkinContainer;
    /// For the shop's preview: wear what is selected there, not what is equipped.
    bool ShowSelected = false;

protected:
    virtual void updateSelectedSkin();

private:
    void OnFirstFrame() override;
    void onRopeAnimFirstFrame();

    Ref<Char> _char;
    Ref<ProgressiveRewardManager> _rewardManager;
    Ref<PetManager> _petManager;
    Ref<CharSkin> _currSkin;
    ESkinType _newSkinType = ESkinType::NONE;
    bool _skinChanged = false;
};

}  // namespace game
