#pragma once

#include "platform/content.h"
#include "runner/core/core_mono.h"

class Animator;
class Button;

namespace game {

/// A button that can gleam, and pop in and breathe. Its object gets a Button if it has none.
class AnimatifButton : public quelbo::runner::CoreMono, public ChecksItsTree {
public:
    static void Describe(Fields<AnimatifButton>& fields);
    /// Like any button, it needs a size to be tapped.
    void CheckTree(const ContentOf& contentOf) const override;

    void Show();
    void Hide();
    Ref<Button> GetButton();

    bool EnableShineEffect = false;
    bool EnableStartScaleAnim = false;
    Ref<Animator> animator;  // optional

private:
    void OnCreate() override;
};

}  // namespace game
