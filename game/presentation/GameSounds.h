#pragma once
// GameSounds: the SoundData records of every sound the game plays, made from the engine's
// synthesized SoundBank, and the scene's audio object with its two channels.
//
// Which synthesized sounds each record plays is designer data: GameSoundsConfig, read from
// content/config/GameSounds.json (a record name to a list of bank sound names); its defaults are
// the pairs ForEachSound names.
//
// Contract:
// - BuildGameSounds(bank, config) gives each record every variation of each bank sound the
//   config names for it, in that order (BuildGameSounds(bank): the defaults, where every bank
//   sound has exactly one record). The records share the bank's clips, so the bank may be
//   dropped afterwards.
// - BuildAudioService(scene, mixer) creates the root object "Audio" with the game's
//   AudioService and, as its children, the channel objects "Fx" and "Scream". Each channel
//   plays through the mixer group of its name (made when the mixer has none) and sets that
//   group's volume parameter ("FxVolume", "ScreamVolume"). The AudioSystem must outlive the
//   scene's objects; the service still needs its Construct (the container injects it).

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/presentation/SoundData.h"

namespace Engine {
class AudioSystem;
class Scene;
class SoundBank;
}  // namespace Engine

namespace Zorbit {

class AudioService;

struct GameSounds {
    SoundData Coin;
    // One-shots as the jet hits, per target: heads, sand walls and towers, flasks, the boss.
    SoundData SplashHead;
    SoundData SplashSand;
    SoundData SplashGlass;
    SoundData SplashBoss;
    // Loops while the jet keeps hitting, per target as above.
    SoundData SprayHead;
    SoundData SpraySand;
    SoundData SprayGlass;
    SoundData SprayBoss;
    // A thirsty head's shout; each variation is another voice.
    SoundData Shout;
    // The runner is caught by a head and loses.
    SoundData Chew;
    // Gates, positive and negative.
    SoundData EvolveGood;
    SoundData EvolveBad;
    SoundData BoostGood;
    SoundData BoostBad;
    // A head joins the crowd.
    SoundData Pursue;
    // Fight: a head dies, a hit by a head of evolve stage 2 or more, a hit below that.
    SoundData Die;
    SoundData Hit;
    SoundData BladeHit;
    // Fight won and final track finished, with the confetti.
    SoundData Victory;
    // Final track: the crowd opens a chest, the crowd hits an obstacle.
    SoundData ChestOpen;
    SoundData ObstacleHit;
    SoundData ButtonClick;

    // Calls visit(recordName, bankName, &GameSounds::Record) for every record above, in that
    // order: the record's name in content and the synthesized sound it plays by default.
    template <class Visit>
    static void ForEachSound(Visit&& visit) {
        visit(std::string_view("Coin"), std::string_view("coin"), &GameSounds::Coin);
        visit(std::string_view("SplashHead"), std::string_view("splash_head"),
              &GameSounds::SplashHead);
        visit(std::string_view("SplashSand"), std::string_view("splash_sand"),
              &GameSounds::SplashSand);
        visit(std::string_view("SplashGlass"), std::string_view("splash_glass"),
              &GameSounds::SplashGlass);
        visit(std::string_view("SplashBoss"), std::string_view("splash_boss"),
              &GameSounds::SplashBoss);
        visit(std::string_view("SprayHead"), std::string_view("spray_head"),
              &GameSounds::SprayHead);
        visit(std::string_view("SpraySand"), std::string_view("spray_sand"),
              &GameSounds::SpraySand);
        visit(std::string_view("SprayGlass"), std::string_view("spray_glass"),
              &GameSounds::SprayGlass);
        visit(std::string_view("SprayBoss"), std::string_view("spray_boss"),
              &GameSounds::SprayBoss);
        visit(std::string_view("Shout"), std::string_view("shout"), &GameSounds::Shout);
        visit(std::string_view("Chew"), std::string_view("chew"), &GameSounds::Chew);
        visit(std::string_view("EvolveGood"), std::string_view("evolve_good"),
              &GameSounds::EvolveGood);
        visit(std::string_view("EvolveBad"), std::string_view("evolve_bad"),
              &GameSounds::EvolveBad);
        visit(std::string_view("BoostGood"), std::string_view("boost_good"),
              &GameSounds::BoostGood);
        visit(std::string_view("BoostBad"), std::string_view("boost_bad"), &GameSounds::BoostBad);
        visit(std::string_view("Pursue"), std::string_view("pursue"), &GameSounds::Pursue);
        visit(std::string_view("Die"), std::string_view("die"), &GameSounds::Die);
        visit(std::string_view("Hit"), std::string_view("hit"), &GameSounds::Hit);
        visit(std::string_view("BladeHit"), std::string_view("blade_hit"), &GameSounds::BladeHit);
        visit(std::string_view("Victory"), std::string_view("victory"), &GameSounds::Victory);
        visit(std::string_view("ChestOpen"), std::string_view("chest_open"),
              &GameSounds::ChestOpen);
        visit(std::string_view("ObstacleHit"), std::string_view("obstacle_hit"),
              &GameSounds::ObstacleHit);
        visit(std::string_view("ButtonClick"), std::string_view("ui_click"),
              &GameSounds::ButtonClick);
    }
};

// The designers' choice of synthesized sounds per record (a configuration asset).
struct GameSoundsConfig {
    std::map<std::string, std::vector<std::string>, std::less<>> Records;

    // Every record with its default bank sound.
    static GameSoundsConfig Defaults();
};

GameSounds BuildGameSounds(const Engine::SoundBank& bank);
GameSounds BuildGameSounds(const Engine::SoundBank& bank, const GameSoundsConfig& config);

AudioService& BuildAudioService(Engine::Scene& scene, Engine::AudioSystem& mixer);

}  // namespace Zorbit
