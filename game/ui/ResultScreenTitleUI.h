#pragma once
// ResultScreenTitleUI: the result screen's title band, which drops in from above and tells a
// victory from a defeat.
//
// Contract of Show(isComplete): the panel's position at the call is where it lands; it is put
// at once on the off-screen place (a sibling placeholder), every content applies isComplete, and
// the returned tween moves the panel back over ShowDuration() with ease out-bounce. The screen
// completes the tween when it hides, so the panel always rests on its place between showings.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/ui/ResultContent.h"

namespace Engine {
class RectTransform;
}

namespace Zorbit {

class ResultScreenTitleUI : public Engine::Component {
public:
    void SetParts(Engine::RectTransform* titlePanel, Engine::RectTransform* offScreenPosition) {
        _titlePanel = titlePanel;
        _titleOffScreenPosition = offScreenPosition;
    }
    void AddContent(std::unique_ptr<IResultContent> content) {
        _contents.push_back(std::move(content));
    }
    float ShowDuration() const { return _showDuration; }
    void SetShowDuration(float seconds) { _showDuration = seconds; }

    Engine::TweenPtr Show(bool isComplete);

private:
    Engine::RectTransform* _titlePanel = nullptr;
    Engine::RectTransform* _titleOffScreenPosition = nullptr;
    float _showDuration = 0.6f;
    std::vector<std::unique_ptr<IResultContent>> _contents;
};

}  // namespace Zorbit
