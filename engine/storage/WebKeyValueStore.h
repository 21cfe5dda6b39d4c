#pragma once
// WebKeyValueStore: the persistent IKeyValueStore of the browser build, kept in the page's own
// storage (IBrowserStorage), so progress survives a reload.
//
// Contract:
// - Every entry is one item of the page's storage under "zorbit:<store name>:<key>"; other
//   items of the page are never read, changed or removed (DeleteAll included). Keys and
//   strings are escaped to printable ASCII ("%XX" for '%', ':' and every byte outside
//   0x20..0x7e), floats are stored by their bit pattern, so every value comes back exactly.
// - Opening reads every entry of the store into a cache; reads come from the cache. Items
//   that do not decode are left alone, never read again, and reported in one warning.
// - Storage that is missing or unavailable leaves the store in memory: IsPersistent() is
//   false, everything else works, and one error line says so.
// - Every Set/Delete/DeleteAll is written at once. A write the page refuses (quota) keeps
//   the value in memory, logs one warning for the whole failing streak, and is retried with
//   the next write or Checkpoint; an info line reports when writes work again.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/IBrowserStorage.h"
#include "engine/storage/IKeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"

namespace Engine {

class WebKeyValueStore final : public IKeyValueStore {
public:
    // `storage` may be null (no browser storage at all).
    WebKeyValueStore(std::unique_ptr<IBrowserStorage> storage, std::string_view name);

    void DeleteAll() override;
    void Checkpoint() override { FlushPending(); }
    bool IsPersistent() const override { return _storage != nullptr; }

    // The text an entry is stored as, and back (null when it does not decode).
    static std::string Encode(const Value& value);
    static std::optional<Value> Decode(std::string_view text);
    // Bytes as printable ASCII, and back (null on a broken escape).
    static std::string Escape(std::string_view bytes);
    static std::optional<std::string> Unescape(std::string_view text);

protected:
    const Value* Find(std::string_view key) const override { return _cache.FindEntry(key); }
    void Write(std::string_view key, Value value) override;
    void Erase(std::string_view key) override;

private:
    void Load();
    // Sends the cached state of `key` (its value or its absence) to the page; false if refused.
    bool PersistKey(std::string_view key);
    // Sends every change held in memory, then `key` if given; false if a write was refused.
    bool Persist(const std::string* key);
    bool FlushPending() { return Persist(nullptr); }

    std::unique_ptr<IBrowserStorage> _storage;
    std::string _name;
    std::string _prefix;
    MemoryKeyValueStore _cache;
    // Keys whose change the page refused so far.
    std::set<std::string, std::less<>> _pendingKeys;
    bool _failing = false;
};

}  // namespace Engine
