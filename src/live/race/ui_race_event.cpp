/*
 * Presents the race as a popup with one sub-panel open at a time. ShowPanel asks the manager to
 * advance the round, and the result picks the invitation, the standings, or a good or bad ending.
 * The buttons pass joining and claiming on to the manager. Countdown signals go to the label of
 * the open panel and are ignored while currSub is null, which is why hiding clears it.
 */
#include "live/race/ui_race_event.h"

#include "common/utilities/countdown_text.h"
#include "framework/sound/game_sounds.h"
#include "live/level_end/reward_money_animation.h"
#include "live/race/race_event_manager.h"
#include "live/race/ui_toplist_element.h"
#include "platform/canvas.h"
#include "platform/logging.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"

namespace race {
namespace {

// Row 0 gets no delay, row 3 gets 0.3 seconds.
constexpr float kSecondsBetweenRows = 0.1f;
constexpr float kSecondsAfterClaim = 1;

}  // namespace

void UISubPanel::Describe(Fields<UISubPanel>& fields) {
    fields.Add("Id", &UISubPanel::Id);
}

void UIRaceEvent::Describe(Fields<UIRaceEvent>& fields) {
    fields.Add("_subPanels", &UIRaceEvent::_subPanels)
        .Add("_buttonClose", &UIRaceEvent::_buttonClose)
        .Add("_toplistItems", &UIRaceEvent::_toplistItems)
        .Add("_textRemainTime", &UIRaceEvent::_textRemainTime)
        .Add("_buttonJoin", &UIRaceEvent::_buttonJoin)
        .Add("_buttonNoThanks", &UIRaceEvent::_buttonNoThanks)
        .Add("_imageJoinReward", &UIRaceEvent::_imageJoinReward)
        .Add("_textJoinReward", &UIRaceEvent::_textJoinReward)
        .Add("_textJoinRemainTime", &UIRaceEvent::_textJoinRemainTime)
        .Add("_buttonSuccClaim", &UIRaceEvent::_buttonSuccClaim)
        .Add("_imageSuccReward", &UIRaceEvent::_imageSuccReward)
        .Add("_textSuccReward", &UIRaceEvent::_textSuccReward)
        .Add("_textSuccPlayerOrder", &UIRaceEvent::_textSuccPlayerOrder)
        .Add("_vfxCollect", &UIRaceEvent::_vfxCollect)
        .Add("_vfxTargetMoney", &UIRaceEvent::_vfxTargetMoney)
        .Add("_vfxTargetSkipIts", &UIRaceEvent::_vfxTargetSkipIts)
        .Add("_vfxPrefabMoney", &UIRaceEvent::_vfxPrefabMoney)
        .Add("_vfxPrefabSkipIts", &UIRaceEvent::_vfxPrefabSkipIts)
        .Add("_buttonFailContinue", &UIRaceEvent::_buttonFailContinue)
        .Add("_textFailPlayerOrder", &UIRaceEvent::_textFailPlayerOrder);
}

// The sub-panels are hidden at once, so none shows before OpenSub picks it, and early countdown
// updates find no panel to write to.
void UIRaceEvent::Construct(Ref<SignalBus> signal, Ref<RaceEventManager> manager, Ref<DataRaceEvent> data) {
    _manager = manager;
    _data = data;
    signal->Subscribe<EventCountdownUpdate>(
        this, [this](const EventCountdownUpdate& update) { showCountDown(update.timeSpan); });
    hideAllSubs();
}

void UIRaceEvent::OnInit() {
    _buttonClose->OnClick.Add(this, [this] { Hide(); });
    // Declining is not recorded, so the invitation comes back the next time a running round is
    // shown.
    _buttonNoThanks->OnClick.Add(this, [this] { Hide(); });
    _buttonJoin->OnClick.Add(this, &UIRaceEvent::onJoinClicked);
    _buttonSuccClaim->OnClick.Add(this, &UIRaceEvent::onClaimClicked);
    _buttonFailContinue->OnClick.Add(this, &UIRaceEvent::onFailContinueClicked);
    // Must be read before the first countdown is written, since that overwrites the label and its
    // placeholder.
    defaultTextRemainText = _textRemainTime->Text();
}

bool UIRaceEvent::IsReady() const {
    // Only reads the saved threshold; asking does not start a round.
    return _manager->IsRoundReadyToStart();
}

// The round is advanced even when nothing is shown in the end. A running round stays quiet unless
// the player pressed the button or a reminder is due, while a completed one is always shown.
void UIRaceEvent::ShowPanel(bool fromClickButton, std::function<void()> onHide) {
    using enum RaceEventManager::ESessionResult;
    const auto result = _manager->TryStart();
    if (result == NOT_STARTED || (result == STARTED && !fromClickButton && !isReminderDue())) return;

    // Comes after TryStart, which settles both the round and the player's place that these texts
    // are read from.
    fillRewardIconsAndTexts();
    hideAllSubs();
    Show(std::move(onHide));
    if (result == STARTED) {
        OpenSub(_manager->GetPlayerIsJoinToCurrentRound() ? ESubPanelId::TOPLIST : ESubPanelId::JOIN);
    } else if (_manager->IsPlayerOnPodium()) {
        logging::Verbose("Event BASARILI tamamlanmis..");
        OpenSub(ESubPanelId::END_SUCC);
    } else {
        logging::Verbose("Event BASARISIZ tamamlanmis..");
        OpenSub(ESubPanelId::END_FAIL);
    }
}

// With a frequency of 2, a reminder is due at 0, 2 and 4 completed levels. Zero is handled apart
// because it cannot be a divisor.
bool UIRaceEvent::isReminderDue() const {
    const int completed = _manager->GetCompletedLevelCount();
    return _data->ShowPopupFrequency == 0 ? completed == 0 : completed % _data->ShowPopupFrequency == 0;
}

void UIRaceEvent::hideAllSubs() {
    for (const Ref<UISubPanel>& sub : _subPanels) sub->HideWithoutAnim();
    currSub = nullptr;
}

// The previous panel is hidden even if no panel has the requested id. In that case currSub stays
// null and the rest is skipped.
void UIRaceEvent::OpenSub(ESubPanelId id) {
    if (currSub) currSub->Hide();
    const auto found = std::ranges::find(_subPanels, id, [](const Ref<UISubPanel>& sub) { return sub->Id; });
    currSub = found != _subPanels.end() ? *found : nullptr;
    if (!currSub) return;
    currSub->Show();
    // A round's result shows only once, so the one way past a prize is to claim it.
    _buttonClose->Object().SetActive(id != ESubPanelId::END_SUCC || !_manager->GetPlayerRewardResult());
    // Fills in the time right away, as the next signal can be up to a second off. currSub must be
    // set by now, since it decides which label is written.
    showCountDown(_manager->TimeLeft());
    OnSubOpened(id);
}

// The standings are the one panel filled on opening; the texts of the others are set in ShowPanel
// beforehand.
void UIRaceEvent::OnSubOpened(ESubPanelId id) {
    if (id == ESubPanelId::TOPLIST) showToplist();
}

// Both pictures use the sprite for place 0, whatever place was won. Without a prize the success
// picture and amount stay as they were. Ranks are shown from 1, so place 2 reads 3.
void UIRaceEvent::fillRewardIconsAndTexts() {
    const auto show = [](const DataRaceEvent::RewardInfo& reward, Image& image, Label& amount) {
        image.Picture = reward.Resource->SpriteFor(0);
        amount.SetText(fmt::format("x{}", reward.Value));
    };
    show(_manager->GetFirstReward(), *_imageJoinReward, *_textJoinReward);
    if (const auto* won = _manager->GetPlayerRewardResult()) show(*won, *_imageSuccReward, *_textSuccReward);
    _textSuccPlayerOrder->SetText(std::to_string(_manager->PlayerRank()));
    _textFailPlayerOrder->SetText(std::to_string(_manager->PlayerRank()));
}

void UIRaceEvent::showToplist() {
    const std::vector<DataRaceEvent::RewardInfo>& rewards = _manager->GetRoundRewards();
    for (int i = 0; i < std::ssize(_toplistItems); ++i) {
        UIToplistElement& row = *_toplistItems[i];
        const DataToplist::OrderInfo* place = _manager->GetOrder(i);
        // Rows beyond the standings are switched off: with five rows and three places, the last
        // two disappear.
        row.Object().SetActive(place != nullptr);
        if (!place) continue;
        row.ShowLevel(place->LevelCount, _data->LevelCountOnPerRound + 1, i * kSecondsBetweenRows);
        const DataRaceEvent::UserInfo* user = _data->GetUser(place->userId);
        // An id that matches no user gives null, and the row is then shown as a rival's.
        row.ShowUserDetail(user && user->IsPlayer);
        // The reward list may be shorter than the standings, so places past its end show no
        // reward.
        if (i < std::ssize(rewards)) {
            row.ShowReward(rewards[i].Resource->SpriteFor(i), rewards[i].Value);
        } else {
            row.HideReward();
        }
    }
}

// Works on a copy of the template, so each update finds the placeholder again. The invitation has
// its own label but uses the same template; a template without the placeholder is shown unchanged.
void UIRaceEvent::showCountDown(TimeSpan remaining) {
    if (!currSub) return;
    std::string text = defaultTextRemainText;
    if (const size_t at = text.find(DataRaceEvent::TextKey_RemainTime); at != std::string::npos) {
        text.replace(at, DataRaceEvent::TextKey_RemainTime.size(), CountdownText(remaining));
    }
    (currSub->Id == ESubPanelId::JOIN ? _textJoinRemainTime : _textRemainTime)->SetText(text);
}

void UIRaceEvent::onJoinClicked() {
    game::GameSounds::BUTTON_CLICK_DEFAULT();
    // Recorded before the standings open, so the next ShowPanel goes straight to them instead of
    // inviting again.
    _manager->SetPlayerJoinToRound();
    OpenSub(ESubPanelId::TOPLIST);
}

void UIRaceEvent::onClaimClicked() {
    game::GameSounds::BUTTON_CLICK_DEFAULT();
    // The popup stays open for a moment after a claim. A second click in that time gets false
    // here, so it neither pays nor restarts the animation.
    if (!_manager->TakeRoundReward()) return;
    if (_vfxCollect) {
        // The prize can still be read after it was taken, because the player's place stays in
        // memory. Any type other than SkipIts uses the money prefab and target.
        const bool isSkipIts = _manager->GetPlayerRewardResult()->Resource->Type == RewardType::SkipIts;
        _vfxCollect->Aim(isSkipIts ? _vfxPrefabSkipIts : _vfxPrefabMoney,
                         isSkipIts ? _vfxTargetSkipIts : _vfxTargetMoney);
        _vfxCollect->PlayAnimation();
    }
    Hide(kSecondsAfterClaim);
}

// Nothing is left to settle here, as TryStart has already ended and saved the round.
void UIRaceEvent::onFailContinueClicked() {
    game::GameSounds::BUTTON_CLICK_DEFAULT();
    Hide();
}

}  // namespace race
