/*
 * Flashes a mesh by swapping its whole material list at random intervals until the duration is
 * used up. DefColors serves both as the steps between colours and as the final state, so it must
 * not be refreshed while a flash colour is on the mesh.
 */
#include "game/menu/fx_highlight.h"

#include "platform/chance.h"
#include "platform/mesh.h"

namespace game {

// An empty list would break the fallback to Colors[0], and if the longest step were zero, flash
// would never use up its duration.
void FxHighlight::Describe(Fields<FxHighlight>& fields) {
    fields.Add("Colors", &FxHighlight::Colors)
        .Add("RandomRanges", &FxHighlight::RandomRanges)
        .Add("RenderObject", &FxHighlight::RenderObject)
        .Operation("Play", &FxHighlight::Play)
        .Operation("Stop", &FxHighlight::Stop)
        .Require([](const FxHighlight& fx) { return !fx.Colors.empty(); }, "Colors must not be empty")
        .Require([](const FxHighlight& fx) { return fx.RandomRanges.x >= 0 && fx.RandomRanges.y > 0; },
                 "RandomRanges must let time pass");
}

void FxHighlight::UpdateDefaultMaterials() {
    DefColors = RenderObject->Materials();
}

void FxHighlight::Stop() {
    RenderObject->SetMaterials(DefColors);
}

Task FxHighlight::flash(float duration, CancelToken token) {
    for (size_t step = 0; duration > 0; ++step) {
        const Ref<Material> color = Colors[step < Colors.size() ? step : 0];
        // Odd steps show the mesh's own materials; even steps put a single colour in every slot.
        RenderObject->SetMaterials(step % 2 == 1 ? DefColors : std::vector(DefColors.size(), color));
        const float seconds = chance::Cosmetic().Between(RandomRanges.x, RandomRanges.y);
        // The last step is not cut short: 0.25 seconds in steps of 0.1 takes three steps, or 0.3
        // seconds.
        duration -= seconds;
        co_await RealDelay(seconds, token);
    }
    Stop();
}

}  // namespace game
