/*
 * Counts evolutions per head id in one in-memory map, parsed lazily from the stored text; lookups
 * use that map and each upgrade writes it back whole.
 */
#include "game/meta/EvolveHeadsRepository.h"

#include "game/storage/GameStorage.h"

namespace Zorbit {

EvolveHeadsRepository::EvolveHeadsRepository(GameStorage& gameStorage)
    : _gameStorage(gameStorage) {}

const EvolveHeadsRepository::Container& EvolveHeadsRepository::Evolves() const {
    if (!_container) {
        _container = Container::FromJsonText(_gameStorage.HeadsUpgrades.Value(), "HEADSUPGRADES");
    }
    return *_container;
}

int EvolveHeadsRepository::GetEvolve(int headId) const {
    const auto& evolves = Evolves().D;
    const auto found = evolves.find(headId);
    return found == evolves.end() ? 0 : found->second;
}

void EvolveHeadsRepository::UpgradeEvolveFor(int headId) {
    // Called for its side effect: it fills _container, which the next line dereferences.
    Evolves();
    ++_container->D[headId];
    _gameStorage.HeadsUpgrades.SetValue(_container->ToJsonText());
}

}  // namespace Zorbit
