#pragma once
// MainInstaller: the scene installer of the game's one scene. Its fields are the scene's
// long-lived components, set with the scene; InstallBindings registers them in declaration
// order, then sets the target frame rate and registers the game's plain services, each as the
// single eager instance of its type and interfaces, in the order that is also the order of their
// Initialize calls.

#include <utility>

#include "engine/di/DiContainer.h"
#include "framework/installers/BaseServicesInstaller.h"

namespace DEZ {
class InputService;
}

namespace Zorbit {

class AudioService;
class CharcterService;
class Confetti;
class GameStorage;
class LevelService;
class MainCamera;
class MainCanvas;
class ShopRoom;

class MainInstaller final : public DEZ::BaseServicesInstaller {
public:
    static constexpr int kTargetFrameRate = 60;

    GameStorage* _gameStorage = nullptr;
    LevelService* _levelService = nullptr;
    CharcterService* _characterService = nullptr;
    MainCamera* _maincamera = nullptr;
    MainCanvas* _canvas = nullptr;
    AudioService* _audio = nullptr;
    Confetti* _confetti = nullptr;
    ShopRoom* _shopRoom = nullptr;

    // How the input service is made: it reads the host's input system and the screens' event
    // system, which the scene hands over here (set before InstallBindings).
    void SetInputServiceFactory(Engine::DiContainer::Factory<DEZ::InputService> factory) {
        _inputServiceFactory = std::move(factory);
    }

protected:
    void DeclareSceneComponents(DEZ::SceneComponentList& components) override;
    void InstallServices(Engine::DiContainer& container) override;

private:
    Engine::DiContainer::Factory<DEZ::InputService> _inputServiceFactory;
};

}  // namespace Zorbit
