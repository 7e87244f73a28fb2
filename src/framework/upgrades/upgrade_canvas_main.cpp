/*
 * Fills a start row and an end row with upgrade buttons and switches them with the level signals.
 * OnCreate builds both rows once, into the single list UpgradeButtons; later signals only show,
 * hide or outline what is there. Buttons of the same type are linked as twins, so an upgrade
 * offered in both rows keeps one level and price.
 */
#include "framework/upgrades/upgrade_canvas_main.h"

#include "common/signals/level_signals.h"
#include "framework/upgrades/upgrade_data.h"
#include "platform/canvas.h"
#include "platform/container.h"

using Corvane::UpgradeButton;
using Corvane::UpgradeData;

void UpgradeCanvasMain::Describe(Fields<UpgradeCanvasMain>& fields) {
    fields.Add("_startUpgradeDatas", &UpgradeCanvasMain::_startUpgradeDatas)
        .Add("_endUpgradeDatas", &UpgradeCanvasMain::_endUpgradeDatas)
        .Add("_layoutStartGame", &UpgradeCanvasMain::_layoutStartGame)
        .Add("_layoutEndGame", &UpgradeCanvasMain::_layoutEndGame);
}

void UpgradeCanvasMain::Construct(Ref<SignalBus> signalBus, Ref<UpgradeButton::Factory> factory) {
    _signalBus = signalBus;
    _factory = factory;
}

void UpgradeCanvasMain::OnCreate() {
    currLayout = _layoutStartGame;
    // Read before anything changes it, as onGameStart puts this spacing back at each start.
    _startLayoutGroupSpacing = currLayout->Spacing();
    _signalBus->Subscribe<OnLevelCreatedSignal>(this, &UpgradeCanvasMain::hideEndRow);
    _signalBus->Subscribe<OnLevelStartedSignal>(this, &UpgradeCanvasMain::onGameStart);
    _signalBus->Subscribe<OnLevelCompletedSignal>(this, &UpgradeCanvasMain::onLevelCompleted);
    _signalBus->Subscribe<OnLevelFailedSignal>(this, &UpgradeCanvasMain::ShowForLevelEnd);

    // Both rows are filled before onGameStart, which walks UpgradeButtons and would find nothing
    // to open.
    fillRow(*_layoutStartGame, _startUpgradeDatas);
    fillRow(*_layoutEndGame, _endUpgradeDatas);
    hideEndRow();
    onGameStart();
}

void UpgradeCanvasMain::fillRow(const LineLayout& row, const Descriptions& descriptions) {
    // Must run before the buttons are made, since it switches off every child the row has at that
    // moment.
    for (const Ref<SceneObject>& placeholder : row.Object().Children()) placeholder->SetActive(false);
    for (const Ref<UpgradeData>& description : descriptions) createUpgradeButton(description, row.Object());
}

void UpgradeCanvasMain::createUpgradeButton(const Ref<UpgradeData>& description, SceneObject& row) {
    const Ref<UpgradeButton> button = _factory->Create(row);
    // The type is read from this data, so it has to be set before the comparison below.
    button->SetUpgradeData(description);
    for (const Ref<UpgradeButton>& earlier : UpgradeButtons) {
        if (earlier->UpgradeType() == button->UpgradeType()) button->KeepInStepWith(*earlier);
    }
    // Added after the loop, or the button would find itself in the list and become its own twin.
    UpgradeButtons.push_back(button);
}

// Matches by type, not by row, so an upgrade in both lists has both its buttons switched on; the
// one in the end row still stays unseen while that row is off. Buttons of other types are left as
// they are.
void UpgradeCanvasMain::openUpgradeButton(const Descriptions& descriptions) {
    for (const Ref<UpgradeButton>& button : UpgradeButtons) {
        const auto isOfItsKind = [&](const Ref<UpgradeData>& data) {
            return data->UpgradeType == button->UpgradeType();
        };
        if (std::ranges::any_of(descriptions, isOfItsKind)) button->Object().SetActive(true);
    }
}

void UpgradeCanvasMain::onGameStart() {
    for (const Ref<UpgradeButton>& button : UpgradeButtons) button->DisableOutline();
    // The remembered spacing is the start row's; left on the end row after a level end, it would squeeze that row.
    currLayout = _layoutStartGame;
    currLayout->SetSpacing(_startLayoutGroupSpacing);
    openUpgradeButton(_startUpgradeDatas);
}

// Only lights the outlines. A failed level brings up the end row through its signal, but
// completion does not do so from here.
void UpgradeCanvasMain::onLevelCompleted() {
    for (const Ref<UpgradeButton>& button : UpgradeButtons) button->EnableOutline();
}

void UpgradeCanvasMain::ShowForLevelEnd() {
    currLayout = _layoutEndGame;
    currLayout->Object().SetActive(true);
    openUpgradeButton(_endUpgradeDatas);
}

void UpgradeCanvasMain::hideEndRow() {
    _layoutEndGame->Object().SetActive(false);
}
