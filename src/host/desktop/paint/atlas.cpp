#include "host/desktop/paint/atlas.h"

#include <algorithm>

namespace paint {
namespace {

constexpr int kShelfStep = 8;

/// Repeats the outermost texels once, so that filtering never reaches a neighbour.
std::vector<std::uint8_t> withGutter(const Bitmap& bitmap) {
    std::vector<std::uint8_t> texels;
    const size_t rowLength = size_t(bitmap.Width) * 4;
    texels.reserve((rowLength + 8) * (bitmap.Height + 2));
    for (int y = -1; y <= bitmap.Height; ++y) {
        const std::uint8_t* row = &bitmap.Rgba[std::clamp(y, 0, bitmap.Height - 1) * rowLength];
        texels.insert(texels.end(), row, row + 4);
        texels.insert(texels.end(), row, row + rowLength);
        texels.insert(texels.end(), row + rowLength - 4, row + rowLength);
    }
    return texels;
}

}  // namespace

Atlas::Atlas(int side, std::function<void()> beforeClearing)
    : _side(side), _texture({side, side}), _beforeClearing(std::move(beforeClearing)) {}

Atlas::Slot Atlas::add(Key key, const Picture& picture) {
    const IVec2 size(picture.Texels.Width, picture.Texels.Height);
    if (picture.Texels.Rgba.empty() || std::max(size.x, size.y) + 2 > _side) return _slots[key] = {};
    std::optional<IVec2> place = reserve(size + 2);
    if (!place) {
        _beforeClearing();
        _shelves.clear();
        _slots.clear();
        place = reserve(size + 2);
    }
    _texture.Write(*place, size + 2, withGutter(picture.Texels).data());
    return _slots[key] = {*place + 1, size, picture.Offset, picture.Middle};
}

std::optional<IVec2> Atlas::reserve(IVec2 size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.Height >= size.y && shelf.Used + size.x <= _side;
        if (fits && (!best || shelf.Height < best->Height)) best = &shelf;
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
    const bool wasteful = !best || best->Height > size.y * 3 / 2 + kShelfStep;
    if (wasteful && top + size.y <= _side) {
        const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
        best = &_shelves.emplace_back(Shelf{top, std::min(height, _side - top), 0});
    }
    if (!best) return std::nullopt;
    best->Used += size.x;
    return IVec2(best->Used - size.x, best->Top);
}

}  // namespace paint
