#pragma once
// Overloaded: a visitor built from lambdas, for std::visit over the collision shapes.

namespace Engine {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace Engine
