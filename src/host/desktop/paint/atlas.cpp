/*
 * Packs pictures into texture pages, each divided into shelves that fill from left to right. A
 * picture not yet known goes through add, which reserves a place, uploads the texels with their
 * gutter and remembers the slot. When a new page would exceed the capacity, every page and slot is
 * dropped, after the callback has drawn what still names those textures.
 */
#include "host/desktop/paint/atlas.h"

#include <algorithm>

namespace paint {
namespace {

constexpr int kShelfStep = 8;
constexpr IVec2 kPageSize{1000, 400};
/// A picture with more texels gets a page of its own size.
constexpr int kLargestShared = 300 * 300;

int areaOf(IVec2 size) {
    return size.x * size.y;
}

/// Repeats the outermost texels once, so that filtering never reaches a neighbour.
std::vector<std::uint8_t> withGutter(const Bitmap& bitmap) {
    std::vector<std::uint8_t> texels;
    const size_t rowLength = size_t(bitmap.Width) * 4;
    texels.reserve((rowLength + 8) * (bitmap.Height + 2));
    for (int y = -1; y <= bitmap.Height; ++y) {
        // Rows -1 and Height repeat the first and last row, so 10 by 5 texels become 12 by 7.
        const std::uint8_t* row = &bitmap.Rgba[std::clamp(y, 0, bitmap.Height - 1) * rowLength];
        texels.insert(texels.end(), row, row + 4);
        texels.insert(texels.end(), row, row + rowLength);
        texels.insert(texels.end(), row + rowLength - 4, row + rowLength);
    }
    return texels;
}

}  // namespace

Atlas::Atlas(int capacity, std::function<void()> beforeClearing)
    : _capacity(capacity), _beforeClearing(std::move(beforeClearing)) {}

Atlas::Slot Atlas::add(Key key, const Picture& picture) {
    // Remembered too, so that a picture that came out empty is not made again.
    if (picture.Texels.Rgba.empty()) return _slots[key] = {};
    const IVec2 size(picture.Texels.Width, picture.Texels.Height);
    const auto [texture, place] = reserve(size + 2);
    texture.Write(place, size + 2, withGutter(picture.Texels).data());
    return _slots[key] = {texture.Name(), texture.Size(), place + 1, size, picture.Offset, picture.Middle};
}

std::pair<gl::Texture&, IVec2> Atlas::reserve(IVec2 size) {
    for (Page& page : _pages) {
        if (const std::optional<IVec2> place = page.Reserve(size)) return {page.Texture, *place};
    }
    const bool shares = areaOf(size) <= kLargestShared && size.x <= kPageSize.x && size.y <= kPageSize.y;
    Page& page = addPage(shares ? kPageSize : size);
    // A new page has room for certain: it is at least as large as `size`.
    return {page.Texture, *page.Reserve(size)};
}

Atlas::Page& Atlas::addPage(IVec2 size) {
    int texels = areaOf(size);
    for (const Page& page : _pages) texels += areaOf(page.Texture.Size());
    // Counts the page to come. One that exceeds the capacity alone is still made, once the others
    // are gone.
    if (texels > _capacity) {
        _beforeClearing();
        _pages.clear();
        _slots.clear();
    }
    return _pages.emplace_back(Page{gl::Texture(size)});
}

std::optional<IVec2> Atlas::Page::Reserve(IVec2 size) {
    const IVec2 room = Texture.Size();
    Shelf* best = nullptr;
    for (Shelf& shelf : Shelves) {
        const bool fits = shelf.Height >= size.y && shelf.Used + size.x <= room.x;
        if (fits && (!best || shelf.Height < best->Height)) best = &shelf;
    }
    const int top = Shelves.empty() ? 0 : Shelves.back().Top + Shelves.back().Height;
    // For a height of 40, a shelf of up to 68 is good enough. A taller one is used only when no
    // new shelf fits below.
    const bool wasteful = !best || best->Height > size.y * 3 / 2 + kShelfStep;
    if (wasteful && size.x <= room.x && top + size.y <= room.y) {
        // Rounds 42 up to 48, so that pictures of similar height can share the shelf.
        const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
        best = &Shelves.emplace_back(Shelf{top, std::min(height, room.y - top), 0});
    }
    if (!best) return std::nullopt;
    best->Used += size.x;
    return IVec2(best->Used - size.x, best->Top);
}

}  // namespace paint
