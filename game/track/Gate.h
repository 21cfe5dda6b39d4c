#pragma once
// Gate: a frame on the track that the runner passes through. It carries one Data record (what
// it changes and by how much) and does nothing by itself: the runner's trigger reports an
// active gate, and the services subscribed to that report apply it and call Activate().
//
// Contract:
// - IsActive() is false before Awake, true from Awake until the gate is used (Activate) or
//   voided (its pair partner used, or Deactivate), and false from then on: there is no way
//   back. CharacterTrigger reports a gate only while it is active, so a gate takes effect at
//   most once and never after its partner.
// - Awake passes the data to the view's UpdateView. The view is `_view` when set, else the
//   BaseGateView on the gate's own object, looked up at first use and kept once found; it must
//   be there (or set) by Awake to show the data. A gate without a view works without looks.
// - Activate(): this gate and its linked partner become inactive, the partner's view gets
//   Deactivate() (a voided gate stays as it is), then this gate's view gets Activate().
//   A linked partner that was destroyed is left alone.
// - Deactivate(): inactive, and the view gets Deactivate().

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zorbit {

class BaseGateView;

class Gate : public Engine::Component {
public:
    enum class Currency : std::int32_t {
        Evolve = 0,
        BoostDistance = 1,
        BoostAngle = 2,
        BoostRate = 3,
        ChangeWaterJet = 4,
    };

    struct Data {
        // Evolve: steps; the three boosts: a change of the jet's 0..1 factor (negative weakens);
        // ChangeWaterJet: only the sign counts (good or bad effects).
        float Value = 0.0f;
        // Evolve and the boosts: the better gate of its pair (highlighted). ChangeWaterJet: the
        // new water is clean; false makes the jet dirty.
        bool IsBest = false;
        Gate::Currency Currency = Gate::Currency::Evolve;
        // ChangeWaterJet: the new first and second jet colours; may be empty otherwise.
        std::vector<glm::vec4> JetColors;

        // floor(Value): 1.9 gives 1, -0.5 gives -1.
        std::int32_t IntValue() const;
        // Zero counts as positive.
        bool IsPositive() const { return Value >= 0.0f; }
    };

    // --- Set with the scene ---
    Data _data;
    BaseGateView* _view = nullptr;

    Data CurrentData() const { return _data; }
    bool IsActive() const { return _isActive; }
    BaseGateView* View();

    void Activate();
    void Deactivate();
    // The other gate of a pair; null unlinks.
    void SetLinked(Gate* gate);
    Gate* Linked() const;

protected:
    void Awake() override;

private:
    bool _isActive = false;
    Gate* _linkedGate = nullptr;
    Engine::AliveToken _linkedAlive;
};

const char* ToString(Gate::Currency currency);
// The currency named as ToString names it; nothing for any other text.
std::optional<Gate::Currency> GateCurrencyFromString(std::string_view name);

}  // namespace Zorbit
