#pragma once

#include "platform/component.h"

class CanvasGroup;
class Graphic;
class Label;

/// The root of the toast template. It fades in and out in unscaled time and then destroys its object.
class ToastView : public Component {
public:
    static void Describe(Fields<ToastView>& fields);

    void Present(std::string text, std::optional<Color> color, std::function<void()> onShown);
    void OnUpdate() override;

private:
    Ref<Label> _label;
    Ref<Graphic> _background;
    Ref<CanvasGroup> _group;
    float _seconds = 2;
    /// A long message stays for longer, so that it can be read.
    float _secondsPerLetter = 0;
    float _fadeSeconds = 0.2f;
    float _age = 0;
    std::function<void()> _onShown;
};
