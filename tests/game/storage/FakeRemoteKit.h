#pragma once
// FakeRemoteKit: a publisher kit whose remote variables a test sets by key. It records every
// remote read (key, the type asked for, the default passed) and answers the tuned value when
// one of the asked type is set, else the default. Adverts and analytics do nothing.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/publisher/IPublisherKit.h"

namespace GameStorageTest {

// The index is the type: bool, int, double, string, as the kit's four reads.
using RemoteValue = std::variant<bool, int, double, std::string>;

class FakeRemoteKit final : public Platform::IPublisherKit {
public:
    struct Read {
        std::string key;
        RemoteValue defaultValue;
        bool operator==(const Read&) const = default;
    };

    bool GetRemoteBool(std::string_view key, bool defaultValue) override {
        return Answer(key, defaultValue);
    }
    int GetRemoteInt(std::string_view key, int defaultValue) override {
        return Answer(key, defaultValue);
    }
    double GetRemoteDouble(std::string_view key, double defaultValue) override {
        return Answer(key, defaultValue);
    }
    std::string GetRemoteString(std::string_view key, std::string_view defaultValue) override {
        return Answer(key, std::string(defaultValue));
    }

    void LoadBanner(Platform::BannerSize, Platform::BannerPosition, std::string_view,
                    std::optional<glm::vec4>) override {}
    void ShowBanner(std::string_view) override {}
    void HideBanner(std::string_view) override {}
    bool IsInterstitialAvailable(std::string_view) override { return false; }
    void ShowInterstitial(std::string_view, std::string_view) override {}
    bool IsRewardedVideoAvailable(std::string_view) override { return false; }
    void ShowRewardedVideo(std::string_view, std::string_view) override {}
    void TrackProgressionEvent(Platform::ProgressionStatus, std::string_view, std::string_view,
                               int) override {}
    void TrackDesignEvent(std::string_view, float) override {}

    std::map<std::string, RemoteValue, std::less<>> tuned;
    std::vector<Read> reads;

private:
    template <class T>
    T Answer(std::string_view key, T defaultValue) {
        reads.push_back(Read{std::string(key), defaultValue});
        auto found = tuned.find(key);
        if (found == tuned.end()) return defaultValue;
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        return defaultValue;
    }
};

}  // namespace GameStorageTest
