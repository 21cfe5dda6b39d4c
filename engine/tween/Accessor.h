#pragma once
// Accessors: the generic way every tween reads and writes the value it animates, so the
// tween engine knows nothing of transforms, colours or materials. A getter is read once,
// at the tween's first update (its from-value); the setter is called on every update
// while the tween lives and never after it is killed.

#include <functional>

namespace Engine {

template <class T>
using TweenGetter = std::function<T()>;

template <class T>
using TweenSetter = std::function<void(const T&)>;

}  // namespace Engine
