#pragma once
// UiPointerQuery: asks the user-interface event system whether a finger is over a UI element,
// for the device adapters. It holds the event system by alive token: with no event system, or
// once it is destroyed, nothing is over UI.

#include <cstdint>

#include "engine/core/Object.h"

namespace Engine {
class EventSystem;
}

namespace DEZ {

class UiPointerQuery {
public:
    explicit UiPointerQuery(Engine::EventSystem* events);

    bool IsPointerOverUI(std::int64_t fingerId) const;

private:
    Engine::EventSystem* _events;
    Engine::AliveToken _token;
};

}  // namespace DEZ
