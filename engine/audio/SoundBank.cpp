#include "engine/audio/SoundBank.h"

#include <algorithm>

#include "engine/audio/SoundRecipes.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

AudioClipPtr BuildVariation(const SoundRecipe& recipe, int variation, std::uint64_t seed) {
    Synthesizer synth(SynthRandom::Derive(seed, recipe.name, variation));
    return recipe.build(synth, std::string(recipe.name) + "_" + std::to_string(variation + 1),
                        variation);
}

const std::vector<AudioClipPtr>& NoClips() {
    static const std::vector<AudioClipPtr> none;
    return none;
}

}  // namespace

const SoundBank& SoundBank::Shared() {
    static const SoundBank bank;
    return bank;
}

SoundBank::SoundBank(std::uint64_t seed) {
    for (const auto& recipe : SoundRecipes()) {
        Entry entry;
        entry.loop = recipe.loop;
        for (int v = 0; v < recipe.variations; ++v)
            entry.clips.push_back(BuildVariation(recipe, v, seed));
        _entries.emplace(recipe.name, std::move(entry));
    }
}

const std::vector<AudioClipPtr>& SoundBank::Get(std::string_view name) const {
    auto it = _entries.find(name);
    if (it != _entries.end()) return it->second.clips;
    if (std::find(_warned.begin(), _warned.end(), name) == _warned.end()) {
        _warned.emplace_back(name);
        Log::Warning("SoundBank: no sound named '" + std::string(name) + "'");
    }
    return NoClips();
}

bool SoundBank::IsLoop(std::string_view name) const {
    auto it = _entries.find(name);
    return it != _entries.end() && it->second.loop;
}

std::vector<std::string> SoundBank::Names() {
    std::vector<std::string> names;
    for (const auto& recipe : SoundRecipes()) names.emplace_back(recipe.name);
    return names;
}

AudioClipPtr SoundBank::Build(std::string_view name, int variation, std::uint64_t seed) {
    for (const auto& recipe : SoundRecipes())
        if (recipe.name == name && variation >= 0 && variation < recipe.variations)
            return BuildVariation(recipe, variation, seed);
    return nullptr;
}

}  // namespace Engine
