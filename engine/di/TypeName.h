#pragma once
// TypeName: the readable C++ name of a type ("Zorbit::Wallet"), for error messages.
// Falls back to the compiler's mangled name if it cannot be demangled.

#include <string>
#include <typeinfo>

namespace Engine {

std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace Engine
