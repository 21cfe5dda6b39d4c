#pragma once
// Wallet: the only place that adds and removes coins. The balance is GameStorage::Money; the
// wallet holds no state of its own. A plain single-instance service.
//
// Contract:
// - Coins() is the stored Money property itself, read-only: a subscriber receives the balance
//   at once, then one notification per AddCoins or WithdrawCoins, also for an amount of 0.
// - AddCoins / WithdrawCoins are one write each (one notification, one store write).
//   WithdrawCoins trusts its caller, who asks HasEnough for the same amount first; a balance
//   may therefore go below zero only through a caller's mistake.
// - The balance is a 32-bit signed integer with no game limit; a sum beyond its range stops at
//   the range's end instead of wrapping to the other sign.
// - HasEnough(coins) is Money >= coins: a balance equal to the price is enough.
// Use after GameStorage::Load (writing an unloaded property throws).

#include "framework/storage/StoragePropertyInt.h"

namespace Zorbit {

class GameStorage;

class Wallet {
public:
    explicit Wallet(GameStorage& gameStorage);

    const DEZ::StoragePropertyInt& Coins() const;
    void AddCoins(int coins);
    bool HasEnough(int coins) const;
    void WithdrawCoins(int coins);

private:
    GameStorage& _gameStorage;
};

}  // namespace Zorbit
