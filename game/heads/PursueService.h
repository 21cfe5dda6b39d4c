#pragma once
// PursueService: the runner's following crowd, an ordered list of places, one per head that has
// joined. The fight, the final track and the evolve gates read the crowd from here.
//
// Heads join the crowd once the heads arrive in the game; until then the crowd stays empty and
// every reader sees no head.

#include <cstddef>
#include <vector>

namespace Zorbit {

class CharcterService;
class Head;
class PursueServiceConfig;

class PursueService {
public:
    PursueService(PursueServiceConfig& config, CharcterService& character);

    // The heads of all places, in joining order.
    std::vector<Head*> GetHeads() const;
    std::size_t Count() const { return _heads.size(); }
    // Empties the crowd; the next place gets index 0 again.
    void Clear();

private:
    PursueServiceConfig& _config;
    CharcterService& _character;
    std::vector<Head*> _heads;
};

}  // namespace Zorbit
