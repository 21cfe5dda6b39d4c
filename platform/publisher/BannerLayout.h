#pragma once
// Banner size and position values, as the kit numbers them.

namespace Platform {

enum class BannerSize { Standard = 0 };
enum class BannerPosition { Top = 0, Bottom = 1 };

}  // namespace Platform
