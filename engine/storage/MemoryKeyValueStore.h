#pragma once
// MemoryKeyValueStore: an IKeyValueStore that lives in memory only (tests, headless runs
// without a data folder, and the cache of the persistent backends). Never persistent;
// Checkpoint does nothing.

#include <map>
#include <string>
#include <string_view>

#include "engine/storage/IKeyValueStore.h"

namespace Engine {

class MemoryKeyValueStore final : public IKeyValueStore {
public:
    using Entries = std::map<std::string, Value, std::less<>>;

    void DeleteAll() override { _entries.clear(); }
    void Checkpoint() override {}
    bool IsPersistent() const override { return false; }

    // Every entry, ordered by key (backends that flush their cache).
    const Entries& GetEntries() const { return _entries; }
    // Reads and writes the raw entry (backends that keep this store as their cache).
    const Value* FindEntry(std::string_view key) const { return Find(key); }
    void WriteEntry(std::string_view key, Value value) { Write(key, std::move(value)); }
    void EraseEntry(std::string_view key) { Erase(key); }

protected:
    const Value* Find(std::string_view key) const override;
    void Write(std::string_view key, Value value) override;
    void Erase(std::string_view key) override;

private:
    Entries _entries;
};

}  // namespace Engine
