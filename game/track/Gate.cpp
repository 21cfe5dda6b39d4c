/*
 * Keeps a gate's one-way active flag, its link to a partner and the calls to the views. Activate
 * and Deactivate only ever clear the flag; Awake alone sets it. The partner is reached through
 * Linked, which checks that it still lives.
 */
#include "game/track/Gate.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/track/BaseGateView.h"

namespace Zorbit {

namespace {

// GateCurrencyFromString searches this list, so a new currency must be added here and in ToString
// before its name can be parsed.
constexpr Gate::Currency kCurrencies[] = {
    Gate::Currency::Evolve,    Gate::Currency::BoostDistance,  Gate::Currency::BoostAngle,
    Gate::Currency::BoostRate, Gate::Currency::ChangeWaterJet,
};

}  // namespace

std::int32_t Gate::Data::IntValue() const {
    // A bare cast would round towards zero and turn -0.5 into 0.
    return static_cast<std::int32_t>(std::floor(Value));
}

BaseGateView* Gate::View() {
    if (!_view) _view = GetGameObject().GetComponent<BaseGateView>();
    return _view;
}

void Gate::Awake() {
    _isActive = true;
    if (BaseGateView* view = View()) view->UpdateView(_data);
}

void Gate::Activate() {
    _isActive = false;
    // Only the direct partner is voided; its own link is not followed, so two gates linked to each
    // other do not call back and forth.
    if (Gate* linked = Linked()) {
        linked->_isActive = false;
        if (BaseGateView* view = linked->View()) view->Deactivate();
    }
    if (BaseGateView* view = View()) view->Activate();
}

void Gate::Deactivate() {
    _isActive = false;
    if (BaseGateView* view = View()) view->Deactivate();
}

void Gate::SetLinked(Gate* gate) {
    _linkedGate = gate;
    _linkedAlive = gate ? gate->GetAliveToken() : Engine::AliveToken();
}

Gate* Gate::Linked() const {
    return _linkedAlive.IsAlive() ? _linkedGate : nullptr;
}

const char* ToString(Gate::Currency currency) {
    switch (currency) {
        case Gate::Currency::Evolve: return "Evolve";
        case Gate::Currency::BoostDistance: return "BoostDistance";
        case Gate::Currency::BoostAngle: return "BoostAngle";
        case Gate::Currency::BoostRate: return "BoostRate";
        case Gate::Currency::ChangeWaterJet: return "ChangeWaterJet";
    }
    return "Unknown";
}

std::optional<Gate::Currency> GateCurrencyFromString(std::string_view name) {
    for (Gate::Currency currency : kCurrencies) {
        if (name == ToString(currency)) return currency;
    }
    return std::nullopt;
}

}  // namespace Zorbit
