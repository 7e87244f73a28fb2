/*
 * Pins the numbers that easing functions and curves written in YAML must give. Eased is probed
 * directly, while curves go through curveOf, which parses and then builds, so a ContentError may
 * come from either stage. The tests share no state.
 */
#include "platform/curve.h"

#include <gmock/gmock.h>

#include "platform/node.h"

namespace {

Curve curveOf(const std::string& yaml) {
    return Curve::FromContent(ParseYaml(yaml, "curve"));
}

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    constexpr int kSteps = 2000;
    for (Ease ease : EnumValues<Ease>()) {
        if (ease == Ease::Step) continue;
        EXPECT_EQ(Eased(ease, 0), 0) << EnumName(ease);
        EXPECT_EQ(Eased(ease, 1), 1) << EnumName(ease);
        // Neighbours lie 1/2000 apart, so 0.035 admits a slope of up to 70, and the last pair ends
        // exactly at 1. Step, still 0 at 0.99, is skipped because it jumps.
        for (float step = 0; step < kSteps; ++step) {
            ASSERT_NEAR(Eased(ease, step / kSteps), Eased(ease, (step + 1) / kSteps), 0.035) << EnumName(ease);
        }
    }
}

TEST(Ease, HasTheUsualShapes) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InOutSine, 0.75, 0.854},
        {Ease::OutQuart, 0.5, 0.9375},
        {Ease::OutQuint, 0.5, 0.969},
        {Ease::OutExpo, 0.1, 0.5},
        {Ease::OutBack, 0.58, 1.1},
        {Ease::OutElastic, 0.15, 1.353},
        {Ease::OutBounce, 1 / 2.75f, 1.0},
        {Ease::OutBounce, 1.5f / 2.75f, 0.75},
        {Ease::Step, 0.99, 0},
    };
    for (auto [ease, progress, value] : cases) EXPECT_NEAR(Eased(ease, progress), value, 0.002) << EnumName(ease);
}

TEST(Curve, ReadsEveryForm) {
    // Map keys may come in any order, and an ease governs the stretch arriving at its key: time
    // 0.5 gives 8 * 0.25 = 2 by InQuad, time 1.25 gives 8 - 8 * 0.25 = 6 by Linear. Times beyond
    // the ends hold the end value.
    const std::tuple<const char*, float, float> cases[] = {
        {"3", 0.7, 3},
        {"InQuad", 0.5, 0.25},
        {"[0, 360]", 0.25, 90},
        {"[0, 4, 0]", 0.5, 4},
        {"[1, 2]", -1, 1},
        {"[1, 2]", 7, 2},
        {"{2 Linear: 0, 0: 0, 1 InQuad: 8}", 0.5, 2},
        {"{2 Linear: 0, 0: 0, 1 InQuad: 8}", 1.25, 6},
    };
    for (auto [yaml, time, value] : cases) EXPECT_NEAR(curveOf(yaml).Evaluate(time), value, 1e-4) << yaml;
    for (const char* broken : {"[]", "Wobbly", "{soon: 1}", "{0.5 Wobbly: 1}", "{1: 0, 1 Linear: 2}", "[a, b]"}) {
        EXPECT_THROW(curveOf(broken), ContentError) << broken;
    }
}

TEST(Curve, FlowsThroughItsKeysWithoutOvershootAndLoopsWithoutAKink) {
    const Curve steep = curveOf("[0, 0.01, 10, 10.01]");
    for (float time = 0; time < 1; time += 0.01f) EXPECT_LE(steep.Evaluate(time), steep.Evaluate(time + 0.01f) + 1e-5);

    // The stretches beside the seam rise by 4 and 12 per unit, so straight lines would give 0.004
    // against 0.012; the tolerance demands one shared slope.
    const Curve wave = curveOf("[0, 1, 0, -3, 0]");
    EXPECT_NEAR(wave.Evaluate(0.001f), -wave.Evaluate(0.999f), 2e-4);
}

}  // namespace
