/*
 * Publishes one live probe through a file-level pointer for a C function to read; Setup stores the
 * flow's state as a baseline, and Update reports each departure from it.
 */
#include "app/PageProbe.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/di/DiContainer.h"
#include "engine/host/HostPlatform.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharcterService.h"
#include "game/core/GameScene.h"

namespace {

const PageProbe* probed = nullptr;

std::string StateName(const std::optional<Zorbit::MainStateMachine::State>& state) {
    return state ? std::string(Zorbit::ToString(*state)) : std::string("none");
}

}  // namespace

extern "C" ZORBIT_PAGE_EXPORT float zorbit_runner_offset() {
    return probed ? probed->RunnerOffset() : std::nanf("");
}

PageProbe::~PageProbe() {
    // Another probe's Setup may have taken the pointer over, so only the current holder clears it.
    if (probed == this) probed = nullptr;
}

void PageProbe::Setup(Zorbit::GameScene& game) {
    _game = &game;
    _state = game.Flow().CurrentState();
    probed = this;
}

float PageProbe::RunnerOffset() const {
    if (!_game) return std::nanf("");
    const Zorbit::CharacterAgent* agent =
        _game->Container().Resolve<Zorbit::CharcterService>().Agent();
    // NaN marks a missing agent, since 0 is a real offset: the middle of the track.
    return agent ? agent->Offset().Value() : std::nanf("");
}

void PageProbe::Update() {
    if (!_game) return;
    const std::optional<Zorbit::MainStateMachine::State> now = _game->Flow().CurrentState();
    if (now == _state) return;
    std::printf("zorbit: state %s -> %s (runner offset %.3f)\n", StateName(_state).c_str(),
                StateName(now).c_str(), static_cast<double>(RunnerOffset()));
    // Without the flush a buffered line could reach its reader long after the change.
    std::fflush(stdout);
    _state = now;
}
