#pragma once
// IRewardedAd: an advert the player chooses to watch for a reward.
//
// Contract:
// - Show(placementName, onReward, onAbort, onClosed) does nothing at all (no callback) while
//   IsAvailable is false. Otherwise the advert runs; if the reward is earned onReward runs and
//   the placement name is emitted on OnRewarded; when the advert closes without the reward,
//   onAbort runs; in both cases onClosed runs last and then OnClosed emits. Any callback may be
//   empty.
// - IsAvailable follows the kit's availability as it changes, also while nothing is shown.
// - Dispose() detaches from the kit; nothing is reported afterwards.

#include <functional>
#include <string>

#include "engine/rx/IDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Unit.h"

namespace Zorbit {

class IRewardedAd : public Engine::IDisposable {
public:
    virtual void Show(const std::string& placementName, std::function<void()> onReward,
                      std::function<void()> onAbort, std::function<void()> onClosed) = 0;
    virtual const Engine::ReactiveProperty<bool>& IsAvailable() const = 0;
    virtual Engine::Observable<Engine::Unit> OnClosed() const = 0;
    virtual Engine::Observable<std::string> OnRewarded() const = 0;
};

}  // namespace Zorbit
