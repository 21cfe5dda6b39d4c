#pragma once
// A web page's storage in memory, for the browser store's tests: shared by the stores opened on
// it (a reload is a new store on the same page), and able to refuse like a real one.

#include <map>
#include <memory>
#include <string>

#include "engine/storage/IBrowserStorage.h"

namespace StorageTest {

struct BrowserPage {
    std::map<std::string, std::string, std::less<>> items;
    bool available = true;
    bool full = false;  // refuses every Set, as a page over its quota does
};

class FakeBrowserStorage final : public Engine::IBrowserStorage {
public:
    explicit FakeBrowserStorage(std::shared_ptr<BrowserPage> page) : _page(std::move(page)) {}

    bool Available() const override { return _page->available; }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : _page->items) keys.push_back(key);
        return keys;
    }
    std::optional<std::string> Get(std::string_view key) const override {
        const auto it = _page->items.find(key);
        if (it == _page->items.end()) return std::nullopt;
        return it->second;
    }
    bool Set(std::string_view key, std::string_view value) override {
        if (_page->full) return false;
        _page->items.insert_or_assign(std::string(key), std::string(value));
        return true;
    }
    void Remove(std::string_view key) override {
        const auto it = _page->items.find(key);
        if (it != _page->items.end()) _page->items.erase(it);
    }

private:
    std::shared_ptr<BrowserPage> _page;
};

}  // namespace StorageTest
