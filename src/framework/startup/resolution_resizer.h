#pragma once

/// Renders at a fixed size in the screen's proportion, whatever the screen's own resolution.
namespace Corvane::ResolutionResizer {

inline constexpr float kReferenceWidth = 800;
inline constexpr int kTargetFrameRate = 60;

void Apply();
void ResizeForWidth(float reference);
void ResizeForHeight(float reference);

}  // namespace Corvane::ResolutionResizer
