#pragma once
// AdHeadFlaskFactory: makes the advert flask a reward head sits on, from the config's template.
//
// Contract: CreateFor(head) instantiates FlaskTemplate at the head's world position and rotation,
// under the head's parent (in the head's scene), and returns its AdHeadFlask; the jar belongs to
// that parent like the head does. A template whose root has no AdHeadFlask is a programming
// error: the new object is destroyed and std::logic_error thrown.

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
