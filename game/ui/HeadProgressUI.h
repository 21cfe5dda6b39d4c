#pragma once
// HeadProgressUI: the result screen's progress towards the next collectible head: the head's
// icon dissolving in as the percent grows, and a punch with a burst of stars when it opens.
//
// The icon shows the record's Icon sprite, the head's picture that the shop's icons register
// under that name, untinted. A record without an icon name shows the icon's own sprite (a disc)
// in the head's skin colour (HeadColors, by head id; heads it does not know get a colour of the
// game's palette by id). The background keeps its own disc: no picture is made for the records'
// IconBackground names.
//
// Contract:
// - Show(isComplete, stats): active only when the level is complete and the stats are valid;
//   otherwise deactivated, with an empty tween, and Play() then adds nothing. When active it keeps
//   the stats, colours the icon, sets the percent to PreviousPercent and scales in from 0 over
//   the show duration.
// - SetPercent(p): the icon's dissolve factor becomes 1 - p and the text p x 100 rounded to a
//   whole number followed by "%".
// - Play(): tweens the percent from PreviousPercent to CurrentPercent over the progress duration.
//   If the stats say IsOpened, the text then becomes the opened text; the background icon turns
//   to the punch rotation and back (two halves of the punch duration), grows to the punch scale
//   over the first half, and in the second half flips (horizontal scale to -1 over a quarter and
//   back to 1 over the last quarter, vertical scale back to 1); then a burst of 8 to 11 stars
//   is spawned.

#include <functional>
#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Sprite.h"
#include "game/meta/HeadGroupsRepository.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Zorbit {

class StarsParticlesUI;

class HeadProgressUI : public Engine::Component {
public:
    using HeadColors = std::function<std::optional<glm::vec4>(int headId)>;

    struct Parts {
        Engine::Image* backgroundIcon = nullptr;
        Engine::Image* icon = nullptr;
        Engine::Text* progressTextMesh = nullptr;
        StarsParticlesUI* starParticles = nullptr;
    };
    struct Timing {
        float showDuration = 0.3f;
        float progressDuration = 0.8f;
        float punchScale = 1.3f;
        float punchDuration = 0.6f;
        float punchRotation = 15.0f;  // degrees about the view axis
    };

    void SetParts(const Parts& parts);
    void SetTiming(const Timing& timing) { _timing = timing; }
    const Timing& GetTiming() const { return _timing; }
    void SetHeadOpenedText(std::string text) { _headOpenedText = std::move(text); }
    const std::string& HeadOpenedText() const { return _headOpenedText; }
    void SetHeadColors(HeadColors colors) { _headColors = std::move(colors); }

    Engine::TweenPtr Show(bool isComplete, const HeadGroupsRepository::ProgressionStats& stats);
    Engine::TweenPtr Play();
    void SetPercent(float percent);

private:
    glm::vec4 ColorOf(int headId) const;
    void AppendPunch(Engine::Sequence& sequence, float at);

    Parts _parts;
    std::optional<Engine::Sprite> _plainIcon;
    Timing _timing;
    std::string _headOpenedText = "NEW HEAD!";
    HeadColors _headColors;
    HeadGroupsRepository::ProgressionStats _stats;
};

}  // namespace Zorbit
