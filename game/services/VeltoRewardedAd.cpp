/*
 * Holds the callbacks of one rewarded request and runs them when the kit reports a reward or a
 * close. Show resets the earned flag, the reward event sets it, and the close event reads it to
 * choose whether to abort. Stored callbacks run before the matching stream emits.
 */
#include "game/services/VeltoRewardedAd.h"

#include <utility>

#include "platform/publisher/IPublisherKit.h"

namespace Zorbit {

VeltoRewardedAd::VeltoRewardedAd(Platform::IPublisherKit* kit) : _kit(kit) {
    if (!_kit) return;
    _closedToken = _kit->OnRewardedClosed.Add([this](const Platform::AdInfo&) { OnKitClosed(); });
    _rewardedToken = _kit->OnRewarded.Add(
        [this](const Platform::AdReward&, const Platform::AdInfo&) { OnKitRewarded(); });
    _availabilityToken = _kit->OnRewardedAvailabilityChanged.Add(
        [this](bool available, const Platform::AdInfo&) { _isAvailable.SetValue(available); });
    // Read after the handlers are added, so the property starts from the kit's current state and
    // later changes arrive through the event.
    _isAvailable.SetValue(_kit->IsRewardedVideoAvailable());
}

VeltoRewardedAd::~VeltoRewardedAd() {
    Dispose();
}

void VeltoRewardedAd::Show(const std::string& placementName, std::function<void()> onReward,
                           std::function<void()> onAbort, std::function<void()> onClosed) {
    // A refused request runs none of its callbacks, not even onAbort, and leaves the previous
    // request's callbacks in place.
    if (!_isAvailable.Value() || !_kit || _disposed) return;
    _isSuccesShowed = false;
    _currentPlacementName = placementName;
    _onRewardCallback = std::move(onReward);
    _onAbortCallback = std::move(onAbort);
    _onClosedCallback = std::move(onClosed);
    _kit->ShowRewardedVideo(placementName);
}

void VeltoRewardedAd::OnKitRewarded() {
    _isSuccesShowed = true;
    // Copies: a callback may start the next request, which replaces the stored ones.
    const std::function<void()> onReward = _onRewardCallback;
    const std::string placementName = _currentPlacementName;
    if (onReward) onReward();
    _onRewarded.OnNext(placementName);
}

void VeltoRewardedAd::OnKitClosed() {
    // Both callbacks are picked before either runs, because onAbort may call Show, which resets
    // the flag and replaces the stored functions.
    const std::function<void()> onAbort = _isSuccesShowed ? nullptr : _onAbortCallback;
    const std::function<void()> onClosed = _onClosedCallback;
    if (onAbort) onAbort();
    if (onClosed) onClosed();
    _onClosed.OnNext(Engine::Unit{});
}

void VeltoRewardedAd::Dispose() {
    if (_disposed) return;
    // Set first, so the destructor's call after an explicit Dispose does not remove the tokens
    // again.
    _disposed = true;
    if (!_kit) return;
    _kit->OnRewardedClosed.Remove(_closedToken);
    _kit->OnRewarded.Remove(_rewardedToken);
    _kit->OnRewardedAvailabilityChanged.Remove(_availabilityToken);
}

}  // namespace Zorbit
