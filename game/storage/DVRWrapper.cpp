/*
 * Answers each tuning query by handing Pick two sources, the asset's own field and the DVR
 * accessor of the same meaning. Pick settles at compile time which one is used, so the getters
 * hold no branch of their own and the object does not change after construction. Since IsEditor()
 * is false, a call goes on to DVR and from there to the kit, or to the built-in default when no
 * kit is set.
 */
#include "game/storage/DVRWrapper.h"

#include <utility>

#include "game/storage/DVR.h"

namespace Zorbit {

namespace {

// The designer field in an editor build, the tuned value everywhere else.
template <class T, class Tuned>
T Pick(const T& field, Tuned tuned) {
    // T comes from the field alone, so the tuned result is returned as the field's type.
    if constexpr (DVRWrapper::IsEditor()) {
        return field;
    } else {
        // DVR is reached here and not before: the getters pass the accessor itself, not its
        // result, so a value tuned between two calls shows in the second.
        return tuned();
    }
}

}  // namespace

// Fields is taken by value so that its three strings can be moved into the members.
DVRWrapper::DVRWrapper(Fields fields)
    : _isAtFail(fields.isAtFail),
      _isBeforeFight(fields.isBeforeFight),
      _isAfterFight(fields.isAfterFight),
      _firstIsLevel(fields.firstIsLevel),
      _interstitialTimer(fields.interstitialTimer),
      _speedMax(fields.speedMax),
      _speedMin(fields.speedMin),
      _rewardHeads(std::move(fields.rewardHeads)),
      _rewardShopHeads(std::move(fields.rewardShopHeads)),
      _levelendFightLevels(std::move(fields.levelendFightLevels)),
      _evolveOneCost(fields.evolveOneCost),
      _evolveTwoCost(fields.evolveTwoCost),
      _rewardHeadThirst(fields.rewardHeadThirst),
      _storageLevel(fields.storageLevel),
      _fails(fields.fails),
      _alwaysMaxLevelend(fields.alwaysMaxLevelend) {}

double DVRWrapper::SpeedMax() const {
    return Pick(_speedMax, DVR::SPEED_MAX);
}

bool DVRWrapper::IsAtFail() const {
    return Pick(_isAtFail, DVR::IS_AT_FAIL);
}

bool DVRWrapper::IsAfterFight() const {
    return Pick(_isAfterFight, DVR::IS_AFTER_FIGHT);
}

bool DVRWrapper::IsBeforeFight() const {
    return Pick(_isBeforeFight, DVR::IS_BEFORE_FIGHT);
}

int DVRWrapper::FirstIsLevel() const {
    return Pick(_firstIsLevel, DVR::FIRST_IS_LEVEL);
}

int DVRWrapper::InterstitialTimer() const {
    return Pick(_interstitialTimer, DVR::INTERSTITIAL_TIMER);
}

double DVRWrapper::SpeedMin() const {
    return Pick(_speedMin, DVR::SPEED_MIN);
}

// Returns a string of its own, so a view into it must not outlive that string.
std::string DVRWrapper::RewardHeads() const {
    return Pick(_rewardHeads, DVR::RV_LEVELS_HEADS);
}

int DVRWrapper::EvolveTwoCost() const {
    return Pick(_evolveTwoCost, DVR::EVOLVE_TWO_COST);
}

int DVRWrapper::EvolveOneCost() const {
    return Pick(_evolveOneCost, DVR::EVOLVE_ONE_COST);
}

std::string DVRWrapper::RewardShopHeads() const {
    return Pick(_rewardShopHeads, DVR::RV_SHOP_HEADS);
}

std::string DVRWrapper::LevelendFightLevels() const {
    return Pick(_levelendFightLevels, DVR::LEVELEND_FIGHT_LEVELS);
}

int DVRWrapper::RewardHeadThirst() const {
    return Pick(_rewardHeadThirst, DVR::RV_HEAD_THIRST);
}

int DVRWrapper::StorageLevel() const {
    return Pick(_storageLevel, DVR::STORAGE_LEVEL);
}

bool DVRWrapper::Fails() const {
    return Pick(_fails, DVR::FAILS);
}

bool DVRWrapper::AlwaysMaxLevelend() const {
    return Pick(_alwaysMaxLevelend, DVR::ALWAYS_MAX_LEVELEND);
}

}  // namespace Zorbit
