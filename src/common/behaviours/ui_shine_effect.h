#pragma once

#include "platform/scene.h"
#include "platform/tween.h"

class Image;

/// Sweeps a gleam across the object's image, again and again. New timings apply from the next enabling.
class UIShineEffect : public Component {
public:
    static void Describe(Fields<UIShineEffect>& fields);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float duration = 5;
    float interval = 0;
    float delay = 0;

private:
    Ref<Image> _image;
    float _startWidth = 0;
    Tween _sweeps;
};
