#pragma once
// ShopRoomHeadContainer: where the selected head stands in the shop room.
//
// Contract:
// - Setup(selected) follows the selection: on each new one the previous item's subscription
//   ends and the current head is destroyed; for a selected item its head template is made as
//   a child of the container through the dependency-injection container, marked as a shop
//   head before it starts (it then takes its stored evolution stage) and the poof plays.
//   Later emissions of the item's Updated stream (the first, replayed one skipped) set the
//   head's stage to the item's EvolveStage() once the head has started (before that it
//   takes the stored stage itself as it starts).
// - CurrentHead() is null while nothing is selected (and once the head is destroyed).
// - ShopVFX is looked up among the children on first use. Without Construct no head is made.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/IInjectable.h"
#include "engine/rx/SerialDisposable.h"
#include "game/meta/ShopService.h"

namespace Zorbit {

class Head;
class ShopVFX;

class ShopRoomHeadContainer : public Engine::Component, public Engine::IInjectable {
public:
    ~ShopRoomHeadContainer() override;

    void Construct(Engine::DiContainer& container) override;
    void Setup(const Engine::Observable<ShopService::ItemPtr>& selected);
    Head* CurrentHead() const;
    Zorbit::ShopVFX* ShopVFX();

protected:
    void OnDestroy() override;

private:
    void Show(const ShopService::ItemPtr& item);

    Engine::DiContainer* _container = nullptr;
    Head* _currentHead = nullptr;
    Engine::AliveToken _currentHeadAlive;
    Zorbit::ShopVFX* _vfx = nullptr;
    Engine::SerialDisposable _selection;
    Engine::SerialDisposable _item;
};

}  // namespace Zorbit
