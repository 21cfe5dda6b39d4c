/*
 * Keeps entries in an ordered map that is searched by string_view, so a lookup builds no string.
 */
#include "engine/storage/MemoryKeyValueStore.h"

namespace Engine {

const IKeyValueStore::Value* MemoryKeyValueStore::Find(std::string_view key) const {
    auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

void MemoryKeyValueStore::Write(std::string_view key, Value value) {
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        _entries.emplace(std::string(key), std::move(value));
    } else {
        // Overwrites in place, so the entry keeps its address and a pointer from Find sees the new
        // value.
        it->second = std::move(value);
    }
}

void MemoryKeyValueStore::Erase(std::string_view key) {
    auto it = _entries.find(key);
    if (it != _entries.end()) _entries.erase(it);
}

}  // namespace Engine
