/*
 * Tests the alive token before touching the event system pointer, so a null or destroyed event
 * system answers false.
 */
#include "framework/input/UiPointerQuery.h"

#include "engine/ui/EventSystem.h"

namespace DEZ {

UiPointerQuery::UiPointerQuery(Engine::EventSystem* events)
    : _events(events), _token(events ? events->GetAliveToken() : Engine::AliveToken()) {}

bool UiPointerQuery::IsPointerOverUI(std::int64_t fingerId) const {
    return _token && _events->IsPointerOverUI(fingerId);
}

}  // namespace DEZ
