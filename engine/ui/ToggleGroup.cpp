/*
 * Tracks member toggles as pointer and alive token pairs and switches the others off when one
 * turns on. Toggles filters out dead members, and the queries for active ones build on it. Toggle
 * calls the private methods when it joins, leaves or turns on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> result;
    for (const auto& [toggle, token] : _members) {
        if (token) result.push_back(toggle);
    }
    return result;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : Toggles()) {
        if (t->IsOn()) on.push_back(t);
    }
    return on;
}

void ToggleGroup::Register(Toggle& toggle) {
    // Dead entries go first, so a new toggle at a reused address is not mistaken for an old
    // member.
    std::erase_if(_members, [](const auto& m) { return !m.second; });
    for (const auto& m : _members) {
        if (m.first == &toggle) return;
    }
    _members.emplace_back(&toggle, toggle.GetAliveToken());
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(_members, [&toggle](const auto& m) { return m.first == &toggle || !m.second; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Listeners may change membership: work on a copy, checked member by member.
    const auto members = _members;
    for (const auto& [t, token] : members) {
        // The token is tested before the pointer is used. The other checks skip the toggle that
        // turned on and those an earlier listener has already moved to another group or switched
        // off.
        if (token && t != &toggle && t->Group() == this && t->IsOn()) t->Set(false, notify);
    }
}

}  // namespace Engine
