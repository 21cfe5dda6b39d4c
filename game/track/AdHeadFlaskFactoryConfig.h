#pragma once
// AdHeadFlaskFactoryConfig: the designers' advert flask, the jar shown under a reward head. A
// new config carries the built-in jar (AdHeadFlaskTemplate.h).

#include "engine/core/Template.h"
#include "game/track/AdHeadFlaskTemplate.h"

namespace Zorbit {

class AdHeadFlaskFactoryConfig {
public:
    // Its root carries the AdHeadFlask.
    Engine::Template FlaskTemplate = AdHeadFlaskTemplate();
};

}  // namespace Zorbit
