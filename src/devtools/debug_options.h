#pragma once

#include "platform/canvas/options_panel.h"

/// What the debug options panel lists. The actions reach the game through DebugDependencyManager.
struct DebugOptions {
    void LoadLevel() const;
    void RestartLevel() const;
    void AddMoney() const;
    void RemoveMoney() const;
    void ChangeTimeScale() const;
    void StopTimeScale() const;
    void ResetTimeScale() const;
    /// Only the template runner's player listens to these two.
    void ChangePlayerSpeed() const;
    void ChangePlayerSpeedReset() const;
    /// Both hold until the camera next changes its pose.
    void ChangeCameraPositionOffset() const;
    void ChangeCameraRotationOffset() const;
    void SendLogsToSlack() const;
    void OpenAds() const;
    void CloseAds() const;
    void ClearAllData() const;

    int Level = 0;
    int Money = 0;
    float TimeScale = 0;
    float PlayerSpeed = 0;
    float CameraPositionOffsetX = 0, CameraPositionOffsetY = 7.51f, CameraPositionOffsetZ = -8.61f;
    float CameraRotationOffsetX = 29, CameraRotationOffsetY = 0, CameraRotationOffsetZ = 0;
};

/// The panel that owns and lists the debug options.
class DebugInitiator : public OptionsPanel {
public:
    void OnCreate() override;

private:
    void addAction(const char* name, const char* title, void (DebugOptions::*action)() const);

    DebugOptions _options;
};
