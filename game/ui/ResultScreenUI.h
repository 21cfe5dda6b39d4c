#pragma once
// ResultScreenUI: the screen after every level: victory or defeat, the level's reward and the way
// on. This first version has the title, the reward with the coin icon and one button; the
// multiplier spinner with its advert button, the thanks and restart buttons as separate widgets,
// the head progress and the flying coins arrive later.
//
// Contract:
// - Show(callback): remembers the callback, activates the screen, copies the result record
//   (LevelResultStatsService::CurrentData) and shows "LEVEL COMPLETE" or "LEVEL FAILED", the
//   reward ("+" and the number with the coin icon, only when it is above 0) and one button:
//   "CONTINUE" after a success, "TRY AGAIN" after a failure.
// - The button, pressed while the screen waits: after a success it adds the record's LevelReward,
//   read again at the press, to the wallet; after a failure it adds nothing. Then the screen hides
//   (Hide). Each showing pays at most once and hides once, so a second press does nothing.
// - Hide(): deactivates the screen and runs the remembered callback, once.
// - Setup is the seam Construct uses: the record's source, the advert service (for the advert
//   buttons to come) and the wallet.

#include <functional>

#include <glm/vec4.hpp>

#include "engine/ui/Sprite.h"

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"
#include "game/levelend/LevelResultStatsService.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Zorbit {

class AdService;
class Wallet;

class ResultScreenUI : public Engine::Component, public Engine::IInjectable {
public:
    using DataSource = std::function<LevelResultStatsService::Data()>;

    struct Parts {
        Engine::Image* background = nullptr;
        Engine::RectTransform* panel = nullptr;
        Engine::Text* title = nullptr;
        Engine::Text* rewardLabel = nullptr;
        Engine::Button* button = nullptr;
        Engine::Text* buttonLabel = nullptr;
        Engine::Image* ribbon = nullptr;  // the title's band
        Engine::Image* mark = nullptr;    // the big icon under the title
    };
    // How the card reads for a success and for a failure: the band's colour, the mark and its
    // colour, so a failed level never looks like a won one.
    struct Look {
        glm::vec4 ribbonColor{1.0f};
        Engine::Sprite mark;
        glm::vec4 markColor{1.0f};
    };

    void SetParts(const Parts& parts);
    void SetLooks(const Look& complete, const Look& failed) {
        _completeLook = complete;
        _failedLook = failed;
    }
    void Construct(Engine::DiContainer& container) override;
    void Setup(DataSource data, AdService* ad, Wallet& wallet);

    void SetCoinIcon(std::string icon) { _coinIcon = std::move(icon); }

    void Show(std::function<void()> callback);
    void Hide();

    // The record copied by the last Show.
    const LevelResultStatsService::Data& ShownData() const { return _data; }
    // Between a Show and the press that leaves the screen.
    bool IsWaiting() const { return _waiting; }

protected:
    void OnDestroy() override;

private:
    void OnButton();
    void Animate();

    Parts _parts;
    DataSource _source;
    AdService* _ad = nullptr;
    Wallet* _wallet = nullptr;
    std::string _coinIcon = " <sprite=0/>";
    LevelResultStatsService::Data _data;
    std::function<void()> _callback;
    Look _completeLook;
    Look _failedLook;
    bool _waiting = false;
    float _backgroundAlpha = -1.0f;
    Engine::UIEvent<>::Token _buttonToken = 0;
    Engine::TweenPtr _animation;
};

}  // namespace Zorbit
