#pragma once
// IHeadFightStrategy: how a head fights once it is in its fight state. Its fighter forwards the
// knock-back (Punch), one step per frame of the fight (Process) and the end of its fight
// (StopFight, when its head dies).

#include <glm/vec3.hpp>

namespace Zorbit {

class IHeadFightStrategy {
public:
    virtual ~IHeadFightStrategy() = default;

    virtual void Punch(const glm::vec3& direction) = 0;
    virtual void Process() = 0;
    virtual void StopFight() = 0;
};

}  // namespace Zorbit
