#include "game/meta/EvolveHeadService.h"

namespace Zorbit {

EvolveHeadService::EvolveHeadService(CharcterService& character, PursueService& pursue)
    : _character(character), _pursue(pursue) {}

void EvolveHeadService::Initialize() {}

void EvolveHeadService::Dispose() {}

}  // namespace Zorbit
