#include "engine/rx/Disposable.h"

#include <utility>

namespace Engine {

namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : _action(std::move(action)) {}

    void Dispose() override {
        if (_disposed) return;
        _disposed = true;
        // Moved out first: the action may re-enter Dispose or drop the last handle.
        auto action = std::move(_action);
        _action = nullptr;
        if (action) action();
    }
    bool IsDisposed() const override { return _disposed; }

private:
    std::function<void()> _action;
    bool _disposed = false;
};

}  // namespace

Disposable MakeDisposable(std::function<void()> action) {
    return std::make_shared<ActionDisposable>(std::move(action));
}

Disposable EmptyDisposable() {
    return std::make_shared<ActionDisposable>(nullptr);
}

}  // namespace Engine
