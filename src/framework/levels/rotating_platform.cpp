/*
 * Moves a platform's riders between the scene and its record, pairing them with the anchors purely
 * by position in the list. Loading hands each record its anchor as parent, and saving walks the
 * riders and checks that each stands on the anchor whose turn it is. Both directions depend on the
 * order of Parents, so reordering the anchors of a template changes where existing records are
 * built.
 */
#include "framework/levels/rotating_platform.h"

#include <fmt/format.h>

#include "framework/levels/level_saver.h"

void RotatingPlatform::Describe(Fields<RotatingPlatform>& fields) {
    fields.Add("Parents", &RotatingPlatform::Parents);
}

void RotatingPlatformSL::Describe(Fields<RotatingPlatformSL>& fields) {
    fields.Add("SaveableLevelObjects", &RotatingPlatformSL::SaveableLevelObjects);
}

void RotatingPlatformSL::OnLoad() {
    const auto& anchors = getComponentOnLoad<RotatingPlatform>()->Parents;
    // Fewer records than anchors leave the last anchors empty. With 3 anchors and 4 records, three
    // riders are built before i reaches 3 and the error names element 4.
    for (size_t i = 0; i < SaveableLevelObjects.size(); ++i) {
        if (i == anchors.size())
            throw ContentError(fmt::format("the platform has no anchor for its element {}", i + 1));
        SaveableLevelObjects.Load(i, LevelLoaderPrefabSetting, anchors[i]);
    }
}

void RotatingPlatformSL::OnSave() {
    const auto& anchors = getComponentOnSave<RotatingPlatform>()->Parents;
    // Without this, saving the same record twice would append the riders again.
    SaveableLevelObjects.clear();
    for (const Ref<SaveableLevelObjectMono>& rider : SaveableLevelObjectMono::FindBelow(*PlacedObject)) {
        // A file does not name anchors, so an element anywhere else would be built in the wrong place.
        const size_t index = SaveableLevelObjects.size();
        // The size test must come first, as it guards the index. With riders on the first and
        // third of three anchors, the second rider gets index 1, is not within that anchor, and is
        // refused.
        if (index == anchors.size() || !rider->Object().IsWithin(*anchors[index])) {
            throw ContentError(fmt::format("{}: a platform's elements stand one on each anchor, from the first on",
                                           rider->Object().Path()));
        }
        // Uses the same anchor that OnLoad will pass as parent.
        SaveableLevelObjects.push_back(rider->Save(*anchors[index]));
    }
}
