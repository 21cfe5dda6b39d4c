#pragma once
// IPublisherKit: the publisher services kit (adverts, analytics, remote variables) as
// the game uses it. PublisherKit is the local stand-in; a phone build plugs the real
// kit in behind this interface.
//
// Contracts the game relies on:
// - Every placement-id argument may be empty: the kit's default placement.
// - Remote reads return the tuned value, or `defaultValue` when none is known.
// - LoadBanner is followed by OnBannerLoaded. ShowInterstitial is followed by
//   OnInterstitialClosed when it closes (also when none could be shown).
//   ShowRewardedVideo is followed by OnRewarded if the reward was earned, then by
//   OnRewardedClosed. A closed event without a rewarded event before it means the view
//   was aborted, so this order binds.
// - OnRewardedAvailabilityChanged may arrive at any time.
// - Events are never raised from inside a call the game makes to the kit; they arrive
//   later, from the kit's frame update or from the user's action on the advert.

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "platform/publisher/AdInfo.h"
#include "platform/publisher/AdReward.h"
#include "platform/publisher/BannerLayout.h"
#include "platform/publisher/KitEvent.h"
#include "platform/publisher/ProgressionStatus.h"

namespace Platform {

class IPublisherKit {
public:
    virtual ~IPublisherKit() = default;

    virtual bool GetRemoteBool(std::string_view key, bool defaultValue) = 0;
    virtual int GetRemoteInt(std::string_view key, int defaultValue) = 0;
    virtual double GetRemoteDouble(std::string_view key, double defaultValue) = 0;
    virtual std::string GetRemoteString(std::string_view key, std::string_view defaultValue) = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position,
                            std::string_view placementId = {},
                            std::optional<glm::vec4> backgroundColor = std::nullopt) = 0;
    virtual void ShowBanner(std::string_view placementId = {}) = 0;
    virtual void HideBanner(std::string_view placementId = {}) = 0;

    // True when an interstitial can be shown now.
    virtual bool IsInterstitialAvailable(std::string_view placementId = {}) = 0;
    virtual void ShowInterstitial(std::string_view placementName,
                                  std::string_view placementId = {}) = 0;
    // True when a rewarded advert can be shown now.
    virtual bool IsRewardedVideoAvailable(std::string_view placementId = {}) = 0;
    virtual void ShowRewardedVideo(std::string_view placementName,
                                   std::string_view placementId = {}) = 0;

    virtual void TrackProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                       std::string_view progression02 = {}, int score = 0) = 0;
    virtual void TrackDesignEvent(std::string_view eventName, float eventValue) = 0;

    KitEvent<const AdInfo&> OnBannerLoaded;
    KitEvent<const AdInfo&> OnInterstitialClosed;
    KitEvent<const AdInfo&> OnRewardedClosed;
    KitEvent<const AdReward&, const AdInfo&> OnRewarded;
    KitEvent<bool, const AdInfo&> OnRewardedAvailabilityChanged;
};

}  // namespace Platform
