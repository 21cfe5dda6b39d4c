#pragma once
// AdHeadFlaskFactory: makes the advert flask shown over a reward head. The flask arrives with the
// reward heads.

namespace Zorbit {

class AdHeadFlask;
class AdHeadFlaskFactoryConfig;
class Head;

class AdHeadFlaskFactory {
public:
    explicit AdHeadFlaskFactory(AdHeadFlaskFactoryConfig& config);

    // A new advert flask at the head's pose, under the head's parent.
    AdHeadFlask& CreateFor(Head& head);

private:
    AdHeadFlaskFactoryConfig& _config;
};

}  // namespace Zorbit
