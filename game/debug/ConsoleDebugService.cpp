/*
 * Offers testers one list of tunable values and actions, most of which belong to other services.
 * Entries builds the list from closures over this object, and whoever draws it reads and writes
 * through them, so a change reaches its owner at once. A few switches are kept here and exposed by
 * address instead. Construct has to run before any entry is used, because the accessors
 * dereference the collaborators it stores.
 */
#include "game/debug/ConsoleDebugService.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/storage/IKeyValueStore.h"
#include "framework/camera/CameraService.h"
#include "game/character/CharcterService.h"
#include "game/core/MainCanvas.h"
#include "game/core/MainStateMachine.h"
#include "game/presentation/MainCamera.h"
#include "game/services/AdService.h"
#include "game/shooting/ShootLine.h"
#include "game/storage/GameStorage.h"

namespace Zorbit {

namespace {

constexpr const char* kEnvironmentObject = "Environment";

// Slider ranges of the console; the values themselves are not limited by them beyond what
// their owners clamp.
constexpr float kMaxPlayerSpeed = 30.0f;
constexpr float kMinFieldOfView = 10.0f;
constexpr float kMaxFieldOfView = 120.0f;

// Returns a reference, so the background and field of view setters change the live camera and not
// a copy.
Engine::Camera& GameCamera(MainCamera& camera) {
    return camera.CameraService().Camera();
}

}  // namespace

// Resets just the values kept by the console itself. What the tester changed in other services,
// such as fire factors, camera offsets, coins or level, stays as it is.
void ConsoleDebugService::ResetSwitches() {
    IsAdEnable = true;
    TrackOverview = false;
    LevelendOverview = false;
    OverrideControlParameters = false;
    PlayerSpeed = 0.0f;
    ScreenSensitivity = 0.0f;
}

// Keeps plain pointers to the resolved objects and owns none of them, so they must outlive this
// service.
void ConsoleDebugService::Construct(Engine::DiContainer& container) {
    _canvas = &container.Resolve<MainCanvas>();
    _camera = &container.Resolve<MainCamera>();
    _gameStorage = &container.Resolve<GameStorage>();
    _adService = &container.Resolve<AdService>();
    _characterService = &container.Resolve<CharcterService>();
    _mainStateMachine = &container.Resolve<MainStateMachine>();
    _store = &container.Resolve<Engine::IKeyValueStore>();
}

bool ConsoleDebugService::EnableAd() const {
    return IsAdEnable;
}

// The flag alone would not remove a banner already on screen, so switching off hides it as well.
// Switching on only sets the flag and shows nothing by itself.
void ConsoleDebugService::SetEnableAd(bool value) {
    IsAdEnable = value;
    if (!value) _adService->HideBanner();
}

bool ConsoleDebugService::EnableUI() const {
    return _canvas->GetGameObject().ActiveSelf();
}

// Switches the canvas's whole game object, and EnableUI reads the same object's own active flag,
// so no separate state can drift from it.
void ConsoleDebugService::SetEnableUI(bool value) {
    _canvas->GetGameObject().SetActive(value);
}

glm::vec4 ConsoleDebugService::BackgroundColor() const {
    return GameCamera(*_camera).backgroundColor;
}

void ConsoleDebugService::SetBackgroundColor(const glm::vec4& color) {
    GameCamera(*_camera).backgroundColor = color;
}

// Deactivates the object and does not destroy it. A scene without an object of that name is left
// unchanged.
void ConsoleDebugService::RemoveBackgroundDecorations() {
    if (Engine::GameObject* environment = GetGameObject().GetScene().Find(kEnvironmentObject)) {
        environment->SetActive(false);
    }
}

// The four fire properties ask the character service for its shoot line on every call and keep no
// pointer to it, so they act on whichever line the service returns at that moment.
float ConsoleDebugService::FireDistance() const {
    return _characterService->ShootLine()->__DebugDistanceFactor().Value();
}
void ConsoleDebugService::SetFireDistance(float value) {
    _characterService->ShootLine()->SetDistance(value);
}
float ConsoleDebugService::FireRate() const {
    return _characterService->ShootLine()->__DebugRateFactor().Value();
}
void ConsoleDebugService::SetFireRate(float value) {
    _characterService->ShootLine()->SetRate(value);
}
float ConsoleDebugService::FireAngle() const {
    return _characterService->ShootLine()->AngleFactor().Value();
}
void ConsoleDebugService::SetFireAngle(float value) {
    _characterService->ShootLine()->SetAngle(value);
}
float ConsoleDebugService::FireDensity() const {
    return _characterService->ShootLine()->DensityFactor().Value();
}
void ConsoleDebugService::SetFireDensity(float value) {
    _characterService->ShootLine()->SetDensity(value);
}

// The stored index counts from 0 and the console from 1, so a stored 4 is shown as 5.
int ConsoleDebugService::Level() const {
    return _gameStorage->CurrentLevel.Value() + 1;
}

// Writes the stored index and does not ask for a rebuild; ChangeLevel does that. Typing 5 stores
// 4, and typing 0 or -3 stores 0. Clamping before the subtraction also keeps the smallest int from
// overflowing.
void ConsoleDebugService::SetLevel(int value) {
    // Level indexes only grow from 0; a tester typing 0 or less means the first level.
    _gameStorage->CurrentLevel.SetValue(std::max(value, 1) - 1);
}

// Restarts through the state machine, so the flow leaves its current state properly and that
// state's subscriptions end. To jump to another level, set Level first and then press this.
void ConsoleDebugService::ChangeLevel() {
    _mainStateMachine->__DebugRestartLevel();
}

// The camera offsets and rotations pass straight through to MainCamera; no copy is kept here, so
// the console shows the camera's current values.
glm::vec3 ConsoleDebugService::GameOffset() const {
    return _camera->__GameOffset();
}
void ConsoleDebugService::SetGameOffset(const glm::vec3& value) {
    _camera->__SetGameOffset(value);
}
glm::vec3 ConsoleDebugService::GameRotation() const {
    return _camera->__GameRotation();
}
void ConsoleDebugService::SetGameRotation(const glm::vec3& value) {
    _camera->__SetGameRotation(value);
}
glm::vec3 ConsoleDebugService::OverviewOffset() const {
    return _camera->__OverviewOffset();
}
void ConsoleDebugService::SetOverviewOffset(const glm::vec3& value) {
    _camera->__SetOverviewOffset(value);
}
glm::vec3 ConsoleDebugService::OverviewRotation() const {
    return _camera->__OverviewRotation();
}
void ConsoleDebugService::SetOverviewRotation(const glm::vec3& value) {
    _camera->__SetOverviewRotation(value);
}

float ConsoleDebugService::FieldOfView() const {
    return GameCamera(*_camera).fieldOfView;
}
// Assigns the value as given; the limits of 10 and 120 belong to the console slider and do not
// bind other callers.
void ConsoleDebugService::SetFieldOfView(float value) {
    GameCamera(*_camera).fieldOfView = value;
}

int ConsoleDebugService::Coins() const {
    return _gameStorage->Money.Value();
}
// Stores the number as typed; unlike SetLevel, no lower bound is applied here.
void ConsoleDebugService::SetCoins(int value) {
    _gameStorage->Money.SetValue(value);
}

// Acts on the key-value store directly and does not go through GameStorage, so everything in that
// store goes, whichever service wrote it.
void ConsoleDebugService::ClearAllSaves() {
    _store->DeleteAll();
}

// Builds a new list on each call. Its closures hold this object's address and its switches point
// at the flags themselves, so the list must not be used after the service is gone.
std::vector<ConsoleEntry> ConsoleDebugService::Entries() {
    // Members bound to this console; the statics bound to their switches.
    auto boolean = [this](const char* name, bool (ConsoleDebugService::*get)() const,
                          void (ConsoleDebugService::*set)(bool)) {
        // The member pointers are captured by value because the closures are called long after
        // this helper's parameters have gone; captured by reference, they would dangle.
        return ConsoleProperty<bool>{name, [this, get] { return (this->*get)(); },
                                     [this, set](bool v) { (this->*set)(v); }};
    };
    auto integer = [this](const char* name, int (ConsoleDebugService::*get)() const,
                          void (ConsoleDebugService::*set)(int)) {
        return ConsoleProperty<int>{name, [this, get] { return (this->*get)(); },
                                    [this, set](int v) { (this->*set)(v); }};
    };
    auto number = [this](const char* name, float (ConsoleDebugService::*get)() const,
                         void (ConsoleDebugService::*set)(float), float min, float max) {
        // The range travels with the entry for the widget to use; the setter receives the number
        // without a check against it.
        return ConsoleProperty<float>{name, [this, get] { return (this->*get)(); },
                                      [this, set](float v) { (this->*set)(v); }, min, max};
    };
    auto vector = [this](const char* name, glm::vec3 (ConsoleDebugService::*get)() const,
                         void (ConsoleDebugService::*set)(const glm::vec3&)) {
        return ConsoleProperty<glm::vec3>{name, [this, get] { return (this->*get)(); },
                                          [this, set](glm::vec3 v) { (this->*set)(v); }};
    };
    auto button = [this](const char* name, void (ConsoleDebugService::*press)()) {
        return ConsoleButton{name, [this, press] { (this->*press)(); }};
    };
    using C = ConsoleDebugService;
    // The order matters: an entry belongs to the nearest heading above it and is hidden when that
    // section is closed, so a new entry goes below its heading. Both a getter and a setter are
    // needed for a property, while a switch needs only its flag's address.
    return {
        ConsoleHeading{"Level"},
        integer("Level", &C::Level, &C::SetLevel),
        button("ChangeLevel", &C::ChangeLevel),
        integer("Coins", &C::Coins, &C::SetCoins),
        button("ClearAllSaves", &C::ClearAllSaves),

        ConsoleHeading{"Runner"},
        ConsoleSwitch{"OverrideControlParameters", &OverrideControlParameters},
        number("PlayerForwardSpeed", &C::PlayerForwardSpeed, &C::SetPlayerForwardSpeed, 0.0f,
               kMaxPlayerSpeed),
        number("Sensitivity", &C::Sensitivity, &C::SetSensitivity, 0.0f, 1.0f),

        ConsoleHeading{"Water jet"},
        number("FireDistance", &C::FireDistance, &C::SetFireDistance, 0.0f, 1.0f),
        number("FireRate", &C::FireRate, &C::SetFireRate, 0.0f, 1.0f),
        number("FireAngle", &C::FireAngle, &C::SetFireAngle, 0.0f, 1.0f),
        number("FireDensity", &C::FireDensity, &C::SetFireDensity, 0.0f, 1.0f),

        ConsoleHeading{"Camera"},
        ConsoleSwitch{"TrackOverview", &TrackOverview},
        ConsoleSwitch{"LevelendOverview", &LevelendOverview},
        vector("GameOffset", &C::GameOffset, &C::SetGameOffset),
        vector("GameRotation", &C::GameRotation, &C::SetGameRotation),
        vector("OverviewOffset", &C::OverviewOffset, &C::SetOverviewOffset),
        vector("OverviewRotation", &C::OverviewRotation, &C::SetOverviewRotation),
        number("FieldOfView", &C::FieldOfView, &C::SetFieldOfView, kMinFieldOfView,
               kMaxFieldOfView),
        ConsoleColor{"BackgroundColor", [this] { return BackgroundColor(); },
                     [this](glm::vec4 c) { SetBackgroundColor(c); }},
        button("RemoveBackgroundDecorations", &C::RemoveBackgroundDecorations),

        ConsoleHeading{"Adverts and screens"},
        boolean("EnableAd", &C::EnableAd, &C::SetEnableAd),
        boolean("EnableUI", &C::EnableUI, &C::SetEnableUI),
    };
}

}  // namespace Zorbit
