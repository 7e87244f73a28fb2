#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/sprite.h"

class Button;

/// A tab's button, which rises while its tab is selected.
class TabButtonUI : public Component {
public:
    static void Describe(Fields<TabButtonUI>& fields);

    void SetSettings(float movementAmount, float movementDuration);
    virtual void ChangeSelectionState(bool isSelected);

    Ref<Button> uiButton;
    Sprite ButtonActiveSprite, ButtonDisableSprite;  // optional

private:
    float _movementAmount = 0;
    float _movementDuration = 0;
};

/// A tab bar: from its first frame on, exactly one tab's contents are active.
class TabsUI : public Component {
public:
    struct TabInfo {
        static void Describe(Fields<TabInfo>& fields);

        std::vector<Ref<SceneObject>> Contents;
        Ref<TabButtonUI> Button;
    };

    static void Describe(Fields<TabsUI>& fields);

    int CurrentTab() const { return _currentTab; }
    /// Changes only the number, not what is shown.
    void SetCurrentTab(int tabIndex) { _currentTab = tabIndex; }
    /// Does nothing for the current tab.
    void SelectTab(int tabIndex);
    void OnTabButtonClicked(int tabIndex) { SelectTab(tabIndex); }

    /// By their numbers, which code that opens a tab of its own relies on.
    const std::vector<TabInfo>& Tabs() const { return _tabButtons; }
    /// Whether that tab's contents hold `content`.
    bool Shows(int tabIndex, const SceneObject& content) const;

    /// Raised with the new tab while CurrentTab is still the old one.
    Event<int> OnTabChange;

protected:
    /// An override must call this one.
    void OnFirstFrame() override;
    virtual void OnContentOpened(int /*index*/) {}

private:
    void setSelected(int tabIndex, bool isSelected);

    int _defaultTab = 0;
    float _tabMovementAmount = 42;
    float _tabMovementDuration = 0.2f;
    std::vector<TabInfo> _tabButtons;
    int _currentTab = 0;
};

class TabsUIHorizontal : public TabsUI {};
class TabsUIVertical : public TabsUI {};
