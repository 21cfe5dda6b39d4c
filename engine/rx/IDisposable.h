#pragma once
// IDisposable: something that can be ended once. Disposable is the shared handle the
// reactive module hands out for subscriptions, timers and bindings.
//
// Contract:
// - Dispose() is idempotent: only the first call does anything.
// - Dropping the last handle does NOT dispose a subscription: a subscription lives until
//   it is disposed, its source completes or its source is destroyed. Bind it to an owner
//   (AddTo) or keep the handle. Containers (CompositeDisposable, SerialDisposable) are
//   the exception: they own their items and dispose them when they are destroyed.
// - A null Disposable is accepted wherever a Disposable is taken and means "nothing".

#include <memory>

namespace Engine {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

using Disposable = std::shared_ptr<IDisposable>;

}  // namespace Engine
