#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/volume.h"

namespace physics {

/// Falling, tumbling and bouncing. It knows nothing of the scene and reports no contacts.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Step(float seconds);

private:
    friend class Solid;
    struct Workings;
    std::unique_ptr<Workings> _workings;
};

/// One rigid thing in the `Dynamics`, which must outlive it.
class Solid {
public:
    struct Build {
        std::vector<Volume> Pieces;  // relative to the solid's own position and rotation
        float Mass = 0;              // zero for what nothing can push
        float Friction = 0;
        float Bounciness = 0;
        float Drag = 0;
        float AngularDrag = 0;
        glm::vec3 Gravity{0};
        std::uint32_t LayerBit = 0;
        std::uint32_t LayersMet = 0;

        /// Equal but for rounding.
        bool Resembles(const Build& other) const;
    };

    struct Motion {
        glm::vec3 Position{0};
        glm::quat Rotation{1, 0, 0, 0};
        glm::vec3 Velocity{0};
        glm::vec3 AngularVelocity{0};  // degrees a second
    };

    Solid(Dynamics& dynamics, Build build, const Motion& motion);
    ~Solid();

    const Build& BuiltFrom() const { return _build; }
    bool IsAsleep() const;
    Motion CurrentMotion() const;
    void SetMotion(const Motion& motion);

private:
    void wakeNeighbours();

    struct Workings;
    Dynamics& _dynamics;
    Build _build;
    glm::vec3 _centerOfMass{0};
    std::unique_ptr<Workings> _workings;
};

}  // namespace physics
