#pragma once
// SoundRecipes: how each sound of the SoundBank is made. A recipe draws its variation's
// choices from the synthesizer's random numbers and finishes the clip itself.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

class Synthesizer;

struct SoundRecipe {
    const char* name;
    int variations;
    bool loop;
    AudioClipPtr (*build)(Synthesizer& synth, const std::string& clipName, int variation);
};

const std::vector<SoundRecipe>& SoundRecipes();

}  // namespace Engine
