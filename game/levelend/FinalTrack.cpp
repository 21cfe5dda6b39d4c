/*
 * Builds one final track the first time it is activated and pours coins on it during the level
 * end. Awake leads to Build, which lays the row, labels the planes and makes the boss once; the
 * lists filled there are what the level-end run reads later. Construct should come before
 * activation, because the container it stores decides how the row's objects are made and whether a
 * boss can be looked up at all. Coin pours outlive the call that starts them: a repeating tick
 * bound to the track's object carries them on.
 */
#include "game/levelend/FinalTrack.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Quaternion.h"
#include "engine/rx/AddTo.h"
#include "engine/rx/Observable.h"
#include "game/heads/Head.h"
#include "game/heads/HeadTemplate.h"
#include "game/level/LevelEndPlane.h"
#include "game/meta/HeadGroupsRepository.h"
#include "game/track/Chest.h"
#include "game/track/Coin.h"
#include "game/track/CoinsCollectorService.h"
#include "game/track/Obstacle.h"

namespace Zorbit {

namespace {

constexpr float kFinalCoinsInterval = 0.1f;
constexpr float kFinalCoinsBeforeBoss = 6.0f;
constexpr float kFinalCoinsHeight = 5.0f;
constexpr float kFinalCoinsAsideMin = 1.0f;
constexpr float kFinalCoinsAsideMax = 4.0f;

}  // namespace

void FinalTrack::Construct(Engine::DiContainer& container) {
    _container = &container;
    // TryResolve lets the collector be absent; the pointer then stays null and the pour checks for
    // it before each handover.
    _coinsCollectorService = container.TryResolve<CoinsCollectorService>();
}

Engine::Transform* FinalTrack::BossHead() const {
    return _bossHead ? &_bossHead->GetTransform() : _bossHeadPlace;
}

void FinalTrack::Awake() {
    Build();
}

void FinalTrack::Build() {
    // The row code appends to its lists, so a second build would double the obstacles and chests.
    if (_built) return;
    _built = true;
    BuildRow();
    LabelPlanes();
    MakeBoss();
}

Engine::GameObject& FinalTrack::Make(const Engine::Template& source, const glm::vec3& position,
                                     Engine::Transform& parent) {
    const glm::vec3 back = -parent.Forward();
    const glm::quat facing = Engine::Quaternion::LookRotation(back, parent.Up());
    if (_container) return _container->Instantiate(source, position, facing, &parent);
    return GetGameObject().GetScene().Instantiate(source, position, facing, &parent);
}

void FinalTrack::BuildRow() {
    // Without a parent there is no direction to lay the row along, so both lists stay empty.
    if (!_obstaclesParentTransform) return;
    Engine::Transform& parent = *_obstaclesParentTransform;
    const glm::vec3 forward = parent.Forward();
    glm::vec3 position = parent.Position() + forward * _startOffsetZ;
    int chestNumber = 0;
    // The bound is inclusive: 30 gives 31 positions, 0 to 30, and -1 gives none.
    for (int i = 0; i <= _spawnObstacleNumber; ++i) {
        // Index 0 is excluded because 0 % n is 0 and would put a chest at the very start. The
        // interval is tested before the modulo, so 0 or less means no chests instead of a division
        // by zero. With an interval of 8 and 30 positions, chests stand at 8, 16 and 24.
        const bool chest = i != 0 && _chestSpawnInterval > 0 && i % _chestSpawnInterval == 0;
        if (!chest && _obstacleTemplate) {
            Engine::GameObject& made = Make(*_obstacleTemplate, position, parent);
            if (Obstacle* obstacle = made.GetComponent<Obstacle>()) {
                // With an _intervalScale of 0.05, the obstacle at index 10 gets 0.05 * 10 + 1 =
                // 1.5.
                obstacle->SetStartScale(glm::vec3(1.0f) *
                                        (_intervalScale * static_cast<float>(i) + 1.0f));
                _obstacles.push_back(obstacle);
            }
        } else if (chest && _chestTemplate) {
            Engine::GameObject& made = Make(*_chestTemplate, position, parent);
            if (Chest* box = made.GetComponent<Chest>()) {
                if (!_container) box->Setup(_coinsCollectorService);
                box->InitChest(chestNumber++);
                _chests.push_back(box);
            }
        }
        // Advances even when a template is missing, so the remaining objects keep their places.
        position += forward * _intervalOfffsetZ;
    }
}

void FinalTrack::LabelPlanes() {
    _levelEndPlanes = GetGameObject().GetComponentsInChildren<LevelEndPlane>(true);
    const std::size_t half = _levelEndPlanes.size() / 2;
    for (std::size_t i = 0; i < _levelEndPlanes.size(); ++i) {
        // With 10 planes half is 5, so planes 1 and 6 both get step 1 and read 1.1 at the default
        // values. A single plane makes half 0, and the test avoids a modulo by zero.
        const std::size_t step = half > 0 ? i % half : i;
        _levelEndPlanes[i]->SetMultiplierText(_startMultiplierValue +
                                              _intervalMultiplierValue * static_cast<float>(step));
    }
}

void FinalTrack::MakeBoss() {
    // A boss set by the template wins, and id 0 means none is wanted; both leave without a
    // warning.
    if (_bossHead || !_bossHeadPlace || _bossHeadId == 0) return;
    const HeadTemplate* made = nullptr;
    if (_container) {
        if (auto* repository = _container->TryResolve<HeadGroupsRepository>()) {
            made = repository->GetHeadByID(_bossHeadId).HeadTemplate;
        }
    }
    // Without a container the lookup is skipped and this branch ends the method, so the code below
    // can use _container unchecked.
    if (!made) {
        Engine::Log::Warning("final track '" + GetName() + "': no head " +
                             std::to_string(_bossHeadId) + " for its boss; it has none");
        return;
    }
    Engine::Transform& place = *_bossHeadPlace;
    Engine::GameObject& boss =
        _container->Instantiate(made->Object, place.Position(), place.Rotation(), &place);
    boss.GetTransform().SetLocalScale(glm::vec3(_bossHeadScale));
    // The boss's forward runs along the track, away from the crowd; its face looks back at it.
    if (Engine::Transform* look = boss.GetTransform().Find("View")) {
        // Multiplying from the left turns the view about its parent's axes and keeps whatever
        // local rotation it already had.
        look->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f) *
                               look->LocalRotation());
    }
    _bossHead = boss.GetComponent<Head>();
    if (_bossHead) _bossHead->SetBossHead(true);
}

void FinalTrack::SpawnFinalCoins() {
    Engine::Transform* boss = BossHead();
    if (!boss) return;
    const float aside =
        Engine::Random::Default().NextRange(kFinalCoinsAsideMin, kFinalCoinsAsideMax);
    // The sideways shift is along world x, not the track's own side, and is drawn once, so the
    // whole pour shares one point. A boss at (0, 0, 60) facing +z with a shift of 2 gives (2, 5,
    // 54).
    const glm::vec3 at = boss->Position() - boss->Forward() * kFinalCoinsBeforeBoss +
                         glm::vec3(aside, kFinalCoinsHeight, 0.0f);
    SpawnCoinsSet(_finalCoinsNumber, kFinalCoinsInterval, at);
}

void FinalTrack::SpawnCoinsSet(int coinNumber, float intervalTime, const glm::vec3& spawnPosition) {
    // The first coin is made before any count is tested, so a count of 0 has to be stopped here.
    if (coinNumber <= 0 || !_coinTemplate) return;
    // The coin made last waits one interval before it goes to the collector; the next coin
    // appears at that same moment.
    struct Pour {
        int left = 0;
        Coin* waiting = nullptr;
        Engine::AliveToken waitingAlive;
        std::weak_ptr<Engine::IDisposable> ticks;  // weak: the ticks own the pour
    };
    auto pour = std::make_shared<Pour>();
    pour->left = coinNumber;
    const Engine::Template* coinTemplate = _coinTemplate;
    Engine::Transform* parent = &GetTransform();
    CoinsCollectorService* collector = _coinsCollectorService;
    auto next = [pour, coinTemplate, parent, spawnPosition] {
        --pour->left;
        Engine::GameObject& made = parent->GetGameObject().GetScene().Instantiate(
            *coinTemplate, spawnPosition, Engine::Quaternion::Identity, parent);
        pour->waiting = made.GetComponent<Coin>();
        // The coin may be destroyed while it waits; the token lets the tick notice that before it
        // touches the pointer.
        pour->waitingAlive = pour->waiting ? pour->waiting->GetAliveToken() : Engine::AliveToken{};
    };
    // The first coin appears at once. For 3 coins at 0.1 s, coins appear at 0, 0.1 and 0.2 s, and
    // the third tick hands over the last one and ends the pour.
    next();
    Engine::Disposable ticks =
        Engine::Observable<>::Interval(intervalTime).Subscribe([pour, collector, next] {
            if (pour->waiting && pour->waitingAlive && collector) {
                collector->CoinHandler(*pour->waiting);
            }
            pour->waiting = nullptr;
            if (pour->left > 0) {
                next();
            } else if (Engine::Disposable self = pour->ticks.lock()) {
                self->Dispose();
            }
        });
    pour->ticks = ticks;
    Engine::AddTo(ticks, GetGameObject());
}

}  // namespace Zorbit
