#pragma once
// AsConcreteClass<C>(object): `object` as a C when C is exactly its run-time class, else null.
//
// The declaration lists (StoragePropertyList, SceneComponentList) take part only fields that
// the concrete class declares itself. A pointer to member carries the class that declares the
// field: &Derived::Inherited is a pointer to a member of Base, not of Derived. Matching that
// class against the object's run-time class therefore excludes every inherited field by
// construction, however it is named.

#include <type_traits>
#include <typeinfo>

namespace DEZ {

template <class C, class Base>
C* AsConcreteClass(Base& object) {
    static_assert(std::is_polymorphic_v<Base>, "the run-time class needs a polymorphic base");
    static_assert(std::is_base_of_v<Base, C>, "C must derive from the object's base");
    if (typeid(object) != typeid(C)) return nullptr;
    return dynamic_cast<C*>(&object);
}

}  // namespace DEZ
