#pragma once
// ShopTabUI: one category tab of the shop. Select paints the background in the light colour
// and the title in the dark one; Unselect the reverse. The title text is set from Title()
// when the tab wakes (and by SetTitle afterwards). OnClick emits the tab's category.

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/UIEvent.h"
#include "game/meta/HeadCategory.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Zorbit {

class ShopTabUI : public Engine::Component {
public:
    struct Parts {
        Engine::Button* button = nullptr;
        Engine::Text* titleTextMesh = nullptr;
        Engine::Image* background = nullptr;
    };

    void SetParts(const Parts& parts);
    void SetTitle(std::string title);
    void SetCategory(HeadCategory category) { _category = category; }
    void SetColors(const glm::vec4& light, const glm::vec4& dark);

    const std::string& Title() const { return _title; }
    HeadCategory Category() const { return _category; }
    void Select();
    void Unselect();
    Engine::Observable<HeadCategory> OnClick() const { return _clicked.AsObservable(); }

protected:
    void Awake() override;

private:
    void Paint(const glm::vec4& background, const glm::vec4& title);

    Parts _parts;
    std::string _title;
    HeadCategory _category = HeadCategory::Progression;
    glm::vec4 _lightColor{1.0f};
    glm::vec4 _darkColor{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Subject<HeadCategory> _clicked;
    Engine::UIEvent<>::Token _clickToken = 0;
};

}  // namespace Zorbit
