// meta_shots: plays the meta game with a scripted finger in an offscreen window and writes a
// screenshot at each step, with one line per step of what the store and the jet say: buying jet
// upgrades in the main menu, the shop (evolving a head for coins, a reward head for adverts,
// leaving it), a run with the upgraded jet, and the result screen's multiplier taken through the
// advert overlay.
//
//   meta_shots OUTDIR [LEVEL]     (SDL_VIDEODRIVER=offscreen gives a GL context without a display)
//
// LEVEL (default 8) is the level index played; the shop and the upgrade menu must be open there.
// Adverts are watched to their end and closed. Exit status 0 when every step went as scripted.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/ui/Button.h"
#include "game/level/LevelService.h"
#include "game/meta/ShopService.h"
#include "game/shooting/CharacterShooter.h"
#include "game/storage/GameStorage.h"
#include "game/ui/CloseShopTabUI.h"
#include "game/ui/ResultScreenRewardButtonUI.h"
#include "game/ui/ShopCellUI.h"
#include "game/ui/ShopContentUI.h"
#include "game/ui/ShopEvolveButtonUI.h"
#include "game/ui/ShopTabContainerUI.h"
#include "game/ui/ShopTabUI.h"
#include "game/ui/ShopUI.h"
#include "game/ui/UpgradeMenuButtonUI.h"
#include "game/ui/UpgradeMenuUI.h"
#include "tools/ShotSession.h"

namespace {

using ShotTools::Session;
using ShotTools::State;

bool Check(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "meta_shots: %s\n", what);
    return ok;
}

// Watches the advert now on screen to its end and closes it; false when none shows.
bool WatchAdvert(Session& s, Platform::PublisherKit& kit, const std::string& shotName) {
    s.Frames(30);
    if (kit.Overlay().kind == Platform::AdOverlayKind::None) return false;
    s.Shot(shotName);
    for (int i = 0; i < 60 * 60 && !kit.Overlay().WatchedToTheEnd(); ++i) s.Frames(1);
    return kit.CloseAd();
}

// Taps the button in a widget; false (and a line) when it has none.
bool TapButtonOf(Session& s, const Engine::Component* widget, const char* what) {
    Engine::Button* button =
        widget ? widget->GetGameObject().GetComponentInChildren<Engine::Button>() : nullptr;
    if (!Check(button != nullptr, what)) return false;
    s.TapOn(*button);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: meta_shots OUTDIR [LEVEL]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const int level = argc > 2 ? std::atoi(argv[2]) : 8;
    std::string error;
    std::unique_ptr<ShotTools::ShotHost> host = ShotTools::ShotHost::Create(out, error);
    if (!host) {
        std::fprintf(stderr, "meta_shots: %s\n", error.c_str());
        return 1;
    }
    Platform::PublisherKit& kit = host->Kit();
    const std::unique_ptr<Session> session = host->NewSession(level);
    Session& s = *session;
    Zorbit::GameStorage& storage = s.Game().Storage();
    Zorbit::MainCanvas& canvas = s.Canvas();
    auto& shooter = *s.Game().Container().Resolve<Zorbit::CharcterService>().Shooter();
    auto jet = [&] { return shooter._shootLine->CurrentDistance().Value(); };
    storage.Money.SetValue(3000);
    s.Frames(60);
    bool ok = true;

    // Jet upgrades, bought in the main menu.
    ok &= Check(canvas.UpgradeMenu->GetGameObject().ActiveInHierarchy(), "no upgrade menu");
    ok &= s.Shot("01-menu-upgrades.png");
    const float jetBefore = jet();
    const int moneyBefore = storage.Money.Value();
    for (Zorbit::UpgradeMenuButtonUI* button : canvas.UpgradeMenu->Buttons()) {
        for (int i = 0; i < 3; ++i) {
            ok &= TapButtonOf(s, button, "an upgrade card without a button");
            s.Frames(40);
        }
    }
    ok &= s.Shot("02-upgraded.png");
    std::printf("upgrades: distance level %d, rate level %d; money %d -> %d; jet %.2f -> %.2f\n",
                storage.FireDistanceLevel.Value(), storage.FireRateLevel.Value(), moneyBefore,
                storage.Money.Value(), jetBefore, jet());
    ok &= Check(jet() > jetBefore, "the upgrades did not lengthen the jet");

    // The shop: evolve the selected head for coins, buy a reward head with adverts, leave.
    Zorbit::Level* const levelBefore =
        s.Game().Container().Resolve<Zorbit::LevelService>().CurrentLevel();
    s.TapOn(*canvas.ShopButton);
    s.Frames(90);
    ok &= Check(s.Game().Flow().CurrentState() == State::Shop, "the shop did not open");
    ok &= s.Shot("03-shop.png");
    const Zorbit::ShopUI::Parts& shop = canvas.Shop->GetParts();
    const int moneyBeforeEvolve = storage.Money.Value();
    const std::string stagesBefore = storage.HeadsUpgrades.Value();
    ok &= TapButtonOf(s, shop.evolveButton, "no evolve button");
    s.Frames(60);
    ok &= s.Shot("04-evolved.png");
    std::printf("evolve: money %d -> %d; stages '%s' -> '%s'\n", moneyBeforeEvolve,
                storage.Money.Value(), stagesBefore.c_str(), storage.HeadsUpgrades.Value().c_str());
    ok &= Check(storage.Money.Value() < moneyBeforeEvolve, "evolving cost nothing");
    for (Zorbit::ShopTabUI* tab : shop.tabs->Tabs()) {
        if (tab->Category() == Zorbit::HeadCategory::TrackReward) s.TapOn(*tab);
    }
    s.Frames(30);
    ok &= s.Shot("05-rewards-tab.png");
    const std::string pricesBefore = storage.RewardHeadsPrices.Value();
    const std::string rewardedBefore = storage.RewardedHeads.Value();
    bool advertShown = false;
    for (Zorbit::ShopCellUI* cell : shop.content->Cells()) {
        Engine::Button* button = cell->GetParts().button;
        if (!cell->GetGameObject().ActiveInHierarchy() || !button->IsInteractable()) continue;
        s.TapOn(*button);
        if (WatchAdvert(s, kit, "06-reward-advert.png")) {
            advertShown = true;
            break;
        }
    }
    ok &= Check(advertShown, "no reward cell asked for an advert");
    s.Frames(60);
    ok &= s.Shot("07-after-advert.png");
    std::printf("reward head: prices '%s' -> '%s'; rewarded '%s' -> '%s'\n", pricesBefore.c_str(),
                storage.RewardHeadsPrices.Value().c_str(), rewardedBefore.c_str(),
                storage.RewardedHeads.Value().c_str());
    ok &= TapButtonOf(s,
                      canvas.Shop->GetGameObject().GetComponentInChildren<Zorbit::CloseShopTabUI>(),
                      "no close tab");
    s.Frames(60);
    ok &= Check(s.Game().Flow().CurrentState() == State::MainMenu, "the shop did not close");
    Zorbit::Level* const levelAfter =
        s.Game().Container().Resolve<Zorbit::LevelService>().CurrentLevel();
    std::printf("leaving the shop: level %s\n", levelAfter != levelBefore ? "rebuilt" : "kept");
    ok &= Check(levelAfter != nullptr && levelAfter != levelBefore, "the level was not rebuilt");
    ok &= s.Shot("08-after-shop.png");

    // A run with the upgraded jet, to its end, and the multiplier through the advert.
    s.Tap(s.At(0.5f, 0.35f));
    ok &= Check(s.UntilClosingAdverts(State::Game, 400), "the run did not start");
    s.Immortal();
    s.Frames(120);
    ok &= s.Shot("09-run.png");
    s.Agent().MoveForward(1.0e6f);
    ok &= Check(s.UntilClosingAdverts(State::Result, 60 * 120), "no result screen");
    s.Frames(150);
    ok &= s.Shot("10-result.png");
    const int moneyBeforeReward = storage.Money.Value();
    auto* reward = canvas.Result->GetParts().rewardButton;
    ok &= TapButtonOf(s, reward, "no multiplier button");
    ok &= Check(WatchAdvert(s, kit, "11-multiplier-advert.png"), "no multiplier advert");
    s.Frames(180);
    ok &= s.Shot("12-paid.png");
    std::printf("multiplier: money %d -> %d (+%d), state %s\n", moneyBeforeReward,
                storage.Money.Value(), storage.Money.Value() - moneyBeforeReward,
                std::string(Zorbit::ToString(*s.Game().Flow().CurrentState())).c_str());
    if (!ok) std::fprintf(stderr, "meta_shots: the flow did not go as scripted\n");
    return ok ? 0 : 1;
}
