#pragma once
// RecordingKit: a publisher kit for tests that writes down every advert and analytics call as
// one line of `calls`, answers remote reads through the storage tests' FakeRemoteKit (`tuned`
// by key, else the default), and reports availability from two flags. Its events are raised only by
// the test (through the public KitEvent members), never by the kit itself.
//
// Lines: "LoadBanner size=0 position=1", "ShowBanner", "HideBanner",
// "ShowInterstitial <placement>", "ShowRewardedVideo <placement>",
// "Progression <status> <text1>|<text2> score=<n>", "Design <name> <value>".

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/publisher/IPublisherKit.h"
#include "tests/game/storage/FakeRemoteKit.h"

namespace ServicesTest {

class RecordingKit final : public Platform::IPublisherKit {
public:
    bool GetRemoteBool(std::string_view key, bool defaultValue) override {
        return remote.GetRemoteBool(key, defaultValue);
    }
    int GetRemoteInt(std::string_view key, int defaultValue) override {
        return remote.GetRemoteInt(key, defaultValue);
    }
    double GetRemoteDouble(std::string_view key, double defaultValue) override {
        return remote.GetRemoteDouble(key, defaultValue);
    }
    std::string GetRemoteString(std::string_view key, std::string_view defaultValue) override {
        return remote.GetRemoteString(key, defaultValue);
    }

    void LoadBanner(Platform::BannerSize size, Platform::BannerPosition position,
                    std::string_view placementId, std::optional<glm::vec4> background) override {
        calls.push_back("LoadBanner size=" + std::to_string(static_cast<int>(size)) +
                        " position=" + std::to_string(static_cast<int>(position)) +
                        (placementId.empty() ? "" : " id") + (background ? " background" : ""));
    }
    void ShowBanner(std::string_view) override { calls.push_back("ShowBanner"); }
    void HideBanner(std::string_view) override { calls.push_back("HideBanner"); }
    bool IsInterstitialAvailable(std::string_view) override { return interstitialAvailable; }
    void ShowInterstitial(std::string_view placementName, std::string_view) override {
        calls.push_back("ShowInterstitial " + std::string(placementName));
    }
    bool IsRewardedVideoAvailable(std::string_view) override { return rewardedAvailable; }
    void ShowRewardedVideo(std::string_view placementName, std::string_view) override {
        calls.push_back("ShowRewardedVideo " + std::string(placementName));
    }
    void TrackProgressionEvent(Platform::ProgressionStatus status, std::string_view first,
                               std::string_view second, int score) override {
        calls.push_back("Progression " + std::string(Platform::ToString(status)) + " " +
                        std::string(first) + "|" + std::string(second) +
                        " score=" + std::to_string(score));
    }
    void TrackDesignEvent(std::string_view eventName, float eventValue) override {
        char value[32];
        std::snprintf(value, sizeof(value), "%g", static_cast<double>(eventValue));
        calls.push_back("Design " + std::string(eventName) + " " + value);
        designValues.push_back(eventValue);
    }

    // The kit's side of an advert, as its events would report it.
    void CloseInterstitial() { OnInterstitialClosed.Raise(Info(Platform::AdType::Interstitial)); }
    void EarnReward() {
        OnRewarded.Raise(Platform::AdReward{"coins", 1, ""}, Info(Platform::AdType::RewardedVideo));
    }
    void CloseRewarded() { OnRewardedClosed.Raise(Info(Platform::AdType::RewardedVideo)); }
    void ReportRewardedAvailability(bool available) {
        rewardedAvailable = available;
        OnRewardedAvailabilityChanged.Raise(available, Info(Platform::AdType::RewardedVideo));
    }
    void BannerLoaded() { OnBannerLoaded.Raise(Info(Platform::AdType::Banner)); }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    GameStorageTest::FakeRemoteKit remote;
    decltype(remote.tuned)& tuned = remote.tuned;
    std::vector<std::string> calls;
    std::vector<float> designValues;
    bool interstitialAvailable = true;
    bool rewardedAvailable = true;

private:
    static Platform::AdInfo Info(Platform::AdType type) {
        Platform::AdInfo info;
        info.Type = type;
        return info;
    }
};

}  // namespace ServicesTest
