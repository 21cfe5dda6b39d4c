/*
 * Checks the input service, which turns the state of the pointer into three streams: touch
 * started, touched and touch ended. A test starts the service with a mobile or desktop adapter,
 * feeds a scripted pointer or raw finger events, and runs frames. Subscribers store what they saw
 * in one shared list, so the order across the streams can be compared as a single text. Widgets
 * must be dealt with by the same frames, since the tests also check whether a touch lies over the
 * UI.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/TouchAdapter.h"
#include "engine/rx/CompositeDisposable.h"
#include "framework/input/DescktopInput.h"
#include "framework/input/InputService.h"
#include "framework/input/MobileInput.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using DEZ::IDeviceInputData;
using DEZ::InputService;
using DEZ::TouchPhase;

// One emitted event as the subscriber saw it inside its callback.
struct Seen {
    std::string stream;
    TouchPhase phase;
    glm::vec3 position;
    glm::vec3 delta;
    bool overUI;
    // Kept for its identity only. The adapter is one object that changes from frame to frame,
    // which is why the other fields are copied inside the callback.
    const IDeviceInputData* data;
};

std::string PhaseList(const std::vector<Seen>& seen) {
    std::string out;
    // Leaves a space after each entry, the last one included, so the expected texts end in a space
    // too.
    for (const Seen& s : seen) out += s.stream + ":" + DEZ::ToString(s.phase) + " ";
    return out;
}

class InputServiceFixture : public UITest::UIFixture {
protected:
    void Start(InputService::Device device) {
        service = std::make_unique<InputService>(*input, events, device);
        service->Initialize();
        Record("started", service->TouchStarted());
        Record("touched", service->Touched());
        Record("ended", service->TouchEnded());
    }
    void TearDown() override {
        // The subscriptions go first because their callbacks write into this fixture. The service
        // follows before the base teardown, as it was built on the input and events of the base
        // fixture. A test may have disposed of the service already, so a second Dispose has to be
        // harmless, and a test that never called Start has no service at all.
        subscriptions.Dispose();
        if (service) service->Dispose();
        service.reset();
        UITest::UIFixture::TearDown();
    }
    void Record(const std::string& name, const Engine::Observable<IDeviceInputData*>& stream) {
        subscriptions.Add(stream.Subscribe([this, name](IDeviceInputData* data) {
            seen.push_back({name, data->Phase(), data->Position(), data->Delta(),
                            data->PointerOverUI(), data});
        }));
    }

    std::unique_ptr<InputService> service;
    Engine::CompositeDisposable subscriptions;
    std::vector<Seen> seen;
};

class BothDevices : public InputServiceFixture,
                    public testing::WithParamInterface<InputService::Device> {};

// The frame of the press emits only on the started stream and the frame of the release only on the
// ended one; the held frames between them go to touched. Two waiting frames and two drag frames
// thus give four touched events. The drag covers (40, 60) in two frames, so each reports (20, 30).
TEST_P(BothDevices, HeldFingerStartsOnceIsTouchedEveryFrameAndEndsOnce) {
    Start(GetParam());
    pointer.Press({100, 200}).Wait(2).DragTo({140, 260}, 2).Release();
    Play();
    EXPECT_EQ(PhaseList(seen),
              "started:Began touched:Stationary touched:Stationary touched:Moved touched:Moved "
              "ended:Ended ");
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].position, glm::vec3(100, 200, 0));
    EXPECT_EQ(seen[0].delta, glm::vec3(0.0f));
    EXPECT_EQ(seen[3].delta, glm::vec3(20, 30, 0)) << "half of the two-frame drag";
    EXPECT_EQ(seen[4].position, glm::vec3(140, 260, 0));
    EXPECT_EQ(seen[5].position, glm::vec3(140, 260, 0));
    for (const Seen& s : seen) {
        EXPECT_EQ(s.data, service->DeviceInput()) << "always the one adapter of the run";
        EXPECT_FALSE(s.overUI) << "no widget on the screen";
    }
}

TEST_P(BothDevices, FrameWithoutPointerEmitsNothingAndKeepsTheLastData) {
    Start(GetParam());
    pointer.Tap({50, 60});
    Play();
    ASSERT_EQ(PhaseList(seen), "started:Began ended:Ended ");
    // Clears the tap, so anything found after the idle frames was emitted by them.
    seen.clear();
    Frames(5);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(service->DeviceInput()->Phase(), TouchPhase::Ended);
    EXPECT_EQ(service->DeviceInput()->Position(), glm::vec3(50, 60, 0));
}

TEST_P(BothDevices, TouchStartedOnAButtonIsOverUIAndOffItIsNot) {
    int clicks = 0;
    AddButton("play", {0, 0}, {200, 100}, clicks);
    Start(GetParam());
    pointer.Tap(Center());
    Play();
    // A corner of the screen, away from the button, so the second tap has to clear the flag that
    // the first one set.
    pointer.Tap({20, 20});
    Play();
    ASSERT_EQ(PhaseList(seen), "started:Began ended:Ended started:Began ended:Ended ");
    EXPECT_TRUE(seen[0].overUI) << "already in the frame of the press";
    EXPECT_TRUE(seen[1].overUI);
    EXPECT_FALSE(seen[2].overUI);
    EXPECT_EQ(clicks, 1) << "the button still gets its click: input does not swallow it";
}

TEST_P(BothDevices, DisposeSilencesTheStreams) {
    Start(GetParam());
    // The subscriptions stay in place, so the silence has to come from the service.
    service->Dispose();
    pointer.Tap({50, 60});
    Play();
    EXPECT_TRUE(seen.empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, BothDevices,
                         testing::Values(InputService::Device::Mobile,
                                         InputService::Device::Desktop),
                         [](const testing::TestParamInfo<InputService::Device>& param) {
                             return param.param == InputService::Device::Mobile ? "Mobile"
                                                                                : "Desktop";
                         });

// A touch screen with several fingers, fed as the host would.
class TouchScreenFixture : public InputServiceFixture {
protected:
    void SetUp() override {
        InputServiceFixture::SetUp();
        // Replaces the scripted pointer as the source, so that the tests can send several fingers
        // and a cancel.
        input->SetSource(&touch);
    }
    // Coordinates are fractions of the screen: 0.25 and 0.5 become 180 and 640 on a screen of 720
    // x 1280.
    void Finger(Engine::TouchFingerEvent::Type type, std::int64_t id, float x, float y) {
        touch.Feed({type, id, x, y});
    }
    Engine::TouchAdapter touch;
};

TEST_F(TouchScreenFixture, SecondFingerIsNeverFollowed) {
    using Type = Engine::TouchFingerEvent::Type;
    Start(InputService::Device::Mobile);
    Finger(Type::Down, 1, 0.25f, 0.5f);
    Frames(1);
    Finger(Type::Down, 2, 0.75f, 0.5f);
    // Finger 2 moves while finger 1 rests. The frame must still report Stationary, at the position
    // of finger 1.
    Finger(Type::Motion, 2, 0.8f, 0.25f);
    Frames(1);
    Finger(Type::Up, 1, 0.25f, 0.5f);
    Frames(1);
    Finger(Type::Motion, 2, 0.9f, 0.1f);
    // Finger 2 is still down after finger 1 has left, yet it is not taken over as a new touch, so
    // these frames emit nothing.
    Frames(2);
    EXPECT_EQ(PhaseList(seen), "started:Began touched:Stationary ended:Ended ");
    for (const Seen& s : seen) EXPECT_EQ(s.position, glm::vec3(180, 640, 0)) << s.stream;
}

struct CancelCase {
    const char* name;
    InputService::Device device;
    std::string expected;
};

// Found by the test framework through the argument type; it prints the row's name when a case
// fails.
void PrintTo(const CancelCase& row, std::ostream* os) {
    *os << row.name;
}

class CancelledTouch : public TouchScreenFixture, public testing::WithParamInterface<CancelCase> {};

// On mobile a cancel arrives on the touched stream with the phase Canceled and the ended stream
// stays silent, so code that waits only for the end of a touch would miss it. The desktop adapter
// reports a normal end. Three frames are run to show that nothing follows either outcome.
TEST_P(CancelledTouch, EmitsWhatTheAdapterMakesOfIt) {
    Start(GetParam().device);
    Finger(Engine::TouchFingerEvent::Type::Down, 7, 0.5f, 0.5f);
    Frames(1);
    touch.Cancel();
    Frames(3);
    EXPECT_EQ(PhaseList(seen), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CancelledTouch,
    testing::Values(CancelCase{"TouchedAndNeverEnded", InputService::Device::Mobile,
                               "started:Began touched:Canceled "},
                    // A mouse has no cancelled phase: the press is over.
                    CancelCase{"MouseEndsThePress", InputService::Device::Desktop,
                               "started:Began ended:Ended "}),
    [](const testing::TestParamInfo<CancelCase>& param) { return param.param.name; });

TEST_F(InputServiceFixture, BuildDecidesTheAdapterDesktopBuildsFollowTheRequest) {
    for (InputService::Device device :
         {InputService::Device::Mobile, InputService::Device::Desktop}) {
        InputService chosen(*input, events, device);
        chosen.Initialize();
        // A device build takes the mobile adapter whatever was asked for; elsewhere the request
        // decides.
        const bool mobile = InputService::IsDeviceBuild() || device == InputService::Device::Mobile;
        EXPECT_EQ(dynamic_cast<const DEZ::MobileInput*>(chosen.DeviceInput()) != nullptr, mobile);
        EXPECT_EQ(dynamic_cast<const DEZ::DescktopInput*>(chosen.DeviceInput()) != nullptr,
                  !mobile);
        chosen.Dispose();
    }
}

TEST(TouchPhase, KeepsItsNumbersAndHasNoPhaseForAFrameWithoutPointer) {
    // The numeric values are pinned because code that stores or compares them as integers would
    // break if the phases were reordered.
    EXPECT_EQ(static_cast<int>(TouchPhase::Began), 0);
    EXPECT_EQ(static_cast<int>(TouchPhase::Canceled), 4);
    EXPECT_EQ(DEZ::ToTouchPhase(Engine::PointerPhase::Stationary), TouchPhase::Stationary);
    // A frame without a pointer has no counterpart among the phases, so the conversion throws
    // instead of picking one.
    EXPECT_THROW(DEZ::ToTouchPhase(Engine::PointerPhase::None), std::invalid_argument);
}

}  // namespace
