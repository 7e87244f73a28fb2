/*
 * Runs a bar of tabs in which selecting one shows its contents, raises its button and lowers the
 * previous one. OnFirstFrame wires the buttons and brings all tabs to a known state; after that a
 * click goes through OnTabButtonClicked to SelectTab. Both rely on setSelected, which switches a
 * tab's contents and its button together. Tabs are known by their position in _tabButtons.
 */
#include "framework/ui/tabs_ui.h"

#include <algorithm>

#include "framework/sound/game_sounds.h"
#include "platform/canvas_tweens.h"
#include "platform/logging.h"

void TabButtonUI::Describe(Fields<TabButtonUI>& fields) {
    fields.Add("uiButton", &TabButtonUI::uiButton)
        .Add("ButtonActiveSprite", &TabButtonUI::ButtonActiveSprite)
        .Add("ButtonDisableSprite", &TabButtonUI::ButtonDisableSprite)
        .Needs<Rect>()
        .Require(
            [](const TabButtonUI& tab) {
                const bool showsSprites = tab.ButtonActiveSprite || tab.ButtonDisableSprite;
                // A tab without sprites needs no Image, and a missing uiButton is let through by
                // this check.
                return !showsSprites || !tab.uiButton || tab.uiButton->GetComponent<Image>();
            },
            "uiButton needs Image on what it refers to, to show the sprites");
}

void TabButtonUI::SetSettings(float movementAmount, float movementDuration) {
    _movementAmount = movementAmount;
    _movementDuration = movementDuration;
}

void TabButtonUI::ChangeSelectionState(bool isSelected) {
    // The selected tab's button takes no clicks, so it cannot be chosen again until another tab is
    // selected.
    uiButton->Interactable = !isSelected;
    // A move still running is brought to its end first, so that two moves never pull at the same
    // button.
    tween::Complete(Object());
    // Without a sprite for the new state the picture stays as it is.
    if (const Sprite& look = isSelected ? ButtonActiveSprite : ButtonDisableSprite) {
        uiButton->GetComponent<Image>()->Picture = look;
    }
    // Both targets are absolute heights, not steps: with an amount of 42 the button goes to 42
    // when selected and back to 0, so repeated changes do not add up.
    tween::AnchoredMoveY(GetComponent<Rect>(), isSelected ? _movementAmount : 0, _movementDuration).Ease(Ease::OutBack);
}

void TabsUI::TabInfo::Describe(Fields<TabInfo>& fields) {
    fields.Add("Contents", &TabInfo::Contents).Add("Button", &TabInfo::Button);
}

void TabsUI::Describe(Fields<TabsUI>& fields) {
    fields.Add("_defaultTab", &TabsUI::_defaultTab)
        .Add("_tabMovementAmount", &TabsUI::_tabMovementAmount)
        .Add("_tabMovementDuration", &TabsUI::_tabMovementDuration)
        .Add("_tabButtons", &TabsUI::_tabButtons)
        .Add("OnTabChange", &TabsUI::OnTabChange)
        .Operation("SelectTab", &TabsUI::SelectTab)
        .Require(
            [](const TabsUI& tabs) { return tabs._defaultTab >= 0 && tabs._defaultTab < std::ssize(tabs._tabButtons); },
            "_defaultTab must be one of _tabButtons");
}

void TabsUI::OnFirstFrame() {
    for (int index = 0; index < std::ssize(_tabButtons); ++index) {
        TabButtonUI& button = *_tabButtons[index].Button;
        button.uiButton->OnClick.Clear();
        button.uiButton->OnClick.Add(this, [this, index] { OnTabButtonClicked(index); });
        button.SetSettings(_tabMovementAmount, _tabMovementDuration);
        // Deselecting comes first for each tab, and the default is selected after the loop, so
        // contents that were left active in the scene are switched off and those of the default
        // tab end up on.
        setSelected(index, false);
    }
    _currentTab = _defaultTab;
    setSelected(_currentTab, true);
}

bool TabsUI::Shows(int tabIndex, const SceneObject& content) const {
    if (tabIndex < 0 || tabIndex >= std::ssize(_tabButtons)) return false;
    return std::ranges::any_of(_tabButtons[tabIndex].Contents,
                               [&](const Ref<SceneObject>& shown) { return shown.Get() == &content; });
}

void TabsUI::SelectTab(int tabIndex) {
    if (tabIndex == _currentTab) return;
    if (tabIndex < 0 || tabIndex >= std::ssize(_tabButtons))
        return logging::Error("{} has no tab {}", DebugName(), tabIndex);
    // Listeners run before anything changes, so they can still read the old tab from CurrentTab
    // and the new one from the argument.
    OnTabChange.Invoke(tabIndex);
    // Going from tab 2 to tab 0, the exchange stores 0 and hands back 2, which is deselected. The
    // old tab goes first so that an object listed under both ends up active.
    setSelected(std::exchange(_currentTab, tabIndex), false);
    setSelected(tabIndex, true);
    OnContentOpened(tabIndex);
    game::GameSounds::BUTTON_CLICK_TAB_MENU_ITEM();
}

void TabsUI::setSelected(int tabIndex, bool isSelected) {
    // Throws when the number is out of range, so callers check it beforehand or take it from
    // _currentTab.
    const TabInfo& tab = _tabButtons.at(tabIndex);
    tab.Button->ChangeSelectionState(isSelected);
    for (const Ref<SceneObject>& content : tab.Contents) content->SetActive(isSelected);
}
