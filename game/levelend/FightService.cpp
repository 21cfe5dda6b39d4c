#include "game/levelend/FightService.h"

#include "engine/tween/Tweens.h"
#include "game/heads/PursueService.h"
#include "game/levelend/FightArena.h"
#include "game/levelend/FightArenaPoints.h"

namespace Zorbit {

FightService::FightService(FightServiceConfig& config, PursueService& pursue)
    : _config(config), _pursue(pursue) {}

Engine::SequencePtr FightService::PrepareFight(FightArena& arena) {
    OnFightPrepared.OnNext(Engine::Unit{});
    const int count = static_cast<int>(_pursue.Count());
    std::vector<glm::vec3> points;
    if (arena.Points()) points = arena.Points()->GetPoints(count);
    Engine::SequencePtr sequence = Engine::Tweens::Sequence();
    DesiredPoint = CalcualteCenterOf(points);
    return sequence;
}

void FightService::StartFight(Joystick& joystick) {
    _joystick = &joystick;
    OnFightStarted.OnNext(Engine::Unit{});
    CheckFightIsFinihed();
}

void FightService::FinishFight() {
    _joystick = nullptr;
    _fighters.clear();
}

void FightService::RegisterHead(Head& head) { _fighters.push_back(&head); }

glm::vec3 FightService::CalcualteCenterOf(const std::vector<glm::vec3>& points) {
    glm::vec3 sum(0.0f);
    if (points.empty()) return sum;
    for (const glm::vec3& p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

void FightService::CheckFightIsFinihed() {
    // Only player heads (or nobody) left: the player's side won.
    if (_fighters.empty()) FightFinished.OnNext(true);
}

}  // namespace Zorbit
