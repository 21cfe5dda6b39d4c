#pragma once
// HeadsShopConfig: the designers' shop records (which heads the shop lists and from which level
// the shop button shows). Filled when the shop arrives.

namespace Zorbit {

class HeadsShopConfig {};

}  // namespace Zorbit
