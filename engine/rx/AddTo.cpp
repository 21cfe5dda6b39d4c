/*
 * Ties a disposable to an object through a shared binding, or hands it to a composite. The binding
 * keeps a plain pointer to its owner and checks an alive token before using it.
 */
#include "engine/rx/AddTo.h"

#include <memory>
#include <utility>

namespace Engine {

namespace {

class ObjectBinding final : public IDisposable {
public:
    ObjectBinding(Disposable inner, Object& owner)
        : _inner(std::move(inner)), _owner(&owner), _ownerAlive(owner.GetAliveToken()) {}

    void Bind() {
        // The listener captures the inner handle, not the binding, so the owner's end still
        // disposes it after the caller drops the binding.
        Disposable inner = _inner;
        _listener = _owner->AddDestroyListener([inner] { inner->Dispose(); });
    }

    void Dispose() override {
        if (_disposed) return;
        // Set before the calls below, so a Dispose that re-enters returns at once.
        _disposed = true;
        // The token tells whether _owner may still be touched.
        if (_ownerAlive.IsAlive()) _owner->RemoveDestroyListener(_listener);
        if (auto inner = std::move(_inner)) inner->Dispose();
    }
    bool IsDisposed() const override { return _disposed || (_inner && _inner->IsDisposed()); }

private:
    Disposable _inner;
    Object* _owner;
    AliveToken _ownerAlive;
    Object::ListenerId _listener = 0;
    bool _disposed = false;
};

}  // namespace

Disposable AddTo(Disposable disposable, Object& owner) {
    if (!disposable) return disposable;
    auto binding = std::make_shared<ObjectBinding>(std::move(disposable), owner);
    binding->Bind();
    return binding;
}

Disposable AddTo(Disposable disposable, CompositeDisposable& composite) {
    composite.Add(disposable);
    return disposable;
}

}  // namespace Engine
