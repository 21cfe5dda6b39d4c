#pragma once
// CountingStore: an in-memory key-value store that logs every read and write by key, in order,
// so a test can tell whether and when a property touched the store.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/IKeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"

namespace FrameworkTest {

class CountingStore final : public Engine::IKeyValueStore {
public:
    void DeleteAll() override { _inner.DeleteAll(); }
    void Checkpoint() override {}
    bool IsPersistent() const override { return false; }

    int Reads(std::string_view key) const { return Count(reads, key); }
    int Writes(std::string_view key) const { return Count(writes, key); }

    // Keys in the order they were read (Find is const on the interface, hence mutable).
    mutable std::vector<std::string> reads;
    std::vector<std::string> writes;

protected:
    const Value* Find(std::string_view key) const override {
        reads.emplace_back(key);
        return _inner.FindEntry(key);
    }
    void Write(std::string_view key, Value value) override {
        writes.emplace_back(key);
        _inner.WriteEntry(key, std::move(value));
    }
    void Erase(std::string_view key) override { _inner.EraseEntry(key); }

private:
    static int Count(const std::vector<std::string>& log, std::string_view key) {
        return static_cast<int>(std::count(log.begin(), log.end(), key));
    }

    Engine::MemoryKeyValueStore _inner;
};

}  // namespace FrameworkTest
