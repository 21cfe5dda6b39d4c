// level_shots: plays one level of the shipped list from the main menu without steering and
// writes a screenshot every few seconds of game time until the result screen, with one line per
// shot (flow state, progress along the track, crowd size, money), so a designer can see how a
// level plays out and whether an unsteered runner survives it.
//
//   level_shots OUTDIR LEVEL [--immortal] [--every SECONDS]
//
// LEVEL is the level index (0 is the first level); --immortal keeps heads and walls from ending
// the run, so the whole track can be seen; --every sets the time between shots (default 2 s).
// Exit status 0 when the level reached its result screen, 1 otherwise.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/heads/PursueService.h"
#include "game/storage/GameStorage.h"
#include "game/ui/RateScreenUI.h"
#include "tools/ShotSession.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: level_shots OUTDIR LEVEL [--immortal] [--every SECONDS]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const int level = std::atoi(argv[2]);
    bool immortal = false;
    float every = 2.0f;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--immortal") {
            immortal = true;
        } else if (arg == "--every" && i + 1 < argc) {
            every = std::max(0.1f, static_cast<float>(std::atof(argv[++i])));
        } else {
            std::fprintf(stderr, "level_shots: unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    std::string error;
    std::unique_ptr<ShotTools::ShotHost> host = ShotTools::ShotHost::Create(out, error);
    if (!host) {
        std::fprintf(stderr, "level_shots: %s\n", error.c_str());
        return 1;
    }
    using ShotTools::State;
    const std::unique_ptr<ShotTools::Session> session = host->NewSession(level);
    ShotTools::Session& s = *session;
    s.Frames(60);
    // The rate-us question comes up on some levels: answer "later".
    if (s.Canvas().RateUs->GetGameObject().ActiveInHierarchy()) {
        for (auto* button :
             s.Canvas().RateUs->GetGameObject().GetComponentsInChildren<Engine::Button>()) {
            if (button->GetGameObject().GetName() == "Cancel") s.TapOn(*button);
        }
        s.Frames(30);
    }
    s.Tap(s.At(0.5f, 0.35f));
    if (!s.Until(State::Game, 400)) {
        s.Shot("not-started.png");
        std::fprintf(stderr, "level_shots: the level did not start\n");
        return 1;
    }
    if (immortal) s.Immortal();
    const int framesPerShot = static_cast<int>(every * 60.0f + 0.5f);
    auto& pursue = s.Game().Container().Resolve<Zorbit::PursueService>();
    Zorbit::GameStorage& storage = s.Game().Storage();
    // The result screen builds up over its first seconds: shots go on that long after it opens.
    const int resultShots = std::max(1, static_cast<int>(3.0f / every + 0.5f));
    int resultShotsLeft = resultShots;
    for (int shot = 0; shot < 200 + resultShots; ++shot) {
        char name[32];
        std::snprintf(name, sizeof name, "%03d.png", shot);
        s.Shot(name);
        std::printf("  t=%.1fs progress=%.2f crowd=%zu money=%d\n", shot * every,
                    s.Agent().Percent().Value(), pursue.Count(), storage.Money.Value());
        const bool result = s.Game().Flow().CurrentState() == State::Result;
        if (result && --resultShotsLeft < 0) return 0;
        for (int f = 0; f < framesPerShot; ++f) {
            s.Frames(1);
            s.CloseFinishedAdvert();
            if (!result && s.Game().Flow().CurrentState() == State::Result) break;
        }
    }
    return 1;
}
