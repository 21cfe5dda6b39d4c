#pragma once
// GameStorage: the game's stored progress and settings, thirteen persisted properties loaded
// from the key-value store under their field names in upper case ("CURRENTLEVEL", "MONEY", ...).
//
// Contract:
// - Before Load every property holds its type's zero value (not its default) and has no key;
//   services subscribe rather than copy. Load (once, by the first state of the game flow) gives
//   each property, in the declaration order below, its stored entry or its default.
// - Defaults: the values written beside the fields are the first-start values of a fresh
//   install. The scene builder may replace them, and set a property's debug switch, before
//   Load: per property with SetDefault / SetIsDebug, or from a designer asset with
//   ApplyGameStorageDefaults (GameStorageDefaults.h).
// - Every write stores the value at once and notifies (BaseStorageProperty.h).
// - The three string properties hold JSON texts owned by their repositories; GameStorage never
//   parses them, so a damaged text cannot stop the load.

#include <string_view>

#include "framework/storage/BaseStorageService.h"
#include "framework/storage/StoragePropertyBool.h"
#include "framework/storage/StoragePropertyFloat.h"
#include "framework/storage/StoragePropertyInt.h"
#include "framework/storage/StoragePropertyString.h"

namespace Zorbit {

class GameStorage final : public DEZ::BaseStorageService {
public:
    DEZ::StoragePropertyInt CurrentLevel{0};
    DEZ::StoragePropertyInt Money{0};
    DEZ::StoragePropertyInt CurrentLevelendNumber{0};
    DEZ::StoragePropertyBool Haptic{true};
    DEZ::StoragePropertyFloat SoundLevel{1.0f};
    DEZ::StoragePropertyFloat ScreamLevel{1.0f};
    DEZ::StoragePropertyString RewardedHeads{""};
    DEZ::StoragePropertyString RewardHeadsPrices{""};
    DEZ::StoragePropertyString HeadsUpgrades{""};
    DEZ::StoragePropertyInt FireDistanceLevel{0};
    DEZ::StoragePropertyInt FireRateLevel{0};
    DEZ::StoragePropertyBool NewShopItems{false};
    DEZ::StoragePropertyBool RateUsShowed{false};

    // Calls visit(fieldName, &GameStorage::Field) for every property above, in load order: the
    // one list of stored fields, shared by Load and by the designer defaults.
    template <class Visit>
    static void ForEachField(Visit&& visit) {
        visit(std::string_view("CurrentLevel"), &GameStorage::CurrentLevel);
        visit(std::string_view("Money"), &GameStorage::Money);
        visit(std::string_view("CurrentLevelendNumber"), &GameStorage::CurrentLevelendNumber);
        visit(std::string_view("Haptic"), &GameStorage::Haptic);
        visit(std::string_view("SoundLevel"), &GameStorage::SoundLevel);
        visit(std::string_view("ScreamLevel"), &GameStorage::ScreamLevel);
        visit(std::string_view("RewardedHeads"), &GameStorage::RewardedHeads);
        visit(std::string_view("RewardHeadsPrices"), &GameStorage::RewardHeadsPrices);
        visit(std::string_view("HeadsUpgrades"), &GameStorage::HeadsUpgrades);
        visit(std::string_view("FireDistanceLevel"), &GameStorage::FireDistanceLevel);
        visit(std::string_view("FireRateLevel"), &GameStorage::FireRateLevel);
        visit(std::string_view("NewShopItems"), &GameStorage::NewShopItems);
        visit(std::string_view("RateUsShowed"), &GameStorage::RateUsShowed);
    }

protected:
    void DeclareProperties(DEZ::StoragePropertyList& properties) override;
};

}  // namespace Zorbit
