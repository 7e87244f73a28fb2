/*
 * Edits a string with the bytes typed in each frame and shows it in a label. type() works on a
 * copy and commits it through SetText, so a frame's typing raises at most one change. Gaining and
 * losing focus both go through setFocused, which keeps the input's typing state in step.
 */
#include "platform/canvas/text_input.h"

#include "platform/canvas/hit_test.h"
#include "platform/canvas/label.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace {

constexpr std::string_view kNumberCharacters = "0123456789.-";
constexpr const char* kCaret = "|";

/// False for the further bytes of a character in UTF-8.
bool startsCharacter(char byte) {
    // Further bytes look like 10xxxxxx: "é" is C3 A9, and A9 & C0 is 80.
    return (byte & 0xC0) != 0x80;
}

void dropLastCharacter(std::string& text) {
    while (!text.empty() && !startsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void TextInput::Describe(Fields<TextInput>& fields) {
    fields.Add("text", &TextInput::_text)
        .Add("label", &TextInput::_label)
        .Add("placeholder", &TextInput::_placeholder)
        .Add("max_length", &TextInput::_maxLength)
        .Add("numbers_only", &TextInput::_numbersOnly)
        .Require([](const TextInput& field) { return field._label && field._maxLength > 0; },
                 "a text input needs a label and a max_length above 0");
}

void TextInput::OnUpdate() {
    if (!_isFocused) return;
    if (!input::Typed().empty()) type(input::Typed());
    // Typed text is taken in before this check, so a press elsewhere in the same frame doesn't
    // lose it.
    if (input::PointerDown() && canvas::HandlerOf(canvas::HitAt(input::PointerPosition())).Get() != &Object()) {
        setFocused(false);
    }
}

void TextInput::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    show();
    OnValueChanged.Invoke(_text);
}

void TextInput::type(const std::string& typed) {
    // Without an Enter this is npos and substr takes everything; with one, whatever follows it is
    // dropped.
    const size_t enter = typed.find('\n');
    std::string text = _text;
    for (const char byte : typed.substr(0, enter)) {
        if (byte == '\b') {
            dropLastCharacter(text);
        } else if (!_numbersOnly || kNumberCharacters.find(byte) != kNumberCharacters.npos) {
            text += byte;
        }
    }
    while (std::ranges::count_if(text, startsCharacter) > _maxLength) dropLastCharacter(text);
    SetText(std::move(text));
    // Comes after the commit, so listeners hear of the change while the field still has focus.
    if (enter != typed.npos) setFocused(false);
}

void TextInput::setFocused(bool isFocused) {
    // A field that is disabled without having focus stops here and leaves the typing state alone.
    if (std::exchange(_isFocused, isFocused) == isFocused) return;
    input::SetTyping(isFocused);
    show();
}

void TextInput::show() const {
    if (_label) _label->SetText(_isFocused ? _text + kCaret : _text);
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_isFocused);
}
