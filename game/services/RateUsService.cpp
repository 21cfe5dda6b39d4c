/*
 * Decides from two stored values whether to open the rate screen, and handles the answer in a
 * callback that may start a review request.
 */
#include "game/services/RateUsService.h"

#include <utility>

#include "engine/rx/AddTo.h"
#include "game/core/MainCanvas.h"
#include "game/services/IGameReviewRequester.h"
#include "game/services/RateUsServiceConfig.h"
#include "game/storage/GameStorage.h"
#include "game/ui/RateScreenUI.h"

namespace Zorbit {

RateUsService::RateUsService(std::unique_ptr<IGameReviewRequester> reviewRequester,
                             MainCanvas& canvas, RateUsServiceConfig& config,
                             GameStorage& gameStorage)
    : _reviewRequester(std::move(reviewRequester)),
      _canvas(canvas),
      _config(config),
      _gameStorage(gameStorage) {}

// Defined here, where IGameReviewRequester is complete, because the unique_ptr member needs the
// full type to delete it.
RateUsService::~RateUsService() = default;

bool RateUsService::CanShow() const {
    if (_gameStorage.RateUsShowed.Value()) return false;
    // Equality, not a minimum: with ShowOnLevel 3, levels 2 and 4 both give false.
    return _gameStorage.CurrentLevel.Value() == _config.ShowOnLevel;
}

void RateUsService::ShowIfEnable() {
    if (!CanShow() || !_canvas.RateUs) return;
    _canvas.RateUs->Show([this](bool ok) {
        if (ok && _reviewRequester) {
            Engine::AddTo(_reviewRequester->RequestReview().Subscribe([] {}), _composite);
        }
        // Stored only on an answer, so merely opening the screen does not use up the question.
        _gameStorage.RateUsShowed.SetValue(true);
        _canvas.RateUs->Hide();
    });
}

}  // namespace Zorbit
