/*
 * Runs a fight from the landing jumps to the result. PrepareFight stores the border and the first
 * DesiredPoint, StartFight subscribes the per-frame steering that moves that point, and
 * FinishFight drops the border, the subscription and the fighters. Heads join through
 * RegisterHead, which keeps them in one common list and one list per side; the common list decides
 * the end, the side lists serve the target and avoid searches. Pointers to heads, arena and
 * joystick are not owned, so each is paired with an alive token that is tested before use.
 */
#include "game/levelend/FightService.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/rx/AddTo.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tweens.h"
#include "game/heads/Head.h"
#include "game/heads/PursueService.h"
#include "game/levelend/FightArena.h"
#include "game/levelend/FightArenaPoints.h"
#include "game/levelend/FightServiceConfig.h"
#include "game/levelend/FightVectors.h"
#include "game/levelend/IArenaBorder.h"
#include "game/ui/Joystick.h"

namespace Zorbit {

namespace {

using FightVectors::Level;
using FightVectors::Normalized;

// Well above the rounding of a squared float, so the squared cut never drops an offset whose
// rounded length is within reach.
constexpr float kAvoidCutMargin = 1.001f;

// A head without Health never counts as empty, so it can still be targeted.
bool HealthEmpty(const Head& head) {
    return head.Health && head.Health->IsEmpty().Value();
}

}  // namespace

FightService::FightService(FightServiceConfig& config, PursueService& pursue)
    : _config(config), _pursue(pursue) {}

// The steering subscription captures this, so it must end before the service does.
FightService::~FightService() {
    Dispose();
}

// Runs from StartFight, FinishFight and the destructor; the reset makes a repeated call do
// nothing.
void FightService::Dispose() {
    if (_joystickDisposable) _joystickDisposable->Dispose();
    _joystickDisposable.reset();
}

Engine::SequencePtr FightService::PrepareFight(FightArena& arena) {
    OnFightPrepared.OnNext(Engine::Unit{});
    _arenaBorder = &arena.GetArenaBorder();
    // The border is a raw pointer, so ClampPosition tests this token before following it.
    _arenaAlive = arena.GetAliveToken();

    const std::vector<Head*> heads = _pursue.GetHeads();
    std::vector<glm::vec3> points;
    if (arena.Points()) points = arena.Points()->GetPoints(static_cast<int>(heads.size()));
    Engine::SequencePtr sequence = Engine::Tweens::Sequence();
    // Stops at the shorter list: an arena without a points component gives no points, so no head
    // jumps and DesiredPoint becomes zero.
    for (std::size_t i = 0; i < heads.size() && i < points.size(); ++i) {
        Engine::Transform* transform = &heads[i]->GetTransform();
        // Both closures outlive this call and hold a raw transform, so they carry the token and
        // test it on every use.
        const Engine::AliveToken alive = heads[i]->GetAliveToken();
        sequence->Insert(
            0.0f,
            Engine::Tweens::Jump(
                [transform, alive] { return alive ? transform->Position() : glm::vec3(0.0f); },
                [transform, alive](const glm::vec3& position) {
                    if (alive) transform->SetPosition(position);
                },
                points[i], _config.PrepareFightJumpPower, 1, _config.PrepareFightJumpDuration));
    }
    DesiredPoint = CalcualteCenterOf(points);
    return sequence;
}

void FightService::StartFight(Joystick& joystick) {
    // Fired before the end test below, so heads that register in response are counted; with no
    // fighters at all the test would report a win.
    OnFightStarted.OnNext(Engine::Unit{});
    // Drops the steering of an earlier start, which would otherwise move DesiredPoint twice a
    // frame.
    Dispose();
    const Joystick* stick = &joystick;
    const Engine::AliveToken stickAlive = joystick.GetAliveToken();
    // The token is copied into the closure, so a destroyed joystick stops the steering while the
    // subscription itself remains.
    _joystickDisposable = Engine::Observable<>::EveryUpdate().Subscribe([this, stick, stickAlive] {
        if (stickAlive) Steer(*stick);
    });
    CheckFightIsFinihed();
}

void FightService::FinishFight() {
    _arenaBorder = nullptr;
    _arenaAlive = Engine::AliveToken();
    Dispose();
    _fighters.clear();
    _playerFighters.clear();
    _enemyFighters.clear();
}

void FightService::Steer(const Joystick& joystick) {
    const glm::vec2 velocity = joystick.Velocity().Value();
    const glm::vec3 stick(velocity.x, velocity.y, 0.0f);
    // Without a camera the stick's y becomes world z; with one, the stick lies in the camera's own
    // xy plane.
    glm::vec3 direction(stick.x, 0.0f, stick.y);
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        direction = camera->GetTransform().TransformDirection(stick);
    }
    // Levelled first and normalised after, so a tilted camera does not shorten the step on the
    // ground.
    direction = Normalized(Level(direction));
    // At a speed of 6 and a frame of 0.02 s the point moves 0.12 units.
    DesiredPoint += direction * _config.FightTargetPointMoveSpeed * Engine::Time::DeltaTime();
    DesiredPoint = ClampPosition(DesiredPoint);
}

void FightService::RegisterHead(Head& head) {
    // The side is read once, here: a head stays in the list it was put in until it is removed or
    // the fight is finished.
    _fighters.push_back({&head, head.GetAliveToken()});
    (head.IsPlayerHead() ? _playerFighters : _enemyFighters).push_back(_fighters.back());
    // Without Health nothing can report a death, so such a head stays registered until
    // FinishFight.
    if (!head.Health) return;
    Head* dying = &head;
    Engine::AddTo(
        head.Health->IsEmpty().First([](bool empty) { return empty; }).Subscribe([this, dying] {
            // Removed before the end test, so the dying head no longer counts for its side.
            Remove(*dying);
            CheckFightIsFinihed();
        }),
        head.GetGameObject());
}

// Compares addresses only, so entries whose head is already destroyed are never dereferenced. All
// three lists must change together.
void FightService::Remove(const Head& head) {
    const auto same = [&head](const Fighter& f) { return f.head == &head; };
    std::erase_if(_fighters, same);
    std::erase_if(_playerFighters, same);
    std::erase_if(_enemyFighters, same);
}

// Returns a fresh vector, so a caller may cause fighters to be removed while walking it.
std::vector<Head*> FightService::Fighters() const {
    std::vector<Head*> heads;
    for (const Fighter& fighter : _fighters) {
        if (fighter.alive) heads.push_back(fighter.head);
    }
    return heads;
}

void FightService::CheckFightIsFinihed() {
    // Each flag holds until a fighter of the other side is seen. With no fighters both stay true,
    // and the order of the branches below makes that a win.
    bool allPlayers = true;
    bool allEnemies = true;
    for (const Head* head : Fighters()) {
        if (head->IsPlayerHead()) {
            allEnemies = false;
        } else {
            allPlayers = false;
        }
    }
    // Decided before firing: a subscriber may finish the fight and clear the fighters.
    if (allPlayers) {
        FightFinished.OnNext(true);
    } else if (allEnemies) {
        FightFinished.OnNext(false);
    }
}

glm::vec3 FightService::CalcualteCenterOf(const std::vector<glm::vec3>& points) {
    glm::vec3 sum(0.0f);
    if (points.empty()) return sum;
    for (const glm::vec3& p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

glm::vec3 FightService::ClampPosition(const glm::vec3& pos) const {
    if (!_arenaBorder || !_arenaAlive) return pos;
    return _arenaBorder->ClampPosition(pos);
}

Head* FightService::GetTargetFor(const Head& head) const {
    const glm::vec3 position = head.GetTransform().Position();
    Head* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Fighter& fighter : Side(!head.IsPlayerHead())) {
        Head* other = fighter.head;
        // The health test also passes over a head at zero that is still in the list.
        if (!fighter.alive || other == &head || HealthEmpty(*other)) continue;
        const glm::vec3 offset = other->GetTransform().Position() - position;
        // Squared distance gives the same order as distance without a square root: an offset of
        // (3, 0, 4) compares as 25.
        const float distance = glm::dot(offset, offset);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = other;
        }
    }
    return best;
}

glm::vec3 FightService::AvoidDirection(const Head& head) const {
    const glm::vec3 position = head.GetTransform().Position();
    const float radius = head.Radius();
    glm::vec3 sum(0.0f);
    int count = 0;
    for (const Fighter& fighter : Side(head.IsPlayerHead())) {
        const Head* other = fighter.head;
        if (!fighter.alive || other == &head) continue;
        // Points from the neighbour towards this head, the way to move apart.
        const glm::vec3 offset = Level(position - other->GetTransform().Position());
        const float reach = (radius + other->Radius()) * _config.AvoidRadiusAddictiveFactor;
        // Most of the side is far away: a squared test with a margin drops those without a
        // square root, and the exact test below decides the rest as it always has.
        const float outside = reach * kAvoidCutMargin;
        // With radii of 0.5 each and a factor of 1.2, reach is 1.2 and this cut lies at about
        // 1.2012.
        if (glm::dot(offset, offset) > outside * outside) continue;
        if (glm::length(offset) <= reach) {
            // Offsets are summed at full length, so a farther neighbour within reach weighs more
            // than a nearer one.
            sum += offset;
            ++count;
        }
    }
    // Avoids dividing by zero when no neighbour is within reach.
    if (count == 0) return glm::vec3(0.0f);
    return Normalized(sum / static_cast<float>(count));
}

void FightService::AttackMelee(Head& current, Head& target) {
    if (current.IsStunned() || target.IsStunned()) return;
    // Sorts the pair into roles, so the outcome does not depend on which head is passed as
    // current.
    Head& player = current.IsPlayerHead() ? current : target;
    Head& enemy = &player == &current ? target : current;
    // Points from enemy to player: with the player at x = 0 and the enemy at x = 2, v is (-2, 0,
    // 0), so the enemy is knocked towards +x and the player towards -x.
    const glm::vec3 v = player.GetTransform().Position() - enemy.GetTransform().Position();
    if (player.IsRanged()) {
        enemy.Punch(-v);
    } else {
        enemy.TakeDamage(player.Damage(), -v);
    }
    // Tested after the player's blow, so an enemy killed by it does not strike back.
    if (!HealthEmpty(enemy)) player.TakeDamage(enemy.Damage(), v);
    FightMeleeHit.OnNext({&player, &enemy});
}

void FightService::AttackRange(Head& current, Head& target) {
    target.TakeDamage(current.Damage(),
                      target.GetTransform().Position() - current.GetTransform().Position());
    // Fired after the damage, so subscribers see the target's health as the hit left it.
    FightRangeHit.OnNext({&current, &target});
}

}  // namespace Zorbit
