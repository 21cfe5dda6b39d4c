/*
 * Passes one randomly chosen string from the config to the canvas's widget.
 */
#include "game/ui/RewardPraiseService.h"

#include "engine/core/Random.h"
#include "game/core/MainCanvas.h"
#include "game/ui/RewardPraiseConfig.h"
#include "game/ui/RewardPraiseUI.h"

namespace Zorbit {

RewardPraiseService::RewardPraiseService(RewardPraiseConfig& config, MainCanvas& canvas)
    : _config(config), _canvas(canvas) {}

void RewardPraiseService::ShowPraise() {
    const auto& praises = _config.Praises();
    if (praises.empty() || !_canvas.RewardPraise) return;
    // Relies on Range leaving out its upper bound: six praises give indices 0 to 5.
    const int index = Engine::Random::Range(0, static_cast<int>(praises.size()));
    _canvas.RewardPraise->Show(praises[static_cast<std::size_t>(index)]);
}

}  // namespace Zorbit
