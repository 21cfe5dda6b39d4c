/*
 * Turns the recipe table into named lists of deferred clips and offers several ways to have them
 * made: on first read, one by one, or on a worker thread. The constructor fills the entries and
 * the flat clip order, which stay fixed afterwards, so the worker can walk the order without a
 * lock. The warned names and MakeNext's place are not guarded and belong to the owning thread.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>

#include "engine/audio/SoundRecipes.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Log.h"
#include "engine/host/HostPlatform.h"

namespace Engine {

namespace {

std::string ClipName(const SoundRecipe& recipe, int variation) {
    return std::string(recipe.name) + "_" + std::to_string(variation + 1);
}

AudioClipPtr BuildVariation(const SoundRecipe& recipe, int variation, std::uint64_t seed) {
    // The seed depends on bank seed, name and variation alone, not on build order, which lets
    // Build match the bank's clip.
    Synthesizer synth(SynthRandom::Derive(seed, recipe.name, variation));
    return recipe.build(synth, ClipName(recipe, variation), variation);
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
    for (const SoundRecipe& recipe : SoundRecipes()) {
        Entry entry;
        entry.loop = recipe.loop;
        for (int v = 0; v < recipe.variations; ++v) {
            // The lambda copies the recipe and seed because it runs long after this loop has
            // ended.
            auto clip = std::make_shared<const AudioClip>(
                ClipName(recipe, v), [recipe, v, seed] { return BuildVariation(recipe, v, seed); });
            // The raw pointer is taken before the move empties clip; the entry then keeps the clip
            // alive.
            _order.push_back(clip.get());
            entry.clips.push_back(std::move(clip));
        }
        _entries.emplace(recipe.name, std::move(entry));
    }
}

SoundBank::~SoundBank() {
    _stopping.store(true, std::memory_order_relaxed);
    // The worker reads this object's members, so it must finish before they are destroyed.
    if (_worker.joinable()) _worker.join();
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

bool SoundBank::MakeInBackground() const {
    if constexpr (Host::kHasThreads) {
        // A finished but unjoined thread is still joinable, so a second call never starts another.
        if (_worker.joinable()) return true;
        // The clips and their order never change once the bank is built, and a clip settles
        // who makes it, so the worker shares nothing else with the bank's thread.
        _worker = std::thread([this] {
            for (const AudioClip* clip : _order) {
                if (_stopping.load(std::memory_order_relaxed)) return;
                clip->Make();
            }
        });
        return true;
    } else {
        // A browser build without its threads option has no thread to start.
        return false;
    }
}

bool SoundBank::MakeNext() const {
    while (_next < _order.size() && _order[_next]->IsMade()) ++_next;
    if (_next == _order.size()) return false;
    _order[_next++]->Make();
    return true;
}

bool SoundBank::AllMade() const {
    // Checks the clips themselves, since the worker makes them without moving _next.
    return std::all_of(_order.begin(), _order.end(),
                       [](const AudioClip* clip) { return clip->IsMade(); });
}

}  // namespace Engine
