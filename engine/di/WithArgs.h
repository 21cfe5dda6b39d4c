#pragma once
// WithArgs<Deps...>: names the constructor parameters of a service for
// DiContainer::BindSingle, so that a binding reads like the constructor it calls:
//
//   container.BindSingle<ShopService>(WithArgs<Wallet, ShopConfig>{});
//   // makes ShopService(container.Resolve<Wallet>(), container.Resolve<ShopConfig>())
//
// The dependencies are resolved left to right, so on-demand creation order is fixed.

namespace Engine {

template <class... Deps>
struct WithArgs {};

}  // namespace Engine
