#pragma once
// Head: the root of every head object. Its behaviour arrives with the heads.

#include "engine/core/Component.h"

namespace Zorbit {

class Head : public Engine::Component {};

}  // namespace Zorbit
