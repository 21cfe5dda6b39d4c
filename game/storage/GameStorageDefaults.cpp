/*
 * Applies the asset in two passes and gathers problems instead of stopping at the first. The first
 * pass walks GameStorage's fields, looks each up in the asset and lets ApplyEntry set its debug
 * switch and default. The second walks the asset's own names and reports those the first did not
 * know. It must run before Load.
 */
#include "game/storage/GameStorageDefaults.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "framework/storage/JsonElement.h"
#include "game/storage/GameStorage.h"

namespace Zorbit {

namespace {

// RFC 6901 escaping, so the reported path names the entry exactly.
std::string PathPart(std::string_view name) {
    // Escapes one character at a time, so an inserted "~" is not escaped again: "a/b~c" becomes
    // "/a~1b~0c".
    std::string part = "/";
    for (char c : name) {
        if (c == '~') {
            part += "~0";
        } else if (c == '/') {
            part += "~1";
        } else {
            part += c;
        }
    }
    return part;
}

// The type to parse comes from the property's Value(), named only inside decltype and so not
// called; this works before Load.
template <class Property>
void ApplyEntry(Property& property, const std::string& path, const nlohmann::json& entry,
                std::vector<std::string>& problems) {
    using T = std::decay_t<decltype(property.Value())>;
    const nlohmann::json* value = &entry;
    if (entry.is_object()) {
        for (const auto& [part, ignored] : entry.items()) {
            if (part != "value" && part != "isDebug") {
                problems.push_back(path + PathPart(part) +
                                   ": unknown entry, expected \"value\" or \"isDebug\"");
            }
        }
        // The switch is handled apart from the value: a bad isDebug is reported and the value is
        // still read.
        if (auto debug = entry.find("isDebug"); debug != entry.end()) {
            bool isDebug = false;
            if (DEZ::JsonElement::Read(*debug, isDebug)) {
                property.SetIsDebug(isDebug);
            } else {
                problems.push_back(path + "/isDebug: " + debug->dump() + ", expected a boolean");
            }
        }
        auto found = entry.find("value");
        // An entry such as {"isDebug": true} ends here with its default untouched.
        if (found == entry.end()) return;
        value = &*found;
    }
    T parsed{};
    if (DEZ::JsonElement::Read(*value, parsed)) {
        property.SetDefault(std::move(parsed));
    } else {
        // The path gains "/value" only for the object form: "/Money" for a bare entry,
        // "/Money/value" for a wrapped one.
        problems.push_back(path + (value == &entry ? "" : "/value") + ": " + value->dump() +
                           ", expected " + DEZ::JsonElement::Kind<T>());
    }
}

}  // namespace

std::vector<std::string> ApplyGameStorageDefaults(GameStorage& storage,
                                                  const nlohmann::json& asset) {
    // One property stands for them all, since Load treats the thirteen together.
    if (storage.CurrentLevel.IsLoaded()) {
        throw std::logic_error("GameStorage: defaults applied after Load; they would not be read");
    }
    std::vector<std::string> problems;
    if (!asset.is_object()) {
        problems.push_back("(root): " + std::string(asset.type_name()) +
                           ", expected an object of GameStorage field names");
        return problems;
    }
    std::vector<std::string_view> known;
    GameStorage::ForEachField([&](std::string_view name, auto field) {
        known.push_back(name);
        auto entry = asset.find(std::string(name));
        if (entry == asset.end()) return;
        ApplyEntry(storage.*field, PathPart(name), *entry, problems);
    });
    // Needs the list filled by the pass above; a misspelt "Mony" matches no field there and would
    // otherwise go unnoticed.
    for (const auto& [name, ignored] : asset.items()) {
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            problems.push_back(PathPart(name) + ": unknown field, expected a GameStorage field");
        }
    }
    return problems;
}

}  // namespace Zorbit
