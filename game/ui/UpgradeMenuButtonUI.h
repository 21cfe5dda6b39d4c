#pragma once
// UpgradeMenuButtonUI: one gun upgrade of the main menu: its title, icon and level, and what the
// next level costs (a coin price, or one rewarded advert when the coins do not cover it).
//
// Contract:
// - UpgradeType() is the designer's kind; UpgradeMenuUI asks the menu service for an item of it.
// - Setup(item) takes the item (dropping the one held before, and its subscription), shows it
//   now and again on every OnUpdate of the item:
//   title TitleText(), icon IconSprite(), level text "Level " + (GetLevel() + 1);
//   a Reward price: the disable background, the reward layout shown, the price layout hidden;
//   a Coins price: the enable background, the reward layout hidden, the price layout shown with
//   the plain number.
// - A click while interactable makes the button non-interactable and punches its scale by -0.2
//   on every axis over 0.5 s (3 vibrations, elasticity 1); at 0.25 s OnClick() emits Item() (if
//   it still has one), and when the punch ends the button is interactable again.
// - Disabled mid-punch (the menu hidden), the punch jumps to its end and the button is
//   interactable again; a click not yet emitted is dropped, so nothing is bought off screen.

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIEvent.h"
#include "game/meta/PlayerUpgrade.h"
#include "game/meta/UpgradePlayerMenuService.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Zorbit {

class UpgradeMenuButtonUI : public Engine::Component {
public:
    using UpgradeItem = UpgradePlayerMenuService::UpgradeItem;

    // A background image: the sprite and the tint it is drawn with.
    struct Look {
        Engine::Sprite sprite;
        glm::vec4 color{1.0f};
    };
    struct Parts {
        Engine::Button* button = nullptr;
        Engine::Image* background = nullptr;
        Engine::Image* icon = nullptr;
        Engine::Text* titleTextMesh = nullptr;
        Engine::GameObject* priceLayout = nullptr;
        Engine::Text* priceTextMesh = nullptr;
        Engine::GameObject* rewardLayout = nullptr;
        Engine::Text* levelTextMesh = nullptr;
    };
    struct Design {
        PlayerUpgrade upgradeType = PlayerUpgrade::Distance;
        std::string titleText;
        Engine::Sprite iconSprite;
        Look enableBackground;
        Look disableBackground;
    };

    void SetParts(const Parts& parts);
    void SetDesign(Design design) { _design = std::move(design); }

    PlayerUpgrade UpgradeType() const { return _design.upgradeType; }
    const std::string& TitleText() const { return _design.titleText; }
    const Engine::Sprite& IconSprite() const { return _design.iconSprite; }

    void Setup(std::unique_ptr<UpgradeItem> item);
    UpgradeItem* Item() const { return _item.get(); }
    Engine::Observable<UpgradeItem*> OnClick() const { return _onClick.AsObservable(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh();
    void Clicked();
    void ShowBackground(const Look& look);

    Parts _parts;
    Design _design;
    std::unique_ptr<UpgradeItem> _item;
    Engine::SerialDisposable _itemUpdates;
    Engine::Subject<UpgradeItem*> _onClick;
    Engine::UIEvent<>::Token _clickToken = 0;
    Engine::TweenPtr _punch;
    Engine::TweenPtr _emit;
};

}  // namespace Zorbit
