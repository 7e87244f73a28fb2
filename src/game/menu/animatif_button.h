#pragma once

#include "runner/core/core_mono.h"

class Animator;
class Button;

namespace game {

/// A button that can gleam, and pop in and breathe. Its object gets a Button if it has none.
class AnimatifButton : public quelbo::runner::CoreMono {
public:
    static void Describe(Fields<AnimatifButton>& fields);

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
