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
    /// What a picture shows, and at which width.
    using Key = std::pair<std::uint64_t, int>;

    struct Picture {
        Bitmap Texels;
        /// These two are kept for the caller.
        Vec2 Offset;
        bool HasFlatMiddle = false;
    };

    struct Slot {
        /// The top left, in texels.
        Vec2 Origin;
        /// 0 for an empty picture.
        Vec2 Size;
        Vec2 Offset;
        bool HasFlatMiddle = false;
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
