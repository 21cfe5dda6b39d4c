#pragma once
// ShopStarsUI: the selected head's evolution stage as a row of stars.
//
// Contract: Setup(selected) follows the selection: on each new one the previous item's
// subscription ends and the row is shown only while an item is selected; it then follows that
// item's Updated stream: star i (from 0) shows the enabled sprite when i <= EvolveStage() and
// the disabled one otherwise (stage 0 lights one star).

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/ui/Sprite.h"
#include "game/meta/ShopService.h"

namespace Engine {
class Image;
}

namespace Zorbit {

class ShopStarsUI : public Engine::Component {
public:
    ~ShopStarsUI() override;

    // Each look is a sprite and the colour it is drawn in.
    void SetParts(std::vector<Engine::Image*> stars, Engine::Sprite enableStar,
                  Engine::Sprite disableStar, glm::vec4 enableColor = glm::vec4(1.0f),
                  glm::vec4 disableColor = glm::vec4(1.0f));
    void Setup(const Engine::Observable<ShopService::ItemPtr>& selected);
    const std::vector<Engine::Image*>& Stars() const { return _stars; }
    const Engine::Sprite& EnableStar() const { return _enableStar; }

protected:
    void OnDestroy() override;

private:
    void Follow(const ShopService::ItemPtr& item);

    std::vector<Engine::Image*> _stars;
    Engine::Sprite _enableStar;
    Engine::Sprite _disableStar;
    glm::vec4 _enableColor{1.0f};
    glm::vec4 _disableColor{1.0f};
    Engine::SerialDisposable _selection;
    Engine::SerialDisposable _item;
};

}  // namespace Zorbit
