#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/fields.h"

/// An upright box; empty until it is given a point.
struct MeshBounds {
    Vec3 Min{std::numeric_limits<float>::max()};
    Vec3 Max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3() : (Min + Max) / 2.0f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : Max - Min; }
    void Add(Vec3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    /// The upright box around this one after it has been moved, turned and scaled.
    MeshBounds Transformed(const Mat4& matrix) const;
};

/// Coloured triangles, wound as a `Surface` is, ready to be drawn.
struct Geometry {
    struct Vertex {
        Vec3 Position;
        Vec3 Normal;
        glm::u8vec4 Rgba;
        float Glow;
    };
    /// A run of indices that is drawn with one material.
    struct Section {
        int Slot;
        bool IsTranslucent;
        size_t FirstIndex;
        size_t IndexCount;
        MeshBounds Bounds;
    };

    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<Section> Sections;
    MeshBounds Bounds;
};

/// Spelled as content spells them. platform/shapes.h describes each.
enum class Shape {
    none,
    quad,
    box,
    rounded_box,
    sphere,
    dome,
    capsule,
    cylinder,
    cone,
    torus,
    tube,
    lathe,
    extrude,
    star
};
ENUM_NAMES(Shape, none, quad, box, rounded_box, sphere, dome, capsule, cylinder, cone, torus, tube, lathe, extrude,
           star)

enum class Mirror { none, x, y, z, xz };
ENUM_NAMES(Mirror, none, x, y, z, xz)

class Model;

/// A shape, a group of parts, a shared model, or all three, placed within the part that holds it.
struct ModelPart {
    /// Each copy is the one before it, turned about the holder's origin and then moved.
    struct Repetition {
        static void Describe(Fields<Repetition>& fields);

        int Count = 1;
        Vec3 Step;
        Vec3 Turn;
    };

    static constexpr const char* kIncomplete =
        "a tube needs `points`, a lathe or an extrude an `outline`, and no size is negative";

    static void Describe(Fields<ModelPart>& fields);
    /// Whether the shape has the points and the size that it needs.
    bool IsComplete() const;

    Shape Kind = Shape::none;
    Vec3 Size{1};
    std::optional<float> Round;
    float Tip = -1;
    float Arc = 360;
    std::vector<Vec2> Outline;
    int Tips = 5;
    float Inner = 0.5f;
    std::vector<Vec3> Points;
    float Thickness = 0.1f;
    int Strands = 1;
    float Twist = 1.5f;
    bool IsClosed = false;
    bool IsFaceted = false;

    std::vector<ModelPart> Parts;
    Ref<Model> Shared;

    Vec3 At;
    Vec3 Rotate;
    Vec3 Scale{1};
    Mirror Mirrored = Mirror::none;
    Repetition Repeat;

    // Parts that leave these out take their holder's.
    std::optional<Color> Tint;
    /// The colour at the shape's top, or in a twisted tube's grooves.
    std::optional<Color> SecondTint;
    std::optional<float> Glow;
    std::optional<int> Slot;
    /// Multiplies the holder's.
    float Detail = 1;
};

/// Parts that several meshes use.
class Model : public Asset {
public:
    static void Describe(Fields<Model>& fields);

    std::vector<ModelPart> Parts;
};

/// Merges the part and everything in it. A `detail` under 1 gives a coarser version for the distance.
Geometry Bake(const ModelPart& part, float detail = 1);
