#pragma once
// MoneyLabelUI: the coin balance at the top of the screen.
//
// Contract:
// - From Construct (or Setup) on it follows GameStorage::Money: the current value at once, then
//   every write. Each value shows as the number followed by MoneyIcon(); the layout part (the
//   badge that fits the text, if given) is rebuilt at once, so the badge and CoinPlace() fit the
//   new text in the same frame; a pulse running from the last value is completed first, then
//   the text scales to 1.1 over 0.25 s and back (two loops, yoyo), so the label never grows
//   past 1.1 however fast the money changes.
// - CoinPlace() is where flying coins land: the world position of the target place (the label's
//   own position until one is given).
// - Before Construct it shows nothing and subscribes to nothing, so the canvas can be built
//   before the container injects it.

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Zorbit {

class GameStorage;

class MoneyLabelUI : public Engine::Component, public Engine::IInjectable {
public:
    struct Parts {
        Engine::Text* textMesh = nullptr;
        Engine::RectTransform* targetCoinPlace = nullptr;
        Engine::RectTransform* layout = nullptr;
    };

    void SetParts(const Parts& parts) { _parts = parts; }
    void Construct(Engine::DiContainer& container) override;
    void Setup(GameStorage& storage);

    const std::string& MoneyIcon() const { return _moneyIcon; }
    void SetMoneyIcon(std::string icon) { _moneyIcon = std::move(icon); }
    glm::vec3 CoinPlace() const;

protected:
    void OnDestroy() override;

private:
    void Show(int money);

    Parts _parts;
    std::string _moneyIcon = " <sprite=16/>";
    Engine::SerialDisposable _subscription;
    Engine::TweenPtr _pulse;
};

}  // namespace Zorbit
