/*
 * Builds tweens that drive a Transform's position, rotation or scale by wrapping it in getter and
 * setter closures for the general tween types. The public functions choose world or local space
 * and mostly hand over to shared helpers, which make the closures, create the tween and link it to
 * the object. The closures read the transform when they are called, not when the tween is built.
 * Rotation punches, rotation shakes and LookAt tween an offset or a progress value instead, and
 * keep the real rotation in a heap object shared by both closures, so there the getter has to run
 * before the setter.
 */
#include "engine/tween/TransformTweens.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tweens {

namespace {

// Links a tween to the transform's object. The accessors below capture the transform by
// pointer; the link guarantees they are dropped before the object goes away.
template <class T>
std::shared_ptr<T> Linked(const std::shared_ptr<T>& tween, Transform& transform) {
    // Returns the concrete tween type rather than a base pointer, so callers can go on to use
    // methods such as ShakeTween::SetSeed.
    tween->SetLink(transform.GetGameObject());
    return tween;
}

// Selects the space for a getter and setter pair. Both must use the same one; otherwise a tween
// would read its start in one space and write it back in another, and the object would jump on the
// first step.
enum class Where { World, Local };

TweenGetter<glm::vec3> PositionGetter(Transform* t, Where where) {
    // The space is decided once, while the closure is built, so the closure itself carries nothing
    // but the pointer and does not branch on each step.
    if (where == Where::World) return [t] { return t->Position(); };
    return [t] { return t->LocalPosition(); };
}

TweenSetter<glm::vec3> PositionSetter(Transform* t, Where where) {
    // Counterpart of PositionGetter; pass the same `where` to both.
    if (where == Where::World) return [t](const glm::vec3& p) { t->SetPosition(p); };
    return [t](const glm::vec3& p) { t->SetLocalPosition(p); };
}

TweenSetter<glm::quat> RotationSetter(Transform* t, Where where) {
    // Used for plain rotation tweens and also for turning an object along a path.
    if (where == Where::World) return [t](const glm::quat& q) { t->SetRotation(q); };
    return [t](const glm::quat& q) { t->SetLocalRotation(q); };
}

// `axis` indexes a glm::vec3 and must be 0, 1 or 2 for x, y or z. The tweened value is a single
// float.
FloatTweenPtr MoveAxis(Transform& transform, int axis, float end, float duration, Where where) {
    Transform* t = &transform;
    // Reads the other axes on every step, so it leaves them to whoever else moves them.
    auto getter = [t, axis, where] {
        return (where == Where::World ? t->Position() : t->LocalPosition())[axis];
    };
    auto setter = [t, axis, where](const float& value) {
        // Fetches the whole vector afresh and replaces one component. If the tween is at x = 3
        // while the position is (2, 7, 1), it writes (3, 7, 1), so a MoveX and a MoveY can run on
        // one transform at the same time. A vector stored at the start would undo the other
        // tween's steps.
        glm::vec3 p = where == Where::World ? t->Position() : t->LocalPosition();
        p[axis] = value;
        if (where == Where::World) {
            t->SetPosition(p);
        } else {
            t->SetLocalPosition(p);
        }
    };
    return Linked(To<float>(getter, setter, end, duration), transform);
}

TweenPtr RotateEuler(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                     RotateMode mode, Where where) {
    Transform* t = &transform;
    // Fast goes through quaternions, which hold an orientation but no count of turns, so an end of
    // (0, 360, 0) is the same orientation as (0, 0, 0). The result is a quaternion tween here and
    // a vec3 tween below, which is why the function returns the base pointer.
    if (mode == RotateMode::Fast) {
        TweenGetter<glm::quat> getter = [t, where] {
            return where == Where::World ? t->Rotation() : t->LocalRotation();
        };
        return Linked(To<glm::quat>(getter, RotationSetter(t, where),
                                    Quaternion::Euler(eulerDegrees), duration),
                      transform);
    }
    // The other modes tween the three angles as plain numbers, so full turns count: from 0 to 360
    // a linear ease passes 180 halfway. The start is whatever angles the transform reports when
    // the getter runs.
    TweenGetter<glm::vec3> getter = [t, where] {
        return where == Where::World ? t->EulerAngles() : t->LocalEulerAngles();
    };
    TweenSetter<glm::vec3> setter = [t, where](const glm::vec3& euler) {
        if (where == Where::World) {
            t->SetEulerAngles(euler);
        } else {
            t->SetLocalEulerAngles(euler);
        }
    };
    return Linked(To<glm::vec3>(getter, setter, eulerDegrees, duration), transform);
}

// Takes the end as a quaternion, so unlike RotateEuler there is no mode to choose and the concrete
// tween type can be returned.
QuatTweenPtr RotateTo(Transform& transform, const glm::quat& end, float duration, Where where) {
    Transform* t = &transform;
    TweenGetter<glm::quat> getter = [t, where] {
        return where == Where::World ? t->Rotation() : t->LocalRotation();
    };
    return Linked(To<glm::quat>(getter, RotationSetter(t, where), end, duration), transform);
}

// Shared by Jump and LocalJump. In local space both the end point and the hop's y axis are those
// of the parent.
std::shared_ptr<JumpTween> JumpIn(Transform& transform, const glm::vec3& end, float jumpPower,
                                  int numJumps, float duration, Where where) {
    Transform* t = &transform;
    return Linked(Tweens::Jump(PositionGetter(t, where), PositionSetter(t, where), end, jumpPower,
                               numJumps, duration),
                  transform);
}

// Punch and shake rotations tween an euler offset from zero; the start rotation is taken
// when the tween reads its from-value, and a zero offset writes it back unchanged.
struct RotationOffset {
    // The two closures belong together because they share one stored rotation; do not combine a
    // getter from one call with a setter from another.
    TweenGetter<glm::vec3> getter;
    TweenSetter<glm::vec3> setter;
};

RotationOffset LocalRotationOffset(Transform* t) {
    // Held through a shared pointer because the getter writes it and the setter reads it, and both
    // outlive this function. It stays the identity until the getter has run; PunchTween and
    // ShakeTween call the getter in Startup, before their passes write anything.
    auto start = std::make_shared<glm::quat>(Quaternion::Identity);
    return {[t, start] {
                *start = t->LocalRotation();
                return glm::vec3(0.0f);
            },
            [t, start](const glm::vec3& offset) {
                // The exact comparison works because both tweens hand back their own start value
                // at the ends, and the getter made that exactly zero. The original rotation is
                // then written without passing through a product and a normalize, which could
                // change its last digits. Other offsets are multiplied on the right, so they turn
                // the object about its own axes as they were at the start.
                t->SetLocalRotation(offset == glm::vec3(0.0f)
                                        ? *start
                                        : glm::normalize(*start * Quaternion::Euler(offset)));
            }};
}

std::shared_ptr<PathTween> PathIn(Transform& transform, std::vector<glm::vec3> waypoints,
                                  float duration, PathType type, PathOrientation orientation,
                                  Where where) {
    Transform* t = &transform;
    auto tween = Tweens::Path(PositionGetter(t, where), PositionSetter(t, where),
                              std::move(waypoints), duration, type);
    // The rotation is written in the same space as the waypoints. A direction worked out from
    // local points means something to the local rotation, but would be off as a world rotation
    // under a turned parent.
    if (orientation == PathOrientation::ToPath) tween->SetOrientation(RotationSetter(t, where));
    return Linked(tween, transform);
}

}  // namespace

Vec3TweenPtr Move(Transform& transform, const glm::vec3& end, float duration) {
    // The lambdas in the helpers need a pointer that can be copied, hence the address of the
    // reference; the same step recurs in the functions below.
    Transform* t = &transform;
    return Linked(To<glm::vec3>(PositionGetter(t, Where::World), PositionSetter(t, Where::World),
                                end, duration),
                  transform);
}

Vec3TweenPtr LocalMove(Transform& transform, const glm::vec3& end, float duration) {
    Transform* t = &transform;
    return Linked(To<glm::vec3>(PositionGetter(t, Where::Local), PositionSetter(t, Where::Local),
                                end, duration),
                  transform);
}

// The six single-axis functions differ in axis index and space alone, so a change in behaviour
// belongs in MoveAxis.
FloatTweenPtr MoveX(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 0, end, duration, Where::World);
}
FloatTweenPtr MoveY(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 1, end, duration, Where::World);
}
FloatTweenPtr MoveZ(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 2, end, duration, Where::World);
}
FloatTweenPtr LocalMoveX(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 0, end, duration, Where::Local);
}
FloatTweenPtr LocalMoveY(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 1, end, duration, Where::Local);
}
FloatTweenPtr LocalMoveZ(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 2, end, duration, Where::Local);
}

// The angles are in degrees and are an end value, not an amount to turn by; `mode` decides how the
// way there is interpolated.
TweenPtr Rotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                RotateMode mode) {
    return RotateEuler(transform, eulerDegrees, duration, mode, Where::World);
}

TweenPtr LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                     RotateMode mode) {
    return RotateEuler(transform, eulerDegrees, duration, mode, Where::Local);
}

QuatTweenPtr RotateQuaternion(Transform& transform, const glm::quat& end, float duration) {
    return RotateTo(transform, end, duration, Where::World);
}

QuatTweenPtr LocalRotateQuaternion(Transform& transform, const glm::quat& end, float duration) {
    return RotateTo(transform, end, duration, Where::Local);
}

// Scale has no world variant here: both closures use the local scale.
Vec3TweenPtr Scale(Transform& transform, const glm::vec3& end, float duration) {
    Transform* t = &transform;
    return Linked(To<glm::vec3>([t] { return t->LocalScale(); },
                                [t](const glm::vec3& s) { t->SetLocalScale(s); }, end, duration),
                  transform);
}

Vec3TweenPtr Scale(Transform& transform, float end, float duration) {
    // Fills all three components, so 2 becomes (2, 2, 2) and an uneven scale ends up even.
    return Scale(transform, glm::vec3(end), duration);
}

std::shared_ptr<JumpTween> Jump(Transform& transform, const glm::vec3& end, float jumpPower,
                                int numJumps, float duration) {
    return JumpIn(transform, end, jumpPower, numJumps, duration, Where::World);
}

std::shared_ptr<JumpTween> LocalJump(Transform& transform, const glm::vec3& end, float jumpPower,
                                     int numJumps, float duration) {
    return JumpIn(transform, end, jumpPower, numJumps, duration, Where::Local);
}

std::shared_ptr<PunchTween> PunchPosition(Transform& transform, const glm::vec3& punch,
                                          float duration, int vibrato, float elasticity) {
    // Punches work on the local position, so a parent that moves meanwhile carries the object
    // along instead of having its motion overwritten by a fixed world start.
    Transform* t = &transform;
    return Linked(Punch(PositionGetter(t, Where::Local), PositionSetter(t, Where::Local), punch,
                        duration, vibrato, elasticity),
                  transform);
}

std::shared_ptr<PunchTween> PunchScale(Transform& transform, const glm::vec3& punch, float duration,
                                       int vibrato, float elasticity) {
    Transform* t = &transform;
    // The punch is added to the scale and not multiplied: a scale of 1 with a punch of 0.2 peaks
    // below 1.2, because the swing is already fading when it gets there.
    return Linked(
        Punch([t] { return t->LocalScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); },
              punch, duration, vibrato, elasticity),
        transform);
}

std::shared_ptr<PunchTween> PunchRotation(Transform& transform, const glm::vec3& punch,
                                          float duration, int vibrato, float elasticity) {
    // `punch` is an euler offset in degrees. The tween's own start value is zero, and the real
    // rotation lives in the shared state that the closures keep alive after `access` is gone.
    RotationOffset access = LocalRotationOffset(&transform);
    return Linked(Punch(std::move(access.getter), std::move(access.setter), punch, duration,
                        vibrato, elasticity),
                  transform);
}

std::shared_ptr<ShakeTween> ShakePosition(Transform& transform, float duration,
                                          const glm::vec3& strength, int vibrato, float randomness,
                                          bool fadeOut) {
    Transform* t = &transform;
    // Offsets are added to the local position read at the start, so anything else that moves the
    // same object during the shake is overwritten on the next step.
    return Linked(Shake(PositionGetter(t, Where::Local), PositionSetter(t, Where::Local), duration,
                        strength, vibrato, randomness, fadeOut),
                  transform);
}

std::shared_ptr<ShakeTween> ShakePosition(Transform& transform, float duration, float strength,
                                          int vibrato, float randomness, bool fadeOut) {
    // Gives every axis the same strength, so with a nonzero value ShakeTween masks out none of
    // them; use the vector overload to keep an axis still.
    return ShakePosition(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

std::shared_ptr<ShakeTween> ShakeScale(Transform& transform, float duration,
                                       const glm::vec3& strength, int vibrato, float randomness,
                                       bool fadeOut) {
    Transform* t = &transform;
    return Linked(
        Shake([t] { return t->LocalScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); },
              duration, strength, vibrato, randomness, fadeOut),
        transform);
}

std::shared_ptr<ShakeTween> ShakeScale(Transform& transform, float duration, float strength,
                                       int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

std::shared_ptr<ShakeTween> ShakeRotation(Transform& transform, float duration,
                                          const glm::vec3& strength, int vibrato, float randomness,
                                          bool fadeOut) {
    // As in PunchRotation, the shake runs on an euler offset around zero, so `strength` is in
    // degrees per axis.
    RotationOffset access = LocalRotationOffset(&transform);
    return Linked(Shake(std::move(access.getter), std::move(access.setter), duration, strength,
                        vibrato, randomness, fadeOut),
                  transform);
}

std::shared_ptr<ShakeTween> ShakeRotation(Transform& transform, float duration, float strength,
                                          int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

std::shared_ptr<PathTween> Path(Transform& transform, std::vector<glm::vec3> waypoints,
                                float duration, PathType type, PathOrientation orientation) {
    // World waypoints stay where they are if the parent moves; those of LocalPath move with it.
    return PathIn(transform, std::move(waypoints), duration, type, orientation, Where::World);
}

std::shared_ptr<PathTween> LocalPath(Transform& transform, std::vector<glm::vec3> waypoints,
                                     float duration, PathType type, PathOrientation orientation) {
    return PathIn(transform, std::move(waypoints), duration, type, orientation, Where::Local);
}

FloatTweenPtr LookAt(Transform& transform, const glm::vec3& worldTarget, float duration) {
    Transform* t = &transform;
    // Holds both ends of the turn. The getter fills it and the setter reads it, so it is shared
    // between the closures rather than copied into each.
    struct Turn {
        glm::quat from = Quaternion::Identity;
        glm::quat to = Quaternion::Identity;
    };
    auto turn = std::make_shared<Turn>();
    // A progress value 0..1 carries the ease; both rotations are fixed when it is read.
    auto getter = [t, turn, worldTarget] {
        turn->from = t->Rotation();
        // The target point was copied when the tween was built, so a target that moves later is
        // not followed. The direction is taken from the object's position at the moment of this
        // read.
        const glm::vec3 forward = worldTarget - t->Position();
        // A target at the object's own position gives no direction to look in, so the turn ends
        // where it began and the object keeps its rotation.
        turn->to =
            glm::dot(forward, forward) < 1e-12f ? turn->from : Quaternion::LookRotation(forward);
        // Progress starts at 0 whatever the rotation is, which matches the fixed end of 1 passed
        // to To below.
        return 0.0f;
    };
    auto setter = [t, turn](const float& progress) {
        // Blends between the two stored rotations and never reads the current one, so a step
        // depends on progress alone: 0 gives `from`, 1 gives `to`. Rotation written by others in
        // the meantime is overwritten.
        t->SetRotation(TweenValue<glm::quat>::Lerp(turn->from, turn->to, progress));
    };
    return Linked(To<float>(getter, setter, 1.0f, duration), transform);
}

}  // namespace Engine::Tweens
