/*
 * Connects the shop popup with the menu around it: the button that opens it, two dots for a
 * waiting daily reward, and the hint for a locked skin. The dots ask the daily rewards manager
 * afresh at each check and keep no answer of their own. The hint follows the selection signal and
 * reads the selected skin from the skin manager.
 */
#include "live/shop/shop_panel.h"

#include "common/signals/level_signals.h"
#include "framework/levels/level_manager.h"
#include "framework/ui/tabs_ui.h"
#include "game/menu/preview_manager.h"
#include "live/shop/daily_rewards_manager.h"
#include "live/skins/progressive_reward_manager.h"
#include "platform/canvas.h"

void ShopSettings::Describe(Fields<ShopSettings>& fields) {
    fields.Add("_startLevel", &ShopSettings::_startLevel);
}

void ShopPanel::Describe(Fields<ShopPanel>& fields) {
    fields.Add("_buttonClose", &ShopPanel::_buttonClose).Add("previewManager", &ShopPanel::_previewManager);
}

void ShopPanel::OnInit() {
    _buttonClose->OnClick.Add(this, [this] { Hide(); });
}

void ShopPanel::OnEnable() {
    _previewManager->SetEnable();
}

void ShopPanel::OnDisable() {
    // The reference may be empty by the time the panel is disabled.
    if (_previewManager) _previewManager->SetDisable();
}

void ShopButton::Describe(Fields<ShopButton>& fields) {
    fields.Add("_button", &ShopButton::_button).Add("_panel", &ShopButton::_panel).Add("_dot", &ShopButton::_dot);
}

void ShopButton::Construct(Ref<SignalBus> signalBus, Ref<ShopSettings> settings,
                           Ref<Corvane::LevelManager> levelManager, Ref<DailyRewardsManager> dailyRewards) {
    _dailyRewards = dailyRewards;
    // Decided again at each created level: with a start level of 5 the button is off at endless
    // index 4 and on at 5. The handler's captures are what keeps settings and levelManager at
    // hand, as no member stores them.
    signalBus->Subscribe<OnLevelCreatedSignal>(this, [this, settings, levelManager] {
        Object().SetActive(levelManager->GetEndlessLevelIndex() >= settings->StartLevel());
    });
}

void ShopButton::OnCreate() {
    // The dot is checked again through the callback given to Show, since a reward may be claimed
    // while the panel is open.
    _button->OnClick.Add(this, [this] { _panel->Show([this] { CheckDot(); }); });
}

void ShopButton::CheckDot() {
    _dot->SetActive(_dailyRewards->IsRewardWaiting());
}

void ShopDot::Describe(Fields<ShopDot>& fields) {
    fields.Add("_tabs", &ShopDot::_tabs).Add("_dot", &ShopDot::_dot);
}

void ShopDot::Construct(Ref<SignalBus> signalBus, Ref<DailyRewardsManager> dailyRewards) {
    _dailyRewards = dailyRewards;
    signalBus->Subscribe<OnLevelCreatedSignal>(this, &ShopDot::CheckDot);
    // Nothing here watches the clock, so a tab change also serves to notice a reward that has come
    // due.
    _tabs->OnTabChange.Add(this, [this](int) { CheckDot(); });
    dailyRewards->OnClaimed.Add(this, &ShopDot::CheckDot);
}

void ShopDot::CheckDot() {
    _dot->SetActive(_dailyRewards->IsRewardWaiting());
}

void SkinDetailViewer::Describe(Fields<SkinDetailViewer>& fields) {
    fields.Add("Text", &SkinDetailViewer::Text);
}

void SkinDetailViewer::Construct(Ref<SignalBus> signalBus, Ref<ProgressiveRewardManager> manager) {
    _signalBus = signalBus;
    _manager = manager;
}

void SkinDetailViewer::OnCreate() {
    _signalBus->Subscribe<ProgressiveRewardSelectedSignal>(this, &SkinDetailViewer::showHint);
    Text->SetText("");
}

// An empty text means that no warning is on show, so there is nothing an unlock could have made
// stale.
void SkinDetailViewer::OnEnable() {
    // The skin may have been unlocked since the shop was last open.
    if (!Text->Text().empty()) showHint();
}

void SkinDetailViewer::showHint() {
    const ProgressiveReward* skin = _manager->GetSelected();
    // The null test must come first, as the type is read from the record.
    Text->SetText(skin && !_manager->IsUnlocked(skin->Type) ? skin->LockWarning : "");
}
