#pragma once
// PlaceholderHead: marks a place in a level template where a head is to be chosen when the
// level is built; the level's heads container hands every placeholder to the substitutor and
// then destroys it. The designer values say how the head is chosen.

#include "engine/core/Component.h"
#include "game/level/HeadSubstituteStrategy.h"

namespace Zorbit {

class PlaceholderHead : public Engine::Component {
public:
    HeadSubstituteStrategy _substituteStrategy = HeadSubstituteStrategy::RandomFromOpened;
    int _groupIndex = 0;
    int _defaultHeadID = 0;

    HeadSubstituteStrategy SubstituteStrategy() const { return _substituteStrategy; }
    int GroupIndex() const { return _groupIndex; }
    int DefaultHeadID() const { return _defaultHeadID; }
    bool IsRandomFromOpened() const {
        return _substituteStrategy == HeadSubstituteStrategy::RandomFromOpened;
    }
    bool IsReward() const { return _substituteStrategy == HeadSubstituteStrategy::Reward; }
};

}  // namespace Zorbit
