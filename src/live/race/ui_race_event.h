#pragma once

#include "framework/ui/popup.h"
#include "platform/date_time.h"
#include "platform/enum_names.h"

class Button;
class Image;
class Label;
class Rect;
class RewardMoneyAnimation;
class SignalBus;

namespace race {

class DataRaceEvent;
class RaceEventManager;
class UIToplistElement;

enum class ESubPanelId { JOIN, TOPLIST, END_SUCC, END_FAIL };
ENUM_NAMES(ESubPanelId, JOIN, TOPLIST, END_SUCC, END_FAIL)

class UISubPanel : public Corvane::IPopup {
public:
    static void Describe(Fields<UISubPanel>& fields);

    ESubPanelId Id = ESubPanelId::JOIN;
};

class UIRaceEventJoin : public Corvane::IPopup {};

/// The race popup: the invitation, the standings, and the two outcomes of a round.
class UIRaceEvent : public Corvane::IPopup {
public:
    static void Describe(Fields<UIRaceEvent>& fields);
    void Construct(Ref<SignalBus> signal, Ref<RaceEventManager> manager, Ref<DataRaceEvent> data);

    bool IsReady() const;
    /// Moves the round on and shows it, if there is something to tell. If not, `onHide` is never called.
    void ShowPanel(bool fromClickButton, std::function<void()> onHide = {});
    void OpenSub(ESubPanelId id);
    void OnSubOpened(ESubPanelId id);

private:
    void OnInit() override;
    void OnHide() override { currSub = nullptr; }

    bool isReminderDue() const;
    void hideAllSubs();
    void fillRewardIconsAndTexts();
    void showToplist();
    void showCountDown(TimeSpan remaining);
    void onJoinClicked();
    void onClaimClicked();
    void onFailContinueClicked();

    std::vector<Ref<UISubPanel>> _subPanels;
    Ref<Button> _buttonClose;

    std::vector<Ref<UIToplistElement>> _toplistItems;
    Ref<Label> _textRemainTime;

    Ref<Button> _buttonJoin, _buttonNoThanks;
    Ref<Image> _imageJoinReward;
    Ref<Label> _textJoinReward, _textJoinRemainTime;

    Ref<Button> _buttonSuccClaim;
    Ref<Image> _imageSuccReward;
    Ref<Label> _textSuccReward, _textSuccPlayerOrder;
    Ref<RewardMoneyAnimation> _vfxCollect;  // optional
    Ref<Rect> _vfxTargetMoney, _vfxTargetSkipIts;
    Ref<SceneObject> _vfxPrefabMoney, _vfxPrefabSkipIts;

    Ref<Button> _buttonFailContinue;
    Ref<Label> _textFailPlayerOrder;

    Ref<UISubPanel> currSub;
    /// With the placeholder for the time still in it.
    std::string defaultTextRemainText;
    Ref<RaceEventManager> _manager;
    Ref<DataRaceEvent> _data;
};

}  // namespace race
