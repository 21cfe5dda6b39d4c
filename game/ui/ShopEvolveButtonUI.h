#pragma once
// ShopEvolveButtonUI: the button that evolves the selected head, showing the price of the next
// evolution.
//
// Contract:
// - Setup(selected) follows the selection: on each new one Price() is cleared, the previous
//   item's subscription ends and the button is shown only while an item is selected; it then
//   follows that item's Updated stream: Price() = UpgradePrice(); no price hides the button;
//   a Reward price shows the advert icon and hides the price layout; a Coins price hides the
//   advert icon and shows the price layout with the plain number.
// - A click makes the button non-interactable, punches its scale by -0.2 on every axis over
//   0.5 s (3 vibrations, elasticity 1), emits Price() on OnClick at 0.25 s and makes the
//   button interactable again when the punch ends. Disabling the button ends the punch at
//   its end state (scale 1, interactable).

#include <optional>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UIEvent.h"
#include "game/meta/ShopService.h"
#include "game/storage/ItemPrice.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Zorbit {

class ShopEvolveButtonUI : public Engine::Component {
public:
    struct Parts {
        Engine::Button* button = nullptr;
        Engine::GameObject* adIcon = nullptr;
        Engine::GameObject* priceLayout = nullptr;
        Engine::Text* priceText = nullptr;
    };

    ~ShopEvolveButtonUI() override;

    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    void Setup(const Engine::Observable<ShopService::ItemPtr>& selected);
    const std::optional<ItemPrice>& Price() const { return _price; }
    Engine::Observable<ItemPrice> OnClick() const { return _clicked.AsObservable(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Follow(const ShopService::ItemPtr& item);
    void Show(const std::optional<ItemPrice>& price);
    void Clicked();

    Parts _parts;
    std::optional<ItemPrice> _price;
    Engine::SerialDisposable _selection;
    Engine::SerialDisposable _item;
    Engine::Subject<ItemPrice> _clicked;
    Engine::UIEvent<>::Token _clickToken = 0;
    Engine::SequencePtr _punch;
};

}  // namespace Zorbit
