/*
 * Shows the selected item's stage as lit and unlit stars. Setup subscribes to the selection,
 * Follow moves the second subscription to the new item, and each update repaints the row. SetParts
 * stores the looks without painting, so they appear with the next update.
 */
#include "game/ui/ShopStarsUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Zorbit {

ShopStarsUI::~ShopStarsUI() {
    _item.Dispose();
    _selection.Dispose();
}

void ShopStarsUI::SetParts(std::vector<Engine::Image*> stars, Engine::Sprite enableStar,
                           Engine::Sprite disableStar, glm::vec4 enableColor,
                           glm::vec4 disableColor) {
    _enableColor = enableColor;
    _disableColor = disableColor;
    _stars = std::move(stars);
    _enableStar = std::move(enableStar);
    _disableStar = std::move(disableStar);
}

void ShopStarsUI::Setup(const Engine::Observable<ShopService::ItemPtr>& selected) {
    _selection.Set(selected.Subscribe([this](const ShopService::ItemPtr& item) { Follow(item); }));
}

void ShopStarsUI::Follow(const ShopService::ItemPtr& item) {
    // An empty disposable ends the previous item's updates even when the new item is null, so an
    // old item cannot repaint the row.
    _item.Set(Engine::Disposable());
    GetGameObject().SetActive(item != nullptr);
    if (!item) return;
    _item.Set(item->Updated().Subscribe([this](ShopService::Item* updated) {
        const int stage = updated->EvolveStage();
        for (std::size_t i = 0; i < _stars.size(); ++i) {
            // Stage 1 with three stars lights indexes 0 and 1 and leaves 2 unlit; a negative stage
            // lights none.
            const bool lit = static_cast<int>(i) <= stage;
            _stars[i]->SetSprite(lit ? _enableStar : _disableStar);
            _stars[i]->SetColor(lit ? _enableColor : _disableColor);
        }
    }));
}

void ShopStarsUI::OnDestroy() {
    _item.Dispose();
    _selection.Dispose();
}

}  // namespace Zorbit
