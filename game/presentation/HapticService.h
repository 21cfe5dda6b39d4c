#pragma once
// HapticService: one haptic pulse of a kind, gated by the player's haptics setting. The pulses
// are passed to the platform's haptics when the effects arrive.

namespace Zorbit {

class GameStorage;

class HapticService {
public:
    explicit HapticService(GameStorage& gameStorage);

private:
    GameStorage& _gameStorage;
};

}  // namespace Zorbit
