#pragma once
// ConsoleDebugService: the game's entries in the debug console. Testers tune and inspect the
// running game through its properties (editable values), its static switches (toggles) and its
// operations (buttons); Entries() lists them all for the console window.
//
// Contract:
// - The six static switches are one set for the whole game, start at their initial values with
//   every process and are never stored. Their readers: the advert service (IsAdEnable), the
//   camera's track and arena overviews (TrackOverview, LevelendOverview), and the runner's
//   controller (OverrideControlParameters, with PlayerSpeed in world units per second and
//   ScreenSensitivity in 0..1). ResetSwitches puts all six back to their initial values.
// - EnableAd reads IsAdEnable; writing false also hides the banner at once. Writing true shows
//   nothing by itself: the banner comes back with the flow's next request.
// - Level counts from 1 for testers: it reads the stored CurrentLevel + 1 and stores the value
//   - 1; the new index is built by ChangeLevel (the flow's debug restart) or the next build.
//   Values below 1 store index 0: a stored index is never negative.
// - Coins reads and stores Money directly, without the wallet's rules.
// - FireDistance / FireRate / FireAngle / FireDensity read the shoot line's base factors and set
//   them through the line (clamped to 0..1 there).
// - GameOffset, GameRotation, OverviewOffset, OverviewRotation are the camera's run and overview
//   framings; FieldOfView and BackgroundColor belong to the game camera itself. These, the shoot
//   line and the canvas keep the console's values until the game sets them again (a level
//   build sets the background colour and the guns).
// - EnableUI is whether the main canvas object is active; writing it (de)activates all widgets.
// - RemoveBackgroundDecorations deactivates the scene object named "Environment" (nothing when
//   the scene has none).
// - ClearAllSaves deletes every entry of the key-value store; the running game keeps its
//   in-memory values until it is restarted.
// - Construct receives the collaborators into fields: the canvas, camera, storage, advert
//   service, runner and game flow, and the key-value store. Every entry needs them.

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "game/debug/ConsoleEntry.h"

namespace Engine {
class IKeyValueStore;
}

namespace Zorbit {

class AdService;
class CharcterService;
class GameStorage;
class MainCamera;
class MainCanvas;
class MainStateMachine;

class ConsoleDebugService : public Engine::Component, public Engine::IInjectable {
public:
    static inline bool IsAdEnable = true;
    static inline bool TrackOverview = false;
    static inline bool LevelendOverview = false;
    static inline bool OverrideControlParameters = false;
    static inline float PlayerSpeed = 0.0f;
    static inline float ScreenSensitivity = 0.0f;
    static void ResetSwitches();

    void Construct(Engine::DiContainer& container) override;

    bool EnableAd() const;
    void SetEnableAd(bool value);
    bool EnableUI() const;
    void SetEnableUI(bool value);
    glm::vec4 BackgroundColor() const;
    void SetBackgroundColor(const glm::vec4& color);
    void RemoveBackgroundDecorations();

    float FireDistance() const;
    void SetFireDistance(float value);
    float FireRate() const;
    void SetFireRate(float value);
    float FireAngle() const;
    void SetFireAngle(float value);
    float FireDensity() const;
    void SetFireDensity(float value);

    int Level() const;
    void SetLevel(int value);
    void ChangeLevel();

    glm::vec3 GameOffset() const;
    void SetGameOffset(const glm::vec3& value);
    glm::vec3 GameRotation() const;
    void SetGameRotation(const glm::vec3& value);
    glm::vec3 OverviewOffset() const;
    void SetOverviewOffset(const glm::vec3& value);
    glm::vec3 OverviewRotation() const;
    void SetOverviewRotation(const glm::vec3& value);
    float FieldOfView() const;
    void SetFieldOfView(float value);

    int Coins() const;
    void SetCoins(int value);
    float PlayerForwardSpeed() const { return PlayerSpeed; }
    void SetPlayerForwardSpeed(float value) { PlayerSpeed = value; }
    float Sensitivity() const { return ScreenSensitivity; }
    void SetSensitivity(float value) { ScreenSensitivity = value; }

    void ClearAllSaves();

    // Every switch, property and operation above, grouped under headings, in console order.
    std::vector<ConsoleEntry> Entries();

private:
    MainCanvas* _canvas = nullptr;
    MainCamera* _camera = nullptr;
    GameStorage* _gameStorage = nullptr;
    AdService* _adService = nullptr;
    CharcterService* _characterService = nullptr;
    MainStateMachine* _mainStateMachine = nullptr;
    Engine::IKeyValueStore* _store = nullptr;
};

}  // namespace Zorbit
