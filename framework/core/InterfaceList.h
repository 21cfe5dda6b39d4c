#pragma once
// InterfaceList<I...>: the interfaces a type is registered for besides its own type.
//
// A type declares them once as a nested alias, `using Interfaces = DEZ::InterfaceList<IFoo>;`,
// and every installer registers it for them; derived types inherit the alias (and may redeclare
// it). DeclaredInterfaces<T> is T::Interfaces, or the empty list when T declares none.

namespace DEZ {

template <class... I>
struct InterfaceList {};

namespace Detail {

template <class T>
struct DeclaredInterfacesOf {
    using Type = InterfaceList<>;
};

template <class T>
requires requires {
    typename T::Interfaces;
}
struct DeclaredInterfacesOf<T> {
    using Type = typename T::Interfaces;
};

}  // namespace Detail

template <class T>
using DeclaredInterfaces = typename Detail::DeclaredInterfacesOf<T>::Type;

}  // namespace DEZ
