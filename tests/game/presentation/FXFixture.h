#pragma once
// The game's effects service on the heads' test rig: real audio channels on a silent mixer, the
// reward praise on a bare canvas, the lose service, and haptics into a device that records its
// pulses. Sounds are observed through the channels, never listened to.

#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "game/character/CharacterImmortalityService.h"
#include "game/character/CharacterLoseService.h"
#include "game/core/MainCanvas.h"
#include "game/presentation/AudioService.h"
#include "game/presentation/FXService.h"
#include "game/presentation/HapticService.h"
#include "game/presentation/ShootFXServiceConfig.h"
#include "game/ui/RewardPraiseConfig.h"
#include "game/ui/RewardPraiseService.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/IHapticDevice.h"
#include "tests/game/heads/HeadFixture.h"

namespace FXTest {

struct RecordingDevice : Platform::IHapticDevice {
    explicit RecordingDevice(std::vector<Platform::HapticPulse>& played) : _played(played) {}
    bool Play(const Platform::HapticPulse& pulse) override {
        _played.push_back(pulse);
        return true;
    }
    std::vector<Platform::HapticPulse>& _played;
};

class FXFixture : public HeadTest::HeadFixture {
protected:
    // Builds and initialises the services, after HeadFixture::SetUp; set fxConfig before.
    void StartFX() {
        audio = &Zorbit::BuildAudioService(*scene, mixer);
        container->InjectGameObject(audio->GetGameObject());
        canvas = &scene->CreateGameObject("Canvas").AddComponent<Zorbit::MainCanvas>();
        praise = std::make_unique<Zorbit::RewardPraiseService>(praiseConfig, *canvas);
        lose = std::make_unique<Zorbit::CharacterLoseService>(
            *character, Get<Zorbit::CharacterImmortalityService>());
        haptic = std::make_unique<Zorbit::HapticService>(
            *storage,
            std::make_unique<Platform::Haptics>(std::make_unique<RecordingDevice>(pulses)));
        fx = std::make_unique<Zorbit::FXService>(
            *character, *audio, *haptic, Get<Zorbit::FightService>(),
            Get<Zorbit::FinalTrackService>(), fxConfig, *praise, *lose);
        lose->Initialize();
        fx->Initialize();
    }
    // Before HeadFixture::TearDown.
    void StopFX() {
        fx->Dispose();
        lose->Dispose();
        fx.reset();
        lose.reset();
    }

    Engine::AudioSystem mixer{Engine::AudioOutput::Silent};
    Zorbit::AudioService* audio = nullptr;
    Zorbit::MainCanvas* canvas = nullptr;
    Zorbit::RewardPraiseConfig praiseConfig;
    Zorbit::ShootFXServiceConfig fxConfig;
    std::vector<Platform::HapticPulse> pulses;
    std::unique_ptr<Zorbit::RewardPraiseService> praise;
    std::unique_ptr<Zorbit::CharacterLoseService> lose;
    std::unique_ptr<Zorbit::HapticService> haptic;
    std::unique_ptr<Zorbit::FXService> fx;
};

}  // namespace FXTest
