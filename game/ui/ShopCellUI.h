#pragma once
// ShopCellUI: one head of the shop's table. It shows its item and follows it.
//
// Contract:
// - Setup(item) subscribes to the item's Updated stream (which replays the item at once) and
//   rebuilds on each emission: the head icon (the record's Icon) only while the head is
//   discovered; the lock and the level text ("<open level + 1> lvl") only while it is not;
//   the price child only while the item has a buy price ("x<adverts>").
// - The background follows the item's IsSelected: the dark colour while selected, the light
//   one otherwise.
// - OnClick emits the item on every click of the cell's button. A second Setup replaces the
//   first item's subscriptions; destroying the cell ends them.

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/UIEvent.h"
#include "game/meta/ShopService.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Zorbit {

class ShopCellPrice;

class ShopCellUI : public Engine::Component {
public:
    using ItemPtr = ShopService::ItemPtr;

    struct Parts {
        Engine::Button* button = nullptr;
        Engine::Image* headIcon = nullptr;
        Engine::GameObject* lockIcon = nullptr;
        Engine::Text* levelText = nullptr;
        Engine::Image* background = nullptr;
        ShopCellPrice* cellPrice = nullptr;
    };

    ~ShopCellUI() override;

    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    void SetColors(const glm::vec4& light, const glm::vec4& dark);

    void Setup(ItemPtr item);
    const ItemPtr& Item() const { return _item; }
    Engine::Observable<ItemPtr> OnClick() const { return _clicked.AsObservable(); }

protected:
    void OnDestroy() override;

private:
    void Rebuild(const ShopService::Item& item);

    Parts _parts;
    glm::vec4 _lightColor{1.0f};
    glm::vec4 _darkColor{0.5f, 0.5f, 0.5f, 1.0f};
    ItemPtr _item;
    Engine::CompositeDisposable _itemLinks;
    Engine::Subject<ItemPtr> _clicked;
    Engine::UIEvent<>::Token _clickToken = 0;
};

}  // namespace Zorbit
