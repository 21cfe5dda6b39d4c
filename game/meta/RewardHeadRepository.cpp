/*
 * Keeps the owned head ids in a list that is parsed from the stored text once, searched linearly
 * and written back whole when an id is added. Bad text does not stop the caller: Read hands back a
 * problem description beside an empty list, and IDsContainer logs it and goes on with that list.
 */
#include "game/meta/RewardHeadRepository.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "framework/storage/JsonElement.h"
#include "game/storage/GameStorage.h"

namespace Zorbit {

namespace {

constexpr const char* kIds = "Ids";

// The stored list, or an empty one with the reason when the text is not of its form.
RewardHeadRepository::Container Read(const std::string& text, std::string& problem) {
    RewardHeadRepository::Container container;
    if (text.empty()) return container;
    const Engine::Json::ReadResult parsed = Engine::Json::ParseOr(text, nullptr);
    if (!parsed.Ok()) {
        problem = "not JSON (" + parsed.error + ")";
        return container;
    }
    // The indexing comes last because operator[] on a const JSON value needs an object that
    // already has the key.
    if (!parsed.value.is_object() || !parsed.value.contains(kIds) ||
        !parsed.value[kIds].is_array()) {
        problem = "expected an object with the array Ids";
        return container;
    }
    for (const nlohmann::json& element : parsed.value[kIds]) {
        int id = 0;
        if (!DEZ::JsonElement::Read(element, id)) {
            problem = "an element of Ids is not " + std::string(DEZ::JsonElement::Kind<int>());
            // One bad element discards the ids read before it: a failure at the third also drops
            // the first two.
            return {};
        }
        container.Ids.push_back(id);
    }
    return container;
}

}  // namespace

RewardHeadRepository::RewardHeadRepository(GameStorage& gameStorage) : _gameStorage(gameStorage) {}

const RewardHeadRepository::Container& RewardHeadRepository::IDsContainer() const {
    if (!_container) {
        std::string problem;
        _container = Read(_gameStorage.RewardedHeads.Value(), problem);
        if (!problem.empty()) {
            Engine::Log::Warning("RewardHeadRepository: REWARDEDHEADS: " + problem +
                                 "; read as no reward heads");
        }
    }
    return *_container;
}

bool RewardHeadRepository::Contain(int headId) const {
    const std::vector<int>& ids = IDsContainer().Ids;
    return std::find(ids.begin(), ids.end(), headId) != ids.end();
}

void RewardHeadRepository::AddIfNotExist(int headId) {
    if (Contain(headId)) return;
    // Contain has already loaded _container through IDsContainer, so it can be dereferenced here.
    _container->Ids.push_back(headId);
    _gameStorage.RewardedHeads.SetValue(nlohmann::json{{kIds, _container->Ids}}.dump());
}

}  // namespace Zorbit
