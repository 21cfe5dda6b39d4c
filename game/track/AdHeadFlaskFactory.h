#pragma once
// AdHeadFlaskFactory: makes the advert flask shown over a reward head. The flask arrives with the
// reward heads.

namespace Zorbit {

class AdHeadFlaskFactoryConfig;

class AdHeadFlaskFactory {
public:
    explicit AdHeadFlaskFactory(AdHeadFlaskFactoryConfig& config);

private:
    AdHeadFlaskFactoryConfig& _config;
};

}  // namespace Zorbit
