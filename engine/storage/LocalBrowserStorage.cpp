/*
 * Bridges C++ to the page's localStorage through small JavaScript functions that catch exceptions
 * and return plain codes or heap copies. Create probes the storage once, and the stored answer
 * gates each later call. Text read back passes through TakeText, which frees the script's copy.
 * Outside the browser the same methods are stubs that find and store nothing.
 */
#include "engine/storage/LocalBrowserStorage.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <cstdlib>

// localStorage throws when the page may not use it (turned off, private modes, quota): every
// access is guarded, and a throw reads as "nothing there" or "not stored".
// Texts coming back are UTF-8 copies on the heap, freed by the caller.
// clang-format off
EM_JS(int, zorbit_local_storage_available, (), {
    try {
        // A real write is tried, since a storage object may exist and still refuse to store.
        var probe = "zorbit:probe";
        window.localStorage.setItem(probe, probe);
        window.localStorage.removeItem(probe);
        return 1;
    } catch (e) {
        return 0;
    }
});
EM_JS(int, zorbit_local_storage_length, (), {
    try { return window.localStorage.length; } catch (e) { return 0; }
});
EM_JS(char*, zorbit_local_storage_text, (int index, const char* key), {
    var text = null;
    try {
        // One function serves both lookups: a null key pointer means "name of the item at index",
        // anything else means "value under key", with index ignored.
        text = key ? window.localStorage.getItem(UTF8ToString(key))
                   : window.localStorage.key(index);
    } catch (e) {
        text = null;
    }
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
EM_JS(int, zorbit_local_storage_set, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (e) {
        return 0;
    }
});
EM_JS(void, zorbit_local_storage_remove, (const char* key), {
    try { window.localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
});
// clang-format on

namespace Engine {

namespace {

// Takes ownership of the script's copy. Null means no such item; an item holding an empty text
// arrives as a lone terminator and gives an empty string, so the two stay distinct.
std::optional<std::string> TakeText(char* text) {
    if (!text) return std::nullopt;
    std::string out(text);
    std::free(text);
    return out;
}

}  // namespace

std::unique_ptr<LocalBrowserStorage> LocalBrowserStorage::Create() {
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<LocalBrowserStorage>(
        new LocalBrowserStorage(zorbit_local_storage_available() != 0));
}

std::vector<std::string> LocalBrowserStorage::Keys() const {
    std::vector<std::string> keys;
    if (!_available) return keys;
    const int count = zorbit_local_storage_length();
    for (int i = 0; i < count; ++i) {
        // An index with no key comes back null and is skipped. The result holds copies, so a
        // caller may remove items while walking it, though removal can reorder the page's own
        // indices.
        if (auto key = TakeText(zorbit_local_storage_text(i, nullptr))) {
            keys.push_back(std::move(*key));
        }
    }
    return keys;
}

std::optional<std::string> LocalBrowserStorage::Get(std::string_view key) const {
    if (!_available) return std::nullopt;
    // A string_view need not end in NUL, so a temporary string supplies the terminator and lives
    // until the call is over.
    return TakeText(zorbit_local_storage_text(0, std::string(key).c_str()));
}

bool LocalBrowserStorage::Set(std::string_view key, std::string_view value) {
    if (!_available) return false;
    return zorbit_local_storage_set(std::string(key).c_str(), std::string(value).c_str()) != 0;
}

void LocalBrowserStorage::Remove(std::string_view key) {
    if (_available) zorbit_local_storage_remove(std::string(key).c_str());
}

}  // namespace Engine

#else  // no page to store in

namespace Engine {

// Callers in these builds must check for null before using the result.
std::unique_ptr<LocalBrowserStorage> LocalBrowserStorage::Create() {
    return nullptr;
}
std::vector<std::string> LocalBrowserStorage::Keys() const {
    return {};
}
std::optional<std::string> LocalBrowserStorage::Get(std::string_view) const {
    return std::nullopt;
}
bool LocalBrowserStorage::Set(std::string_view, std::string_view) {
    return false;
}
void LocalBrowserStorage::Remove(std::string_view) {}

}  // namespace Engine

#endif
