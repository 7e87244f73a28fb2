/*
 * Draws an object's particles as canvas images, using the x and y of each position and leaving out
 * those without a size.
 */
#include "platform/particles/particle_image.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/particles.h"

void ParticleImage::Describe(Fields<ParticleImage>& fields) {
    fields.Add("sprite", &ParticleImage::Picture);
}

void ParticleImage::Draw(const DrawBox& box, DrawList& list) const {
    std::vector<ParticleSprite> sprites;
    if (const Ref<ParticleSystem> system = GetComponent<ParticleSystem>()) system->AppendSprites(sprites);
    for (const ParticleSprite& sprite : sprites) {
        if (sprite.Size <= 0) continue;
        ImageDraw image{box, Picture};
        const Mat4 placed = Compose({Vec2(sprite.Position), 0}, AngleAxis(sprite.Angle, kForward), Vec3(1));
        image.Size = Vec2(sprite.Size);
        // The shift by half the size acts before the turn, so the picture is centred on its
        // particle and spins about its middle.
        image.ToCanvas = glm::translate(placed, Vec3(-image.Size / 2.f, 0));
        image.Tint = box.Tint * sprite.Tint;
        image.KeepAspect = true;
        list.push_back(std::move(image));
    }
}
