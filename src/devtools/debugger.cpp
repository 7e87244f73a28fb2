/*
 * Turns key presses into cheats for the rope game and keeps a list of named values on a label.
 * Each frame OnUpdate checks the keys: boosts and the extra rope go out as signals, while the
 * others call the game's objects directly. Append can be called at any time and redraws the label
 * from the stored list.
 */
#include "devtools/debugger.h"

#include "common/signals/reward_signals.h"
#include "game/data/data_capacity.h"
#include "live/battle_pass/battle_pass_manager.h"
#include "live/skins/progressive_reward_manager.h"
#include "platform/canvas/label.h"
#include "platform/clocks.h"
#include "platform/input.h"
#include "platform/logging.h"
#include "runner/core/core_game_manager.h"

namespace game {
namespace {

constexpr float kSlowest = 1;
constexpr float kFastest = 20;
constexpr int kPlainRopes = 4;
constexpr int kPassKeys = 50;

// The signal type is chosen by the caller and carries no data, so one template serves all the
// boost keys. The log line is passed as an argument, so braces in it would not be read as a
// format.
template <class Signal>
void boostOn(Key key, SignalBus& signals, std::string_view logLine) {
    if (!input::KeyDown(key)) return;
    signals.Fire<Signal>();
    logging::Info("{}", logLine);
}

// Keeps the result within 1 to 20: at 20 another step up changes nothing, and from a stopped game,
// at 0, a step either way gives 1.
void shiftTimeScale(float change) {
    clocks::SetTimeScale(std::clamp(clocks::TimeScale() + change, kSlowest, kFastest));
}

}  // namespace

// Has to run before the first update, since the cheat keys use these references directly.
void Debugger::Construct(Ref<DataCapacity> capacity, Ref<BattlePassManager> battlePass,
                         Ref<ProgressiveRewardManager> skins) {
    _capacity = capacity;
    _ropepass = battlePass;
    _prm = skins;
}

void Debugger::OnFirstFrame() {
    // The label is looked for among this object and its children and may be missing; Append allows
    // for that.
    _txtMesh = Object().GetComponentInChildren<Label>();
}

void Debugger::OnUpdate() {
    // The keys are tested one by one with no else, so several pressed in the same frame all take
    // effect.
    readBoostKeys();
    if (input::KeyDown(Key::Digit7)) signal->Fire(OnAdditionalRopeActivatedSignal{1});
    if (input::KeyDown(Key::Q)) _capacity->Add(1, 1);
    if (input::KeyDown(Key::A)) _capacity->Add(kPlainRopes, 0);
    if (input::KeyDown(Key::S)) _prm->Claim(ProgressiveRewardType::Finish_Skin_1);
    if (input::KeyDown(Key::E)) shiftTimeScale(1);
    if (input::KeyDown(Key::D)) shiftTimeScale(-1);
    if (input::KeyDown(Key::O)) _ropepass->AddKey(kPassKeys, false);
    // _gameManager is inherited, as is signal; this class declares neither.
    if (input::KeyDown(Key::R)) _gameManager->SetGameOver(true);
}

void Debugger::readBoostKeys() {
    boostOn<OnDoubleShootActivatedSignal>(Key::Digit1, *signal, "Key1 -> +double shoot");
    boostOn<OnTripleShootActivatedSignal>(Key::Digit2, *signal, "Key2 -> +triple shoot");
    boostOn<OnGoldWeaponActivatedSignal>(Key::Digit3, *signal, "Key3 -> +gold mode");
    boostOn<OnSpeedActivatedSignal>(Key::Digit4, *signal, "Key4 -> +fire rate boost");
    boostOn<OnRangeActivatedSignal>(Key::Digit5, *signal, "Key5 -> +range boost");
    boostOn<OnDoubleIncomeActivatedSignal>(Key::Digit6, *signal, "Key6 -> +income boost");
}

// Entries stay in the order in which their keys first came. A known key gets its new value in
// place, so the lines on the label do not jump about.
void Debugger::Append(const std::string& key, const std::string& value) {
    const auto known = std::ranges::find(_listTexts, key, [](const auto& entry) { return entry.first; });
    if (known == _listTexts.end()) {
        _listTexts.emplace_back(key, value);
    } else {
        known->second = value;
    }
    // Without a label the value is still stored, so one appended before the first frame appears
    // with the next Append after it.
    if (!_txtMesh) return;
    std::string text;
    // The text is rebuilt in full: key "speed" with value "3" gives the line "speed (3) ".
    for (const auto& [name, shown] : _listTexts) text += fmt::format("{} ({}) \n", name, shown);
    _txtMesh->SetText(std::move(text));
}

}  // namespace game
