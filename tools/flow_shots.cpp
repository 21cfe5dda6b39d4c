// flow_shots: plays the game's flow with a scripted finger in an offscreen window and writes a
// screenshot at each step (main menu, fly-over, run, level end, result, the next menu, a fight
// level, the shop, the settings), so the look of every screen can be checked without a device.
//
//   flow_shots OUTDIR        (SDL_VIDEODRIVER=offscreen gives a GL context without a display)
//
// Progress lives in memory; the remote tuning is the built-in one; the publisher kit writes its
// analytics to OUTDIR/analytics.jsonl. Exit status 0 when every shot was written, 1 otherwise.

#include "tools/ShotSession.h"

namespace {
using ShotTools::Session;
using ShotTools::State;
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: flow_shots OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::string error;
    std::unique_ptr<ShotTools::ShotHost> host = ShotTools::ShotHost::Create(out, error);
    if (!host) {
        std::fprintf(stderr, "flow_shots: %s\n", error.c_str());
        return 1;
    }
    Platform::PublisherKit& kit = host->Kit();
    bool ok = true;
    {
        {
            // The first level: menu, fly-over, run, final track, result, the next menu.
            const std::unique_ptr<Session> session = host->NewSession(0);
            Session& s = *session;
            s.Frames(60);
            ok &= s.Shot("01-menu.png");
            s.Tap(s.At(0.5f, 0.35f));
            s.Frames(50);
            ok &= s.Shot("02-fly-over.png");
            ok &= s.Until(State::Game, 400);
            s.Drag(s.At(0.5f, 0.3f), s.At(0.7f, 0.3f), 20);
            s.Frames(60);
            ok &= s.Shot("03-run.png");
            s.Agent().MoveForward(1.0e6f);
            s.Frames(30);
            ok &= s.Shot("04-final-track.png");
            ok &= s.Until(State::Result, 200);
            s.Frames(150);  // the show sequence has played out
            ok &= s.Shot("05-result.png");
            ok &= s.TapResultButton();
            ok &= s.Until(State::MainMenu, 10);
            s.Frames(60);
            ok &= s.Shot("06-next-menu.png");
            s.TapOn(*s.Canvas().SettingsButton);
            s.Frames(40);
            ok &= s.Shot("07-settings.png");
        }
        {
            // A fight level: the arena, then the result; then the shop from the menu.
            // Nobody steers: the runner cannot be caught, so he sprays a crowd on his way.
            const std::unique_ptr<Session> session = host->NewSession(6);
            Session& s = *session;
            s.Frames(60);
            s.Tap(s.At(0.5f, 0.35f));
            ok &= s.Until(State::Game, 400);
            s.Immortal();
            // A long generated track; a reward head on the way offers its advert, watched.
            ok &= s.UntilClosingAdverts(State::FightPrepare, 60 * 120);
            s.Frames(20);
            ok &= s.Shot("08-fight-prepare.png");
            ok &= s.Until(State::Fight, 60 * 5);
            s.Frames(90);
            ok &= s.Shot("08b-fight.png");
            ok &= s.Until(State::Result, 60 * 60);
            s.Frames(150);  // the show sequence has played out
            ok &= s.Shot("09-fight-result.png");
            ok &= s.TapResultButton();
            ok &= s.Until(State::MainMenu, 10);
            // The interstitial after a won level, closable once its countdown has run; none
            // shows within forty seconds of the reward head's advert closing.
            s.Frames(30);
            ok &= s.Shot("10-after-level-interstitial.png");
            s.Frames(200);
            if (kit.Overlay().kind != Platform::AdOverlayKind::None) ok &= kit.CloseAd();
            s.Frames(30);
            s.TapOn(*s.Canvas().ShopButton);
            s.Frames(90);  // the table has slid in and settled
            ok &= s.Shot("11-shop.png");
        }
        {
            // The second level lost on a sand wall: the failed result and the interstitial.
            const std::unique_ptr<Session> session = host->NewSession(1);
            Session& s = *session;
            s.Frames(60);
            s.Tap(s.At(0.5f, 0.35f));
            ok &= s.Until(State::Game, 400);
            s.Frames(30);
            s.SandWallOnTheRunner();
            ok &= s.Until(State::Result, 10);
            s.Frames(30);
            ok &= s.Shot("12-failed-with-interstitial.png");
            s.Frames(200);
            ok &= s.Shot("13-interstitial-closable.png");
            ok &= kit.CloseAd();
            s.Frames(60);
            ok &= s.Shot("14-failed-result.png");
        }
    }
    if (!ok) std::fprintf(stderr, "flow_shots: the flow did not go as scripted\n");
    return ok ? 0 : 1;
}
