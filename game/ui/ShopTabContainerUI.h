#pragma once
// ShopTabContainerUI: the shop's category tabs and its close tab. TabClicked merges the clicks
// of every tab; OnClose is the close tab's click. SelectOnly(category) unselects every tab,
// then selects each tab of that category.

#include <vector>

#include "engine/core/Component.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "game/meta/HeadCategory.h"

namespace Zorbit {

class CloseShopTabUI;
class ShopTabUI;

class ShopTabContainerUI : public Engine::Component {
public:
    ~ShopTabContainerUI() override;

    void SetParts(std::vector<ShopTabUI*> tabs, CloseShopTabUI* closeTab);
    const std::vector<ShopTabUI*>& Tabs() const { return _tabs; }
    void SelectOnly(HeadCategory category);

    Engine::Observable<HeadCategory> TabClicked() const { return _tabClicked.AsObservable(); }
    Engine::Observable<Engine::Unit> OnClose() const { return _close.AsObservable(); }

private:
    std::vector<ShopTabUI*> _tabs;
    CloseShopTabUI* _closeTab = nullptr;
    Engine::Subject<HeadCategory> _tabClicked;
    Engine::Subject<Engine::Unit> _close;
    Engine::CompositeDisposable _links;
};

}  // namespace Zorbit
