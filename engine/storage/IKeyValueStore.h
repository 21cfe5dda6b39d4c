#pragma once
// IKeyValueStore: the small typed store behind the game's progress and settings.
//
// Contract (the same on every backend, because the typed accessors live here):
// - Each key holds at most one value, of one type: int, float or string.
// - Get* returns the stored value when the key holds that type, otherwise the default:
//   a missing key and a key of another type read the same (GetInt on a string entry is
//   the default, never a conversion).
// - Set* stores the value and replaces whatever the key held, whatever its type.
// - Keys and strings are byte strings: any bytes, NULs and non-UTF-8 included, kept
//   exactly. Floats come back equal (NaN as NaN); the sign of a zero may be lost.
// - Nothing here throws into game code on bad save data or a failing disk; backends log
//   and carry on in memory.
// - Checkpoint() makes everything written so far durable (the app is pausing or
//   quitting). IsPersistent() tells whether writes reach durable storage at all; it is
//   false for the memory store and for a backend that fell back to memory.
//
// Stores are used from one thread (the game's). A backend implements
// Find/Write/Erase/DeleteAll/Checkpoint/IsPersistent.

#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class IKeyValueStore {
public:
    // One stored entry. The alternative's index is its type.
    using Value = std::variant<int, float, std::string>;

    virtual ~IKeyValueStore() = default;

    int GetInt(std::string_view key, int defaultValue = 0) const {
        return Get<int>(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const {
        return Get<float>(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const {
        const Value* value = Find(key);
        if (const auto* text = value ? std::get_if<std::string>(value) : nullptr) return *text;
        return std::string(defaultValue);
    }
    void SetInt(std::string_view key, int value) { Write(key, Value(value)); }
    void SetFloat(std::string_view key, float value) { Write(key, Value(value)); }
    void SetString(std::string_view key, std::string_view value) {
        Write(key, Value(std::string(value)));
    }
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    // Removes the key; a missing key is not an error.
    void DeleteKey(std::string_view key) { Erase(key); }

    virtual void DeleteAll() = 0;
    virtual void Checkpoint() = 0;
    virtual bool IsPersistent() const = 0;

protected:
    // The entry stored under `key`, or null. Valid until the next write to the store.
    virtual const Value* Find(std::string_view key) const = 0;
    virtual void Write(std::string_view key, Value value) = 0;
    virtual void Erase(std::string_view key) = 0;

private:
    template <typename T>
    T Get(std::string_view key, T defaultValue) const {
        const Value* value = Find(key);
        if (const T* typed = value ? std::get_if<T>(value) : nullptr) return *typed;
        return defaultValue;
    }
};

}  // namespace Engine
