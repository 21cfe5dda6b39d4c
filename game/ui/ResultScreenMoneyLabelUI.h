#pragma once
// ResultScreenMoneyLabelUI: the level's plain reward on the result screen.
//
// Contract of Show(levelReward): shown only for a reward above 0, as "+" and the number followed
// by the coin icon; it scales in from 0 over ShowDuration(). For 0 or less it is deactivated and
// the returned tween is empty.

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Text;
}

namespace Zorbit {

class ResultScreenMoneyLabelUI : public Engine::Component {
public:
    void SetTextMesh(Engine::Text* text) { _textMesh = text; }
    void SetCoinIcon(std::string icon) { _coinIcon = std::move(icon); }
    void SetShowDuration(float seconds) { _showDuration = seconds; }

    Engine::TweenPtr Show(int levelReward);

private:
    Engine::Text* _textMesh = nullptr;
    std::string _coinIcon;
    float _showDuration = 0.3f;
};

}  // namespace Zorbit
