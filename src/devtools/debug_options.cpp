/*
 * Builds the debug options panel and carries out its actions. DebugInitiator registers numbers
 * bound to the fields of its DebugOptions, and buttons that call the methods of that same object.
 * A method reads the fields when its button is pressed, so editing a number changes nothing in the
 * game by itself. The methods reach the game through the shared DebugDependencyManager, which must
 * be filled in before a button is pressed. Most results are confirmed with a toast.
 */
#include "devtools/debug_options.h"

#include <limits>

#include "common/signals/debug_signals.h"
#include "devtools/debug_dependency_manager.h"
#include "devtools/log_sender.h"
#include "framework/facades/advertisement.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/level_manager.h"
#include "framework/save/currency_manager.h"
#include "framework/save/save_manager.h"
#include "platform/camera.h"
#include "platform/clocks.h"
#include "platform/toast.h"
#include "runner/camera/camera_manager.h"
#include "template_runner/camera_manager.h"

namespace {

// Camera values may be any finite float, negative ones included, so the range below runs from
// minus this to plus this.
constexpr double kLargestFloat = std::numeric_limits<float>::max();
constexpr OptionsPanel::Range kLevelRange{0, 50, 1};
constexpr OptionsPanel::Range kMoneyRange{0, 999'999'999, 1000};
constexpr OptionsPanel::Range kTimeScaleRange{0, 2, 0.25};
constexpr OptionsPanel::Range kPlayerSpeedRange{0, 8, 1};
constexpr OptionsPanel::Range kCameraRange{-kLargestFloat, kLargestFloat, 1};

// Fetched at each use and not kept, so an action works with the services that were stored last.
Corvane::DebugDependencyManager& services() {
    return Corvane::DebugDependencyManager::Instance();
}

// Shared by the three time scale actions, so they differ just in the value they pass.
void setGameSpeed(float timeScale) {
    clocks::SetTimeScale(timeScale);
    toast::Show("Game speed changed.");
}

}  // namespace

void DebugOptions::LoadLevel() const {
    // The template runner's scene is its own one level, with no other to load.
    if (!services().LevelManager) return toast::Show("There is no such level.");
    // A false result means that the number matched no level and a random one was loaded in its
    // place, which the toast tells the user.
    const bool exists = services().LevelManager->LoadLevel(Level);
    toast::Show(exists ? "Level loaded." : "There is no such level, random level loaded.");
}

void DebugOptions::RestartLevel() const {
    // Without a level manager the scene itself is the level, so reloading it is the restart.
    // LoadLevel gives up in that case.
    if (const auto levels = services().LevelManager) {
        levels->RestartLevel();
    } else {
        services().GameManager->ReloadScene();
    }
    toast::Show("Level restarted.");
}

// The amount is converted because the balance is changed by a float. Floats hold whole numbers
// exactly up to 16,777,216; above that the amount may be rounded, as 999,999,999 becomes
// 1,000,000,000.
void DebugOptions::AddMoney() const {
    services().CurrencyManager->Add(Corvane::CurrencyType::Money, static_cast<float>(Money));
    toast::Show("Money added.");
}

void DebugOptions::RemoveMoney() const {
    services().CurrencyManager->Remove(Corvane::CurrencyType::Money, static_cast<float>(Money));
    toast::Show("Money removed.");
}

// TimeScale starts at 0, so pressing Change before editing the number has the same effect as Stop.
void DebugOptions::ChangeTimeScale() const {
    setGameSpeed(TimeScale);
}
void DebugOptions::StopTimeScale() const {
    setGameSpeed(0);
}
void DebugOptions::ResetTimeScale() const {
    setGameSpeed(1);
}

// Goes over the signal bus, so this code needs no reference to the player. The toast confirms that
// the signal was fired, not that something reacted to it.
void DebugOptions::ChangePlayerSpeed() const {
    services().SignalBus->Fire(OnDebugOptionsPlayerSpeedChanged{PlayerSpeed});
    toast::Show("Player speed changed.");
}

// Sends a signal without a value: the listener has to know its own default speed. The PlayerSpeed
// field keeps its number.
void DebugOptions::ChangePlayerSpeedReset() const {
    services().SignalBus->Fire<OnDebugOptionsPlayerSpeedDefaultChanged>();
    toast::Show("Player speed resetted.");
}

void DebugOptions::ChangeCameraPositionOffset() const {
    const Vec3 offset(CameraPositionOffsetX, CameraPositionOffsetY, CameraPositionOffsetZ);
    // Both camera kinds are tried, since a scene has one of them and the other reference is empty.
    // The toast is shown in either case.
    if (const auto cameras = services().CameraManager) cameras->SetCameraPosition(offset.x, offset.y, offset.z);
    // The rig's camera is moved relative to its parent, so the offset is added to wherever the rig
    // stands.
    if (const auto rig = services().CameraRig) rig->Camera->Object().SetLocalPosition(offset);
    toast::Show("Camera position changed.");
}

// Works like the position change: three angles go to whichever camera manager the scene has.
void DebugOptions::ChangeCameraRotationOffset() const {
    const Vec3 angles(CameraRotationOffsetX, CameraRotationOffsetY, CameraRotationOffsetZ);
    if (const auto cameras = services().CameraManager) cameras->SetCameraRotation(angles.x, angles.y, angles.z);
    if (const auto rig = services().CameraRig) rig->Camera->Object().SetEuler(angles);
    toast::Show("Camera rotation changed.");
}

void DebugOptions::SendLogsToSlack() const {
    services().LogSender->SendLogsToSlack();
}
void DebugOptions::OpenAds() const {
    services().Advertisement->ShowBanner();
}
void DebugOptions::CloseAds() const {
    services().Advertisement->HideBanner();
}

void DebugOptions::ClearAllData() const {
    // Uses a SaveManager made on the spot, not one from the shared services. Nothing here resets
    // what the running game already holds, hence the request to restart.
    Corvane::SaveManager().DeleteAll();
    toast::Show("All data has been deleted. Please restart game.");
}

// The first string of an entry is its name and the second its title. Titles may repeat, as "X"
// does for position and rotation, while the names differ. A category is added before the entries
// that belong to it.
void DebugInitiator::OnCreate() {
    AddCategory("1 - Level");
    AddNumber("Level", "Level", _options.Level, kLevelRange);
    addAction("LoadLevel", "Load", &DebugOptions::LoadLevel);
    addAction("RestartLevel", "Restart", &DebugOptions::RestartLevel);

    AddCategory("2 - Money");
    AddNumber("Money", "Money", _options.Money, kMoneyRange);
    addAction("AddMoney", "Add", &DebugOptions::AddMoney);
    addAction("RemoveMoney", "Remove", &DebugOptions::RemoveMoney);

    AddCategory("3 - Game Speed");
    AddNumber("TimeScale", "Time Scale", _options.TimeScale, kTimeScaleRange);
    addAction("ChangeTimeScale", "Change", &DebugOptions::ChangeTimeScale);
    addAction("StopTimeScale", "Stop", &DebugOptions::StopTimeScale);
    addAction("ResetTimeScale", "Reset", &DebugOptions::ResetTimeScale);

    AddCategory("4 - Player Speed");
    AddNumber("PlayerSpeed", "Player Speed", _options.PlayerSpeed, kPlayerSpeedRange);
    addAction("ChangePlayerSpeed", "Change", &DebugOptions::ChangePlayerSpeed);
    addAction("ChangePlayerSpeedReset", "Reset", &DebugOptions::ChangePlayerSpeedReset);

    AddCategory("5 - Camera Position");
    AddNumber("CameraPositionOffsetX", "X", _options.CameraPositionOffsetX, kCameraRange);
    AddNumber("CameraPositionOffsetY", "Y", _options.CameraPositionOffsetY, kCameraRange);
    AddNumber("CameraPositionOffsetZ", "Z", _options.CameraPositionOffsetZ, kCameraRange);
    addAction("ChangeCameraPositionOffset", "Change", &DebugOptions::ChangeCameraPositionOffset);

    AddCategory("6 - Camera Rotation");
    AddNumber("CameraRotationOffsetX", "X", _options.CameraRotationOffsetX, kCameraRange);
    AddNumber("CameraRotationOffsetY", "Y", _options.CameraRotationOffsetY, kCameraRange);
    AddNumber("CameraRotationOffsetZ", "Z", _options.CameraRotationOffsetZ, kCameraRange);
    addAction("ChangeCameraRotationOffset", "Change", &DebugOptions::ChangeCameraRotationOffset);

    AddCategory("7 - Logs");
    addAction("SendLogsToSlack", "Send Log", &DebugOptions::SendLogsToSlack);

    AddCategory("8 - Ads");
    addAction("OpenAds", "Open", &DebugOptions::OpenAds);
    addAction("CloseAds", "Close", &DebugOptions::CloseAds);

    AddCategory("8 - Data");
    addAction("ClearAllData", "Clear All", &DebugOptions::ClearAllData);
}

// Wraps a method of DebugOptions as a callback on this panel's own _options, the object whose
// fields the numbers are bound to. The callback holds a plain pointer to the panel, so it must not
// outlive it.
void DebugInitiator::addAction(const char* name, const char* title, void (DebugOptions::*action)() const) {
    AddAction(name, title, [this, action] { (_options.*action)(); });
}
