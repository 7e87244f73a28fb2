#pragma once

#include "platform/canvas/pointer.h"
#include "platform/event.h"

class Label;

/// One line of text. A click gives it the keyboard; Enter or a press elsewhere takes that away.
class TextInput : public Component, public PointerHandler {
public:
    static void Describe(Fields<TextInput>& fields);
    void OnEnable() override { show(); }
    void OnDisable() override { setFocused(false); }
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent&) override { setFocused(true); }

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    Event<const std::string&> OnValueChanged;

private:
    void type(const std::string& typed);
    void setFocused(bool isFocused);
    void show() const;

    std::string _text;
    Ref<Label> _label;
    Ref<SceneObject> _placeholder;
    /// In characters.
    int _maxLength = 32;
    bool _numbersOnly = false;
    bool _isFocused = false;
};
