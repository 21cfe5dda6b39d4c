#pragma once
// IRandom: a source of uniform values for the choices made while a level is built.

namespace Zorbit {

class IRandom {
public:
    virtual ~IRandom() = default;

    // The next value, in [0, 1): 1 itself is never drawn.
    virtual float Value() = 0;
};

}  // namespace Zorbit
