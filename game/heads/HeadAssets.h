#pragma once
// HeadAssets: what every head template shares: the designers' head and view configs (which
// must outlive every head made from the templates) and the looks of the two banners of a
// head's HeadBannerContainer. A missing banner template leaves that banner out.

#include <optional>

#include "engine/core/Template.h"

namespace Zorbit {

class HeadViewConfig;
struct HeadConfig;

struct HeadAssets {
    const HeadConfig* Config = nullptr;
    const HeadViewConfig* ViewConfig = nullptr;
    std::optional<Engine::Template> BannerTemplate;
    std::optional<Engine::Template> RewardBannerTemplate;
};

}  // namespace Zorbit
