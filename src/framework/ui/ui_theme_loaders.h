#pragma once

#include "platform/component.h"

class Image;
class Label;

namespace Corvane {

class UIThemeData;
class UIToggle;

/// Restyles a screen from a theme. A tool for whoever edits the content: the game never runs one by itself.
class UIThemeLoader : public Component {
public:
    static void Describe(Fields<UIThemeLoader>& fields);

    virtual void UpdateTheme() {}
    virtual void UpdateThemeWithoutShowingAlert() {}
    virtual void SetTheme() {}
    void UpdateThemeData(Ref<UIThemeData> theme) { _uiThemeData = theme; }
    static void DisablePanel(SceneObject& panel);

protected:
    Ref<UIThemeData> _uiThemeData;
};

/// Drives the loaders of a canvas's panels.
class UICanvasThemeLoader : public UIThemeLoader {
public:
    static void Describe(Fields<UICanvasThemeLoader>& fields);

    /// Hands its theme to each of them.
    virtual void SetThemeData();
    void SetTheme() override;

private:
    std::vector<Ref<UIThemeLoader>> _uiThemeLoaders;
};

/// Stands on its panel, and leaves it switched off. Every part that it restyles is optional.
class UIPanelThemeLoader : public UIThemeLoader {
public:
    void UpdateThemeWithoutShowingAlert() override { SetTheme(); }
    void SetTheme() override { DisablePanel(Object()); }
};

class UIStartThemeLoader : public UIPanelThemeLoader {
public:
    static void Describe(Fields<UIStartThemeLoader>& fields);
    void SetTheme() override;

private:
    Ref<Label> _startText;
    Ref<Image> _swerve, _hand;
};

class UIHeaderThemeLoader : public UIPanelThemeLoader {
public:
    static void Describe(Fields<UIHeaderThemeLoader>& fields);
    void SetTheme() override;

private:
    Ref<Image> _settings, _moneyBackground, _moneyIcon;
    Ref<UIToggle> _sound, _music, _haptic;
    std::vector<Ref<Image>> _upgradeButtons;
};

class UICompletedThemeLoader : public UIPanelThemeLoader {};
class UIFailedThemeLoader : public UIPanelThemeLoader {};
class UIGameThemeLoader : public UIPanelThemeLoader {};

}  // namespace Corvane
