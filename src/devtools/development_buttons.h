#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/task.h"

namespace Corvane {

class CurrencyManager;
class DevelopmentPanel;
class LevelManager;
class SaveManager;
class UIManager;

/// Stands beside a Button, somewhere below the DevelopmentPanel.
class DevelopmentButton : public Component {
public:
    void OnFirstFrame() override { Init(); }

protected:
    virtual void Init();
    virtual void OnClicked() = 0;

    Ref<DevelopmentPanel> panel() const;
};

/// Loads the picked level.
class DevelopmentButtonLevel : public DevelopmentButton {
public:
    void Construct(Ref<LevelManager> levelManager, Ref<UIManager> uiManager);

    /// Follows the panel's picker from now on.
    void InitData();

private:
    void OnClicked() override;

    Ref<LevelManager> _levelManager;
    Ref<UIManager> _uiManager;
    int _levelIndex = 0;
};

/// Sets the balance to the amount in the money field.
class DevelopmentButtonMoneySave : public DevelopmentButton {
public:
    void Construct(Ref<CurrencyManager> currencyManager) { _currencyManager = currencyManager; }

private:
    void Init() override;
    void OnClicked() override;

    Ref<CurrencyManager> _currencyManager;
    /// Empty while the field holds no number.
    std::optional<double> _money;
};

/// Wipes all saved data and quits.
class DevelopmentButtonResetAll : public DevelopmentButton {
public:
    void Construct(Ref<SaveManager> saveManager) { _saveManager = saveManager; }

private:
    void OnClicked() override;
    Task quitSoon();

    Ref<SaveManager> _saveManager;
};

class DevelopmentButtonTimeScaleReset : public DevelopmentButton {
private:
    void OnClicked() override;
};

}  // namespace Corvane
