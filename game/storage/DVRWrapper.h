#pragma once
// DVRWrapper: the remotely tuned variables as an injected configuration asset, so services take
// the tuning as a collaborator: each property returns the DVR value of the same meaning, read at
// the call (never cache the number; parse the list texts with LevelListParser and
// LevelHeadMapParser).
//
// The asset also carries one designer field per variable (set with the asset, via Fields). They
// would stand in for the tuned values only in an editor build; IsEditor() is false in every
// build we make, so the fields are never read and the tuned value (or its default) is used.

#include <string>

namespace Zorbit {

class DVRWrapper {
public:
    // The asset's designer values, by the property they belong to.
    struct Fields {
        bool isAtFail = false;
        bool isBeforeFight = false;
        bool isAfterFight = false;
        int firstIsLevel = 0;
        int interstitialTimer = 0;
        double speedMax = 0.0;
        double speedMin = 0.0;
        std::string rewardHeads;
        std::string rewardShopHeads;
        std::string levelendFightLevels;
        int evolveOneCost = 0;
        int evolveTwoCost = 0;
        int rewardHeadThirst = 0;
        int storageLevel = 0;
        bool fails = false;
        bool alwaysMaxLevelend = false;
    };

    DVRWrapper() = default;
    explicit DVRWrapper(Fields fields);

    static constexpr bool IsEditor() { return false; }

    double SpeedMax() const;
    bool IsAtFail() const;
    bool IsAfterFight() const;
    bool IsBeforeFight() const;
    int FirstIsLevel() const;
    int InterstitialTimer() const;
    double SpeedMin() const;
    std::string RewardHeads() const;
    int EvolveTwoCost() const;
    int EvolveOneCost() const;
    std::string RewardShopHeads() const;
    std::string LevelendFightLevels() const;
    int RewardHeadThirst() const;
    int StorageLevel() const;
    bool Fails() const;
    bool AlwaysMaxLevelend() const;

private:
    bool _isAtFail = false;
    bool _isBeforeFight = false;
    bool _isAfterFight = false;
    int _firstIsLevel = 0;
    int _interstitialTimer = 0;
    double _speedMax = 0.0;
    double _speedMin = 0.0;
    std::string _rewardHeads;
    std::string _rewardShopHeads;
    std::string _levelendFightLevels;
    int _evolveOneCost = 0;
    int _evolveTwoCost = 0;
    int _rewardHeadThirst = 0;
    int _storageLevel = 0;
    bool _fails = false;
    bool _alwaysMaxLevelend = false;
};

}  // namespace Zorbit
