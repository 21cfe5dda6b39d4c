#pragma once
// TransformTweens: one-call tweens for a Transform, thin shortcuts over the generic calls of
// Tweens.h. Every call
// - is linked to the transform's GameObject: destroying the object kills the tween without
//   completion, and the transform is never touched again;
// - reads its from-values at the tween's first step, like every tween;
// - names its space: Move, Rotate, Jump, Path and LookAt work in world space, the Local...
//   calls in the parent's space; Scale, Punch... and Shake... work on local values.
//   Local positions and scales end bit-exactly on their targets; world values carry the
//   float error of the parent's matrix, and rotations the transform's re-normalizing.
// The returned handle chains the usual settings (ease, delay, loops, callbacks).

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/JumpTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

class Transform;

// Fast: slerp to the target rotation, the short way round. FastBeyond360: the euler angles
// run from the current ones (each in [0, 360)) to the given ones as plain numbers, so
// (0, 360, 0) from rest is one full turn about y and (0, 720, 0) two.
enum class RotateMode { Fast, FastBeyond360 };

// ToPath also turns the transform to look along the path (in the path's space).
enum class PathOrientation { None, ToPath };

}  // namespace Engine

namespace Engine::Tweens {

using Vec3TweenPtr = std::shared_ptr<ValueTween<glm::vec3>>;
using FloatTweenPtr = std::shared_ptr<ValueTween<float>>;
using QuatTweenPtr = std::shared_ptr<ValueTween<glm::quat>>;

Vec3TweenPtr Move(Transform& transform, const glm::vec3& end, float duration);
Vec3TweenPtr LocalMove(Transform& transform, const glm::vec3& end, float duration);
// One axis only: each step writes that axis and keeps the others as they are now, so
// tweens on the other axes can run at the same time.
FloatTweenPtr MoveX(Transform& transform, float end, float duration);
FloatTweenPtr MoveY(Transform& transform, float end, float duration);
FloatTweenPtr MoveZ(Transform& transform, float end, float duration);
FloatTweenPtr LocalMoveX(Transform& transform, float end, float duration);
FloatTweenPtr LocalMoveY(Transform& transform, float end, float duration);
FloatTweenPtr LocalMoveZ(Transform& transform, float end, float duration);

// Ends on the rotation Quaternion::Euler(eulerDegrees) in either mode; the handle is a
// quaternion tween (Fast) or an euler-angle tween (FastBeyond360), hence the base type.
TweenPtr Rotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                RotateMode mode = RotateMode::Fast);
TweenPtr LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                     RotateMode mode = RotateMode::Fast);
QuatTweenPtr RotateQuaternion(Transform& transform, const glm::quat& end, float duration);
QuatTweenPtr LocalRotateQuaternion(Transform& transform, const glm::quat& end, float duration);

Vec3TweenPtr Scale(Transform& transform, const glm::vec3& end, float duration);
Vec3TweenPtr Scale(Transform& transform, float end, float duration);

// Hops along the space's y axis (world up for Jump, the parent's up for LocalJump).
std::shared_ptr<JumpTween> Jump(Transform& transform, const glm::vec3& end, float jumpPower,
                                int numJumps, float duration);
std::shared_ptr<JumpTween> LocalJump(Transform& transform, const glm::vec3& end, float jumpPower,
                                     int numJumps, float duration);

// Swing around the start and end exactly on it. PunchRotation's punch is euler degrees,
// a turn about the transform's own axes.
std::shared_ptr<PunchTween> PunchPosition(Transform& transform, const glm::vec3& punch,
                                          float duration, int vibrato = 10,
                                          float elasticity = 1.0f);
std::shared_ptr<PunchTween> PunchScale(Transform& transform, const glm::vec3& punch, float duration,
                                       int vibrato = 10, float elasticity = 1.0f);
std::shared_ptr<PunchTween> PunchRotation(Transform& transform, const glm::vec3& punch,
                                          float duration, int vibrato = 10,
                                          float elasticity = 1.0f);

// Shake around the start and end exactly on it; strength per axis (ShakeRotation: euler
// degrees about the transform's own axes). A float strength is the same on every axis.
std::shared_ptr<ShakeTween> ShakePosition(Transform& transform, float duration,
                                          const glm::vec3& strength, int vibrato = 10,
                                          float randomness = 90.0f, bool fadeOut = true);
std::shared_ptr<ShakeTween> ShakePosition(Transform& transform, float duration,
                                          float strength = 1.0f, int vibrato = 10,
                                          float randomness = 90.0f, bool fadeOut = true);
std::shared_ptr<ShakeTween> ShakeScale(Transform& transform, float duration,
                                       const glm::vec3& strength, int vibrato = 10,
                                       float randomness = 90.0f, bool fadeOut = true);
std::shared_ptr<ShakeTween> ShakeScale(Transform& transform, float duration, float strength = 1.0f,
                                       int vibrato = 10, float randomness = 90.0f,
                                       bool fadeOut = true);
std::shared_ptr<ShakeTween> ShakeRotation(Transform& transform, float duration,
                                          const glm::vec3& strength, int vibrato = 10,
                                          float randomness = 90.0f, bool fadeOut = true);
std::shared_ptr<ShakeTween> ShakeRotation(Transform& transform, float duration,
                                          float strength = 90.0f, int vibrato = 10,
                                          float randomness = 90.0f, bool fadeOut = true);

// Waypoints in world space (Path) or the parent's space (LocalPath); the path starts at
// the transform's position at the first step.
std::shared_ptr<PathTween> Path(Transform& transform, std::vector<glm::vec3> waypoints,
                                float duration, PathType type = PathType::CatmullRom,
                                PathOrientation orientation = PathOrientation::None);
std::shared_ptr<PathTween> LocalPath(Transform& transform, std::vector<glm::vec3> waypoints,
                                     float duration, PathType type = PathType::CatmullRom,
                                     PathOrientation orientation = PathOrientation::None);

// Turns (world rotation, shortest way) to face a world point, with up as close to world
// up as possible. The facing rotation is taken at the first step, from where the
// transform is then; a target at its own position keeps the rotation it has. The handle
// tweens the turn's progress, 0 to 1.
FloatTweenPtr LookAt(Transform& transform, const glm::vec3& worldTarget, float duration);

}  // namespace Engine::Tweens
