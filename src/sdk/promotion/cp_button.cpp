/*
 * Prepares the video list once, when the component is created, then draws a clip from it whenever
 * the component is enabled or the app regains focus. The draw leaves its result in _mediaIndex,
 * which the tap handler reads to open the address belonging to the clip on show. Filtering has to
 * come before drawing, since the draw itself checks no entry for a clip or an address.
 */
#include "sdk/promotion/cp_button.h"

#include "platform/application.h"
#include "platform/canvas/button.h"
#include "platform/chance.h"
#include "platform/content.h"
#include "platform/device.h"
#include "platform/scene.h"
#include "sdk/core/zentro_logger.h"

namespace Karvel {
namespace {

/// Null for an entry that can be shown.
const char* objectionTo(const VideoAndUrl& entry) {
    // An address without the marker gives no ID, and an empty optional equals no string, so such
    // an entry passes this test.
    if (entry.bundleID() == application::BundleId()) return "it is targeting this game";
    if (entry.url().empty() || !entry.videoClip) return "it does not contain store url or video";
    return nullptr;
}

}  // namespace

void VideoAndUrl::Describe(Fields<VideoAndUrl>& fields) {
    fields.Add("name", &VideoAndUrl::name)
        .Add("videoClip", &VideoAndUrl::videoClip)
        .Add("weight", &VideoAndUrl::weight)
        .Add("iosUrl", &VideoAndUrl::iosUrl)
        .Add("androidUrl", &VideoAndUrl::androidUrl);
}

std::optional<std::string> VideoAndUrl::bundleID() const {
    constexpr std::string_view kMarker = "?id=";
    const size_t at = androidUrl.find(kMarker);
    if (at == std::string::npos) return std::nullopt;
    return androidUrl.substr(at + kMarker.size());
}

void CPVideoList::Describe(Fields<CPVideoList>& fields) {
    fields.Add("list", &CPVideoList::list);
}

void CPButton::Describe(Fields<CPButton>& fields) {
    fields.AddOptional("_vp", &CPButton::_vp).AddOptional("_videoList", &CPButton::_videoList);
}

void CPButton::OnCreate() {
    if (!_videoList) _videoList = LoadAsset<CPVideoList>("resources/VideoList");
    if (!_vp) _vp = GetComponent<VideoPlayer>();
    removeUnusableEntries();
    std::ranges::stable_sort(_videoList->list, std::greater(), &VideoAndUrl::weight);

    if (_videoList->count() == 0) {
        ZentroLogger::Error("No CP video and url found!");
        // Returning here leaves the tap unbound, as there is no entry to open.
        return Destroy(Object());
    }
    Object().GetComponentInChildren<Button>()->OnClick.Add(this, &CPButton::LinkToStore);
}

void CPButton::removeUnusableEntries() {
    std::vector<VideoAndUrl>& list = _videoList->list;
    // Walks backwards, so that erasing an entry shifts only those already checked.
    for (int i = _videoList->count() - 1; i >= 0; --i) {
        const char* objection = objectionTo(list[i]);
        if (!objection) continue;
        ZentroLogger::Warn("Removing {} because {}", list[i].name, objection);
        list.erase(list.begin() + i);
    }
}

void CPButton::OnAppFocus(bool hasFocus) {
    if (!hasFocus) return StopPlayback();
    if (IsRunning()) ShuffleVideo();
}

void CPButton::ShuffleVideo() {
    const CPVideoList& videos = *_videoList;
    if (videos.count() == 0) return;
    float total = 0;
    for (const VideoAndUrl& entry : videos.list) total += entry.weight;

    // Weights of 3, 2 and 1 give a total of 6. A draw of 4.5 is not below 3, so it drops to 1.5,
    // which is below 2 and picks index 1. If nothing matches, the index keeps its former value.
    float draw = chance::Between(0.0f, total);
    for (int i = 0; i < videos.count(); ++i) {
        if (draw < videos[i].weight) {
            _mediaIndex = i;
            break;
        }
        draw -= videos[i].weight;
    }
    _vp->Clip = videos[_mediaIndex].videoClip;
    _vp->Play();
}

void CPButton::StopPlayback() {
    if (_vp) _vp->Stop();
}

void CPButton::LinkToStore() {
    device::OpenAddress((*_videoList)[_mediaIndex].url());
}

}  // namespace Karvel
