#pragma once
// AdHeadFlaskFactoryConfig: the designers' advert flask (shown over a reward head).

namespace Zorbit {

class AdHeadFlaskFactoryConfig {};

}  // namespace Zorbit
