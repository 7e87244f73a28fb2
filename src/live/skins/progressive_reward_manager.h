#pragma once

#include <functional>
#include <set>

#include "live/skins/progressive_reward_data.h"
#include "platform/service.h"

class ProgressiveRewardManager;
class SignalBus;

namespace Corvane {
class IAdvertisement;
class IPopup;
class SaveManager;
}  // namespace Corvane

struct ProgressiveRewardSelectedSignal {
    /// Null for the plain look.
    const ProgressiveReward* reward = nullptr;
};

struct ProgressiveRewardStateChangedSignal {
    Ref<ProgressiveRewardManager> manager;
};

/// Which skins are unlocked, claimed and worn. A getter gives null where there is no such skin.
class ProgressiveRewardManager : public Service {
public:
    static constexpr float kFullProgress = 100;

    void Construct(Ref<Corvane::IAdvertisement> advertisement, Ref<SignalBus> signalBus,
                   Ref<Corvane::SaveManager> saveManager, Ref<ProgressiveRewardData> data);

    void LoadData();
    void LoadReward();
    void LoadProgress();

    /// The progressive skin that is being filled.
    const ProgressiveReward* CurrentReward() const;
    /// The progressive skin that was unlocked last.
    const ProgressiveReward* GetOldReward() const;
    bool IsLastRewardShowed() const { return !CurrentReward(); }
    float GetProgress() const { return _progress; }
    float GetNextProgress() const { return _progress + _data->IncreaseValue; }
    /// One step. A skin that it fills is unlocked and due to be offered; any excess is dropped.
    void Process();
    void CheckUnlocked();
    void CheckProgress();
    void ProceedToNext();

    const ProgressiveReward* GetReward(ProgressiveRewardType type) const { return _data->Get(type); }
    bool IsUnlocked(ProgressiveRewardType type) const { return isOwned(type) || _unlockedRewards.contains(type); }
    bool IsClaimed(ProgressiveRewardType type) const { return isOwned(type) || _claimedRewards.contains(type); }
    bool IsEquipped(ProgressiveRewardType type) const { return type == equippedType(); }
    void Unlock(ProgressiveRewardType type);
    /// Claims a progressive skin with an ad. `onComplete` is not called for any other skin, nor after a failed ad.
    void Claim(ProgressiveRewardType type, std::function<void(bool)> onComplete = {});
    /// Grants the skin and puts it on.
    void Claimed(ProgressiveRewardType type);
    void Equip(ProgressiveRewardType type);
    /// For the shop's preview.
    void Select(ProgressiveRewardType type);
    const ProgressiveReward* GetEquipped() const { return GetReward(equippedType()); }
    const ProgressiveReward* GetSelected() const { return GetReward(_selected); }

    void SetOfferPopup(Ref<Corvane::IPopup> popup) { _offerPopup = popup; }
    /// Offers a newly unlocked skin, once. Without one `onHide` runs at once.
    void ShowOfferPopup(std::function<void()> onHide);

    /// The skin that waits at the finish; after all of them, still the last one.
    const ProgressiveReward* GetCurrFinishReward() const;
    void UnlockCurrFinishReward();
    void ClaimCurrFinishReward();
    /// The finish skin has been won and is yet to be claimed.
    bool IsFinishRewardUnlocked() const;

private:
    bool isOwned(ProgressiveRewardType type) const;
    ProgressiveRewardType equippedType() const;
    void setProgress(float progress);

    std::vector<const ProgressiveReward*> _progressiveRewards, _finishRewards;
    std::set<ProgressiveRewardType> _unlockedRewards, _claimedRewards;
    int _rewardIndex = 0;
    int _finishRewardIndex = 0;
    float _progress = 0;
    bool _hasOffer = false;
    ProgressiveRewardType _selected = ProgressiveRewardType::Skin1;

    Ref<Corvane::IPopup> _offerPopup;
    Ref<Corvane::IAdvertisement> _advertisement;
    Ref<SignalBus> _signalBus;
    Ref<Corvane::SaveManager> _saveManager;
    Ref<ProgressiveRewardData> _data;
};
