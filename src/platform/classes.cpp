/*
 * Enters the platform's classes in a registry, which is how content comes to name them.
 */
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/canvas/keeps_color.h"
#include "platform/canvas/toast_view.h"
#include "platform/class_registry.h"
#include "platform/container.h"
#include "platform/mesh.h"
#include "platform/particles.h"
#include "platform/particles/particle_image.h"
#include "platform/physics.h"
#include "platform/video.h"
#include "platform/virtual_camera.h"

// Entries are keyed by type name, so the order of these lines doesn't matter and adding a class
// twice just replaces its entry. A component listed here must be concrete and have a default
// constructor, because ClassOf makes it with `new T()`.
void RegisterPlatformClasses(ClassRegistry& classes) {
    classes.Add<SceneBinding>();
    classes.Add<Rect, Canvas, CanvasScaler, CanvasGroup, KeepsColor, Mask, Image, Label, EventSystem, ToastView>();
    classes.Add<RowLayout, ColumnLayout, GridLayout, LayoutElement, SizeFitter>();
    classes.Add<Button, ScrollView, Slider, Dropdown, TextInput>();
    classes.Add<BoxCollider, SphereCollider, CapsuleCollider, RigidBody, WalkableArea>();
    classes.Add<ParticleSystem, ParticleImage>();
    classes.Add<Mesh, Camera, Portrait, Skybox, VirtualCamera, CameraDirector>();
    classes.Add<AudioSource, VideoPlayer>();
    classes.Add<Animator>();
}
