#pragma once
// CharacterImmortalityService: whether the runner can fail.
//
// IsImmortal() is true while the game immortality is on, or when the remote switch "B_FAILS"
// (read at each call) is false. The game immortality is switched on when the player takes a
// reward head by advert during the run and off by CharcterService::Restart on every level
// build, so it lasts for the rest of that level.

namespace Zorbit {

class DVRWrapper;

class CharacterImmortalityService {
public:
    explicit CharacterImmortalityService(DVRWrapper& dvr) : _dvr(dvr) {}

    bool IsImmortal() const;
    void EnableGameImmortal() { _isGameImmortal = true; }
    void DisableGameImmortal() { _isGameImmortal = false; }

private:
    DVRWrapper& _dvr;
    bool _isGameImmortal = false;
};

}  // namespace Zorbit
