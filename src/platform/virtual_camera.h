#pragma once

#include <optional>

#include "platform/component.h"

/// A point of view that draws nothing itself: a CameraDirector puts the real camera there.
class VirtualCamera : public Component {
public:
    struct Noise {
        static void Describe(Fields<Noise>& fields);

        /// In degrees.
        float Amplitude = 0;
        /// Swings a second.
        float Frequency = 0;
    };

    static void Describe(Fields<VirtualCamera>& fields);

    /// Of the running ones, the one enabled last.
    static Ref<VirtualCamera> Live();

    /// Moves to its place behind the target.
    void Track();
    /// Its object's rotation, with the shake.
    Quat View() const;

    Ref<SceneObject> Follow;
    /// In world axes. Without one it stays where it is.
    std::optional<Vec3> FollowOffset;
    /// How much of the target's position counts, along each axis.
    Vec3 FollowShare{1};
    std::optional<Noise> Shake;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// On a camera: keeps it at the live virtual camera, and glides over when another one goes live.
class CameraDirector : public Component {
public:
    static void Describe(Fields<CameraDirector>& fields);

    float BlendSeconds = 0;

private:
    void OnLateUpdate() override;

    Ref<VirtualCamera> _shown;
    /// From the live camera to where the blend began, so that a blend keeps up with a moving target.
    Vec3 _startOffset{0};
    Quat _startRotation;
    float _secondsLeft = 0;
};
