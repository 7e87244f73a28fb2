#pragma once

#include "framework/upgrades/upgrade_button.h"

class LineLayout;

/// Makes the upgrade buttons: one row for the start screen, and one that shows over the panels that end a level.
class UpgradeCanvasMain : public Component {
public:
    static void Describe(Fields<UpgradeCanvasMain>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<Corvane::UpgradeButton::Factory> factory);

    /// The row stays until the next level is created.
    void ShowForLevelEnd();

    /// The start row first.
    std::vector<Ref<Corvane::UpgradeButton>> UpgradeButtons;

private:
    using Descriptions = std::vector<Ref<Corvane::UpgradeData>>;

    void OnCreate() override;

    void fillRow(const LineLayout& row, const Descriptions& descriptions);
    void createUpgradeButton(const Ref<Corvane::UpgradeData>& description, SceneObject& row);
    void openUpgradeButton(const Descriptions& descriptions);
    void onGameStart();
    void onLevelCompleted();
    void hideEndRow();

    Descriptions _startUpgradeDatas, _endUpgradeDatas;
    Ref<LineLayout> _layoutStartGame, _layoutEndGame;

    Ref<SignalBus> _signalBus;
    Ref<Corvane::UpgradeButton::Factory> _factory;
    Ref<LineLayout> currLayout;
    float _startLayoutGroupSpacing = 0;
};
