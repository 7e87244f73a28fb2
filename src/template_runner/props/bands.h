#pragma once

#include "platform/component.h"

class Material;
class Mesh;

/// Base of the bands whose pattern runs along the track.
class ScrollingBand : public Component {
public:
    static void Describe(Fields<ScrollingBand>& fields);

    void ChangeSpeed(float speed) { _bandSpeed = speed; }

protected:
    void OnUpdate() override;

    Ref<Material> _bandMaterial;

private:
    float _bandSpeed = 0;
    bool _isStop = false;
    float _offset = 0;
};

/// Scrolls the first material of the mesh beside it.
class SlowerMove : public ScrollingBand {
private:
    void OnCreate() override;
};

/// Scrolls the second material of a mesh.
class ConveyorMove : public ScrollingBand {
public:
    static void Describe(Fields<ConveyorMove>& fields);

private:
    void OnCreate() override;

    Ref<Mesh> _renderer;
};
