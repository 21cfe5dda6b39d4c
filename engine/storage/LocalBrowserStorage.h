#pragma once
// LocalBrowserStorage: the page's localStorage, for WebKeyValueStore. Built into the browser
// build only; elsewhere Create() returns null (there is no page).

#include <memory>

#include "engine/storage/IBrowserStorage.h"

namespace Engine {

class LocalBrowserStorage final : public IBrowserStorage {
public:
    static std::unique_ptr<LocalBrowserStorage> Create();

    bool Available() const override { return _available; }
    std::vector<std::string> Keys() const override;
    std::optional<std::string> Get(std::string_view key) const override;
    bool Set(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;

private:
    explicit LocalBrowserStorage(bool available) : _available(available) {}

    bool _available;
};

}  // namespace Engine
