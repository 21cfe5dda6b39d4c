// autoplay_trace: plays one level headless with the autoplay bot and prints, every few frames
// on the track, where the runner is and what the bot makes of the track ahead: the planned
// offset and every hazard, gate and target it sees. For tuning the bot on a level that fails.
// With --sounds it prints instead what the level's two looping sounds do: the spray's clip and
// whether it plays, the shout's head, distance and loudness.
//
//   autoplay_trace LEVEL [--every FRAMES] [--seed S] [--levels N] [--unsteered] [--sounds]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/autoplay/HeadlessAutoplay.h"
#include "game/character/Character.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharcterService.h"
#include "game/content/ContentFiles.h"
#include "game/core/GameScene.h"
#include "game/core/MainCanvas.h"
#include "game/core/MainStateMachine.h"
#include "game/heads/Head.h"
#include "game/heads/PursueService.h"
#include "game/levelend/FightService.h"
#include "game/presentation/FXService.h"
#include "game/presentation/Sound.h"
#include "game/storage/DVR.h"
#include "game/ui/Joystick.h"
#include "game/ui/RateScreenUI.h"
#include "game/ui/ResultScreenUI.h"
#include "game/ui/TutorialUI.h"
#include "platform/publisher/PublisherKit.h"

namespace {

// Gives the name of the first clip in the sound's list, or "-" for a null sound or empty data.
// That test has to come first, because the list is dereferenced and indexed right after it.
std::string ClipOf(const Zorbit::Sound* sound) {
    if (!sound || sound->Data().IsEmpty()) return "-";
    return (*sound->Data().Clips())[0]->Name();
}

void PrintSounds(int frame, const Zorbit::FXService& fx, const Zorbit::CharcterService& runner) {
    // Either pointer may be null: ClipOf and the conditions below allow for it.
    const Zorbit::Sound* spray = fx.ShootSound();
    const Zorbit::Sound* shout = fx.ShoutSound();
    std::printf("f%d p=%.3f spray %s %s", frame,
                static_cast<double>(runner.Agent()->Percent().Value()), ClipOf(spray).c_str(),
                spray && spray->IsPlaying() ? "playing" : "stopped");
    // All three are needed: the head for its position, the sound for its clip and volume, and
    // IsShout to tell that a shout is going on.
    if (const Zorbit::Head* head = fx.LastHead(); head && shout && fx.IsShout()) {
        // A straight line in three dimensions: a difference of 3, 0, 4 prints as 5.0 m.
        const glm::vec3 d =
            head->GetTransform().Position() - runner.Character()->GetTransform().Position();
        std::printf(" | shout %s at %.1f m, loudness %.2f", ClipOf(shout).c_str(),
                    static_cast<double>(glm::length(d)), static_cast<double>(shout->Volume()));
    } else {
        std::printf(" | no shout");
    }
    std::printf("\n");
}

}  // namespace

// Reads the options, builds a game on a memory store and steps it until enough levels have been
// reported or the frames run out. Setup order matters: the seed, the kit and the stored level must
// be in place before the autoplay is built.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: autoplay_trace LEVEL [--every FRAMES] [--seed S] [--levels N] [--unsteered] "
            "[--sounds]\n");
        return 2;
    }
    const int level = std::atoi(argv[1]);
    int every = 6;
    int levels = 1;
    unsigned seed = 1;
    Zorbit::AutoplayTuning tuning;
    bool sounds = false;
    // An option with a value matches only if another argument follows, so a trailing --seed ends
    // up as an unknown option and exits with 2.
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--every" && i + 1 < argc) {
            // At least 1, because `every` is the divisor in the frame tests below.
            every = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--levels" && i + 1 < argc) {
            // At least 1, because the frame limit is multiplied by it and 0 would end the loop
            // before its first step.
            levels = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--sounds") {
            sounds = true;
        } else if (arg == "--unsteered") {
            tuning.steer = false;
        } else {
            std::fprintf(stderr, "autoplay_trace: unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    // Seeded before the content is loaded and the game built, so that their draws from Random
    // repeat for the same seed.
    Engine::Random::InitState(seed);
    Platform::PublisherKit kit;
    kit.AttachToFrame();
    Zorbit::DVR::SetKit(&kit);
    Engine::MemoryKeyValueStore store;
    store.SetInt("CURRENTLEVEL", level);
    Zorbit::HeadlessAutoplay autoplay(
        store, Zorbit::LoadGameContent(Zorbit::ContentFiles(Zorbit::FindContentRoot())), &kit,
        tuning);
    bool done = false;
    int reported = 0;
    // Counts reports, whether the level was won or lost. With --levels 2 the first report leaves
    // `done` false and the second sets it; the loop ends at its next test, after the rest of that
    // frame's output.
    autoplay.Bot().OnLevel = [&](const Zorbit::LevelReport& report) {
        std::printf("%s\n", report.ToString().c_str());
        done = ++reported >= levels;
    };
    auto& runner = autoplay.Game().Container().Resolve<Zorbit::CharcterService>();
    auto& pursue = autoplay.Game().Container().Resolve<Zorbit::PursueService>();
    // Indexed by the number of a feature's kind, so the order must match that enum.
    static const char* kKinds[] = {"hazard", "gate", "target", "coin"};
    // Allows 14400 frames a level, four minutes at 60 frames a second, so a stuck level cannot run
    // for ever. Three levels get 43200.
    for (int frame = 0; frame < 60 * 240 * levels && !done; ++frame) {
        Engine::HeadlessLoop::Step(autoplay.Scene());
        // May be empty. An empty state equals no state, so the fight block is passed over and the
        // test before the track output skips the frame.
        const auto state = autoplay.Game().Flow().CurrentState();
        // A sign of life every 300 frames in whatever state, also off the track, showing which
        // screens or adverts are up when the flow stalls.
        if (frame % 300 == 0 && state) {
            std::printf(
                "f%d state %s rate-us %d advert %d\n", frame,
                std::string(Zorbit::ToString(*state)).c_str(),
                autoplay.Game().Canvas().RateUs->GetGameObject().ActiveInHierarchy() ? 1 : 0,
                static_cast<int>(kit.Overlay().kind));
            auto& c = autoplay.Game().Canvas();
            std::printf("   joystick %d tutorial %d result %d\n",
                        c.Joystick->GetGameObject().ActiveInHierarchy() ? 1 : 0,
                        c.Tutorial->GetGameObject().ActiveInHierarchy() ? 1 : 0,
                        c.Result->GetGameObject().ActiveInHierarchy() ? 1 : 0);
        }
        if (state == Zorbit::MainStateMachine::State::Fight && frame % every == 0) {
            auto& fight = autoplay.Game().Container().Resolve<Zorbit::FightService>();
            std::printf("f%d fight point %.1f,%.1f\n", frame,
                        static_cast<double>(fight.DesiredPoint.x),
                        static_cast<double>(fight.DesiredPoint.z));
            for (const Zorbit::Head* head : fight.Fighters()) {
                const glm::vec3 p = head->GetTransform().Position();
                // Health prints as -1 for a head that has none, which keeps it apart from a head
                // at 0.
                std::printf("    %s at %.1f,%.1f health %d ranged %d\n",
                            head->IsPlayerHead() ? "player" : "enemy ", static_cast<double>(p.x),
                            static_cast<double>(p.z),
                            head->Health ? head->Health->Value().Value() : -1,
                            head->IsRanged() ? 1 : 0);
            }
        }
        // What follows concerns the track, so frames in other states or between intervals stop
        // here.
        if (state != Zorbit::MainStateMachine::State::Game || frame % every != 0) continue;
        if (sounds) {
            // Takes the place of the plan only; the state and fight lines above are printed with
            // --sounds too.
            PrintSounds(frame, autoplay.Game().Container().Resolve<Zorbit::FXService>(), runner);
            continue;
        }
        // Reads the plan the bot already has instead of asking for a new one, so tracing does not
        // alter its choices.
        const Zorbit::AutoplayBot::SteerPlan& plan = autoplay.Bot().LastPlan();
        std::printf("f%d p=%.3f off=%.2f target=%.2f crowd=%zu\n", frame,
                    static_cast<double>(runner.Agent()->Percent().Value()),
                    static_cast<double>(plan.offset), static_cast<double>(plan.target),
                    pursue.Count());
        for (const Zorbit::TrackFeature& f : plan.features) {
            // Only the near end is tested: a feature from 14 to 20 is printed whole, one from 16
            // to 20 is left out, and one that starts behind the runner still shows.
            if (f.ahead > 15.0f) continue;
            std::printf("    %-6s ahead %5.1f..%5.1f side %5.2f..%5.2f value %.1f\n",
                        kKinds[static_cast<int>(f.kind)], static_cast<double>(f.ahead),
                        static_cast<double>(f.aheadEnd), static_cast<double>(f.left),
                        static_cast<double>(f.right), static_cast<double>(f.value));
        }
    }
    // The kit is a local of main, so the game's pointer to it is cleared before it goes.
    Zorbit::DVR::SetKit(nullptr);
    // 0 when all the levels asked for were reported, 1 when the frame limit came first.
    return done ? 0 : 1;
}
