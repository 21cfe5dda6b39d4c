#pragma once
// KitEvent: a list of handlers raised in the order they were added.
//
// - Add returns a non-zero token; Remove(token) forgets that handler; unknown or
//   already removed tokens are ignored.
// - While the event is being raised, handlers may add and remove handlers (their own
//   included): a handler added during a raise first runs at the next raise; one removed
//   during a raise is skipped if it has not run yet. A handler that removes itself
//   finishes its call safely.
// - The event itself must outlive a raise in progress.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

template <typename... Args>
class KitEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Add(Handler handler) {
        const Token token = _next++;
        _entries.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    void Remove(Token token) {
        for (auto& e : _entries) {
            if (e.token == token && e.handler) {
                e.handler.reset();
                break;
            }
        }
        if (_raising == 0) Compact();
    }

    void Raise(Args... args) {
        ++_raising;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Handler> handler = _entries[i].handler;  // survives self-removal
            if (handler) (*handler)(args...);
        }
        if (--_raising == 0) Compact();
    }

    int Count() const {
        int n = 0;
        for (const auto& e : _entries) n += e.handler ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        Token token;
        std::shared_ptr<Handler> handler;  // empty once removed
    };

    void Compact() {
        std::erase_if(_entries, [](const Entry& e) { return !e.handler; });
    }

    std::vector<Entry> _entries;
    int _raising = 0;
    Token _next = 1;
};

}  // namespace Platform
