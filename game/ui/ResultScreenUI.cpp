/*
 * Carries a showing from its opening sequence to the payout and the callback. SetParts wires the
 * buttons, Setup supplies the record source, adverts and wallet, and Show joins the widgets'
 * tweens into one sequence. _waiting is the gate: thanks, restart and a granted advert reward
 * clear it before acting, so the first one wins. _showing lets late advert and coin callbacks
 * recognise that their showing is over, and _hiding lets coins completed by Hide still pay.
 */
#include "game/ui/ResultScreenUI.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/Tweens.h"
#include "game/services/AdService.h"
#include "game/storage/Wallet.h"
#include "game/ui/CoinsParticlesUI.h"
#include "game/ui/HeadProgressUI.h"
#include "game/ui/ResultScreenBackgroundUI.h"
#include "game/ui/ResultScreenMoneyLabelUI.h"
#include "game/ui/ResultScreenRestartButtonUI.h"
#include "game/ui/ResultScreenRewardButtonUI.h"
#include "game/ui/ResultScreenThanksButtonUI.h"
#include "game/ui/ResultScreenTitleUI.h"
#include "game/ui/ResultShowTweens.h"
#include "game/ui/SpinnerLineUI.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

namespace {
constexpr int kCoinsPerReward = 10;
constexpr int kMinCoins = 5;
constexpr int kMaxCoins = 30;
}  // namespace

int ResultScreenUI::CoinsCountFor(int fullReward) {
    // Integer division first, then the limits: 49 gives 4, raised to 5; 125 gives 12; 1000 gives
    // 100, cut to 30.
    return std::clamp(fullReward / kCoinsPerReward, kMinCoins, kMaxCoins);
}

void ResultScreenUI::SetParts(const Parts& parts) {
    // Needs the old _parts, so it comes before they are replaced.
    Unlisten();
    _parts = parts;
    Listen();
}

void ResultScreenUI::Listen() {
    if (_parts.rewardButton) {
        _rewardToken =
            _parts.rewardButton->Clicked().AddListener([this] { OnClickRewardHandler(); });
        if (_parts.spinnerLine) _parts.rewardButton->Follow(_parts.spinnerLine->Multiplicator());
    }
    if (_parts.thanksButton) {
        _thanksToken = _parts.thanksButton->Clicked().AddListener([this] { OnThanks(); });
    }
    if (_parts.restartButton) {
        _restartToken = _parts.restartButton->Clicked().AddListener([this] { OnRestart(); });
    }
}

void ResultScreenUI::Unlisten() {
    if (_parts.rewardButton && _rewardToken) {
        _parts.rewardButton->Clicked().RemoveListener(_rewardToken);
    }
    if (_parts.thanksButton && _thanksToken) {
        _parts.thanksButton->Clicked().RemoveListener(_thanksToken);
    }
    if (_parts.restartButton && _restartToken) {
        _parts.restartButton->Clicked().RemoveListener(_restartToken);
    }
    _rewardToken = _thanksToken = _restartToken = 0;
}

void ResultScreenUI::Construct(Engine::DiContainer& container) {
    LevelResultStatsService& stats = container.Resolve<LevelResultStatsService>();
    // The source holds a reference to the service, so every call reads the record of that moment;
    // the service must outlive its use here.
    Setup([&stats] { return stats.CurrentData(); }, &container.Resolve<AdService>(),
          container.Resolve<Wallet>());
}

void ResultScreenUI::Setup(DataSource data, AdService* ad, Wallet& wallet) {
    _source = std::move(data);
    _ad = ad;
    _wallet = &wallet;
}

void ResultScreenUI::Show(std::function<void()> callback) {
    // Completed, not just stopped, so the widgets reach their end states before their Show runs
    // again; the title takes its current position as its landing place.
    UITweens::Kill(_sequence, true);
    _callback = std::move(callback);
    // From here on, callbacks that captured an earlier number do nothing.
    ++_showing;
    _waiting = true;
    GetGameObject().SetActive(true);
    _data = _source ? _source() : LevelResultStatsService::Data{};
    const bool complete = _data.IsLevelComplete();
    const int reward = _data.LevelReward;
    // A missing widget yields Nothing(), so the sequence is built the same way whichever parts are
    // set.
    const auto part = [](auto* widget, auto&& show) {
        return widget ? show(*widget) : ResultShowTweens::Nothing();
    };

    Engine::SequencePtr sequence = Engine::Tweens::Sequence();
    // The widget calls all run now, setting their start values; only the returned tweens are
    // played in order. Append begins after what is already there, Join begins together with the
    // last appended tween.
    sequence->Append(part(_parts.background, [](auto& w) { return w.Show(); }));
    sequence->Join(part(_parts.title, [&](auto& w) { return w.Show(complete); }));
    sequence->Join(part(_parts.headProgress,
                        [&](auto& w) { return w.Show(complete, _data.HeadsProgression); }));
    sequence->Append(part(_parts.headProgress, [](auto& w) { return w.Play(); }));
    sequence->Append(part(_parts.spinnerLine, [&](auto& w) { return w.ShowAndPlay(complete); }));
    sequence->Join(part(_parts.rewardLabel, [&](auto& w) { return w.Show(reward); }));
    sequence->Join(part(_parts.rewardButton, [&](auto& w) { return w.Show(reward); }));
    sequence->Join(part(_parts.restartButton, [&](auto& w) { return w.Show(complete); }));
    sequence->Join(part(_parts.thanksButton, [&](auto& w) { return w.Show(complete); }));
    sequence->SetLink(GetGameObject());
    _sequence = sequence;
}

int ResultScreenUI::CurrentReward() const {
    return _source ? _source().LevelReward : _data.LevelReward;
}

void ResultScreenUI::OnThanks() {
    if (!_waiting) return;
    // Cleared before the payment, so a press arriving during it cannot pay twice.
    _waiting = false;
    // Paid before Hide, because Hide runs the callback, which may already start another showing.
    if (_wallet) _wallet->AddCoins(CurrentReward());
    Hide();
}

void ResultScreenUI::OnRestart() {
    if (!_waiting) return;
    _waiting = false;
    Hide();
}

void ResultScreenUI::OnClickRewardHandler() {
    // _waiting stays true while the advert is pending, so thanks and restart still work until the
    // reward is granted.
    if (!_waiting || !_ad) return;
    int multiplicator = 1;
    if (_parts.spinnerLine) {
        // Stopped before the value is read, so the multiplier belongs to the highlighted cell.
        _parts.spinnerLine->StopAndHighlight();
        multiplicator = _parts.spinnerLine->Multiplicator().Value();
    }
    // Fixed at the press, so later changes of the record or spinner do not alter the payout: 50
    // with multiplier 3 pays 150.
    const int fullReward = CurrentReward() * multiplicator;
    // The answer may come after this showing is over, or after the screen is gone.
    const auto answers = [this, token = GetAliveToken(), showing = _showing] {
        // The token is tested first, so no member is read once the screen is gone.
        return token && showing == _showing && _waiting;
    };
    _ad->ShowRewarded(
        RewardedAdType::LevelMultiReward,
        [this, answers, fullReward] {
            if (!answers()) return;
            _waiting = false;
            FlyCoinsAndPay(fullReward);
        },
        [this, answers] {
            if (answers() && _parts.spinnerLine) _parts.spinnerLine->Play();
        });
}

void ResultScreenUI::FlyCoinsAndPay(int fullReward) {
    const auto pay = [this, fullReward, token = GetAliveToken(), showing = _showing] {
        // _waiting is already false by now, so only the token and the showing number are checked.
        if (!token || showing != _showing) return;
        if (_wallet) _wallet->AddCoins(fullReward);
        Hide();
    };
    if (!_parts.coinParticles) {
        pay();
        return;
    }
    Engine::SequencePtr coins = _parts.coinParticles->Spawn(CoinsCountFor(fullReward));
    // A flight completes once. One still running when the screen hides is completed by Hide,
    // which pays here. One completed because its widget was disabled from outside (the screen
    // switched off without Hide, or torn down with the scene after the services are gone) pays
    // nothing and hides nothing.
    coins->OnComplete([this, pay] {
        // Dropped first, so the Hide called by pay does not try to kill the flight that is just
        // completing.
        _coins.reset();
        if (_hiding || _parts.coinParticles->IsActiveAndEnabled()) pay();
    });
    _coins = coins;
}

void ResultScreenUI::Hide() {
    if (_hiding) return;
    // Completing the coins below runs pay, which calls Hide again; this flag turns that inner call
    // away and tells the flight's handler to pay.
    _hiding = true;
    _waiting = false;
    UITweens::Kill(_sequence, true);
    if (Engine::TweenPtr coins = std::exchange(_coins, nullptr)) coins->Kill(true);
    if (_parts.spinnerLine) _parts.spinnerLine->Stop();
    GetGameObject().SetActive(false);
    _hiding = false;
    // Runs last and is taken out first, so the callback may call Show again without its new
    // callback being lost.
    if (auto callback = std::exchange(_callback, nullptr)) callback();
}

void ResultScreenUI::OnDestroy() {
    Unlisten();
    // Neither tween is completed here, so the coins' handler does not run and nothing is paid
    // during teardown.
    UITweens::Kill(_sequence);
    UITweens::Kill(_coins);
}

}  // namespace Zorbit
