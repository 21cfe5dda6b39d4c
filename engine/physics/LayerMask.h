#pragma once
// LayerMask: bit masks over the 32 object layers (bit n = layer n) and the layer names.
//
// Names are process-wide and set once at start-up. A layer number outside 0..31 is a
// programming error and throws std::out_of_range; an unknown name is bad data: GetMask leaves
// it out and logs one warning naming it.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;
    static constexpr std::uint32_t kNothing = 0u;

    // Names `layer`; an empty name removes it. A name used by several layers finds the lowest.
    static void SetName(int layer, std::string_view name);
    // The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    // The layer's name, empty if it has none.
    static const std::string& LayerToName(int layer);
    static std::uint32_t GetMask(std::initializer_list<int> layers);
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Forgets every name (tests).
    static void ClearNames();
};

}  // namespace Engine
