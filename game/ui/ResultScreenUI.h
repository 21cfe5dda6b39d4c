#pragma once
// ResultScreenUI: the screen after every level: victory or defeat, the progress towards the next
// collectible head, the level's reward with the multiplier spinner, and the way on.
//
// Contract:
// - Show(callback): remembers the callback, activates the screen, copies the result record
//   (LevelResultStatsService::CurrentData) and builds the show sequence in one go: the background
//   fades in; with it the title drops in and the head progress scales in; then the progress
//   plays (dissolve, and on an opened head the punch and the stars); then the spinner scales in
//   (its pointer already sweeping from the moment of Show) with the reward label, the reward
//   button, the restart button and the thanks button, whose label fades in after its delay.
//   A failed level shows only the restart button; a complete level the thanks button, and the
//   reward label and reward button only for a reward above 0.
// - Leaving, each exactly once per showing (the first way taken wins; presses after it, and
//   advert answers for an earlier showing, do nothing):
//   - thanks: adds the record's LevelReward, read again at the press, to the wallet, then Hide;
//   - restart: Hide, paying nothing;
//   - reward: stops the spinner on its cell (highlighted), asks for the LevelMultiReward rewarded
//     advert for LevelReward x that cell's multiplier. On its reward the screen is committed (no
//     other button pays or hides any more), coins fly to the money label (count: the full reward
//     / 10, kept within 5 .. 30) and when they land the full reward is added and the screen
//     hides (coins still flying when the screen hides are completed and paid first; coins cut
//     short because the screen was switched off without Hide, or torn down, pay nothing).
//     On an abort the spinner plays again from its start and every button stays. When no
//     advert is available nothing answers: the spinner stays stopped and a new press asks again.
//     Without an advert service the press does nothing.
// - Hide(): completes the show sequence, stops the spinner, deactivates the screen and runs the
//   remembered callback, once.
// - Construct resolves the record's source, the advert service and the wallet; Setup is the same
//   seam for tests.

#include <functional>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"
#include "game/levelend/LevelResultStatsService.h"

namespace Zorbit {

class AdService;
class CoinsParticlesUI;
class HeadProgressUI;
class ResultScreenBackgroundUI;
class ResultScreenMoneyLabelUI;
class ResultScreenRestartButtonUI;
class ResultScreenRewardButtonUI;
class ResultScreenThanksButtonUI;
class ResultScreenTitleUI;
class SpinnerLineUI;
class Wallet;

class ResultScreenUI : public Engine::Component, public Engine::IInjectable {
public:
    using DataSource = std::function<LevelResultStatsService::Data()>;

    struct Parts {
        ResultScreenTitleUI* title = nullptr;
        HeadProgressUI* headProgress = nullptr;
        ResultScreenMoneyLabelUI* rewardLabel = nullptr;
        SpinnerLineUI* spinnerLine = nullptr;
        ResultScreenRewardButtonUI* rewardButton = nullptr;
        ResultScreenThanksButtonUI* thanksButton = nullptr;
        ResultScreenRestartButtonUI* restartButton = nullptr;
        ResultScreenBackgroundUI* background = nullptr;
        CoinsParticlesUI* coinParticles = nullptr;
    };

    // Coins that fly for a full reward.
    static int CoinsCountFor(int fullReward);

    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    void Construct(Engine::DiContainer& container) override;
    void Setup(DataSource data, AdService* ad, Wallet& wallet);

    void Show(std::function<void()> callback);
    void Hide();

    // The record copied by the last Show.
    const LevelResultStatsService::Data& ShownData() const { return _data; }
    // Between a Show and the moment a way out is taken.
    bool IsWaiting() const { return _waiting; }

protected:
    void OnDestroy() override;

private:
    void Listen();
    void Unlisten();
    void OnClickRewardHandler();
    void OnThanks();
    void OnRestart();
    void FlyCoinsAndPay(int fullReward);
    int CurrentReward() const;

    Parts _parts;
    DataSource _source;
    AdService* _ad = nullptr;
    Wallet* _wallet = nullptr;
    LevelResultStatsService::Data _data;
    std::function<void()> _callback;
    bool _waiting = false;
    bool _hiding = false;
    // Counts showings, so an advert's late answer is matched to the showing that asked.
    unsigned _showing = 0;
    Engine::UIEvent<>::Token _rewardToken = 0;
    Engine::UIEvent<>::Token _thanksToken = 0;
    Engine::UIEvent<>::Token _restartToken = 0;
    Engine::TweenPtr _sequence;
    Engine::TweenPtr _coins;
};

}  // namespace Zorbit
