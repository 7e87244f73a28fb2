#pragma once

#include "platform/canvas/graphic.h"

/// Draws the ParticleSystem of its object on a screen canvas, one sprite for each particle, in place of in the world.
class ParticleImage : public Graphic {
public:
    static void Describe(Fields<ParticleImage>& fields);

    void Draw(const DrawBox& box, DrawList& list) const override;

    Sprite Picture;
};
