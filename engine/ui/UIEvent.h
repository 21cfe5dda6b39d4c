#pragma once
// UIEvent<Args...>: the listener list behind widget events (OnClick, OnValueChanged).
//
// Contract:
// - AddListener returns a non-zero token; RemoveListener(token) forgets it (unknown or already
//   removed tokens are ignored).
// - Invoke calls the listeners present when it starts, in the order they were added. A listener
//   removed during Invoke (by itself or another) is not called if its turn has not come; one
//   added during Invoke is first called by the next Invoke.
// - Invoke touches no member after it has taken its snapshot, so a listener may even destroy
//   the owner of the event.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class UIEvent {
public:
    using Token = std::uint64_t;
    using Listener = std::function<void(Args...)>;

    Token AddListener(Listener listener) {
        const Token token = _next++;
        _entries.push_back(std::make_shared<Entry>(Entry{token, std::move(listener), false}));
        return token;
    }

    void RemoveListener(Token token) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->removed = true;
                _entries.erase(it);
                return;
            }
        }
    }

    void RemoveAllListeners() {
        for (auto& entry : _entries) entry->removed = true;
        _entries.clear();
    }

    int ListenerCount() const { return static_cast<int>(_entries.size()); }

    void Invoke(Args... args) {
        const std::vector<std::shared_ptr<Entry>> snapshot = _entries;
        for (const auto& entry : snapshot) {
            if (!entry->removed) entry->listener(args...);
        }
    }

private:
    struct Entry {
        Token token;
        Listener listener;
        bool removed;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
    Token _next = 1;
};

}  // namespace Engine
