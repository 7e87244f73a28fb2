#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

class Node;

/// Rows from the top, four bytes a pixel (red, green, blue, alpha), not premultiplied.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;
};

/// The margins of a sprite that keep their size when it is stretched.
struct SliceBorders {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    bool Any() const { return Left + Top + Right + Bottom > 0; }
};

/// Names a picture. Cheap to copy and compare; empty by default. Content writes one as
///
///     ui/coin             the file art/ui/coin.svg
///     emoji:🪙            an emoji or a flag
///     model:templates/x   a picture of that model
///     camera:name         what that off-screen camera sees
///
/// The root element of an SVG gives the native size (`width`, `height`), the slice borders
/// (`data-slice="left top right bottom"`) and whether it is toned (`data-toned="true"`).
class Sprite {
public:
    enum class Kind { None, Svg, Emoji, Model, Camera, Pixels };

    Sprite() = default;

    static Sprite FromContent(const Node& node);
    /// Takes the forms that content writes. Throws when an SVG file is missing or has no size.
    static Sprite Named(const std::string& name);
    static Sprite FromSvg(std::string name, std::string svg);
    static Sprite FromEmoji(std::string emoji);
    /// Equal only to its own copies: make a new one for each frame of a clip.
    static Sprite FromPixels(Bitmap pixels);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite& other) const;

    Kind GetKind() const;
    /// Without its prefix: the file, the emoji, the template or the camera.
    const std::string& Name() const;
    /// In canvas units. Emoji, models and cameras are square.
    Vec2 NativeSize() const;
    SliceBorders Borders() const;
    /// A toned sprite is drawn in greys: mid grey becomes the image's colour, lighter greys run from it to white and
    /// darker ones to its deep shade. Any other sprite is multiplied by the colour.
    bool IsToned() const;
    const std::string& Svg() const;
    const Bitmap& Pixels() const;
    /// The same for equal sprites: a key for caches.
    std::uint64_t Id() const;

private:
    struct Source;

    explicit Sprite(Source source);
    const Source& source() const;

    std::shared_ptr<const Source> _source;
};
