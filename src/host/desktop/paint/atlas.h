#pragma once

#include <functional>
#include <map>
#include <optional>

#include "host/desktop/gl.h"
#include "platform/sprite.h"

namespace paint {

/// Many pictures in few textures, which are made as they are needed. When it is full it starts afresh.
class Atlas {
public:
    /// What a picture shows, and at which width or in which font.
    using Key = std::pair<std::uint64_t, int>;

    /// What is known of the part of a sliced sprite that stretches both ways.
    struct Inside {
        /// All of the pure colour, so that it needs no texture.
        bool IsFlat = false;
        bool IsOpaque = false;
        /// How many texels its opaque rows go on into the borders on both sides.
        int OpaqueBeside = 0;
    };

    struct Picture {
        Bitmap Texels;
        /// These two are kept for the caller.
        Vec2 Offset;
        Inside Middle;
    };

    struct Slot {
        Vec2 ToUv(Vec2 texel) const { return texel / TextureSize; }

        unsigned Texture = 0;
        Vec2 TextureSize;
        /// The top left, in texels.
        Vec2 Origin;
        /// 0 for an empty picture.
        Vec2 Size;
        Vec2 Offset;
        Inside Middle;
    };

    /// `capacity` is in texels. `beforeClearing` must draw whatever still points into the atlas.
    Atlas(int capacity, std::function<void()> beforeClearing);

    /// The slot holds until the next call.
    template <class Make>
    Slot Find(Key key, Make make) {
        const auto known = _slots.find(key);
        return known != _slots.end() ? known->second : add(key, make());
    }

private:
    struct Shelf {
        int Top, Height, Used;
    };

    struct Page {
        std::optional<IVec2> Reserve(IVec2 size);

        gl::Texture Texture;
        std::vector<Shelf> Shelves;
    };

    Slot add(Key key, const Picture& picture);
    std::pair<gl::Texture&, IVec2> reserve(IVec2 size);
    Page& addPage(IVec2 size);

    int _capacity;
    std::function<void()> _beforeClearing;
    std::vector<Page> _pages;
    std::map<Key, Slot> _slots;
};

}  // namespace paint
