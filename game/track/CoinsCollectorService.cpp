#include "game/track/CoinsCollectorService.h"

namespace Zorbit {

CoinsCollectorService::CoinsCollectorService(CharcterService& character, MainCanvas& canvas,
                                             CoinsCollectorConfig& config, Wallet& wallet)
    : _character(character), _canvas(canvas), _config(config), _wallet(wallet) {}

void CoinsCollectorService::Initialize() {}

void CoinsCollectorService::Dispose() {}

}  // namespace Zorbit
