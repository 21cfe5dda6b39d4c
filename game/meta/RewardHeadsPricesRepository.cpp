/*
 * Holds a number per head id in memory, loaded on first access and saved as JSON text after each
 * change. The public methods reach the map through PricesContainer, so it is loaded before Save
 * dereferences it. The text conversion is shared with the bought evolutions, so a change to its
 * form affects both stored values.
 */
#include "game/meta/RewardHeadsPricesRepository.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "game/storage/GameStorage.h"

namespace Zorbit {

namespace {

constexpr const char* kMap = "D";

}  // namespace

RewardHeadsPricesRepository::Container RewardHeadsPricesRepository::Container::FromJsonText(
    std::string_view text, std::string_view source) {
    Container container;
    if (text.empty()) return container;
    const Engine::Json::ReadResult parsed = Engine::Json::ParseOr(text, nullptr);
    // Only the outer shape is checked here; what lies under D is left to SerializedDictionary,
    // which gets the source name too.
    if (parsed.Ok() && parsed.value.is_object() && parsed.value.contains(kMap)) {
        container.D = DEZ::SerializedDictionary<int, int>::FromJson(parsed.value[kMap], source);
    } else {
        // Valid JSON of another shape, such as [1], has no parse error to quote, so its warning
        // carries no reason.
        const std::string reason = parsed.Ok() ? "" : " (" + parsed.error + ")";
        Engine::Log::Warning(std::string(source) + ": not an object with the member D" + reason +
                             "; read as empty");
    }
    return container;
}

std::string RewardHeadsPricesRepository::Container::ToJsonText() const {
    return nlohmann::json{{kMap, D.ToJson()}}.dump();
}

RewardHeadsPricesRepository::RewardHeadsPricesRepository(GameStorage& gameStorage)
    : _gameStorage(gameStorage) {}

const RewardHeadsPricesRepository::Container& RewardHeadsPricesRepository::PricesContainer() {
    if (!_container) {
        _container =
            Container::FromJsonText(_gameStorage.RewardHeadsPrices.Value(), "REWARDHEADSPRICES");
    }
    return *_container;
}

bool RewardHeadsPricesRepository::TryGetPrice(int headID, int& price) {
    const auto& prices = PricesContainer().D;
    const auto found = prices.find(headID);
    if (found == prices.end()) return false;
    // Written only on a hit, so the caller's value survives a miss.
    price = found->second;
    return true;
}

void RewardHeadsPricesRepository::SetPriceFor(int headID, int newPrice) {
    // Without this call, a first use through SetPriceFor would dereference an empty optional.
    PricesContainer();
    _container->D.insert_or_assign(headID, newPrice);
    Save();
}

void RewardHeadsPricesRepository::RemovePriceFor(int headID) {
    PricesContainer();
    _container->D.erase(headID);
    Save();
}

void RewardHeadsPricesRepository::Save() {
    _gameStorage.RewardHeadsPrices.SetValue(_container->ToJsonText());
}

}  // namespace Zorbit
