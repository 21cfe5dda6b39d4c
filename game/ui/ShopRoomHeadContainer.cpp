/*
 * Replaces the head on display whenever the selection changes, then passes the chosen item's later
 * stage changes to it. The selection's subscription lives on from item to item, while the item's
 * own is replaced each time. The head is held as a raw pointer beside its alive token, and the
 * pointer is read only through CurrentHead(), which gives null once the head is gone.
 */
#include "game/ui/ShopRoomHeadContainer.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "game/heads/Head.h"
#include "game/heads/view/HeadView.h"
#include "game/ui/ShopVFX.h"

namespace Zorbit {

ShopRoomHeadContainer::~ShopRoomHeadContainer() {
    _item.Dispose();
    _selection.Dispose();
}

void ShopRoomHeadContainer::Construct(Engine::DiContainer& container) {
    _container = &container;
}

void ShopRoomHeadContainer::Setup(const Engine::Observable<ShopService::ItemPtr>& selected) {
    _selection.Set(selected.Subscribe([this](const ShopService::ItemPtr& item) { Show(item); }));
}

Head* ShopRoomHeadContainer::CurrentHead() const {
    return _currentHeadAlive ? _currentHead : nullptr;
}

ShopVFX* ShopRoomHeadContainer::ShopVFX() {
    // Looked up once and then kept. The Zorbit:: is needed because inside this class the plain
    // name ShopVFX means this method, not the type.
    if (!_vfx) _vfx = GetGameObject().GetComponentInChildren<Zorbit::ShopVFX>(true);
    return _vfx;
}

void ShopRoomHeadContainer::Show(const ShopService::ItemPtr& item) {
    // Ended first, so an update of the previous item cannot set its stage on the new head.
    _item.Set(Engine::Disposable());
    if (Head* old = CurrentHead()) {
        // Out of sight at once; gone at the end of the frame.
        old->GetGameObject().SetActive(false);
        Engine::Destroy(old->GetGameObject());
    }
    // Cleared before the early returns below: the old head is destroyed only at the end of the
    // frame, and until then its token alone could still report it as alive.
    _currentHead = nullptr;
    _currentHeadAlive = {};
    if (!item || !item->Data().HeadTemplate || !_container) return;

    Engine::GameObject& made =
        _container->Instantiate(item->Data().HeadTemplate->Object, &GetTransform());
    Head* head = made.GetComponent<Head>();
    if (!head) return;
    head->SetShopHead();
    // A shop head is content: it shows no thirst.
    if (auto* view = made.GetComponentInChildren<HeadView>(true)) view->UpdateShapes(0.0f, 0.0f);
    _currentHead = head;
    _currentHeadAlive = head->GetAliveToken();
    if (Zorbit::ShopVFX* vfx = ShopVFX()) vfx->PlayPoof();
    _item.Set(item->Updated().Skip(1).Subscribe([this](ShopService::Item* updated) {
        // A head that has not started yet takes the stored stage as it starts.
        Head* shown = CurrentHead();
        if (shown && shown->Fighter()) shown->SetEvolve(updated->EvolveStage());
    }));
}

void ShopRoomHeadContainer::OnDestroy() {
    _item.Dispose();
    _selection.Dispose();
}

}  // namespace Zorbit
