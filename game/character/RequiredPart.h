#pragma once
// RequiredPart: a part of the runner that a service takes when it is made. A part missing from
// the runner's scene fields is a set-up error: std::logic_error naming the service and part.

#include <stdexcept>
#include <string>

namespace Zorbit {

template <class T>
T& RequiredPart(T* part, const char* service, const char* name) {
    if (!part) throw std::logic_error(std::string(service) + ": the runner has no " + name);
    return *part;
}

}  // namespace Zorbit
