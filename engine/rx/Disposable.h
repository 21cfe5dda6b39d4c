#pragma once
// Factories for the simplest disposables.
//
// - MakeDisposable(action): runs `action` on the first Dispose, then releases it (and
//   what it captured). The action may dispose the same handle again; that is a no-op.
// - EmptyDisposable(): a fresh disposable that does nothing but remember it was disposed.

#include <functional>

#include "engine/rx/IDisposable.h"

namespace Engine {

Disposable MakeDisposable(std::function<void()> action);
Disposable EmptyDisposable();

}  // namespace Engine
