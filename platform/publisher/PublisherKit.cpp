/*
 * Keeps one overlay record for the advert on screen: the Show calls fill it, Update counts it
 * down, and CloseAd empties it and raises the closing events. Events that answer LoadBanner or a
 * refused Show call are queued as deferred actions and run by the next Update. Remote reads pass
 * straight to RemoteConfig, and tracking calls and advert steps become AnalyticsLog records.
 * Countdowns and queued events move only when Update runs, whether called directly or through
 * AttachToFrame.
 */
#include "platform/publisher/PublisherKit.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Platform {

namespace {

AdInfo MakeInfo(std::string_view placementId, AdType type) {
    AdInfo info;
    info.PlacementId = std::string(placementId);
    info.Type = type;
    info.PlacementType = placementId.empty() ? PlacementType::Default : PlacementType::Custom;
    return info;
}

// The float as the shortest decimal that reads back as it, so 0.1f is logged as 0.1.
double ShortestDecimal(float value) {
    // to_chars without a precision writes the shortest text that reads back as the same float.
    // Widening 0.1f directly would give about 0.10000000149 in the log. One byte of the buffer is
    // held back for the terminator that strtod needs.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text) - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

// An explicit path wins over the data directory. With neither set the result is empty, and
// RemoteConfig then keeps to its built-in values.
std::filesystem::path RemoteFile(const PublisherKitOptions& options) {
    if (!options.remoteConfigPath.empty()) return options.remoteConfigPath;
    if (options.dataDir.empty()) return {};
    return options.dataDir / "remote-config.json";
}

std::filesystem::path AnalyticsFile(const PublisherKitOptions& options) {
    if (options.dataDir.empty()) return {};
    return options.dataDir / "analytics.jsonl";
}

}  // namespace

// The parameter is moved into _options first, so the later members read their settings from
// _options and not from the moved-from parameter. This relies on _options being declared before
// them.
PublisherKit::PublisherKit(PublisherKitOptions options)
    : _options(std::move(options)),
      _remote(RemoteFile(_options), _options.remoteDefaults),
      _analytics(_options.analyticsToStandardOutput ? AnalyticsLog::ToStandardOutput()
                                                    : AnalyticsLog(AnalyticsFile(_options))) {
    // Records the starting availability without raising an event, so the first Update reports a
    // change only if there has been one.
    _lastRewardedAvailability = IsRewardedVideoAvailable();
}

// The frame subscription holds this pointer, so it has to end with the object. Releasing the time
// here keeps a kit destroyed under an open advert from leaving the game stopped.
PublisherKit::~PublisherKit() {
    Engine::FrameEvents::Unsubscribe(_frameHandle);
    ReleaseGameTime();
}

void PublisherKit::HoldGameTime() {
    // A second hold would otherwise save the stopped scale, 0, as the one to restore.
    if (_holdingTime) return;
    _holdingTime = true;
    _heldTimeScale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0.0f);
}

void PublisherKit::ReleaseGameTime() {
    if (!_holdingTime) return;
    _holdingTime = false;
    Engine::Time::SetTimeScale(_heldTimeScale);
}

bool PublisherKit::GetRemoteBool(std::string_view key, bool defaultValue) {
    return _remote.GetBool(key, defaultValue);
}

int PublisherKit::GetRemoteInt(std::string_view key, int defaultValue) {
    return _remote.GetInt(key, defaultValue);
}

double PublisherKit::GetRemoteDouble(std::string_view key, double defaultValue) {
    return _remote.GetDouble(key, defaultValue);
}

std::string PublisherKit::GetRemoteString(std::string_view key, std::string_view defaultValue) {
    return _remote.GetString(key, defaultValue);
}

void PublisherKit::LoadBanner(BannerSize /*size*/, BannerPosition position,
                              std::string_view placementId,
                              std::optional<glm::vec4> /*backgroundColor*/) {
    _bannerPosition = position;
    // MakeInfo copies the placement id into a string, because the caller's view may no longer be
    // valid when the action runs at the next Update.
    Defer([this, info = MakeInfo(placementId, AdType::Banner)] {
        _bannerLoaded = true;
        OnBannerLoaded.Raise(info);
    });
}

void PublisherKit::ShowBanner(std::string_view /*placementId*/) {
    _bannerShown = true;
}

void PublisherKit::HideBanner(std::string_view /*placementId*/) {
    _bannerShown = false;
}

bool PublisherKit::IsInterstitialAvailable(std::string_view /*placementId*/) {
    return _options.interstitialAvailable && _overlay.kind == AdOverlayKind::None;
}

void PublisherKit::ShowInterstitial(std::string_view placementName, std::string_view placementId) {
    const AdInfo info = MakeInfo(placementId, AdType::Interstitial);
    // Also true while another advert is up, so the running overlay and its countdown are left
    // untouched.
    if (!IsInterstitialAvailable(placementId)) {
        Engine::Log::Info("publisher kit: no interstitial to show for '" +
                          std::string(placementName) + "'");
        Defer([this, info] { OnInterstitialClosed.Raise(info); });
        return;
    }
    _overlay = {};
    _overlay.kind = AdOverlayKind::Interstitial;
    HoldGameTime();
    _overlay.placementName = std::string(placementName);
    _overlay.secondsLeft = std::max(0.0f, _options.interstitialCloseDelay);
    _overlayDuration = _overlay.secondsLeft;
    _overlayElapsed = 0.0;
    // A delay of zero or less is clamped to 0 and makes the advert closable at once, without
    // waiting for an Update.
    _overlay.closable = _overlay.secondsLeft <= 0.0f;
    _overlayInfo = info;
    RecordAd("shown", info, placementName);
}

bool PublisherKit::IsRewardedVideoAvailable(std::string_view /*placementId*/) {
    return _options.rewardedAvailable && _overlay.kind == AdOverlayKind::None;
}

void PublisherKit::ShowRewardedVideo(std::string_view placementName, std::string_view placementId) {
    const AdInfo info = MakeInfo(placementId, AdType::RewardedVideo);
    if (!IsRewardedVideoAvailable(placementId)) {
        Engine::Log::Info("publisher kit: no rewarded advert to show for '" +
                          std::string(placementName) + "'");
        Defer([this, info] { OnRewardedClosed.Raise(info); });
        return;
    }
    _overlay = {};
    _overlay.kind = AdOverlayKind::Rewarded;
    HoldGameTime();
    _overlay.placementName = std::string(placementName);
    _overlay.secondsLeft = std::max(0.0f, _options.rewardedDuration);
    _overlayDuration = _overlay.secondsLeft;
    _overlayElapsed = 0.0;
    // Closable from the start, unlike an interstitial: closing early is allowed and costs the
    // reward. A duration of zero or less earns the reward immediately.
    _overlay.closable = true;
    _overlay.rewardEarned = _overlay.secondsLeft <= 0.0f;
    _overlayInfo = info;
    RecordAd("shown", info, placementName);
}

void PublisherKit::TrackProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                         std::string_view progression02, int score) {
    nlohmann::json fields = {
        {"status", ToString(status)},
        {"progression01", progression01},
        {"score", score},
    };
    if (!progression02.empty()) fields["progression02"] = progression02;
    _analytics.Record("progression", std::move(fields));
}

void PublisherKit::TrackDesignEvent(std::string_view eventName, float eventValue) {
    _analytics.Record("design", {{"eventName", eventName}, {"value", ShortestDecimal(eventValue)}});
}

// Advances the countdown first, then runs the queued actions, reports availability and checks the
// remote file. Queued handlers therefore see this frame's overlay state, and an availability
// change they cause is reported in the same call.
void PublisherKit::Update(float unscaledDeltaTime) {
    if (_overlay.kind != AdOverlayKind::None && unscaledDeltaTime > 0.0f) {
        // Elapsed time is summed in double with a small allowance so that a countdown
        // of whole seconds ends on its frame (180 steps of 1/60 s end 3 s), not one later.
        _overlayElapsed += unscaledDeltaTime;
        const double left = _overlayDuration - _overlayElapsed;
        // With a 5 s advert and 4.999995 s elapsed, 0.000005 s is left, which is within the
        // allowance and counts as 0.
        _overlay.secondsLeft = left > 1e-5 ? static_cast<float>(left) : 0.0f;
        if (_overlay.secondsLeft <= 0.0f) {
            if (_overlay.kind == AdOverlayKind::Interstitial) _overlay.closable = true;
            if (_overlay.kind == AdOverlayKind::Rewarded) _overlay.rewardEarned = true;
        }
    }
    // Actions deferred while these run wait for the next update.
    std::vector<std::function<void()>> due;
    // The queue is emptied before the actions run because a handler may call LoadBanner or a Show
    // method, and a push_back into the vector being looped over could invalidate the loop.
    due.swap(_deferred);
    for (auto& action : due) action();
    RaiseAvailabilityIfChanged();
    _remote.Refresh();
}

void PublisherKit::AttachToFrame() {
    // A zero handle means not yet attached. A second subscription would run Update twice a frame
    // and halve the countdowns.
    if (_frameHandle != 0) return;
    _frameHandle = Engine::FrameEvents::Subscribe(
        Engine::FramePhase::Update, [this] { Update(Engine::Time::UnscaledDeltaTime()); });
}

bool PublisherKit::CloseAd() {
    if (_overlay.kind == AdOverlayKind::None || !_overlay.closable) return false;
    // Copies are taken because the overlay is cleared before the handlers run, and a handler may
    // show another advert that overwrites both members.
    const AdOverlayState closed = _overlay;
    const AdInfo info = _overlayInfo;
    _overlay = {};
    // Has to come before the events. If a handler opened a new advert while the old hold stood,
    // HoldGameTime would do nothing and a later release would let time run under that advert.
    ReleaseGameTime();
    if (closed.kind == AdOverlayKind::Interstitial) {
        RecordAd("closed", info, closed.placementName);
        OnInterstitialClosed.Raise(info);
    } else {
        // The reward goes out before the closed event, since listeners take a closed event with no
        // reward before it as an aborted view.
        if (closed.rewardEarned) {
            const AdReward reward{_options.rewardName, _options.rewardAmount, closed.placementName};
            RecordAd("rewarded", info, closed.placementName);
            OnRewarded.Raise(reward, info);
        }
        RecordAd(closed.rewardEarned ? "closed" : "aborted", info, closed.placementName);
        OnRewardedClosed.Raise(info);
    }
    // If an Update reported false while the advert was up, closing it reports true here, after the
    // closed event. If no Update ran in between, the last reported value is still true and nothing
    // is raised.
    RaiseAvailabilityIfChanged();
    return true;
}

// Raises nothing, because the availability event covers rewarded adverts alone.
void PublisherKit::SetInterstitialAvailable(bool available) {
    _options.interstitialAvailable = available;
}

void PublisherKit::SetRewardedAvailable(bool available) {
    _options.rewardedAvailable = available;
    RaiseAvailabilityIfChanged();
}

void PublisherKit::Defer(std::function<void()> action) {
    _deferred.push_back(std::move(action));
}

void PublisherKit::RaiseAvailabilityIfChanged() {
    const bool now = IsRewardedVideoAvailable();
    if (now == _lastRewardedAvailability) return;
    // Stored before raising, so a handler that changes the setting again is compared with the
    // value now being reported and not with the older one.
    _lastRewardedAvailability = now;
    OnRewardedAvailabilityChanged.Raise(now, MakeInfo({}, AdType::RewardedVideo));
}

void PublisherKit::RecordAd(std::string_view what, const AdInfo& info,
                            std::string_view placementName) {
    _analytics.Record("ad", {{"event", what},
                             {"adType", ToString(info.Type)},
                             {"placementName", placementName},
                             {"placementId", info.PlacementId}});
}

}  // namespace Platform
