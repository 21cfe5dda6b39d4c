#pragma once
// Head: the root of every head object. Its behaviour arrives with the heads.

#include "engine/core/Component.h"

namespace Zorbit {

class Head : public Engine::Component {
public:
    int _id = 0;
    bool _isRewardAdHead = false;

    int ID() const { return _id; }
    // Marks the head as offered for a rewarded advert; called before the head starts.
    void SetRewardAd() { _isRewardAdHead = true; }
};

}  // namespace Zorbit
