#pragma once

/// Gives the running engine the seams that are the same with a window and under the driver: text metrics, video
/// decoding and the stand-ins for outside services. Call it once, before the first scene loads.
void ProvideSharedSeams();
