/*
 * Fades an image from transparent to an alpha remembered when it was set.
 */
#include "game/ui/ResultScreenBackgroundUI.h"

#include "engine/ui/Image.h"
#include "game/ui/ResultShowTweens.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

void ResultScreenBackgroundUI::SetImage(Engine::Image* image) {
    _image = image;
    // Read here and not in Show, where an interrupted fade would pass its partial alpha on as the
    // new target.
    if (_image) _shownAlpha = _image->Alpha();
}

Engine::TweenPtr ResultScreenBackgroundUI::Show() {
    if (!_image) return ResultShowTweens::Nothing();
    _image->SetAlpha(0.0f);
    return UITweens::FadeGraphic(*_image, _shownAlpha, _showDuration);
}

}  // namespace Zorbit
