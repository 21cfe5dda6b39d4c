/*
 * Opens SDL audio with the dummy driver and with one that does not exist, checking the driver
 * choice, the queue limit and the fallback to silence. Each test puts its driver into the
 * environment first, since the setting has to be there when the backend opens, and captures the
 * log to prove that a fallback warns once and a working device says nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestClips.h"

using namespace Engine;

namespace {

// Sets SDL_AUDIODRIVER for one test and restores it. CTest already sets "dummy" (a real
// SDL device without hardware); the guard keeps the suite right when run by hand too.
class AudioDriverGuard {
public:
    explicit AudioDriverGuard(const char* driver) {
        const char* previous = std::getenv("SDL_AUDIODRIVER");
        _had = previous != nullptr;
        // Copied, since a later setenv may invalidate the pointer getenv returned. The flag tells
        // unset from set but empty, so the destructor can restore either.
        if (_had) _saved = previous;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverGuard() {
        if (_had)
            setenv("SDL_AUDIODRIVER", _saved.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    bool _had = false;
    std::string _saved;
};

TEST(SdlAudioBackend, OpensTheDummyDriverAndKeepsTheQueueBounded) {
    AudioDriverGuard driver("dummy");
    LogCapture log;
    std::string error;
    auto backend = SdlAudioBackend::Open(error);
    ASSERT_NE(backend, nullptr) << error;
    EXPECT_EQ(backend->DriverName(), "dummy");
    SdlAudioBackend& device = *backend;
    AudioSystem audio(std::move(backend));
    AudioSource& source = audio.CreateSource();
    source.SetClip(AudioTest::LoopingSine(4800, 10));
    source.SetLoop(true);
    source.Play();

    audio.Update(1.0 / 60.0);
    EXPECT_GE(device.QueuedFrames(), SdlAudioBackend::LeadFrames * 3 / 4)
        << "the first update fills the lead";
    // Highest level seen over 2000 updates, 20 of them stalls.
    int most = 0;
    for (int f = 0; f < 2000; ++f) {
        // Stalls of a third of a second now and then must not make the queue grow.
        audio.Update(f % 100 == 99 ? 1.0 / 3.0 : 1.0 / 60.0);
        most = std::max(most, device.QueuedFrames());
    }
    EXPECT_LE(most, SdlAudioBackend::LeadFrames);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SdlAudioBackend, NoDeviceFallsBackToSilentWithOneLine) {
    AudioDriverGuard driver("no-such-driver");
    {
        LogCapture log;
        AudioSystem audio(AudioOutput::Device);
        EXPECT_STREQ(audio.Backend().Name(), "silent");
        // The total must be one line, so nothing else may be logged beside the warning.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Count(LogLevel::Warning, "audio"), 1);
        AudioSource& source = audio.CreateSource();
        // 800 frames last exactly 1/60 s at 48000 a second, so a single update plays the sound
        // out.
        source.PlayOneShot(AudioTest::Constant(800, 0.5f));
        audio.Update(1.0 / 60.0);
        EXPECT_FALSE(source.IsPlaying()) << "the silent fallback keeps time";
    }
}

TEST(SdlAudioBackend, DeviceOutputUsesSdlWhenADriverIsThere) {
    AudioDriverGuard driver("dummy");
    LogCapture log;
    AudioSystem audio(AudioOutput::Device);
    EXPECT_STREQ(audio.Backend().Name(), "sdl");
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
