#pragma once
// ShopUI: the head shop's screen: the category tabs with the close tab, the table of head
// cells, the selected head's stars and evolve button, and the drag area over the room.
//
// Contract:
// - ItemClicked, TabClicked, CloseClicked, EvolveClicked and RotationDelta forward the
//   events of the parts set with SetParts (a part left null never emits).
// - Setup(selected): the stars row and the evolve button follow the selection.
// - UpdateContent(category, items): every tab unselected, the tabs of `category` selected,
//   the cells rebuilt for `items`.
// - Show(): activates the screen, puts the table panel at its start place and slides it to its
//   resting local position (0, 0, 0) over 1 s with ease out-back. Hide(): deactivates it.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/tween/Tween.h"
#include "game/meta/HeadCategory.h"
#include "game/meta/ShopService.h"
#include "game/storage/ItemPrice.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Zorbit {

class ShopContentUI;
class ShopEvolveButtonUI;
class ShopRotationAreaUI;
class ShopStarsUI;
class ShopTabContainerUI;

class ShopUI : public Engine::Component {
public:
    using ItemPtr = ShopService::ItemPtr;

    struct Parts {
        ShopTabContainerUI* tabs = nullptr;
        ShopContentUI* content = nullptr;
        ShopStarsUI* stars = nullptr;
        ShopEvolveButtonUI* evolveButton = nullptr;
        Engine::RectTransform* shopTable = nullptr;
        Engine::RectTransform* shopTableStart = nullptr;
        ShopRotationAreaUI* shopRotation = nullptr;
    };

    ~ShopUI() override;

    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }

    void Setup(const Engine::Observable<ItemPtr>& selected);
    void UpdateContent(HeadCategory startCategory, const std::vector<ItemPtr>& items);
    void Show();
    void Hide();

    Engine::Observable<ItemPtr> ItemClicked() const { return _itemClicked.AsObservable(); }
    Engine::Observable<HeadCategory> TabClicked() const { return _tabClicked.AsObservable(); }
    Engine::Observable<Engine::Unit> CloseClicked() const { return _closeClicked.AsObservable(); }
    Engine::Observable<ItemPrice> EvolveClicked() const { return _evolveClicked.AsObservable(); }
    Engine::Observable<glm::vec2> RotationDelta() const { return _rotationDelta.AsObservable(); }

protected:
    void OnDestroy() override;

private:
    Parts _parts;
    Engine::Subject<ItemPtr> _itemClicked;
    Engine::Subject<HeadCategory> _tabClicked;
    Engine::Subject<Engine::Unit> _closeClicked;
    Engine::Subject<ItemPrice> _evolveClicked;
    Engine::Subject<glm::vec2> _rotationDelta;
    Engine::CompositeDisposable _links;
    Engine::TweenPtr _slide;
};

}  // namespace Zorbit
