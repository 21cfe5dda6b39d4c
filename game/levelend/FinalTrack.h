#pragma once
// FinalTrack: one final track of a level (a level carries a list; one is used per level end):
// a row of obstacles and chests along the track, pairs of multiplier planes, the boss head at
// the end and the camera poses of the preparation and of the boss.
//
// Contract:
// - Inactive in the level template. It builds itself once, when it is first activated (Awake):
//   positions 0 .. _spawnObstacleNumber every _intervalOfffsetZ from _startOffsetZ along the
//   obstacle parent's forward; a position whose index is a positive multiple of
//   _chestSpawnInterval holds a chest (numbered 0, 1, 2, ... in order), every other an obstacle
//   of start scale 1 + _intervalScale * index. Both face back against that forward.
// - The multiplier planes are the LevelEndPlanes below the track in hierarchy order, in two
//   equal halves: plane i and plane i + n / 2 are a pair and read _startMultiplierValue +
//   _intervalMultiplierValue * (i mod (n / 2)) (an odd plane out pairs with nothing).
// - The boss: _bossHead when the template set one; otherwise, when _bossHeadId names a head
//   of the collection, that head is made at _bossHeadPlace (through the container, so it is
//   injected) and marked as a boss before it starts. A place without a known head stays empty
//   with one warning.
// - SpawnCoinsSet pours coins one by one `intervalTime` apart at a point (under this track, so
//   they end with the level); each coin goes to the coins collector one interval after it
//   appeared. The pour is bound to this track: destroyed, it stops.
// - Without a container (a bare scene) chests and the boss are made by the scene and not
//   injected; without a coins collector the coins stay where they were poured.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"

namespace Engine {
class DiContainer;
class Template;
class Transform;
}  // namespace Engine

namespace Zorbit {

class Chest;
class CoinsCollectorService;
class Head;
class LevelEndPlane;
class Obstacle;

class FinalTrack : public Engine::Component, public Engine::IInjectable {
public:
    // --- editor fields ---
    float _startOffsetZ = 8.0f;
    float _intervalOfffsetZ = 1.5f;
    float _intervalScale = 0.05f;
    int _spawnObstacleNumber = 30;
    int _chestSpawnInterval = 8;
    float _startMultiplierValue = 1.0f;
    float _intervalMultiplierValue = 0.1f;
    int _finalCoinsNumber = 20;
    Engine::Transform* _prepareCameraOverview = nullptr;
    Engine::Transform* _cameraOverview = nullptr;
    Engine::Transform* _obstaclesParentTransform = nullptr;
    const Engine::Template* _obstacleTemplate = nullptr;
    const Engine::Template* _chestTemplate = nullptr;
    const Engine::Template* _coinTemplate = nullptr;
    Head* _bossHead = nullptr;
    // The boss made from the content when _bossHead is not set.
    int _bossHeadId = 0;
    Engine::Transform* _bossHeadPlace = nullptr;
    float _bossHeadScale = 1.0f;

    void Construct(Engine::DiContainer& container) override;

    Engine::Transform* PrepareCameraOverview() const { return _prepareCameraOverview; }
    Engine::Transform* CameraOverview() const { return _cameraOverview; }
    // Where the boss stands: the boss head's transform once it exists, its place before.
    Engine::Transform* BossHead() const;
    // The boss head; null until the track is built, or when it has none.
    Head* Boss() const { return _bossHead; }

    const std::vector<Obstacle*>& GetListObstacles() const { return _obstacles; }
    const std::vector<Chest*>& GetListChests() const { return _chests; }
    const std::vector<LevelEndPlane*>& GetLevelEndPlanes() const { return _levelEndPlanes; }
    float GetIntervalMultiplierValue() const { return _intervalMultiplierValue; }

    // _finalCoinsNumber coins 0.1 s apart, 6 units before the boss, 5 up, 1 to 4 aside.
    void SpawnFinalCoins();
    void SpawnCoinsSet(int coinNumber, float intervalTime, const glm::vec3& spawnPosition);

protected:
    void Awake() override;

private:
    void Build();
    void BuildRow();
    void LabelPlanes();
    void MakeBoss();
    Engine::GameObject& Make(const Engine::Template& source, const glm::vec3& position,
                             Engine::Transform& parent);

    Engine::DiContainer* _container = nullptr;
    CoinsCollectorService* _coinsCollectorService = nullptr;
    std::vector<Obstacle*> _obstacles;
    std::vector<Chest*> _chests;
    std::vector<LevelEndPlane*> _levelEndPlanes;
    bool _built = false;
};

}  // namespace Zorbit
