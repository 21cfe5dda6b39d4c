/*
 * Keeps one process-wide table of layer names and builds bit masks from layer numbers or names.
 * Both GetMask forms set one bit per layer, but numbers are range-checked while names are looked
 * up through NameToLayer.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// A function-local static is built on first use, so names can be set even during static
// initialisation.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names;
    return names;
}

void CheckLayer(int layer) {
    if (layer < 0 || layer >= LayerMask::kLayerCount) {
        throw std::out_of_range("layer must be 0..31, got " + std::to_string(layer));
    }
}

}  // namespace

void LayerMask::SetName(int layer, std::string_view name) {
    CheckLayer(layer);
    Names()[layer] = std::string(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (Names()[i] == name) return i;
    }
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    CheckLayer(layer);
    return Names()[layer];
}

std::uint32_t LayerMask::GetMask(std::initializer_list<int> layers) {
    std::uint32_t mask = 0;
    for (int layer : layers) {
        // The check must precede the shift, since shifting a 32-bit value by a negative count or
        // by 32 or more is undefined.
        CheckLayer(layer);
        // Layers 0 and 3 give 1 | 8 = 9; a repeated layer changes nothing.
        mask |= 1u << layer;
    }
    return mask;
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("LayerMask::GetMask: no layer is named '" + std::string(name) + "'");
            continue;
        }
        mask |= 1u << layer;
    }
    return mask;
}

void LayerMask::ClearNames() {
    for (auto& name : Names()) name.clear();
}

}  // namespace Engine
