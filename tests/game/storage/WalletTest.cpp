/*
 * Runs a wallet against a loaded storage whose store counts writes, and checks price comparison,
 * change notifications and sums at the ends of the int range. The wallet keeps its balance in the
 * storage's Money value, so a test sets Money directly and then watches the wallet, the
 * subscription and the stored number agree. A change by zero counts as a change: it notifies and
 * writes like the others.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/storage/GameStorage.h"
#include "game/storage/ItemCurrency.h"
#include "game/storage/Wallet.h"
#include "tests/framework/storage/CountingStore.h"

namespace {

// The numbers are part of the stored and logged forms of a price's currency.
static_assert(std::is_same_v<std::underlying_type_t<Zorbit::ItemCurrency>, std::int32_t>);
static_assert(static_cast<int>(Zorbit::ItemCurrency::Coins) == 0);
static_assert(static_cast<int>(Zorbit::ItemCurrency::Reward) == 1);

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// A loaded GameStorage holding `balance`, and a wallet on it.
class WalletTest : public ::testing::Test {
protected:
    // The store is set before Load, so that loading already goes through the counting store.
    void SetUp() override {
        storage.SetStore(store);
        storage.Load();
    }
    void SetBalance(int balance) { storage.Money.SetValue(balance); }

    FrameworkTest::CountingStore store;
    Engine::Scene scene;
    // Member order matters: the scene must exist before the storage component is added to it, and
    // the storage before the wallet that refers to it.
    Zorbit::GameStorage& storage =
        scene.CreateGameObject("storage").AddComponent<Zorbit::GameStorage>();
    Zorbit::Wallet wallet{storage};
};

TEST_F(WalletTest, HasEnoughWhenTheBalanceIsAtLeastThePrice) {
    struct Case {
        int balance;
        int price;
        bool enough;
    };
    for (const Case& c : {Case{0, 0, true}, Case{250, 0, true}, Case{250, 249, true},
                          Case{250, 250, true}, Case{250, 251, false}, Case{0, 1, false},
                          Case{kMax, kMax, true}, Case{kMax - 1, kMax, false}}) {
        SCOPED_TRACE(::testing::Message() << c.balance << " for " << c.price);
        SetBalance(c.balance);
        EXPECT_EQ(wallet.HasEnough(c.price), c.enough);
    }
}

TEST_F(WalletTest, CoinsHandsTheBalanceThenOneNotificationPerChangeAlsoForZero) {
    SetBalance(40);
    // SetBalance may already have written MONEY, so the test counts from here and not from zero.
    const int writesBefore = store.Writes("MONEY");
    std::vector<int> seen;
    auto subscription = wallet.Coins().Subscribe([&](int coins) { seen.push_back(coins); });
    wallet.AddCoins(0);
    wallet.AddCoins(15);
    wallet.WithdrawCoins(0);
    wallet.WithdrawCoins(55);
    // The first 40 comes from subscribing, the second from adding 0. Then 40 + 15 gives 55,
    // withdrawing 0 repeats 55, and withdrawing 55 leaves 0.
    EXPECT_EQ(seen, (std::vector<int>{40, 40, 55, 55, 0}));
    EXPECT_EQ(store.Writes("MONEY") - writesBefore, 4);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("MONEY", -1), 0);
}

TEST_F(WalletTest, SumsBeyondTheIntRangeStopAtItsEndInsteadOfChangingSign) {
    struct Case {
        const char* name;
        int balance;
        bool add;
        int coins;
        int expected;
    };
    for (const Case& c : {
             // kMax - 10 plus 11 would be one above the top, so it stops at kMax. Withdrawing kMin
             // from 0 would give 2147483648, also one too many; kMin cannot be negated within an
             // int, so the sum needs a wider type or a check before it.
             Case{"add past the top", kMax - 10, true, 11, kMax},
             Case{"add a large reward", 1000, true, kMax, kMax},
             Case{"add up to the top exactly", kMax - 10, true, 10, kMax},
             Case{"withdraw past the bottom", kMin + 3, false, 4, kMin},
             Case{"withdraw the lowest int", 0, false, kMin, kMax},
             Case{"withdraw the lowest int from the top", kMax, false, kMin, kMax},
             Case{"add a negative amount", 5, true, -8, -3},
         }) {
        SCOPED_TRACE(c.name);
        SetBalance(c.balance);
        if (c.add) {
            wallet.AddCoins(c.coins);
        } else {
            wallet.WithdrawCoins(c.coins);
        }
        EXPECT_EQ(wallet.Coins().Value(), c.expected);
        // The limited value must reach the store too, not only the value in memory.
        EXPECT_EQ(store.GetInt("MONEY"), c.expected);
    }
}

}  // namespace
