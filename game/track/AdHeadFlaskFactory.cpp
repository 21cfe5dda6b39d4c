#include "game/track/AdHeadFlaskFactory.h"

namespace Zorbit {

AdHeadFlaskFactory::AdHeadFlaskFactory(AdHeadFlaskFactoryConfig& config) : _config(config) {}

}  // namespace Zorbit
