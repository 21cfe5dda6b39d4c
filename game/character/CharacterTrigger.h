#pragma once
// CharacterTrigger: sorts what the runner's body touches into four event streams.
//
// Contract:
// - On each trigger enter of its object (engine/physics TriggerBody) with another collider, the
//   triggers are asked in the order Gate, Coin, HeadTrigger, SandWall. The first whose
//   component type the collider's object carries, and whose CheckComponent accepts it, emits
//   that component on its OnTriggered() and the search stops: one contact emits at most one
//   event. A contact that matches none emits nothing.
// - The gate trigger accepts only an active gate, so an inactive gate passes the contact on to
//   the later kinds (a coin on the same object counts as a coin).
// - Subscribers run synchronously inside the physics step of the frame.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/rx/Subject.h"
#include "game/heads/HeadTrigger.h"
#include "game/track/Coin.h"
#include "game/track/Gate.h"
#include "game/track/SandWallTrigger.h"

namespace Zorbit {

class CharacterTrigger : public Engine::Component {
public:
    template <class T>
    class Trigger {
    public:
        virtual ~Trigger() = default;

        Engine::Observable<T*> OnTriggered() const { return _onTriggered; }
        // Emits the collider object's T when it has one that CheckComponent accepts; returns
        // whether it did.
        bool IsCollided(Engine::Collider& collider) {
            T* component = collider.GetGameObject().GetComponent<T>();
            if (!component || !CheckComponent(*component)) return false;
            _onTriggered.OnNext(component);
            return true;
        }

    protected:
        virtual bool CheckComponent(T& component) {
            (void)component;
            return true;
        }

    private:
        Engine::Subject<T*> _onTriggered;
    };

    class GateTrigger : public Trigger<Zorbit::Gate> {
    protected:
        bool CheckComponent(Zorbit::Gate& gate) override { return gate.IsActive(); }
    };

    GateTrigger& Gate() { return _gate; }
    Trigger<Zorbit::Coin>& Coin() { return _coin; }
    Trigger<Zorbit::HeadTrigger>& HeadTrigger() { return _headTrigger; }
    Trigger<Zorbit::SandWallTrigger>& SandWall() { return _sandWall; }

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    GateTrigger _gate;
    Trigger<Zorbit::Coin> _coin;
    Trigger<Zorbit::HeadTrigger> _headTrigger;
    Trigger<Zorbit::SandWallTrigger> _sandWall;
};

}  // namespace Zorbit
