#pragma once
// ResultScreenRewardButtonUI: the button that multiplies the level's reward for a rewarded
// advert; its label shows what the player would get now.
//
// Contract:
// - Show(levelReward): shown only for a reward above 0; remembers the reward and scales in from 0
//   over ShowDuration(). For 0 or less it is deactivated and the returned tween is empty.
// - Follow(multiplicator): from then on (the current value at once) each multiplier m makes the
//   label "+" and m x the remembered reward followed by the coin icon, and rebuilds the layout
//   part. The subscription ends with the widget or the next Follow.
// - Clicked() is the button's click event.

#include <string>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace Zorbit {

class ResultScreenRewardButtonUI : public Engine::Component {
public:
    struct Parts {
        Engine::Text* textMesh = nullptr;
        Engine::Button* button = nullptr;
        Engine::RectTransform* layout = nullptr;
    };

    void SetParts(const Parts& parts) { _parts = parts; }
    void SetCoinIcon(std::string icon) { _coinIcon = std::move(icon); }
    void SetShowDuration(float seconds) { _showDuration = seconds; }
    void Follow(const Engine::Observable<int>& multiplicator);
    Engine::UIEvent<>& Clicked();

    Engine::TweenPtr Show(int levelReward);

protected:
    void OnDestroy() override;

private:
    void ShowMultiplicator(int multiplicator);

    Parts _parts;
    std::string _coinIcon;
    float _showDuration = 0.3f;
    int _levelReward = 0;
    int _multiplicator = 1;
    Engine::SerialDisposable _subscription;
};

}  // namespace Zorbit
