/*
 * Makes sprites from names, SVG text, emoji or pixels, and gives access to what they hold. A
 * sprite is a handle to a shared, constant Source, so copies are cheap and stay alike. The
 * factories check their input and then pass a Source to the constructor, which gives it the Id
 * that stands for it in comparisons. Named also keeps the sprites it has read from files in the
 * app's state.
 */
#include "platform/sprite.h"

#include <fmt/format.h>

#include <atomic>
#include <map>
#include <sstream>

#include "platform/app_state.h"
#include "platform/content.h"

// The defaults describe the empty sprite; which other fields are filled depends on the kind.
struct Sprite::Source {
    Kind Is = Kind::None;
    std::string Name;
    Vec2 NativeSize;
    SliceBorders Borders;
    bool IsToned = false;
    std::string Svg;
    Bitmap Pixels;
    std::uint64_t Id = 0;
};

namespace {

constexpr float kSquareSide = 128;
constexpr std::pair<std::string_view, Sprite::Kind> kPrefixes[] = {
    {"emoji:", Sprite::Kind::Emoji}, {"model:", Sprite::Kind::Model}, {"camera:", Sprite::Kind::Camera}};

/// The value of an attribute of the root element, to be read from; empty when there is none.
std::istringstream rootAttribute(const std::string& svg, const std::string& name) {
    const size_t root = svg.find("<svg");
    // The leading space keeps "width" from matching the end of "stroke-width". A name that is not
    // found gives the largest possible position, which the next line treats like one beyond the
    // root tag.
    const size_t start = svg.find(' ' + name + "=\"", root);
    if (start >= svg.find('>', root)) return {};
    const size_t value = svg.find('"', start) + 1;
    return std::istringstream(svg.substr(value, svg.find('"', value) - value));
}

/// Files are read once, however many images show them.
struct LoadedSprites {
    std::map<std::string, Sprite> ByName;
};

}  // namespace

Sprite::Sprite(Source source) {
    if (source.Is == Kind::Pixels) {
        static std::atomic<std::uint64_t> made;
        // Pixels are not compared, so each bitmap gets a number of its own, also when several
        // threads make sprites. Counting starts at 1, as 0 belongs to the empty sprite.
        source.Id = ++made;
    } else {
        // The same name and text give the same Id again. Adding the kind tells an emoji from a
        // camera picture of the same name.
        source.Id = std::hash<std::string>()(source.Name + source.Svg) + std::uint64_t(source.Is);
    }
    _source = std::make_shared<const Source>(std::move(source));
}

Sprite Sprite::FromContent(const Node& node) {
    if (node.IsNull()) return {};
    const std::string& name = node.AsText();
    try {
        return Named(name);
    } catch (const ContentError& error) {
        // Passes the message on through the node, which ties the error to its place in the
        // content.
        node.Fail(error.what());
    }
}

Sprite Sprite::Named(const std::string& name) {
    if (name.empty()) return {};
    for (const auto& [prefix, kind] : kPrefixes) {
        if (!name.starts_with(prefix)) continue;
        const std::string rest = name.substr(prefix.size());
        // A bare "emoji:" is refused, and a model must also exist in the content. Emoji and camera
        // names are not looked up.
        if (rest.empty() || (kind == Kind::Model && !content::Exists(rest))) {
            throw ContentError(fmt::format("the sprite \"{}\" names nothing", name));
        }
        return Sprite({kind, rest, Vec2(kSquareSide)});
    }
    // A first request makes an empty entry, and "coin" is then read from art/coin.svg. If that
    // throws, the entry stays empty and the next request tries the file again.
    Sprite& loaded = AppState<LoadedSprites>().ByName[name];
    if (!loaded) {
        const std::string file = fmt::format("art/{}.svg", name);
        std::optional<std::string> svg = content::ReadFile(file);
        if (!svg) throw ContentError(fmt::format("there is no sprite {}", file));
        loaded = FromSvg(name, std::move(*svg));
    }
    return loaded;
}

Sprite Sprite::FromSvg(std::string name, std::string svg) {
    Vec2 size;
    rootAttribute(svg, "width") >> size.x;
    rootAttribute(svg, "height") >> size.y;
    if (size.x <= 0 || size.y <= 0)
        throw ContentError(fmt::format("the sprite \"{}\" needs a width and a height", name));

    SliceBorders borders;
    rootAttribute(svg, "data-slice") >> borders.Left >> borders.Top >> borders.Right >> borders.Bottom;
    const bool negative = std::min({borders.Left, borders.Top, borders.Right, borders.Bottom}) < 0;
    // Opposite borders may meet but not overlap: a width of 100 takes 60 and 40, but not 60 and
    // 50.
    if (negative || borders.Left + borders.Right > size.x || borders.Top + borders.Bottom > size.y) {
        throw ContentError(fmt::format("the slice borders of the sprite \"{}\" do not fit it", name));
    }
    const bool toned = rootAttribute(svg, "data-toned").str() == "true";
    // The text is moved away here, so the attributes have to be read before.
    return Sprite({Kind::Svg, std::move(name), size, borders, toned, std::move(svg)});
}

Sprite Sprite::FromEmoji(std::string emoji) {
    return Sprite({Kind::Emoji, std::move(emoji), Vec2(kSquareSide)});
}

Sprite Sprite::FromPixels(Bitmap pixels) {
    // Four bytes for each pixel: 2 by 3 pixels need 24. Widening the first factor keeps the
    // product from overflowing an int.
    if (pixels.Width <= 0 || pixels.Height <= 0 || pixels.Rgba.size() != size_t(pixels.Width) * pixels.Height * 4) {
        throw std::invalid_argument("A sprite's pixels do not match its size.");
    }
    const Vec2 size(pixels.Width, pixels.Height);
    return Sprite({.Is = Kind::Pixels, .NativeSize = size, .Pixels = std::move(pixels)});
}

bool Sprite::operator==(const Sprite& other) const {
    // Copies are equal, and so are two empty sprites, but two sprites made separately from the
    // same pixels are not.
    return Id() == other.Id();
}
Sprite::Kind Sprite::GetKind() const {
    return source().Is;
}
const std::string& Sprite::Name() const {
    return source().Name;
}
Vec2 Sprite::NativeSize() const {
    return source().NativeSize;
}
SliceBorders Sprite::Borders() const {
    return source().Borders;
}
bool Sprite::IsToned() const {
    return source().IsToned;
}
const std::string& Sprite::Svg() const {
    return source().Svg;
}
const Bitmap& Sprite::Pixels() const {
    return source().Pixels;
}
std::uint64_t Sprite::Id() const {
    return source().Id;
}

const Sprite::Source& Sprite::source() const {
    // Lets the accessors work on an empty sprite, and return references that stay valid.
    static const Source none;
    return _source ? *_source : none;
}
