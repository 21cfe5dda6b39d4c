#pragma once
// HeadTrigger: the part of a thirsty head that ends the run when the runner touches it.
// Head() is the head it belongs to (null until the heads arrive).

#include "engine/core/Component.h"

namespace Zorbit {

class Head;

class HeadTrigger : public Engine::Component {
public:
    Zorbit::Head* Head() const { return _head; }
    void SetHead(Zorbit::Head* head) { _head = head; }

private:
    Zorbit::Head* _head = nullptr;
};

}  // namespace Zorbit
