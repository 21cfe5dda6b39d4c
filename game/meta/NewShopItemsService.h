#pragma once
// NewShopItemsService: whether the shop has something new since the player last looked, as
// the stored NewShopItems flag that the shop button shows as an alert.
//
// Contract: Init remembers how many heads are discovered and opened now; Recalculate sets the
// flag and remembers the new counts when either count grew; Reset clears the flag. Use after
// GameStorage::Load.

namespace Zorbit {

class GameStorage;
class HeadGroupsRepository;

class NewShopItemsService {
public:
    NewShopItemsService(GameStorage& gameStorage, HeadGroupsRepository& repository);
    void Init();
    void Recalculate();
    void Reset();

private:
    GameStorage& _gameStorage;
    HeadGroupsRepository& _repository;
    int _discovered = 0;
    int _opened = 0;
};

}  // namespace Zorbit
