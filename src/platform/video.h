#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/sprite.h"

class Image;

struct VideoFrame {
    Sprite Picture;
    float Seconds;
};

/// The video seam. As it stands it reads nothing; a host fills it in.
struct VideoDecoder {
    /// Gives no frames for bytes that it cannot read.
    std::function<std::vector<VideoFrame>(const std::string& bytes)> Decode = [](const std::string&) {
        return std::vector<VideoFrame>();
    };
};

/// Names a short, silent, animated image. Content writes its file, as "videos/promo.gif". Empty by default.
struct VideoClip {
    static VideoClip FromContent(const Node& node);

    explicit operator bool() const { return !File.empty(); }
    bool operator==(const VideoClip&) const = default;

    std::string File;
};

/// Shows a clip in a canvas image, in real time. A clip is decoded when it is played.
class VideoPlayer : public Component {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    /// Starts Clip from its beginning. One that cannot be read gives a warning and does not play.
    void Play();
    /// The image keeps the frame that it shows.
    void Stop() { _frames.clear(); }
    bool IsPlaying() const { return !_frames.empty(); }

    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    VideoClip Clip;
    bool Loop = true;
    /// By default the image on the same object.
    Ref<Image> Target;

private:
    void show(size_t frame);

    std::vector<VideoFrame> _frames;
    size_t _shown = 0;
    float _secondsShown = 0;
};
