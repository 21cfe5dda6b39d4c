#pragma once
// ItemPrice: what a shop or upgrade item asks and in which currency. Value is a number of coins,
// or for ItemCurrency::Reward a number of rewarded adverts. The item's owner chooses the
// currency from Wallet::HasEnough.

#include "game/storage/ItemCurrency.h"

namespace Zorbit {

class ItemPrice {
public:
    ItemPrice(ItemCurrency currency, int value) : _currency(currency), _value(value) {}

    int Value() const { return _value; }
    void SetValue(int value) { _value = value; }
    ItemCurrency Currency() const { return _currency; }
    void SetCurrency(ItemCurrency currency) { _currency = currency; }

    bool operator==(const ItemPrice&) const = default;

private:
    ItemCurrency _currency;
    int _value;
};

}  // namespace Zorbit
