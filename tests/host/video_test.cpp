/*
 * Plays tiny GIF files through a scene's VideoPlayer and reads the picture that its Image shows.
 * Play comes before IsRedAfter, since it builds the screen that is read.
 */
#include "platform/video.h"

#include "host/seams.h"
#include "platform/canvas.h"
#include "support/engine_test.h"

namespace {

// One pixel: red for 0.1 s, then blue for 0.3 s.
const std::vector<uint8_t> kBlink{71, 73,  70,  56, 57, 97,  1, 0, 1,  0,   240, 0,  0,  255, 0,  0,  0,  0,  0,
                                  33, 249, 4,   0,  10, 0,   0, 0, 33, 255, 11,  78, 69, 84,  83, 67, 65, 80, 69,
                                  50, 46,  48,  3,  1,  0,   0, 0, 44, 0,   0,   0,  0,  1,   0,  1,  0,  0,  2,
                                  2,  68,  1,   0,  33, 249, 4, 0, 30, 0,   0,   0,  44, 0,   0,  0,  0,  1,  0,
                                  1,  0,   128, 0,  0,  255, 0, 0, 0,  2,   2,   68, 1,  0,   59};

class VideoTest : public EngineTest {
protected:
    Ref<VideoPlayer> Play(const std::string& bytes) {
        ProvideSharedSeams();
        WriteContent("clip.gif", bytes);
        _screen = Build("{rect: {size: [10, 10]}, components: {Image: {}, VideoPlayer: {clip: clip.gif}}}");
        const Ref<VideoPlayer> player = _screen->GetComponent<VideoPlayer>();
        player->Play();
        return player;
    }

    // Time runs on from call to call. The first byte is enough to tell the frames apart: 255 in
    // the red one, 0 in the blue.
    bool IsRedAfter(double seconds) {
        RunSeconds(seconds);
        return _screen->GetComponent<Image>()->Picture.Pixels().Rgba.at(0) == 255;
    }

private:
    Ref<SceneObject> _screen;
};

TEST_F(VideoTest, FramesKeepTheirTimesAndLoopUntilToldOtherwise) {
    const Ref<VideoPlayer> player = Play({kBlink.begin(), kBlink.end()});
    EXPECT_TRUE(IsRedAfter(0.05));
    // 0.05 + 0.3 = 0.35 s is still blue, which lasts until 0.4; another 0.1 makes 0.45, so 0.05
    // into the second round and red again.
    EXPECT_FALSE(IsRedAfter(0.3));
    EXPECT_TRUE(IsRedAfter(0.1));

    player->Loop = false;
    // 0.85 s is past the second round's end at 0.8, so the player stops on blue.
    EXPECT_FALSE(IsRedAfter(0.4));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoTest, AFileThatIsNoVideoWarnsAndDoesNotPlay) {
    EXPECT_FALSE(Play("")->IsPlaying());
    EXPECT_FALSE(Play("GIF89a and no more")->IsPlaying());
    EXPECT_EQ(TakeWarnings().size(), 2u);
}

}  // namespace
