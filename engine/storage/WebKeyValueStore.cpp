/*
 * Mirrors a cache into the page's storage. Construction loads the decodable items under the
 * store's prefix; after that a change updates the cache first and then sends that key's cached
 * state to the page. Refused keys wait in a pending set which a later Persist walks again, so a
 * retry sends the newest value and not the one that was refused. A null _storage means memory
 * only, and then nothing is ever queued.
 */
#include "engine/storage/WebKeyValueStore.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr char kIntTag = 'i';
constexpr char kFloatTag = 'f';
constexpr char kStringTag = 's';
constexpr int kFloatDigits = 8;  // hexadecimal digits of a float's 32 bits

// ':' is excluded because it ends the store name in an item's name: a store called "a:b" gets the
// prefix "zorbit:a%3Ab:", which does not begin with "zorbit:a:", so the stores "a" and "a:b"
// cannot pick up each other's items.
bool Plain(unsigned char c) {
    return c >= 0x20 && c <= 0x7e && c != '%' && c != ':';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;  // escapes are written in upper case only
}

std::uint32_t FloatBits(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

float BitsFloat(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// from_chars stops at the first character it cannot use, so the test against `end` is what rejects
// trailing text such as "12x". Out-of-range numbers come back through the error code.
template <typename T>
std::optional<T> Number(std::string_view text, int base) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

WebKeyValueStore::WebKeyValueStore(std::unique_ptr<IBrowserStorage> storage, std::string_view name)
    : _storage(std::move(storage)), _name(name), _prefix("zorbit:" + Escape(name) + ":") {
    if (!_storage || !_storage->Available()) {
        // Dropping an unavailable storage leaves the null pointer as the single sign of
        // memory-only mode, which IsPersistent, DeleteAll and Persist test.
        _storage.reset();
        Log::Error("WebKeyValueStore: the page's storage is unavailable; '" + _name +
                   "' is kept in memory and lost on reload");
        return;
    }
    Load();
}

std::string WebKeyValueStore::Escape(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Plain char may be signed; without the cast, a byte from 0x80 up could give a negative
        // index into kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (Plain(byte)) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

std::optional<std::string> WebKeyValueStore::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c != '%') {
            // Escape never emits such a byte raw, so the text did not come from it and is rejected
            // whole.
            if (!Plain(c)) return std::nullopt;
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%4" fails here (0 + 2 >= 2), while "%41" passes
        // and gives 4 * 16 + 1 = 65, 'A'.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// The first character names the type and the rest is the body: -5 becomes "i-5", 1.0f becomes
// "f3F800000", and the string "a:b" becomes "sa%3Ab".
std::string WebKeyValueStore::Encode(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return kIntTag + std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char bits[kFloatDigits + 1];
        std::snprintf(bits, sizeof bits, "%08X", static_cast<unsigned>(FloatBits(*f)));
        return kFloatTag + std::string(bits);
    }
    return kStringTag + Escape(std::get<std::string>(value));
}

std::optional<IKeyValueStore::Value> WebKeyValueStore::Decode(std::string_view text) {
    // Must come before substr(1) and front(), neither of which is valid on an empty view.
    if (text.empty()) return std::nullopt;
    const std::string_view body = text.substr(1);
    switch (text.front()) {
        case kIntTag:
            if (const auto i = Number<int>(body, 10)) return Value(*i);
            return std::nullopt;
        case kFloatTag:
            // Number alone would take a shortened "3F8" as a small bit pattern and yield a wrong
            // float, so the full eight digits are required.
            if (body.size() != kFloatDigits) return std::nullopt;
            if (const auto bits = Number<std::uint32_t>(body, 16)) {
                return Value(BitsFloat(*bits));
            }
            return std::nullopt;
        case kStringTag:
            if (auto s = Unescape(body)) return Value(std::move(*s));
            return std::nullopt;
        default: return std::nullopt;
    }
}

// Fills the cache directly instead of going through Write, so loading stores nothing back. An item
// counts as unreadable if its key, its value or the read itself fails, and it stays in the page
// untouched.
void WebKeyValueStore::Load() {
    int unreadable = 0;
    for (const std::string& item : _storage->Keys()) {
        if (!item.starts_with(_prefix)) continue;
        const std::optional<std::string> key =
            Unescape(std::string_view(item).substr(_prefix.size()));
        const std::optional<std::string> text = _storage->Get(item);
        std::optional<Value> value = text ? Decode(*text) : std::nullopt;
        if (!key || !value) {
            ++unreadable;
            continue;
        }
        _cache.WriteEntry(*key, std::move(*value));
    }
    if (unreadable > 0) {
        Log::Warning("WebKeyValueStore: " + std::to_string(unreadable) +
                     " unreadable entries of '" + _name + "' ignored");
    }
}

void WebKeyValueStore::Write(std::string_view key, Value value) {
    // The cache has to change before Persist runs, because PersistKey takes the value from there
    // and not from an argument.
    _cache.WriteEntry(key, std::move(value));
    const std::string k(key);
    Persist(&k);
}

void WebKeyValueStore::Erase(std::string_view key) {
    // Once the entry is gone from the cache, PersistKey finds nothing and removes the item instead
    // of setting it.
    _cache.EraseEntry(key);
    const std::string k(key);
    Persist(&k);
}

void WebKeyValueStore::DeleteAll() {
    _cache.DeleteAll();
    _pendingKeys.clear();
    if (!_storage) return;
    // Every item under the prefix goes, the unreadable ones too; removing never fails.
    for (const std::string& item : _storage->Keys()) {
        if (item.starts_with(_prefix)) _storage->Remove(item);
    }
    Persist(nullptr);  // ends a failing streak: nothing is pending any more
}

// Only a refused Set gives false; a removal counts as done, so an erased key never stays pending.
bool WebKeyValueStore::PersistKey(std::string_view key) {
    const std::string item = _prefix + Escape(key);
    if (const Value* value = _cache.FindEntry(key)) return _storage->Set(item, Encode(*value));
    _storage->Remove(item);
    return true;
}

bool WebKeyValueStore::Persist(const std::string* key) {
    if (!_storage) return true;
    // The new key joins the refused ones and takes the same loop. Being a set, it holds a key
    // written repeatedly during a failing streak just once.
    if (key) _pendingKeys.insert(*key);
    for (auto it = _pendingKeys.begin(); it != _pendingKeys.end();) {
        if (PersistKey(*it)) {
            it = _pendingKeys.erase(it);
        } else {
            // A refusal does not end the loop: a large value may be refused while a smaller one
            // later in key order still fits.
            ++it;
        }
    }
    if (!_pendingKeys.empty()) {
        // _failing is still false only at the first refusal of a streak, which limits the warning
        // to one; it clears when the pending set has emptied.
        if (!_failing) {
            Log::Warning("WebKeyValueStore: the page refused to store '" + _name +
                         "' (storage full?); changes are kept in memory and retried");
        }
        _failing = true;
        return false;
    }
    if (_failing) Log::Info("WebKeyValueStore: '" + _name + "' is stored again");
    _failing = false;
    return true;
}

}  // namespace Engine
