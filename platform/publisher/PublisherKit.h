#pragma once
// PublisherKit: the local stand-in for the publisher services kit. One shared instance
// is created by the app. Remote variables come from RemoteConfig, analytics go to an
// AnalyticsLog, and adverts are an in-game overlay driven by Update.
//
// Advert flow (events in this order; none is raised inside a Show/Load call):
// - LoadBanner: OnBannerLoaded at the next Update. The banner is visible once loaded
//   while shown (ShowBanner before loading shows it as soon as it loads).
// - ShowInterstitial: the overlay shows with a countdown; it is closable once the
//   countdown ends; CloseAd then raises OnInterstitialClosed.
// - ShowRewardedVideo: the overlay shows with a countdown; when it ends the reward is
//   earned. CloseAd (allowed at any time) raises OnRewarded then OnRewardedClosed if
//   earned, OnRewardedClosed alone if not (aborted).
// - Showing while unavailable (setting off or another advert up) shows nothing and
//   raises the closed event alone at the next Update.
// - Rewarded availability is the setting and no advert on screen; whenever it differs
//   from the last value raised, OnRewardedAvailabilityChanged follows: at once when the
//   setting or CloseAd changes it, otherwise at the next Update.
// - While an interstitial or rewarded advert is on screen the game's scaled time stands still
//   (Time::TimeScale 0), as a phone pauses the game under a full-screen advert: the runner does
//   not run on into what stands before him while the player watches. CloseAd (and the kit's
//   destruction) puts the scale the game had back before raising the closed events.

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/FrameEvents.h"
#include "platform/publisher/AdOverlayState.h"
#include "platform/publisher/AnalyticsLog.h"
#include "platform/publisher/IPublisherKit.h"
#include "platform/publisher/RemoteConfig.h"

namespace Platform {

struct PublisherKitOptions {
    // Holds remote-config.json and analytics.jsonl; empty means neither file is used.
    std::filesystem::path dataDir;
    // Analytics events are printed on standard output instead of going to analytics.jsonl
    // (a web page shows them in its console).
    bool analyticsToStandardOutput = false;
    // Replaces dataDir/remote-config.json when set (--remote-config).
    std::filesystem::path remoteConfigPath;
    // Built-in remote values (a JSON object) the file overlays.
    nlohmann::json remoteDefaults = nlohmann::json::object();
    float interstitialCloseDelay = 3.0f;
    float rewardedDuration = 5.0f;
    bool interstitialAvailable = true;
    bool rewardedAvailable = true;
    std::string rewardName = "reward";
    int rewardAmount = 1;
};

class PublisherKit : public IPublisherKit {
public:
    explicit PublisherKit(PublisherKitOptions options = {});
    ~PublisherKit() override;
    PublisherKit(const PublisherKit&) = delete;
    PublisherKit& operator=(const PublisherKit&) = delete;

    bool GetRemoteBool(std::string_view key, bool defaultValue) override;
    int GetRemoteInt(std::string_view key, int defaultValue) override;
    double GetRemoteDouble(std::string_view key, double defaultValue) override;
    std::string GetRemoteString(std::string_view key, std::string_view defaultValue) override;

    void LoadBanner(BannerSize size, BannerPosition position, std::string_view placementId = {},
                    std::optional<glm::vec4> backgroundColor = std::nullopt) override;
    void ShowBanner(std::string_view placementId = {}) override;
    void HideBanner(std::string_view placementId = {}) override;

    bool IsInterstitialAvailable(std::string_view placementId = {}) override;
    void ShowInterstitial(std::string_view placementName,
                          std::string_view placementId = {}) override;
    bool IsRewardedVideoAvailable(std::string_view placementId = {}) override;
    void ShowRewardedVideo(std::string_view placementName,
                           std::string_view placementId = {}) override;

    void TrackProgressionEvent(ProgressionStatus status, std::string_view progression01,
                               std::string_view progression02 = {}, int score = 0) override;
    void TrackDesignEvent(std::string_view eventName, float eventValue) override;

    // One frame of unscaled time: countdowns, deferred events, remote file check.
    void Update(float unscaledDeltaTime);
    // Calls Update with Time::UnscaledDeltaTime in the FrameEvents Update phase until
    // destroyed.
    void AttachToFrame();
    // The user's close button. Returns false (and does nothing) when no advert is up or
    // an interstitial is not closable yet.
    bool CloseAd();

    const AdOverlayState& Overlay() const { return _overlay; }
    bool IsBannerLoaded() const { return _bannerLoaded; }
    bool IsBannerVisible() const { return _bannerLoaded && _bannerShown; }
    BannerPosition GetBannerPosition() const { return _bannerPosition; }

    // Availability settings (debug console).
    void SetInterstitialAvailable(bool available);
    void SetRewardedAvailable(bool available);

    RemoteConfig& Remote() { return _remote; }
    AnalyticsLog& Analytics() { return _analytics; }

private:
    void Defer(std::function<void()> action);
    void RaiseAvailabilityIfChanged();
    void RecordAd(std::string_view what, const AdInfo& info, std::string_view placementName);
    void HoldGameTime();
    void ReleaseGameTime();

    PublisherKitOptions _options;
    RemoteConfig _remote;
    AnalyticsLog _analytics;
    AdOverlayState _overlay;
    AdInfo _overlayInfo;
    double _overlayDuration = 0.0;
    double _overlayElapsed = 0.0;
    std::vector<std::function<void()>> _deferred;
    bool _bannerLoaded = false;
    bool _bannerShown = false;
    BannerPosition _bannerPosition = BannerPosition::Bottom;
    bool _lastRewardedAvailability = false;
    Engine::FrameEvents::Handle _frameHandle = 0;
    bool _holdingTime = false;
    float _heldTimeScale = 1.0f;
};

}  // namespace Platform
