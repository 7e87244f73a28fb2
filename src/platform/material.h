#pragma once

#include <optional>

#include "platform/fields.h"

enum class Pattern { none, bands, chevrons, waves, checker };
ENUM_NAMES(Pattern, none, bands, chevrons, waves, checker)

/// How a mesh's surface looks. Changing a shared one changes every mesh that has it: see Mesh::OwnMaterial.
class Material : public Asset {
public:
    static void Describe(Fields<Material>& fields);

    /// For the numbers that components drive by name: "_CutoffHeight". Any other name is an error.
    void SetFloat(std::string_view name, float value);

    /// Multiplies the mesh's colours; with an alpha under 1 the surface is see-through.
    Color Tint;
    /// `Tint` takes the place of the mesh's colours, as in a flash.
    bool IsSolid = false;
    /// 0 is lit by the sky; 1 shows the plain colour whatever the light.
    float Glow = 0;
    /// The strength of the highlight. At 0 there is no rim light either.
    float Gloss = 0.3f;
    float Glitter = 0;
    bool IsTwoSided = false;

    Pattern PatternKind = Pattern::none;
    /// Laid over the surface as far as its alpha says.
    Color PatternColor;
    /// After this distance the pattern repeats.
    float Period = 1;
    /// The share of each period that has the pattern's colour.
    float Coverage = 0.5f;
    Vec3 Along = kForward;
    Vec3 Across = kRight;
    /// The pattern keeps to the world's axes instead of moving with the object.
    bool IsPatternInWorld = false;
    /// How far the pattern is moved.
    Vec3 Offset;
    /// Adds to `Offset` with every second of scaled time.
    Vec3 Scroll;

    /// What lies above this height, in the mesh's own space, is cut away or has `AboveCutoff` as its colour.
    std::optional<float> CutoffHeight;
    std::optional<Color> AboveCutoff;
};
