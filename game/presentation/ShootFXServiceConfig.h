#pragma once
// ShootFXServiceConfig: the designers' tuning of the effects service (FXService): how loud the
// nearest thirsty head shouts by its distance along the track, how close a head must drink its
// fill to earn a praise, and the sound of every moment the service answers.
//
// The three distances come from content/config/ShootFXServiceConfig.json. The sounds are the
// game's sound records (GameSounds, whose clips the designers choose in GameSounds.json):
// SetSounds hands them over when the scene builds its sounds; until then every sound is empty
// and plays nothing.

#include <glm/vec2.hpp>

#include "framework/storage/SerializedDictionary.h"
#include "game/presentation/GameSounds.h"
#include "game/presentation/SoundData.h"
#include "game/shooting/WaterShootable.h"

namespace Zorbit {

class ShootFXServiceConfig {
public:
    // The looping spray sound by what the jet hits; a type without an entry sprays silently.
    using ShootableTypeSoundDictionary = DEZ::SerializedDictionary<WaterShootable::Type, SoundData>;

    // (near, far) in metres along the track, for heads ahead of the runner and for heads level
    // with or behind him: full loudness at or inside near, silent at or beyond far.
    glm::vec2 MinMaxShoutFrontDistance{0.0f};
    glm::vec2 MinMaxShoutBackDistance{0.0f};
    // Metres, straight line from the runner's trigger.
    float PraiseDistance = 0.0f;

    SoundData ChewSound;
    ShootableTypeSoundDictionary ShootableSounds;
    SoundData CoinSound;
    // EvolveSoundGood also plays when a head merges into the crowd.
    SoundData EvolveSoundGood;
    SoundData EvolveSoundBad;
    SoundData BoostSoundGood;
    SoundData BoostSoundBad;
    SoundData PursueSound;
    SoundData DieSound;
    // A fight hit by a head of evolve stage 2 or more / below 2.
    SoundData HitSound;
    SoundData HitBladeSound;
    SoundData VictorySound;
    SoundData OpenChest;
    // The crowd hits an obstacle on the final track.
    SoundData MainSound;

    // Takes every sound from the game's records; the spray of each target type is its loop.
    void SetSounds(const GameSounds& sounds) {
        ChewSound = sounds.Chew;
        ShootableSounds = {{WaterShootable::Type::Head, sounds.SprayHead},
                           {WaterShootable::Type::Flask, sounds.SprayGlass},
                           {WaterShootable::Type::SandWall, sounds.SpraySand}};
        CoinSound = sounds.Coin;
        EvolveSoundGood = sounds.EvolveGood;
        EvolveSoundBad = sounds.EvolveBad;
        BoostSoundGood = sounds.BoostGood;
        BoostSoundBad = sounds.BoostBad;
        PursueSound = sounds.Pursue;
        DieSound = sounds.Die;
        HitSound = sounds.Hit;
        HitBladeSound = sounds.BladeHit;
        VictorySound = sounds.Victory;
        OpenChest = sounds.ChestOpen;
        MainSound = sounds.ObstacleHit;
    }
};

}  // namespace Zorbit
