#pragma once
// RewardPraiseConfig: the designers' words of praise, one picked at random per praise.

#include <string>
#include <vector>

namespace Zorbit {

class RewardPraiseConfig {
public:
    RewardPraiseConfig() = default;
    explicit RewardPraiseConfig(std::vector<std::string> praises) : _praises(std::move(praises)) {}

    const std::vector<std::string>& Praises() const { return _praises; }

private:
    std::vector<std::string> _praises{"AWESOME!", "GREAT!", "COOL!",
                                      "AMAZING!", "WOW!",   "NICE SAVE!"};
};

}  // namespace Zorbit
