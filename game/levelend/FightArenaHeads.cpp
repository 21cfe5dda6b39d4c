/*
 * Fills the arena with its enemy heads while the container injects the level, and finds them again
 * by searching the hierarchy. No list of the made heads is kept: each instance is parented to this
 * object, which is what lets GetHeads see it.
 */
#include "game/levelend/FightArenaHeads.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "game/heads/Head.h"
#include "game/heads/HeadTemplate.h"
#include "game/meta/HeadGroupsRepository.h"

namespace Zorbit {

std::vector<Head*> FightArenaHeads::GetHeads() const {
    return GetGameObject().GetComponentsInChildren<Head>(true);
}

void FightArenaHeads::Construct(Engine::DiContainer& container) {
    if (_enemies.empty()) return;
    const HeadGroupsRepository& repository = container.Resolve<HeadGroupsRepository>();
    for (const Enemy& enemy : _enemies) {
        const HeadTemplate* made = repository.GetHeadByID(enemy.Id).HeadTemplate;
        if (!made) {
            Engine::Log::Warning("FightArenaHeads: no head with id " + std::to_string(enemy.Id) +
                                 " for the arena; the place stays empty");
            continue;
        }
        Engine::GameObject& instance = container.Instantiate(made->Object, &GetTransform());
        instance.GetTransform().SetLocalPosition(enemy.LocalPosition);
        instance.GetTransform().SetLocalRotation(enemy.LocalRotation);
        Head* head = instance.GetComponentInChildren<Head>(true);
        // An instance without a Head stays in the arena but gets no fighter mark or stage.
        if (!head) continue;
        head->SetFighter(true);
        // The inner max keeps the clamp's upper bound from falling below 0. Stage 7 with a highest
        // stage of 3 starts at 3.
        head->_evolve._startStage =
            std::clamp(enemy.Stage, 0, std::max(0, head->_evolve.MaxStage()));
    }
}

}  // namespace Zorbit
