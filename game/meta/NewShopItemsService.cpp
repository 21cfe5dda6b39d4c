/*
 * Compares the discovered and opened counts with the last remembered ones and raises a stored flag
 * on growth. Init must run first: the remembered counts start at 0, so Recalculate would otherwise
 * take heads the player already had for new.
 */
#include "game/meta/NewShopItemsService.h"

#include "game/meta/HeadGroupsRepository.h"
#include "game/storage/GameStorage.h"

namespace Zorbit {

NewShopItemsService::NewShopItemsService(GameStorage& gameStorage, HeadGroupsRepository& repository)
    : _gameStorage(gameStorage), _repository(repository) {}

void NewShopItemsService::Init() {
    _discovered = _repository.DiscoveredHeadsCount();
    _opened = _repository.OpenedHeadsCount();
}

void NewShopItemsService::Recalculate() {
    const int discovered = _repository.DiscoveredHeadsCount();
    const int opened = _repository.OpenedHeadsCount();
    // Growth of one count is enough, and then both are remembered anew.
    if (discovered <= _discovered && opened <= _opened) return;
    _discovered = discovered;
    _opened = opened;
    _gameStorage.NewShopItems.SetValue(true);
}

void NewShopItemsService::Reset() {
    _gameStorage.NewShopItems.SetValue(false);
}

}  // namespace Zorbit
