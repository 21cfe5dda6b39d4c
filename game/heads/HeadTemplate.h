#pragma once
// HeadTemplate: a head template with its identity readable without creating the head.

#include "engine/core/Template.h"

namespace Zorbit {

struct HeadTemplate {
    int ID = 0;
    Engine::Template Object;
};

}  // namespace Zorbit
