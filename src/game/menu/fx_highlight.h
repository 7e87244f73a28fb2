#pragma once

#include "runner/core/core_mono.h"

class Material;
class Mesh;

namespace game {

/// Flickers a mesh between its own materials and others.
class FxHighlight : public quelbo::runner::CoreMono {
public:
    static void Describe(Fields<FxHighlight>& fields);

    /// Takes the mesh's present materials as those to return to.
    void UpdateDefaultMaterials();
    /// In place of a flash that is still running.
    void Play(float duration) { flash(duration, cts.Renew()); }
    /// Restores the materials; a running flash goes on with its next step.
    void Stop();

    std::vector<Ref<Material>> Colors;
    /// The shortest and the longest step, in seconds.
    Vec2 RandomRanges{0.1f};
    Ref<Mesh> RenderObject;
    std::vector<Ref<Material>> DefColors;

private:
    void OnCreate() override { UpdateDefaultMaterials(); }
    Task flash(float duration, CancelToken token);
};

}  // namespace game
