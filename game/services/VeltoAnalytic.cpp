/*
 * Turns level starts, level results and advert placements into publisher kit events. One started
 * flag pairs StartLevel with FinishLevel, so a repeated start or an unmatched finish sends
 * nothing. The start time kept by the first is what the second measures a won level from.
 */
#include "game/services/VeltoAnalytic.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/storage/DVR.h"
#include "game/storage/GameStorage.h"
#include "platform/publisher/IPublisherKit.h"

namespace Zorbit {

namespace {

// Half-way cases go to the even neighbour, as the default rounding of the floating point unit.
float RoundTo2Decimals(double seconds) {
    // Scales to hundredths, rounds and scales back: 0.125 becomes 12.5, then 12, giving 0.12,
    // while 0.375 becomes 37.5, then 38, giving 0.38.
    return static_cast<float>(std::nearbyint(seconds * 100.0) / 100.0);
}

}  // namespace

VeltoAnalytic::VeltoAnalytic(GameStorage& storage) : _storage(storage) {}

std::string VeltoAnalytic::LevelText() const {
    return "Level " + std::to_string(_storage.CurrentLevel.Value());
}

void VeltoAnalytic::StartLevel() {
    if (_analytic.IsLevelStarted) return;
    _analytic.IsLevelStarted = true;
    if (Platform::IPublisherKit* kit = DVR::Kit()) {
        kit->TrackProgressionEvent(Platform::ProgressionStatus::Start, LevelText(), {}, 0);
    }
    _analytic._levelStartTime = Engine::Time::GetTime();
}

void VeltoAnalytic::FinishLevel(LevelResultOption result) {
    if (!_analytic.IsLevelStarted) return;
    // Cleared before the kit check, so a level finished without a kit still lets the next
    // StartLevel through.
    _analytic.IsLevelStarted = false;
    Platform::IPublisherKit* kit = DVR::Kit();
    if (!kit) return;
    const bool success = LevelResultOptionExtensions::IsSucces(result);
    if (success) {
        // Widened to double before subtracting, so the difference is not rounded to float until
        // RoundTo2Decimals returns.
        const double duration = static_cast<double>(Engine::Time::GetTime()) -
                                static_cast<double>(_analytic._levelStartTime);
        kit->TrackDesignEvent("Levels:Duration:" + std::to_string(_storage.CurrentLevel.Value()),
                              RoundTo2Decimals(duration));
    }
    kit->TrackProgressionEvent(
        success ? Platform::ProgressionStatus::Complete : Platform::ProgressionStatus::Fail,
        LevelText(), "Status " + std::string(ToString(result)), 0);
}

void VeltoAnalytic::TrackAd(Platform::AdType adType, const std::string& placementName) {
    Platform::IPublisherKit* kit = DVR::Kit();
    if (!kit) return;
    kit->TrackDesignEvent("Ad " + std::string(Platform::ToString(adType)) + ":Name " +
                              placementName + ":Level " +
                              std::to_string(_storage.CurrentLevel.Value()),
                          0.0f);
}

}  // namespace Zorbit
