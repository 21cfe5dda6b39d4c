/*
 * Turns each coin contact into a two-part tween and pays for it at the end. Contacts subscribed in
 * Initialize reach CoinHandler, which builds a sequence: a plain rise, then a 0 to 1 run that
 * calls Fly on each step. Completion destroys the coin and credits the wallet, so a flight that is
 * killed skips both. _flights holds the started sequences so that Dispose can stop them.
 */
#include "game/track/CoinsCollectorService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/character/CharacterTrigger.h"
#include "game/character/CharcterService.h"
#include "game/character/RequiredPart.h"
#include "game/core/MainCanvas.h"
#include "game/storage/Wallet.h"
#include "game/track/Coin.h"
#include "game/track/CoinsCollectorConfig.h"
#include "game/ui/MoneyLabelUI.h"

namespace Zorbit {

CoinsCollectorService::CoinsCollectorService(CharcterService& character, MainCanvas& canvas,
                                             CoinsCollectorConfig& config, Wallet& wallet)
    : _character(character), _canvas(canvas), _config(config), _wallet(wallet) {}

void CoinsCollectorService::Initialize() {
    CharacterTrigger& trigger =
        RequiredPart(_character.CharacterTrigger(), "CoinsCollectorService", "CharacterTrigger");
    _composite.Add(
        trigger.Coin().OnTriggered().Subscribe([this](Coin* coin) { CoinHandler(*coin); }));
}

void CoinsCollectorService::Dispose() {
    // The subscription ends first, so no contact can start a new flight while the old ones are
    // being killed.
    _composite.Dispose();
    // Moving the list out empties the member before the kills, so nothing run by Kill can change
    // the vector under the loop.
    std::vector<Engine::TweenPtr> flights = std::move(_flights);
    for (const Engine::TweenPtr& flight : flights) flight->Kill();
}

int CoinsCollectorService::FlyingCount() const {
    return static_cast<int>(std::count_if(_flights.begin(), _flights.end(),
                                          [](const Engine::TweenPtr& t) { return t->IsActive(); }));
}

void CoinsCollectorService::CoinHandler(Coin& coin) {
    if (coin.IsFlying()) return;
    // Ended flights are dropped here, at the next collected coin, and not when they finish. Until
    // then they stay in the list, which is why FlyingCount filters by IsActive.
    std::erase_if(_flights, [](const Engine::TweenPtr& t) { return !t->IsActive(); });
    Engine::Camera* camera = Engine::Camera::Main();
    Engine::Transform& transform = coin.GetTransform();
    const glm::vec3 jump = transform.Position() + glm::vec3(0.0f, _config.CoinJumpHeight, 0.0f);
    coin.StartFlying();

    Engine::GameObject& object = coin.GetGameObject();
    // The callback outlives this call and the camera may be destroyed meanwhile, so the raw
    // pointer is used only after this token has been tested.
    Engine::AliveToken cameraAlive = camera ? camera->GetAliveToken() : Engine::AliveToken();
    Engine::SequencePtr flight = Engine::Tweens::Sequence();
    // The callbacks hold references to the coin and its object; SetLink below ties the sequence to
    // that object so they do not run on a destroyed coin.
    flight->Append(Engine::Tweens::Move(transform, jump, _config.CoinJumpDuration))
        ->Append(Engine::Tweens::Virtual(0.0f, 1.0f, _config.CoinCollectDuration,
                                         [this, &coin, camera, cameraAlive, jump](float f) {
                                             Fly(coin, cameraAlive ? camera : nullptr, jump, f);
                                         })
                     ->SetEase(Engine::Ease::Linear))
        ->OnComplete([this, &object] {
            Engine::Destroy(object);
            _wallet.AddCoins(1);
        })
        ->SetLink(object);
    _flights.push_back(flight);
}

void CoinsCollectorService::Fly(Coin& coin, Engine::Camera* camera, const glm::vec3& jump,
                                float f) {
    Engine::Transform& transform = coin.GetTransform();
    MoneyLabelUI* label = _canvas.Money;
    if (camera && label) {
        const Engine::Transform& eye = camera->GetTransform();
        const glm::vec3 normal = eye.Forward();
        const glm::vec3 onPlane = eye.Position() + normal * _config.CoinCollectPlaneDistance;
        const glm::vec3 place = label->CoinPlace();
        const Engine::Ray ray = camera->ScreenPointToRay(glm::vec2(place.x, place.y));
        const float facing = glm::dot(normal, ray.direction);
        // A ray almost parallel to the plane would divide by nearly zero. Otherwise, with the ray
        // starting at the eye, a plane 15 ahead and facing 0.75, the hit lies 15 / 0.75 = 20 along
        // the ray.
        if (std::abs(facing) > 1e-6f) {
            const float distance = glm::dot(onPlane - ray.origin, normal) / facing;
            // A negative distance puts the plane behind the ray's origin.
            if (distance >= 0.0f) {
                const glm::vec3 hit = ray.GetPoint(distance);
                // The target is worked out anew on each step, so the coin still ends on the label
                // when the camera moves during the flight.
                transform.SetPosition(jump + (hit - jump) * Engine::Mathf::Clamp01(f));
            }
        }
    }
    transform.SetLocalScale(glm::vec3(_config.CoinCollectScaleCurve.Evaluate(f)));
}

}  // namespace Zorbit
