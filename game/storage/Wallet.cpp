/*
 * Reads and writes the stored Money for each operation, so a change made elsewhere is seen at
 * once. Both changes go through SaturatedSum and end in one SetValue.
 */
#include "game/storage/Wallet.h"

#include <cstdint>
#include <limits>

#include "game/storage/GameStorage.h"

namespace Zorbit {

namespace {

// Sums in 64 bits and clamps, so an out-of-range sum is neither undefined nor of the wrong sign.
int SaturatedSum(int balance, std::int64_t change) {
    // Widening comes before the addition: 2147483600 + 100 is 2147483700 here and is then cut to
    // 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(balance) + change;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace

Wallet::Wallet(GameStorage& gameStorage) : _gameStorage(gameStorage) {}

const DEZ::StoragePropertyInt& Wallet::Coins() const {
    return _gameStorage.Money;
}

void Wallet::AddCoins(int coins) {
    _gameStorage.Money.SetValue(SaturatedSum(_gameStorage.Money.Value(), coins));
}

bool Wallet::HasEnough(int coins) const {
    return _gameStorage.Money.Value() >= coins;
}

void Wallet::WithdrawCoins(int coins) {
    // The amount is widened before the minus, because INT_MIN has no positive int.
    _gameStorage.Money.SetValue(
        SaturatedSum(_gameStorage.Money.Value(), -static_cast<std::int64_t>(coins)));
}

}  // namespace Zorbit
