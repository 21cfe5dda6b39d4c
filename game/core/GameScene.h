#pragma once
// GameScene: the game's one scene, built in code in the role of a scene file. It creates the
// scene's long-lived objects (storage, levels, runner, camera, screens, audio, confetti, shop
// room, the installer), fills the two installers, and starts the composition root:
//   register (configuration, then scene installer) -> inject the scene components ->
//   create the eager services -> Initialize them,
// The constructor registers and injects; Start creates and initialises the services, which starts
// the main flow: when Start returns the flow waits in the main menu.
// The scene's objects are built before injection; none of them needs a collaborator before its
// Construct (they take their subscriptions there, not when they wake).
//
// Contract:
// - `scene` must be empty; it, `store`, `input` and `audio` must outlive this object, and
//   `audio` must outlive the scene too (the sound channels give their sources back to it when
//   they are destroyed). The input system is what the touch streams and the screens read; the
//   host feeds it (a window's mouse or touch screen, or a scripted pointer in tests and
//   autoplay). The audio system is the mixer the sounds play on (silent headless).
// - Destroying this object disposes the services (the flow's current state included) while
//   every scene object is still alive; the objects themselves go with the scene.
// - A missing configuration asset or scene field is a set-up error that throws from the
//   constructor (the container's message names the type).

#include <memory>

#include "engine/di/DiContainer.h"
#include "game/content/GameContent.h"

namespace Engine {
class AudioSystem;
class IKeyValueStore;
class InputSystem;
class Scene;
}  // namespace Engine

namespace Platform {
class PublisherKit;
}

namespace DEZ {
class FPSDisplay;
}

namespace Zorbit {

class ConsoleDebugService;
class GameStorage;
class LevelsStoragesStorage;
class MainCanvas;
class MainInstaller;
class MainStateMachine;

class GameScene {
public:
    // `kit`, when given, is the publisher kit whose adverts the player sees (the advert overlay
    // over the screens); it must outlive this object. The services reach the kit's remote
    // values and adverts through DVR::Kit(), which the host sets before building the scene.
    // `content` is the designers' data (LoadGameContent); content with problems is refused
    // (std::invalid_argument with the summary and one line per problem): it must not be played.
    GameScene(Engine::Scene& scene, Engine::IKeyValueStore& store, Engine::InputSystem& input,
              Engine::AudioSystem& audio, GameContent content,
              Platform::PublisherKit* kit = nullptr);
    ~GameScene();
    void Start();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    Engine::DiContainer& Container() { return _container; }
    MainStateMachine& Flow();
    GameStorage& Storage();
    MainCanvas& Canvas();
    // The debug console's entries and the frame-time label (its object inactive at start).
    ConsoleDebugService& Console() { return *_console; }
    DEZ::FPSDisplay& FrameTimeDisplay() { return *_fpsDisplay; }

private:
    void Build(Engine::Scene& scene, Engine::AudioSystem& audio);
    static GameContent Checked(GameContent content);
    void InstallConfiguration();
    void BindInput(Engine::InputSystem& input);

    // The level lists stay here (the provider reads them); the rewards and configuration assets
    // go to the container when the configuration installer runs.
    GameContent _content;
    Engine::DiContainer _container;
    MainInstaller* _installer = nullptr;
    ConsoleDebugService* _console = nullptr;
    DEZ::FPSDisplay* _fpsDisplay = nullptr;
};

}  // namespace Zorbit
