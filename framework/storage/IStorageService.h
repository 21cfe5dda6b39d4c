#pragma once
// IStorageService: a set of persisted properties loaded together, once, before anything
// writes them.

namespace DEZ {

class IStorageService {
public:
    virtual ~IStorageService() = default;
    virtual void Load() = 0;
};

}  // namespace DEZ
