/*
 * Turns a declared field name into its store key and appends it with its property, in call order,
 * unless the key is taken.
 */
#include "framework/storage/StoragePropertyList.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/di/TypeName.h"
#include "framework/storage/BaseStorageService.h"

namespace DEZ {

void StoragePropertyList::Append(std::string_view fieldName, IStorageProperty& property) {
    std::string key(fieldName);
    // ASCII only, so the keys never depend on the user's locale.
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    // Compares finished keys, so "Level" and "LEVEL" collide.
    bool repeated = std::any_of(_entries.begin(), _entries.end(),
                                [&](const Entry& entry) { return entry.key == key; });
    if (repeated) {
        throw std::logic_error(Engine::TypeName(typeid(_storage)) + ": storage key " + key +
                               " is declared twice");
    }
    // The entry borrows the property, which must outlive this list; a refused key leaves the list
    // unchanged.
    _entries.push_back(Entry{std::move(key), &property});
}

}  // namespace DEZ
