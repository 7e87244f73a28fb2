/*
 * Tracks two series of skins, one unlocked by filling a progress value and one won at the finish.
 * Process adds a step; when the value is full it unlocks the current skin, marks an offer and
 * moves the index on, and ShowOfferPopup later consumes that mark. A progressive skin is claimed
 * through a rewarded ad, a finish skin directly, and both ways end in Claimed, which records,
 * equips and selects the skin. Indices, progress and the sets of skins are saved as they change.
 */
#include "live/skins/progressive_reward_manager.h"

#include "framework/facades/advertisement.h"
#include "framework/save/save_manager.h"
#include "framework/ui/popup.h"
#include "platform/logging.h"
#include "platform/signal_bus.h"

using Corvane::RewardedState;

namespace {

// Progress is stored under these names, so a renamed key would no longer find what was saved
// before.
constexpr const char* kIndexKey = "ProgressiveRewardIndex";
constexpr const char* kProgressKey = "ProgressiveRewardAmount";
constexpr const char* kFinishIndexKey = "FinishProgressiveRewardIndex";
constexpr const char* kUnlockedKey = "UnlockedProgressiveRewards";
constexpr const char* kClaimedKey = "ClaimedProgressiveReward";
constexpr const char* kEquippedKey = "EquippedProgressiveReward";

// Clamps the index into the list: with 6 skins, -1 gives the first and 6 gives the last. Null only
// for an empty list, which has no index to clamp to.
const ProgressiveReward* nearest(const std::vector<const ProgressiveReward*>& rewards, int index) {
    return rewards.empty() ? nullptr : rewards[std::clamp<int>(index, 0, rewards.size() - 1)];
}

}  // namespace

void ProgressiveRewardManager::Construct(Ref<Corvane::IAdvertisement> advertisement, Ref<SignalBus> signalBus,
                                         Ref<Corvane::SaveManager> saveManager, Ref<ProgressiveRewardData> data) {
    _advertisement = advertisement;
    _signalBus = signalBus;
    _saveManager = saveManager;
    _data = data;
    // The saved indices count positions in these two lists, so reordering skins in the data
    // changes which skin a saved index means.
    _progressiveRewards = data->GetProgressRewards(ProgressiveRewardCategory::PROGRESSIVE);
    _finishRewards = data->GetProgressRewards(ProgressiveRewardCategory::FINISH);
    LoadData();
}

void ProgressiveRewardManager::LoadData() {
    LoadReward();
    if (!IsLastRewardShowed()) LoadProgress();
    _unlockedRewards = _saveManager->Load(kUnlockedKey, _unlockedRewards);
    _claimedRewards = _saveManager->Load(kClaimedKey, _claimedRewards);
}

void ProgressiveRewardManager::LoadReward() {
    _rewardIndex = _saveManager->LoadWithin(kIndexKey, _rewardIndex);
    _finishRewardIndex = _saveManager->LoadWithin(kFinishIndexKey, _finishRewardIndex);
}

void ProgressiveRewardManager::LoadProgress() {
    _progress = _saveManager->LoadWithin(kProgressKey, _progress);
}

const ProgressiveReward* ProgressiveRewardManager::CurrentReward() const {
    // An index equal to the size means that the series is finished and no skin is current.
    return _rewardIndex < std::ssize(_progressiveRewards) ? _progressiveRewards[_rewardIndex] : nullptr;
}

const ProgressiveReward* ProgressiveRewardManager::GetOldReward() const {
    // By the time of an offer the index is already on the next skin: after the first unlock it is
    // 1, and this returns entry 0.
    return nearest(_progressiveRewards, _rewardIndex - 1);
}

void ProgressiveRewardManager::Process() {
    if (IsLastRewardShowed()) return;
    setProgress(GetNextProgress());
    // Must precede CheckProgress, which moves the index on and clears the progress, so that
    // CurrentReward() would be the next skin.
    CheckUnlocked();
    CheckProgress();
}

void ProgressiveRewardManager::CheckUnlocked() {
    // Relies on a current skin, which is read without a null test; Process gets here only while
    // IsLastRewardShowed() is false.
    if (_progress >= kFullProgress) Unlock(CurrentReward()->Type);
}

void ProgressiveRewardManager::CheckProgress() {
    if (_progress < kFullProgress) return;
    _hasOffer = true;
    ProceedToNext();
}

void ProgressiveRewardManager::ProceedToNext() {
    _saveManager->Save(kIndexKey, ++_rewardIndex);
    // The next skin starts from zero, so any surplus above the full value is dropped.
    setProgress(0);
}

void ProgressiveRewardManager::setProgress(float progress) {
    _progress = progress;
    _saveManager->Save(kProgressKey, progress);
}

void ProgressiveRewardManager::Unlock(ProgressiveRewardType type) {
    _unlockedRewards.insert(type);
    _saveManager->Save(kUnlockedKey, _unlockedRewards);
}

// For a type without a record or of another category this returns without calling onComplete. A
// failed ad does not call it either, but hides the offer popup if that is shown.
void ProgressiveRewardManager::Claim(ProgressiveRewardType type, std::function<void(bool)> onComplete) {
    const ProgressiveReward* reward = GetReward(type);
    if (!reward || reward->Category != ProgressiveRewardCategory::PROGRESSIVE) return;
    // The result may arrive later, so the handler carries its own Ref and tests it before touching
    // the manager.
    const auto onResult = [self = Ref(this), type, onComplete](RewardedState state) {
        if (!self) return;
        if (state == RewardedState::OnFail) {
            if (self->_offerPopup && self->_offerPopup->IsShown()) self->_offerPopup->Hide();
            return;
        }
        if (state == RewardedState::OnSuccess) self->Claimed(type);
        if (onComplete) onComplete(state == RewardedState::OnSuccess);
    };
    // With no ad ready the same handler runs at once: nothing is claimed and onComplete receives
    // false.
    if (!_advertisement->IsRewardedReady()) return onResult(RewardedState::None);
    _advertisement->ShowRewarded(onResult, "progressive_reward_claim", EnumName(type));
}

void ProgressiveRewardManager::Claimed(ProgressiveRewardType type) {
    // The claim is recorded before Equip fires its signals, so listeners already find the skin
    // claimed.
    _claimedRewards.insert(type);
    _saveManager->Save(kClaimedKey, _claimedRewards);
    Equip(type);
}

void ProgressiveRewardManager::Equip(ProgressiveRewardType type) {
    // Saved before the signal, because equippedType reads the save and a listener may ask for it.
    _saveManager->Save(kEquippedKey, type);
    _signalBus->Fire(ProgressiveRewardStateChangedSignal{this});
    Select(type);
}

void ProgressiveRewardManager::Select(ProgressiveRewardType type) {
    // Set before the signal, as SkinDetailViewer answers it by asking the manager for the selected
    // skin.
    _selected = type;
    _signalBus->Fire(ProgressiveRewardSelectedSignal{GetReward(type)});
}

// Clearing the mark here makes an offer appear at most once per unlock. onHide is either handed to
// the popup or called at once, so the caller can continue from it in both cases.
void ProgressiveRewardManager::ShowOfferPopup(std::function<void()> onHide) {
    // The skin may have been claimed in the shop since it was unlocked.
    if (std::exchange(_hasOffer, false) && !IsClaimed(GetOldReward()->Type)) {
        _offerPopup->Show(std::move(onHide));
    } else if (onHide) {
        onHide();
    }
}

const ProgressiveReward* ProgressiveRewardManager::GetCurrFinishReward() const {
    return nearest(_finishRewards, _finishRewardIndex);
}

void ProgressiveRewardManager::UnlockCurrFinishReward() {
    const ProgressiveReward* reward = GetCurrFinishReward();
    if (!reward) return;
    Unlock(reward->Type);
    logging::Info("unlock finish reward {}", EnumName(reward->Type));
}

void ProgressiveRewardManager::ClaimCurrFinishReward() {
    const ProgressiveReward* reward = GetCurrFinishReward();
    if (!reward) return;
    Claimed(reward->Type);
    // Moves on only after the claim, which needs the old skin. The index stops at the last one:
    // with 6 skins, 4 becomes 5 and 5 stays 5.
    _finishRewardIndex = std::min<int>(_finishRewardIndex + 1, _finishRewards.size() - 1);
    _saveManager->Save(kFinishIndexKey, _finishRewardIndex);
    logging::Info("nextRewardIndex {}", _finishRewardIndex);
}

bool ProgressiveRewardManager::IsFinishRewardUnlocked() const {
    const ProgressiveReward* reward = GetCurrFinishReward();
    // The last finish skin stays current after its claim, so the claimed test is what turns this
    // false at the end of the series.
    return reward && IsUnlocked(reward->Type) && !IsClaimed(reward->Type);
}

bool ProgressiveRewardManager::isOwned(ProgressiveRewardType type) const {
    const ProgressiveReward* reward = GetReward(type);
    return reward && reward->Category == ProgressiveRewardCategory::OWNED;
}

ProgressiveRewardType ProgressiveRewardManager::equippedType() const {
    // Read from the save at each call; None stands for nothing equipped yet.
    return _saveManager->Load(kEquippedKey, ProgressiveRewardType::None);
}
