/*
 * Makes the tweens that move, turn and scale a scene object. The public functions pick a pair of
 * accessors and pass it to a helper, which wraps it in one function that reads the present value
 * and one that writes the value for a progress, and hands both on to be run. Shakes and punches
 * work out their list of offsets up front, and swingScale then plays that list as a path around
 * the starting scale.
 */
#include "platform/chance.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/tween/change.h"

namespace tween {
namespace {

/// A vector of a scene object.
struct Property {
    Vec3 (SceneObject::*Get)() const;
    void (SceneObject::*Set)(Vec3);
};

constexpr Property kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property kEuler{&SceneObject::Euler, &SceneObject::SetEuler};
constexpr Property kLocalEuler{&SceneObject::LocalEuler, &SceneObject::SetLocalEuler};
constexpr Property kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

/// `path` gives the vector for a span and a progress.
template <class Path>
Tween along(Object target, Property property, Vec3 end, float seconds, Path path) {
    auto read = [=] { return ToAmount((*target.*property.Get)()); };
    auto write = [=](const Span& span, float progress) { (*target.*property.Set)(path(span, progress)); };
    return StartChange(target, std::move(read), std::move(write), ToAmount(end), 3, seconds);
}

Tween straight(Object target, Property property, Vec3 end, float seconds) {
    return along(target, property, end, seconds, [](const Span& span, float progress) { return span.At(progress); });
}

// Reads the whole vector again at every write and replaces one component. Tweens on different axes
// of one object can therefore run together, as neither puts back an old value of the other's axis.
Tween oneAxis(Object target, Property property, int axis, float end, float seconds) {
    auto get = [=] { return (*target.*property.Get)()[axis]; };
    auto set = [=](float value) {
        Vec3 whole = (*target.*property.Get)();
        whole[axis] = value;
        (*target.*property.Set)(whole);
    };
    return To(target, get, set, end, seconds);
}

// Reads through `angles` but writes a quaternion through `set`. Slerp takes the shorter way, so
// going from 0 to 270 turns back by 90, and 0 to 360 would not turn at all. Beyond360 and relative
// turns interpolate the angles themselves, so that they cover the full distance.
Tween rotate(Object target, Property angles, void (SceneObject::*set)(Quat), Vec3 end, float seconds, Turn turn) {
    auto read = [=] {
        const Vec3 now = (*target.*angles.Get)();
        // Signed, or a tilt of -10 would unwind from 350.
        return ToAmount(Vec3(DeltaAngle(0, now.x), DeltaAngle(0, now.y), DeltaAngle(0, now.z)));
    };
    auto write = [=](const Span& span, float progress) {
        const bool inFull = turn == Turn::Beyond360 || span.IsRelative;
        (*target.*set)(inFull ? FromEuler(span.At(progress))
                              : glm::normalize(glm::slerp(FromEuler(span.Start), FromEuler(span.End), progress)));
    };
    return StartChange(target, std::move(read), std::move(write), ToAmount(end), 3, seconds);
}

/// Swings the scale out to each of `offsets` in turn, and back to where it was.
Tween swingScale(Object target, std::vector<Vec3> offsets, float seconds) {
    // A zero offset at either end makes the swing begin and finish at the starting scale.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    auto path = [offsets = std::move(offsets)](const Span& span, float progress) {
        // Three offsets and the two zeros make four legs. A progress of 0.6 gives place 2.4, which
        // is leg 2, 0.4 of the way along before easing.
        const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
        // At progress 1 the place is the last point itself. The cap keeps to the last leg, so that
        // `swing + 1` stays inside the list.
        const size_t swing = std::min(static_cast<size_t>(place), offsets.size() - 2);
        const float within = Eased(Ease::OutQuad, place - static_cast<float>(swing));
        return Vec3(span.Start) + glm::mix(offsets[swing], offsets[swing + 1], within);
    };
    // The empty end value plays no part, since the path reads only the start. Linear shares the
    // time evenly among the legs, each of which has its own OutQuad.
    return along(target, kScale, {}, seconds, std::move(path)).Ease(Ease::Linear);
}

// Rounds down, but gives at least one swing: 0.5 seconds at 10 a second make 5, and 0.05 seconds
// still make 1. With none, the scale would not move.
int swingsIn(float seconds, int vibrato) {
    return std::max(static_cast<int>(seconds * static_cast<float>(vibrato)), 1);
}

// Five swings get 1, 0.8, 0.6, 0.4 and 0.2. The last is not zero, because the closing offset in
// swingScale brings the scale to rest.
float fadedAt(int swing, int swings) {
    return 1 - static_cast<float>(swing) / static_cast<float>(swings);
}

}  // namespace

Tween Move(Object target, Vec3 end, float seconds) {
    return straight(target, kPosition, end, seconds);
}
Tween MoveX(Object target, float end, float seconds) {
    return oneAxis(target, kPosition, 0, end, seconds);
}
Tween MoveY(Object target, float end, float seconds) {
    return oneAxis(target, kPosition, 1, end, seconds);
}
Tween MoveZ(Object target, float end, float seconds) {
    return oneAxis(target, kPosition, 2, end, seconds);
}

Tween LocalMove(Object target, Vec3 end, float seconds) {
    return straight(target, kLocalPosition, end, seconds);
}
Tween LocalMoveX(Object target, float end, float seconds) {
    return oneAxis(target, kLocalPosition, 0, end, seconds);
}
Tween LocalMoveY(Object target, float end, float seconds) {
    return oneAxis(target, kLocalPosition, 1, end, seconds);
}
Tween LocalMoveZ(Object target, float end, float seconds) {
    return oneAxis(target, kLocalPosition, 2, end, seconds);
}

Tween Scale(Object target, Vec3 end, float seconds) {
    return straight(target, kScale, end, seconds);
}
Tween Scale(Object target, float end, float seconds) {
    return straight(target, kScale, Vec3(end), seconds);
}
Tween ScaleX(Object target, float end, float seconds) {
    return oneAxis(target, kScale, 0, end, seconds);
}
Tween ScaleY(Object target, float end, float seconds) {
    return oneAxis(target, kScale, 1, end, seconds);
}
Tween ScaleZ(Object target, float end, float seconds) {
    return oneAxis(target, kScale, 2, end, seconds);
}

Tween Jump(Object target, Vec3 end, float height, int jumps, float seconds) {
    return along(target, kPosition, end, seconds, [=](const Span& span, float progress) {
        // Each hop is a parabola that peaks at `height` halfway. With two jumps, progress 0.25
        // gives hop 0.5 and the full height. At progress 1 the fraction is 0, so the object lands
        // exactly on the path's end. Fewer than one jump counts as one.
        const float hop = glm::fract(Clamp01(progress) * static_cast<float>(std::max(jumps, 1)));
        return Vec3(span.At(progress)) + kUp * (4 * height * hop * (1 - hop));
    });
}

Tween Rotate(Object target, Vec3 angles, float seconds, Turn turn) {
    return rotate(target, kEuler, &SceneObject::SetRotation, angles, seconds, turn);
}

Tween LocalRotate(Object target, Vec3 angles, float seconds, Turn turn) {
    return rotate(target, kLocalEuler, &SceneObject::SetLocalRotation, angles, seconds, turn);
}

Tween ShakeScale(Object target, float seconds, Shake shake) {
    Dice& dice = chance::Cosmetic();
    const int swings = swingsIn(seconds, shake.Vibrato);
    std::vector<Vec3> offsets;
    Vec3 direction = Normalized(dice.InsideSphere());
    for (int swing = 0; swing < swings; ++swing) {
        offsets.push_back(direction * shake.Strength * (shake.FadeOut ? fadedAt(swing, swings) : 1));
        // The cross product is at right angles to the direction, so the turn tilts the reversed
        // direction by the whole random angle. A small Randomness keeps successive swings nearly
        // opposite. The offsets are fixed here, so every cycle of a looped shake is the same.
        const Vec3 pivot = glm::cross(direction, dice.InsideSphere());
        direction = AngleAxis(dice.Between(0, shake.Randomness), pivot) * -direction;
    }
    return swingScale(target, std::move(offsets), seconds);
}

Tween PunchScale(Object target, float amount, float seconds, int vibrato, float elasticity) {
    const int swings = swingsIn(seconds, vibrato);
    std::vector<Vec3> offsets;
    for (int swing = 0; swing < swings; ++swing) {
        // Even swings go out by `amount`, odd ones go the other way by the elastic share. An
        // amount of 0.2 with elasticity 0.5 and four swings gives 0.2, -0.075, 0.1 and -0.025.
        // With elasticity 0 the odd swings only return to the starting scale.
        offsets.emplace_back(amount * fadedAt(swing, swings) * (swing % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return swingScale(target, std::move(offsets), seconds);
}

}  // namespace tween
