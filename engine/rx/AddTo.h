#pragma once
// AddTo: binds a subscription (or any disposable) to an owner's lifetime.
//
// Contract:
// - AddTo(d, object): `d` is disposed when `object` is destroyed (through a destroy
//   listener), or at once if it already is. Returns a binding: disposing it disposes `d`
//   and removes the listener, so long-lived objects do not collect stale listeners.
//   Disposing `d` directly is also safe; its listener then only holds a spent handle
//   until the object dies. Neither order of death touches freed memory.
// - AddTo(d, composite): composite.Add(d) (disposed at once if the composite is); returns d.
// - A null `d` is ignored and returned.

#include "engine/core/Object.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/IDisposable.h"

namespace Engine {

Disposable AddTo(Disposable disposable, Object& owner);
Disposable AddTo(Disposable disposable, CompositeDisposable& composite);

}  // namespace Engine
