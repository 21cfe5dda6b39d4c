#pragma once
// Level: the root component of a level template: the start track, the candidate level ends,
// the water-gun settings and the background. Every field but the heads container is set by
// the template that builds the level; the pointers are to objects of the same instance.
//
// Contract:
// - The arena and the final tracks are inactive in the template; the level end activates the
//   one it uses.
// - LevelHeads() searches the level's children (inactive ones included) on the first call and
//   keeps what it found. A level without a LevelHeadsContainer is a broken template:
//   std::logic_error.

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace Zorbit {

class FightArena;
class FinalTrack;
class LevelGunsStorage;
class LevelHeadsContainer;
class Track;

class Level : public Engine::Component {
public:
    struct BackgroundData {
        glm::vec4 Color;
    };

    struct GunsSettingsData {
        // The level's gun models by cost; not owned (a designer table outliving the level).
        LevelGunsStorage* Storage = nullptr;
        // The runner's jet factors (0..1) and jet colours at the start of the level.
        struct GunTraits {
            float Distance = 0, Density = 0, Angle = 0, Rate = 0;
            std::vector<glm::vec4> Colors;
        } Traits;
    };

    Track* _startTrack = nullptr;
    std::vector<FinalTrack*> _finalTracks;
    FightArena* _arena = nullptr;
    GunsSettingsData _gunsSettings;
    BackgroundData _background{};

    Track* StartTrack() const { return _startTrack; }
    const std::vector<FinalTrack*>& FinalTracks() const { return _finalTracks; }
    FightArena* Arena() const { return _arena; }
    const GunsSettingsData& GunsSettings() const { return _gunsSettings; }
    const BackgroundData& Background() const { return _background; }
    LevelHeadsContainer& LevelHeads();

private:
    LevelHeadsContainer* _levelHeads = nullptr;
};

}  // namespace Zorbit
