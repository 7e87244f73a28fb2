/*
 * Turns a tree of parts into one Geometry. Bake starts a Baker with a single identity place, and
 * Add walks down the tree, working out for each part its look and every place where it stands. A
 * part with a shape has its surface generated once and stamped at each of those places. Indices
 * gather by slot and translucency until Finish joins them into sections, so Finish has to come
 * last.
 */
#include "platform/model.h"

#include <map>

#include "platform/shapes.h"

namespace {

constexpr int kDeepestNesting = 32;

/// What a part hands down to the parts in it.
struct Inherited {
    Color Tint;
    std::optional<Color> SecondTint;
    float Glow = 0;
    int Slot = 0;
    float Detail = 1;
    int Depth = 0;
};

Inherited inherit(const ModelPart& part, const Inherited& holder) {
    // A part with its own tint does not take the holder's second one: a green part in a
    // red-to-blue holder is plain green. A part that sets only the second tint keeps the holder's
    // first.
    return {part.Tint.value_or(holder.Tint), part.SecondTint || part.Tint ? part.SecondTint : holder.SecondTint,
            part.Glow.value_or(holder.Glow), part.Slot.value_or(holder.Slot),
            part.Detail * holder.Detail,     holder.Depth + 1};
}

Surface generate(const ModelPart& part, float detail) {
    const Vec3 size = part.Size;
    const float round = part.Round.value_or(0);
    // A negative tip means that none was given, and each shape then has its own usual value: 0 for
    // a cone, 1 for a tube.
    const auto tipOr = [&](float usual) { return part.Tip < 0 ? usual : part.Tip; };
    switch (part.Kind) {
        case Shape::none: break;
        case Shape::quad: return shapes::Quad(size);
        case Shape::box: return shapes::Box(size, round, detail);
        case Shape::rounded_box:
            // Without a given radius, a quarter of the shortest side, but no more than 0.2: a size
            // of 2, 0.4, 3 gives 0.1.
            return shapes::Box(size, part.Round.value_or(std::min({size.x, size.y, size.z, 0.8f}) / 4), detail);
        case Shape::sphere: return shapes::Sphere(size, detail);
        case Shape::dome: return shapes::Dome(size, detail);
        case Shape::capsule: return shapes::Capsule(size, detail);
        case Shape::cylinder: return shapes::Cylinder(size, round, detail);
        case Shape::cone: return shapes::Cone(size, tipOr(0), detail);
        case Shape::torus: return shapes::Torus(size, part.Arc, detail);
        case Shape::tube:
            return shapes::Tube(part.Points, {part.Thickness, tipOr(1), part.Strands, part.Twist, part.IsClosed},
                                detail);
        case Shape::lathe: return shapes::Lathe(part.Outline, detail);
        case Shape::extrude: return shapes::Extrude(part.Outline, part.Thickness, round);
        case Shape::star: return shapes::Extrude(shapes::Star(size, part.Tips, part.Inner), size.z, round);
    }
    return {};
}

// The first entry is the part as it stands, so a mirror adds copies and never replaces the
// original.
std::vector<Vec3> reflections(Mirror mirror) {
    switch (mirror) {
        case Mirror::none: break;
        case Mirror::x: return {{1, 1, 1}, {-1, 1, 1}};
        case Mirror::y: return {{1, 1, 1}, {1, -1, 1}};
        case Mirror::z: return {{1, 1, 1}, {1, 1, -1}};
        case Mirror::xz: return {{1, 1, 1}, {-1, 1, 1}, {1, 1, -1}, {-1, 1, -1}};
    }
    return {{1, 1, 1}};
}

/// Every place of the part, given every place of its holder.
std::vector<Mat4> placesOf(const ModelPart& part, const std::vector<Mat4>& holders) {
    // The number of places is holders times reflections times count: one holder, a mirror on x and
    // a count of 3 give six. With a count of 0 there are none, and the parts inside vanish as
    // well.
    const Mat4 step = Compose(part.Repeat.Step, FromEuler(part.Repeat.Turn), Vec3(1));
    std::vector<Mat4> places;
    for (const Mat4& holder : holders) {
        for (Vec3 reflection : reflections(part.Mirrored)) {
            Mat4 copy = Compose(part.At, FromEuler(part.Rotate), part.Scale);
            // The step is applied from the left, in the holder's space. At x = 1 with a step of 2
            // along z, the copies stand at z = 0, 2 and 4; with a turn they circle the holder's
            // origin.
            for (int i = 0; i < part.Repeat.Count; ++i, copy = step * copy) {
                // The reflection comes after the part's own placement, so the whole row is
                // mirrored across the holder's plane: a part at x = 2 gets its twin at x = -2.
                places.push_back(holder * Compose({}, {}, reflection) * copy);
            }
        }
    }
    return places;
}

std::vector<glm::u8vec4> colorsOf(const Surface& surface, const Inherited& look, bool isTwisted) {
    // Measured in the shape's own space, before it is placed, so the gradient turns with the part.
    MeshBounds bounds;
    for (const Surface::Point& point : surface.Points) bounds.Add(point.Position);
    // Multiplying the tint by itself deepens it: a channel of 0.8 becomes 0.8 * 0.8 * 0.75 = 0.48.
    // The alpha is put back so that the grooves are no more see-through than the rest.
    const Color shade = (look.Tint * look.Tint * 0.75f).WithAlpha(look.Tint.a);
    const Color second = look.SecondTint.value_or(isTwisted ? shade : look.Tint);
    std::vector<glm::u8vec4> colors;
    for (const Surface::Point& point : surface.Points) {
        // The lower limit avoids a division by zero for a flat shape, which then has the first
        // tint throughout.
        const float height = (point.Position.y - bounds.Min.y) / std::max(bounds.Size().y, 1e-6f);
        const Color color = Lerp(look.Tint, second, isTwisted ? point.Groove : height);
        // Clamped first, because a channel outside 0 to 1 would not fit a byte. Adding 0.5 rounds
        // to the nearest step, and 255.5 still becomes 255.
        colors.emplace_back(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    return colors;
}

class Baker {
public:
    explicit Baker(float detail) : _detail(detail) {}

    void Add(const ModelPart& part, const std::vector<Mat4>& holders, const Inherited& holder) {
        const Inherited look = inherit(part, holder);
        // The outermost part has depth 1, so 32 levels pass and the next one throws. This is what
        // ends the recursion when a shared model leads back to itself.
        if (look.Depth > kDeepestNesting) throw ContentError("A model contains itself.");
        const std::vector<Mat4> places = placesOf(part, holders);
        if (part.Kind != Shape::none) addShape(part, places, look);
        for (const ModelPart& inner : part.Parts) Add(inner, places, look);
        if (!part.Shared) return;
        for (const ModelPart& inner : part.Shared->Parts) Add(inner, places, look);
    }

    // Moves the geometry out, so a Baker can be finished only once.
    Geometry Finish() && {
        // The map is sorted by slot, and within a slot the opaque section comes before the
        // translucent one.
        for (const auto& [key, indices] : _sections) {
            // The first index is read before the insert below, while the size is still where this
            // run begins.
            Geometry::Section section{key.first, key.second, _geometry.Indices.size(), indices.size(), {}};
            for (uint32_t index : indices) section.Bounds.Add(_geometry.Vertices[index].Position);
            _geometry.Indices.insert(_geometry.Indices.end(), indices.begin(), indices.end());
            _geometry.Sections.push_back(section);
        }
        for (const Geometry::Vertex& vertex : _geometry.Vertices) _geometry.Bounds.Add(vertex.Position);
        _geometry.Vertices.shrink_to_fit();
        return std::move(_geometry);
    }

private:
    void addShape(const ModelPart& part, const std::vector<Mat4>& places, const Inherited& look) {
        // Facets are part of the design, so they stay the same at any distance.
        const Surface surface =
            part.IsFaceted ? shapes::Faceted(generate(part, look.Detail)) : generate(part, look.Detail * _detail);
        const std::vector<glm::u8vec4> colors = colorsOf(surface, look, part.Kind == Shape::tube && part.Strands > 1);
        // One see-through tint puts the whole part in the translucent section, even where its
        // other end is opaque.
        const bool isTranslucent = look.Tint.a < 1 || look.SecondTint.value_or(look.Tint).a < 1;
        std::vector<uint32_t>& indices = _sections[{look.Slot, isTranslucent}];
        for (const Mat4& place : places) {
            // Surface indices count from 0, so they are shifted past the vertices already there:
            // after 24 vertices, index 5 becomes 29.
            const auto first = uint32_t(_geometry.Vertices.size());
            // The inverse transpose keeps normals at right angles to the surface when the scale is
            // uneven.
            const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(place)));
            for (size_t i = 0; i < surface.Points.size(); ++i) {
                const Surface::Point& point = surface.Points[i];
                _geometry.Vertices.push_back(
                    {place * Vec4(point.Position, 1), Normalized(turnNormal * point.Normal), colors[i], look.Glow});
            }
            for (uint32_t index : surface.Indices) indices.push_back(first + index);
            // A mirrored place flips the winding, and reversing this run flips it back: 0 1 2 3 4
            // 5 becomes 5 4 3 2 1 0. Two reflections cancel out, so the diagonal copy of an xz
            // mirror is left as it is.
            const bool isInsideOut = glm::determinant(glm::mat3(place)) < 0;
            if (isInsideOut) std::reverse(indices.end() - surface.Indices.size(), indices.end());
        }
    }

    float _detail;
    Geometry _geometry;
    std::map<std::pair<int, bool>, std::vector<uint32_t>> _sections;
};

}  // namespace

MeshBounds MeshBounds::Transformed(const Mat4& matrix) const {
    // Without this, an empty box would come out as a point at the matrix's position and enlarge
    // whatever it was added to.
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1), half = Size() / 2.0f;
    // The absolute columns add up how far each half side reaches along each world axis. A cube
    // with half sides of 1, turned 45 degrees about y, reaches 0.71 + 0.71 = 1.41 along x.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

void ModelPart::Repetition::Describe(Fields<Repetition>& fields) {
    fields.Add("count", &Repetition::Count).Add("step", &Repetition::Step).Add("turn", &Repetition::Turn);
}

// Mesh takes over this list, so a name added here also becomes a key of a mesh, beside "material",
// "shadow", "shadow_height" and "range".
void ModelPart::Describe(Fields<ModelPart>& fields) {
    fields.Add("shape", &ModelPart::Kind)
        .Add("size", &ModelPart::Size)
        .Add("round", &ModelPart::Round)
        .Add("tip", &ModelPart::Tip)
        .Add("arc", &ModelPart::Arc)
        .Add("outline", &ModelPart::Outline)
        .Add("tips", &ModelPart::Tips)
        .Add("inner", &ModelPart::Inner)
        .Add("points", &ModelPart::Points)
        .Add("thickness", &ModelPart::Thickness)
        .Add("strands", &ModelPart::Strands)
        .Add("twist", &ModelPart::Twist)
        .Add("closed", &ModelPart::IsClosed)
        .Add("faceted", &ModelPart::IsFaceted)
        .Add("parts", &ModelPart::Parts)
        .AddOptional("model", &ModelPart::Shared)
        .Add("at", &ModelPart::At)
        .Add("rotate", &ModelPart::Rotate)
        .Add("scale", &ModelPart::Scale)
        .Add("mirror", &ModelPart::Mirrored)
        .Add("repeat", &ModelPart::Repeat)
        .Add("color", &ModelPart::Tint)
        .Add("color2", &ModelPart::SecondTint)
        .Add("glow", &ModelPart::Glow)
        .Add("slot", &ModelPart::Slot)
        .Add("detail", &ModelPart::Detail)
        .Require(std::mem_fn(&ModelPart::IsComplete), kIncomplete);
}

// Looks at this part alone. The parts inside are held to the same rule through their own Describe.
bool ModelPart::IsComplete() const {
    switch (Kind) {
        case Shape::tube: return Points.size() >= (IsClosed ? 3 : 2);
        case Shape::lathe: return Outline.size() >= 2;
        case Shape::extrude: return Outline.size() >= 3 && Thickness >= 0;
        default: return std::min({Size.x, Size.y, Size.z}) >= 0;
    }
}

void Model::Describe(Fields<Model>& fields) {
    fields.Add("parts", &Model::Parts);
}

Geometry Bake(const ModelPart& part, float detail) {
    Baker baker(detail);
    // The default look is what remains where no part up the chain sets a value: no glow, slot 0
    // and full detail.
    baker.Add(part, {Mat4(1)}, {});
    return std::move(baker).Finish();
}
