#pragma once

#include <optional>

#include "platform/video.h"

namespace Karvel {

struct VideoAndUrl {
    static void Describe(Fields<VideoAndUrl>& fields);

    const std::string& url() const { return androidUrl; }
    /// What follows "?id=" in the address.
    std::optional<std::string> bundleID() const;

    std::string name;
    VideoClip videoClip;
    float weight = 1;
    std::string iosUrl;
    std::string androidUrl;
};

class CPVideoList : public Asset {
public:
    static void Describe(Fields<CPVideoList>& fields);

    int count() const { return static_cast<int>(list.size()); }
    const VideoAndUrl& operator[](int index) const { return list.at(index); }

    std::vector<VideoAndUrl> list;
};

/// Cross-promotion: plays a clip of another of the maker's apps, drawn by weight, and opens its store page on a tap.
class CPButton : public Component {
public:
    static void Describe(Fields<CPButton>& fields);

    void LinkToStore();
    void StopPlayback();

private:
    void OnCreate() override;
    void OnEnable() override { ShuffleVideo(); }
    void OnDisable() override { StopPlayback(); }
    void OnAppFocus(bool hasFocus) override;
    void removeUnusableEntries();
    void ShuffleVideo();

    Ref<VideoPlayer> _vp;
    Ref<CPVideoList> _videoList;
    int _mediaIndex = 0;
};

}  // namespace Karvel
