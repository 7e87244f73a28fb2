#pragma once

#include <functional>
#include <map>
#include <optional>

#include "host/desktop/gl.h"
#include "platform/sprite.h"

namespace paint {

/// Many small pictures in one texture of a fixed size. When it is full it starts afresh.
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
        /// The top left, in texels.
        Vec2 Origin;
        /// 0 for an empty picture.
        Vec2 Size;
        Vec2 Offset;
        Inside Middle;
    };

    /// `beforeClearing` must draw whatever still points into the atlas.
    Atlas(int side, std::function<void()> beforeClearing);

    /// The slot holds until the next call.
    template <class Make>
    Slot Find(Key key, Make make) {
        const auto known = _slots.find(key);
        return known != _slots.end() ? known->second : add(key, make());
    }

    Vec2 ToUv(Vec2 texel) const { return texel / float(_side); }
    unsigned TextureName() const { return _texture.Name(); }

private:
    struct Shelf {
        int Top, Height, Used;
    };

    Slot add(Key key, const Picture& picture);
    std::optional<IVec2> reserve(IVec2 size);

    int _side;
    gl::Texture _texture;
    std::function<void()> _beforeClearing;
    std::vector<Shelf> _shelves;
    std::map<Key, Slot> _slots;
};

}  // namespace paint
