/*
 * Wraps each fluent setter of the base tween so that it returns a handle of the derived type. Each
 * wrapper forwards its arguments to the base setter, then casts the handle that comes back; no
 * state is added here.
 */
#pragma once
// TypedTween<Derived>: Tween's fluent setters again, returning the derived handle, so a
// chain can go on with the derived calls:
//   Tweens::Sequence()->SetLoops(2, LoopType::Yoyo)->Append(a)->Join(b);
// The behaviour is Tween's; see Tween.h for the contracts.

#include <memory>
#include <string>
#include <utility>

#include "engine/tween/Tween.h"

namespace Engine {

// Derived must be the class that inherits from this template, as in ValueTween<T>, since the cast
// in Self is not checked at run time.
template <class Derived>
class TypedTween : public Tween {
public:
    using Ptr = std::shared_ptr<Derived>;

    // The Tween:: qualifier is needed: these wrappers hide the base names, so an unqualified call
    // would find the wrapper again. Through a plain TweenPtr the base setters run and the chain
    // stays untyped.
    Ptr SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
    Ptr SetEase(EaseFunction curve) { return Self(Tween::SetEase(std::move(curve))); }
    Ptr SetLoops(int count, LoopType type = LoopType::Restart) {
        return Self(Tween::SetLoops(count, type));
    }
    Ptr SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
    Ptr SetUpdate(bool unscaledTime) { return Self(Tween::SetUpdate(unscaledTime)); }
    Ptr SetLink(Object& object) { return Self(Tween::SetLink(object)); }
    Ptr SetAutoKill(bool autoKill) { return Self(Tween::SetAutoKill(autoKill)); }
    Ptr SetRelative(bool relative = true) { return Self(Tween::SetRelative(relative)); }
    Ptr SetId(std::string id) { return Self(Tween::SetId(std::move(id))); }
    Ptr OnStart(Callback callback) { return Self(Tween::OnStart(std::move(callback))); }
    Ptr OnUpdate(Callback callback) { return Self(Tween::OnUpdate(std::move(callback))); }
    Ptr OnStepComplete(Callback callback) {
        return Self(Tween::OnStepComplete(std::move(callback)));
    }
    Ptr OnComplete(Callback callback) { return Self(Tween::OnComplete(std::move(callback))); }
    Ptr OnKill(Callback callback) { return Self(Tween::OnKill(std::move(callback))); }

protected:
    using Tween::Tween;

private:
    // The cast pointer shares ownership with the one passed in.
    static Ptr Self(const TweenPtr& self) { return std::static_pointer_cast<Derived>(self); }
};

}  // namespace Engine
