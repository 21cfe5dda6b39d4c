#include "game/heads/PursueService.h"

namespace Zorbit {

PursueService::PursueService(PursueServiceConfig& config, CharcterService& character)
    : _config(config), _character(character) {}

std::vector<Head*> PursueService::GetHeads() const {
    return _heads;
}

void PursueService::Clear() {
    _heads.clear();
}

}  // namespace Zorbit
