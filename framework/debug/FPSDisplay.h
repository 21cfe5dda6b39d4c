#pragma once
// FPSDisplay: the frame time in the top-left corner of the screen, for testers.
//
// Contract:
// - Every frame (Update) the smoothed frame time moves a tenth of the way towards the frame's
//   real duration (the unscaled delta, so slow motion does not change it).
// - OnGUI(screen) is what the immediate-mode interface draws: one label in the rectangle from
//   the top-left corner, as wide as the screen and screen height * 2 / 100 pixels high (integer
//   division), the font size that height, text anchored upper left in white under the tint
//   `_color`, reading "{ms:0.0} ms ({fps:0.} fps)". Before any frame time is known (0) the
//   rate reads 0 fps rather than an infinite one.
// - The component only measures; the host draws the label with its own immediate-mode layer.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace DEZ {

class FPSDisplay : public Engine::Component {
public:
    struct Label {
        glm::ivec2 Position{0};  // top-left corner, pixels from the screen's top-left
        glm::ivec2 Size{0};
        int FontSize = 0;
        glm::vec4 TextColor{1.0f};
        glm::vec4 Tint{1.0f};
        std::string Text;
    };

    glm::vec4 _color{1.0f};  // set with the scene

    float DeltaTime() const { return _deltaTime; }
    Label OnGUI(glm::ivec2 screenSize) const;

protected:
    void Update() override;

private:
    float _deltaTime = 0.0f;
};

}  // namespace DEZ
