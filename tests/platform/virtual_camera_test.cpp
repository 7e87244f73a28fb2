/*
 * Places virtual cameras in a scene and checks which one is live and what view results. The first
 * test reads the blended position from an object with a director; the second reads a shaken view
 * straight from the virtual camera.
 */
#include "platform/virtual_camera.h"

#include "support/engine_test.h"

namespace {

class VirtualCameraTest : public EngineTest {
protected:
    Ref<VirtualCamera> AddCamera(Vec3 at) {
        const Ref<SceneObject> object = Build("components: {VirtualCamera: {}}");
        object->SetPosition(at);
        return object->GetComponent<VirtualCamera>();
    }
};

TEST_F(VirtualCameraTest, TheCameraGlidesToTheLatestLiveOneAndBackWhenItGoes) {
    const Ref<SceneObject> target = Build("{name: Target}");
    target->SetPosition({0, 0, 10});
    const Ref<VirtualCamera> follower = AddCamera({});
    follower->Follow = target;
    follower->FollowOffset = Vec3(0, 2, -4);
    const Ref<SceneObject> camera = Build("components: {CameraDirector: {BlendSeconds: 1}}");
    RunFrames();
    // The target's (0, 0, 10) plus the offset (0, 2, -4).
    EXPECT_EQ(camera->Position(), Vec3(0, 2, 6)) << "the first camera is taken at once";

    // Without a follow offset it stays where it stands.
    const Ref<VirtualCamera> still = AddCamera({8, 2, 6});
    still->Follow = target;
    EXPECT_EQ(VirtualCamera::Live(), still);
    RunSeconds(0.5);
    // Half of the one-second blend from x = 0 to 8; the tolerance leaves room for the frame on
    // which the blend begins.
    EXPECT_NEAR(camera->Position().x, 4, 0.2);
    RunSeconds(0.6);
    EXPECT_EQ(camera->Position(), Vec3(8, 2, 6));
    EXPECT_EQ(still->Object().Position(), Vec3(8, 2, 6));

    still->Object().SetActive(false);
    // Moved as the blend back starts, so a blend towards a position stored at that moment would
    // miss z = 20 - 4 = 16.
    target->SetPosition({0, 0, 20});
    RunSeconds(1.1);
    EXPECT_EQ(VirtualCamera::Live(), follower);
    EXPECT_EQ(camera->Position(), Vec3(0, 2, 16)) << "the blend keeps up with a moving target";
}

TEST_F(VirtualCameraTest, AShakeSwingsTheViewAboutTheCamerasOwnRotation) {
    const Ref<VirtualCamera> camera = AddCamera({});
    camera->Object().SetEuler({29, 0, 0});
    const Quat rest = camera->Object().Rotation();
    camera->Shake = VirtualCamera::Noise{0, 5};
    RunSeconds(0.3);
    EXPECT_EQ(camera->View(), rest);
    camera->Shake = VirtualCamera::Noise{3, 5};
    RunSeconds(0.03);
    const float swing = glm::degrees(glm::angle(glm::inverse(rest) * camera->View()));
    EXPECT_GT(swing, 0.01f);
    // The noise may turn the view by up to 3 degrees on each of three axes, which bounds the
    // combined angle by 3 * sqrt(3), about 5.2 degrees.
    EXPECT_LE(swing, 3 * std::sqrt(3.f) + 0.01f);
}

}  // namespace
