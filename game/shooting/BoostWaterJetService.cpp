#include "game/shooting/BoostWaterJetService.h"

namespace Zorbit {

BoostWaterJetService::BoostWaterJetService(CharcterService& character) : _character(character) {}

}  // namespace Zorbit
