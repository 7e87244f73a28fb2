/*
 * Translates level and button signals into the panels on screen. Initialize subscribes to the
 * signals and shows the start panel; from then on each phase signal goes through showPhase, which
 * closes everything and opens the header with one other panel. The settings signals only open or
 * close the settings drawer and leave the panels alone. Construct must come before Initialize,
 * which uses the references it stores.
 */
#include "framework/ui/ui_manager.h"

#include "common/signals/button_signals.h"
#include "common/signals/level_signals.h"
#include "framework/ui/ui_panel.h"
#include "framework/ui/ui_settings.h"
#include "platform/logging.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"

namespace Corvane {
namespace {

constexpr float kAtOnce = 0;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void UIManager::Construct(Ref<SignalBus> signalBus, Ref<UICanvasMain> uiCanvasMain, Ref<UISettings> uiSettings) {
    _signalBus = signalBus;
    _uiCanvasMain = uiCanvasMain;
    _uiSettings = uiSettings;
}

void UIManager::Initialize() {
    using enum UIType;
    _signalBus->Subscribe<OnButtonStartClickedSignal>(this,
                                                      [this] { showPhase(GamePanel, kFadeSeconds, kFadeSeconds); });
    _signalBus->Subscribe<OnButtonSettingsOpenSignal>(this, [this] { _uiSettings->Open(); });
    _signalBus->Subscribe<OnButtonSettingsCloseSignal>(this, [this] { _uiSettings->Close(); });
    _signalBus->Subscribe<OnLevelCreatedSignal>(this, [this] { showPhase(StartPanel, kFadeSeconds, kFadeSeconds); });
    // The header was closed a moment earlier by showPhase; a duration of 0 brings it back without
    // a fade while the new panel fades in over 0.2 seconds.
    _signalBus->Subscribe<OnLevelFailedSignal>(this, [this] { showPhase(FailedPanel, kAtOnce, kFadeSeconds); });
    _signalBus->Subscribe<OnLevelCompletedSignal>(this, [this] { showPhase(CompletedPanel, kAtOnce, kFadeSeconds); });
    _signalBus->Subscribe<OnCalendarGameCompletedSignal>(this,
                                                         [this] { showPhase(CalendarPanel, kAtOnce, kFadeSeconds); });
    showPhase(StartPanel, kAtOnce, kAtOnce);
}

void UIManager::showPhase(UIType panel, float headerDuration, float panelDuration) {
    // Closing must come first, since the list it walks also holds the header and the panel about
    // to open.
    CloseAll();
    Open(UIType::HeaderPanel, headerDuration, 0);
    Open(panel, panelDuration, 0);
}

const UI* UIManager::Open(UIType type, float duration, float delay) {
    const UI* entry = find(type);
    if (!entry) return nullptr;
    // Activation comes before Open because UIPanel::OnEnable sets the alpha to 0; in the other
    // order it would wipe out what the fade had reached.
    entry->UIPanel->Object().SetActive(true);
    entry->UIPanel->Open(duration, delay);
    return entry;
}

void UIManager::Close(UIType type, float duration, float delay) {
    if (const UI* entry = find(type)) entry->UIPanel->Close(duration, delay);
}

void UIManager::CloseAll() {
    // Two zeros take the immediate branch of UIPanel::Close, so no fade-out is left running that
    // could later deactivate a panel opened right after this.
    for (const UI& entry : _uiCanvasMain->UIList()) entry.UIPanel->Close(0, 0);
}

const UI* UIManager::find(UIType type) const {
    const std::vector<UI>& entries = _uiCanvasMain->UIList();
    const auto found = std::ranges::find(entries, type, &UI::UIType);
    // The pointer leads into the canvas's own list, so it holds only as long as that list is not
    // changed.
    if (found != entries.end()) return &*found;
    logging::Error("The main canvas has no {}", EnumName(type));
    return nullptr;
}

}  // namespace Corvane
