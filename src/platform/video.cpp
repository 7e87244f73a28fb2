/*
 * Plays a decoded clip by swapping the picture of an image. Play decodes all the frames at once,
 * OnUpdate counts real time against the length of the current frame, and show puts up the next. An
 * empty frame list is what marks the player as stopped.
 */
#include "platform/video.h"

#include "platform/app_state.h"
#include "platform/canvas/image.h"
#include "platform/clocks.h"
#include "platform/content.h"
#include "platform/logging.h"
#include "platform/scene.h"

namespace {

/// Files often give a frame no time at all.
constexpr float kShortestFrame = 0.02f;

}  // namespace

VideoClip VideoClip::FromContent(const Node& node) {
    if (node.IsNull()) return {};
    if (!content::FindFile(node.AsText())) node.Fail("there is no content file " + node.AsText());
    return {node.AsText()};
}

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Add("clip", &VideoPlayer::Clip).Add("loop", &VideoPlayer::Loop).AddOptional("target", &VideoPlayer::Target);
    fields.Operation("Play", &VideoPlayer::Play).Operation("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Play() {
    // Comes first, so an empty or unreadable clip also ends the one that was playing.
    Stop();
    if (!Clip) return;
    _frames = AppState<VideoDecoder>().Decode(content::ReadFile(Clip.File).value_or(""));
    if (_frames.empty()) return logging::Warning("The video {} cannot be played", Clip.File);
    // OnUpdate takes a frame's length off the time at each step; looping frames of no length would
    // keep it there forever.
    for (VideoFrame& frame : _frames) frame.Seconds = std::max(frame.Seconds, kShortestFrame);
    _secondsShown = 0;
    show(0);
}

void VideoPlayer::OnUpdate() {
    _secondsShown += clocks::UnscaledDelta();
    // Carries the remainder over: 0.05 seconds on frames of 0.02 moves two frames on and keeps
    // 0.01.
    while (IsPlaying() && _secondsShown >= _frames[_shown].Seconds) {
        _secondsShown -= _frames[_shown].Seconds;
        const size_t next = (_shown + 1) % _frames.size();
        if (next == 0 && !Loop) return Stop();
        show(next);
    }
}

void VideoPlayer::show(size_t frame) {
    _shown = frame;
    if (const Ref<Image> image = Target ? Target : GetComponent<Image>()) image->Picture = _frames[frame].Picture;
}
