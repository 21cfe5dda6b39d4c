#pragma once
// ShopRotationAreaUI: the drag area over the shop room; Delta emits each drag event's pointer
// movement (x, y) in screen pixels. The area needs a raycast target graphic to take touches.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace Zorbit {

class ShopRotationAreaUI : public Engine::Component,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler {
public:
    Engine::Observable<glm::vec2> Delta() const { return _delta.AsObservable(); }

    void OnBeginDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData& data) override { _delta.OnNext(data.delta); }
    void OnEndDrag(Engine::PointerEventData&) override {}

private:
    Engine::Subject<glm::vec2> _delta;
};

}  // namespace Zorbit
