/*
 * Checks how Haptics turns a kind into a pulse and what it does when the pulse cannot be played. A
 * fake device records pulses into a vector owned by the test, while LogCapture collects the log
 * lines that stand in for a missing or refusing device. The last test runs the real SDL device
 * instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/haptics/HapticPulse.h"
#include "platform/haptics/Haptics.h"

using namespace Platform;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

// Haptics takes ownership of the device, so the pulses go to a vector outside it, which must
// outlive the Haptics object. With accepts set to false the pulse is still recorded but reported
// as refused.
struct FakeDevice : IHapticDevice {
    explicit FakeDevice(std::vector<HapticPulse>& played, bool accepts = true)
        : _played(played), _accepts(accepts) {}
    bool Play(const HapticPulse& pulse) override {
        _played.push_back(pulse);
        return _accepts;
    }
    std::vector<HapticPulse>& _played;
    bool _accepts;
};

// Listed by hand, so a new kind has to be added here to be covered.
const HapticKind kAllKinds[] = {HapticKind::Light,     HapticKind::Medium,  HapticKind::Heavy,
                                HapticKind::Success,   HapticKind::Warning, HapticKind::Failure,
                                HapticKind::Selection, HapticKind::Soft,    HapticKind::Rigid};

TEST(Haptics, EveryKindPlaysOneNamedPulseOnTheDevice) {
    std::vector<HapticPulse> played;
    Haptics haptics(std::make_unique<FakeDevice>(played));
    std::set<std::string> names;
    for (HapticKind kind : kAllKinds) {
        SCOPED_TRACE(ToString(kind));
        haptics.Play(kind);
        // The current kind's name is not in the set yet, hence the plus one.
        ASSERT_EQ(played.size(), names.size() + 1);  // exactly one pulse per Play
        EXPECT_GT(played.back().strength, 0.0f);
        EXPECT_LE(played.back().strength, 1.0f);
        EXPECT_GT(played.back().milliseconds, 0u);
        names.insert(ToString(kind));
    }
    EXPECT_EQ(names.size(), std::size(kAllKinds));  // no two kinds share a name
    EXPECT_LT(PulseFor(HapticKind::Light).strength, PulseFor(HapticKind::Medium).strength);
    EXPECT_LT(PulseFor(HapticKind::Medium).strength, PulseFor(HapticKind::Heavy).strength);
}

TEST(Haptics, DisabledPlaysAndLogsNothing) {
    std::vector<HapticPulse> played;
    Haptics haptics(std::make_unique<FakeDevice>(played));
    LogCapture log;
    haptics.SetEnabled(false);
    haptics.Play(HapticKind::Heavy);
    EXPECT_TRUE(played.empty());
    haptics.SetEnabled(true);
    haptics.Play(HapticKind::Heavy);
    EXPECT_EQ(played.size(), 1u);

    Haptics noDevice;
    noDevice.SetEnabled(false);
    noDevice.Play(HapticKind::Heavy);
    // This covers both objects: a pulse the device accepts is not logged, and a disabled Haptics
    // is silent even without a device.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Haptics, WithoutADeviceEachPulseIsOneDebugLine) {
    LogCapture log;
    Haptics haptics;
    haptics.Play(HapticKind::Success);
    haptics.Play(HapticKind::Selection);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Debug, "Success"), 1);
    EXPECT_EQ(log.Count(LogLevel::Debug, "Selection"), 1);
}

TEST(Haptics, RefusedPulseIsLoggedAndTheDeviceIsTriedAgain) {
    std::vector<HapticPulse> played;
    Haptics haptics(std::make_unique<FakeDevice>(played, false));
    LogCapture log;
    haptics.Play(HapticKind::Rigid);
    haptics.Play(HapticKind::Rigid);
    // Two recorded pulses show that a refusal does not make Haptics give up on the device.
    EXPECT_EQ(played.size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Debug, "Rigid"), 2);
}

TEST(Haptics, SdlDeviceIsSafeHeadless) {
    LogCapture log;
    Haptics haptics = Haptics::WithSdlDevice();
    haptics.Play(HapticKind::Light);
    // The machine may have a real haptic device, so the fallback line is expected only when none
    // was opened.
    if (!haptics.HasDevice()) {
        EXPECT_EQ(log.Count(LogLevel::Debug, "Light pulse (no device)"), 1);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

}  // namespace
