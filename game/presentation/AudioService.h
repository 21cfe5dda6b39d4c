#pragma once
// AudioService: the game's sound output through its two mixer channels (effects and the heads'
// screams), with the channel volumes taken from the player's stored settings.
//
// Construct resolves GameStorage and keeps it. The channels, the sounds and the mapping of the
// stored volumes onto the mixer arrive with the game's audio; until then the service only holds
// the storage it will read them from.

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"

namespace Zorbit {

class GameStorage;

class AudioService : public Engine::Component, public Engine::IInjectable {
public:
    void Construct(Engine::DiContainer& container) override;

    // Null until Construct has run.
    GameStorage* Storage() const { return _storage; }

private:
    GameStorage* _storage = nullptr;
};

}  // namespace Zorbit
