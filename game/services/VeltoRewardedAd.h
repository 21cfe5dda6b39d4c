#pragma once
// VeltoRewardedAd: the rewarded advert on the publisher kit (IRewardedAd.h for the contract).
//
// - On construction it adds its three handlers to the kit (rewarded-closed, rewarded,
//   availability-changed) and takes the kit's current availability; Dispose (or destruction)
//   removes them. Without a kit (null) it is never available and Show does nothing.
// - The kit's rewarded event marks the current view as earned; a rewarded-closed event without
//   one before it is an abort. The callbacks of a request stay until the next Show replaces them.
// The kit must outlive the wrapper or its Dispose.

#include <functional>
#include <string>

#include "engine/rx/Subject.h"
#include "game/services/IRewardedAd.h"
#include "platform/publisher/KitEvent.h"

namespace Platform {
class IPublisherKit;
}

namespace Zorbit {

class VeltoRewardedAd final : public IRewardedAd {
public:
    explicit VeltoRewardedAd(Platform::IPublisherKit* kit);
    ~VeltoRewardedAd() override;
    VeltoRewardedAd(const VeltoRewardedAd&) = delete;
    VeltoRewardedAd& operator=(const VeltoRewardedAd&) = delete;

    void Show(const std::string& placementName, std::function<void()> onReward,
              std::function<void()> onAbort, std::function<void()> onClosed) override;
    const Engine::ReactiveProperty<bool>& IsAvailable() const override { return _isAvailable; }
    Engine::Observable<Engine::Unit> OnClosed() const override { return _onClosed; }
    Engine::Observable<std::string> OnRewarded() const override { return _onRewarded; }

    void Dispose() override;
    bool IsDisposed() const override { return _disposed; }

private:
    void OnKitRewarded();
    void OnKitClosed();

    Platform::IPublisherKit* _kit;
    std::function<void()> _onRewardCallback;
    std::function<void()> _onAbortCallback;
    std::function<void()> _onClosedCallback;
    Engine::ReactiveProperty<bool> _isAvailable{false};
    Engine::Subject<Engine::Unit> _onClosed;
    Engine::Subject<std::string> _onRewarded;
    bool _isSuccesShowed = false;
    std::string _currentPlacementName;
    Platform::KitEvent<>::Token _closedToken = 0;
    Platform::KitEvent<>::Token _rewardedToken = 0;
    Platform::KitEvent<>::Token _availabilityToken = 0;
    bool _disposed = false;
};

}  // namespace Zorbit
