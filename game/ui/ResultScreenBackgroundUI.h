#pragma once
// ResultScreenBackgroundUI: the dim behind the result screen.
//
// Contract: the image's alpha when it is given (SetImage) is its shown alpha. Show() sets the
// alpha to 0 and returns the fade back to the shown alpha over ShowDuration(), so every showing
// fades to the same dim however the last one ended.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}

namespace Zorbit {

class ResultScreenBackgroundUI : public Engine::Component {
public:
    void SetImage(Engine::Image* image);
    float ShowDuration() const { return _showDuration; }
    void SetShowDuration(float seconds) { _showDuration = seconds; }

    Engine::TweenPtr Show();

private:
    Engine::Image* _image = nullptr;
    float _shownAlpha = 1.0f;
    float _showDuration = 0.25f;
};

}  // namespace Zorbit
